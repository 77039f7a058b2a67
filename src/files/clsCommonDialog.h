#pragma once
// The open and save dialogs behind a set of properties: set the inputs, show, read the results.
// A dialog that ends without a chosen file changes no property.
#include <cstdint>
#include <optional>
#include <string>

namespace vexlin {

// A run-time error as the program records it: a number, where it came from, what happened.
struct RunTimeError {
    int Number = 0;
    std::string Source;
    std::string Description;
};

inline constexpr int kCancelErrorNumber = 32755;

// "a|b|c|d" becomes "a\0b\0c\0d\0\0": every "|" a NUL, then NULs until it ends with two.
std::string FilterToStoredForm(std::string vData);

class clsCommonDialog {
public:
    clsCommonDialog();

    void SetFileExt(std::int16_t vData) { FileExt_ = vData; }
    std::int16_t FileExt() const { return FileExt_; }
    void Sethwnd(std::int32_t vData) { hwnd_ = vData; }
    std::int32_t hwnd() const { return hwnd_; }

    // Each is true when a file was chosen. A save that ends without one while CancelError is set
    // records error 32755 in LastError instead of throwing it, so that no dialog shown from a
    // menu command can end in an exception; nothing in the program sets CancelError.
    bool ShowSave();
    bool ShowOpen();
    // The error the last ShowSave or ShowOpen raised, if any.
    const std::optional<RunTimeError>& LastError() const { return LastError_; }

    void SetMaxFileSize(std::int16_t vData) { MaxFileSize_ = vData; }
    std::int16_t MaxFileSize() const { return MaxFileSize_; }
    void SetInitDir(std::string vData) { InitDir_ = std::move(vData); }
    const std::string& InitDir() const { return InitDir_; }
    void SetFLAGS(std::int32_t vData) { FLAGS_ = vData; }
    std::int32_t FLAGS() const { return FLAGS_; }
    // Write-only: the stored form is what the dialog reads.
    void SetFilter(std::string vData) { Filter_ = FilterToStoredForm(std::move(vData)); }
    void SetFilterIndex(std::int16_t vData) { FilterIndex_ = vData; }
    std::int16_t FilterIndex() const { return FilterIndex_; }
    void SetFileTitle(std::string vData) { FileTitle_ = std::move(vData); }
    const std::string& FileTitle() const { return FileTitle_; }
    void SetFileName(std::string vData) { FileName_ = std::move(vData); }
    const std::string& FileName() const { return FileName_; }
    void SetDialogTitle(std::string vData) { DialogTitle_ = std::move(vData); }
    const std::string& DialogTitle() const { return DialogTitle_; }
    void Setdefaultext(std::string vData) { defaultext_ = std::move(vData); }
    const std::string& defaultext() const { return defaultext_; }
    void SetCancelError(bool vData) { CancelError_ = vData; }
    bool CancelError() const { return CancelError_; }

private:
    bool Show(bool save);

    std::int16_t FileExt_ = 0;
    std::int32_t hwnd_ = 0;
    std::int16_t MaxFileSize_ = 260;
    std::string InitDir_ = "C:\\";
    std::int32_t FLAGS_ = 0;
    std::string Filter_;
    std::int16_t FilterIndex_ = 1;
    std::string FileTitle_;
    std::string FileName_;
    std::string DialogTitle_;
    std::string defaultext_;
    bool CancelError_ = false;
    std::optional<RunTimeError> LastError_;
};

}  // namespace vexlin

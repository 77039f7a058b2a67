/*
 * Copies the stored properties into a record, has the platform show its open or save dialog, and
 * copies the record back if a file was chosen. ShowSave and ShowOpen share Show; ShowSave alone
 * can record a cancel error.
 */
#include "files/clsCommonDialog.h"

#include <algorithm>

#include "model/Text.h"
#include "platform/FileDialogs.h"

namespace vexlin {
namespace {

constexpr std::int32_t kTitleCapacity = 260;

bool EndsWithTwoNuls(const std::string& s) {
    return s.size() >= 2 && s[s.size() - 1] == '\0' && s[s.size() - 2] == '\0';
}

}  // namespace

std::string FilterToStoredForm(std::string vData) {
    std::replace(vData.begin(), vData.end(), '|', '\0');
    // Adds only what is lacking: "a|b" gains two NULs, "a|b|" one, "a|b||" none.
    if (!EndsWithTwoNuls(vData)) vData += '\0';
    if (!EndsWithTwoNuls(vData)) vData += '\0';
    return vData;
}

clsCommonDialog::clsCommonDialog() { SetFilter("All Files (*.*)|*.*"); }

bool clsCommonDialog::ShowSave() {
    const bool chosen = Show(true);
    if (!chosen && CancelError_)
        LastError_ = RunTimeError{kCancelErrorNumber, "Run-time error", "Cancel was selected"};
    return chosen;
}

bool clsCommonDialog::ShowOpen() { return Show(false); }

bool clsCommonDialog::Show(bool save) {
    LastError_.reset();
    platform::FileDialogRecord r;
    r.file = FileName_;
    // One more than the capacity, 261 for 260; a negative size gives 0 instead of wrapping to a
    // huge one. A longer name is not cut.
    const std::size_t fileChars = static_cast<std::size_t>(std::max<int>(MaxFileSize_ + 1, 0));
    if (r.file.size() < fileChars) r.file.resize(fileChars, '\0');
    r.fileTitle = FileTitle_ + std::string(kTitleCapacity, ' ');

    // Going through uint32 stops sign extension: -1 becomes 0xFFFFFFFF, not a 64-bit value of all
    // ones.
    r.owner = static_cast<std::uintptr_t>(static_cast<std::uint32_t>(hwnd_));
    r.filter = Filter_;
    r.filterIndex = FilterIndex_;
    r.fileCapacity = MaxFileSize_;
    r.fileTitleCapacity = kTitleCapacity;
    r.initialDir = InitDir_;
    r.title = DialogTitle_;
    r.flags = static_cast<std::uint32_t>(FLAGS_);
    r.fileOffset = 0;
    r.extensionOffset = 0;
    r.defaultExt = defaultext_;

    const int result = save ? platform::GetSaveFileName(r) : platform::GetOpenFileName(r);
    // Leaving before the copies below keeps the properties unchanged.
    if (result <= 0) return false;

    FLAGS_ = static_cast<std::int32_t>(r.flags);
    defaultext_ = r.defaultExt;
    FileName_ = std::string(platform::BufferText(r.file));
    FileTitle_ = std::string(platform::BufferText(r.fileTitle));
    FileExt_ = static_cast<std::int16_t>(r.extensionOffset);
    Filter_ = std::string(TrimBlanks(r.filter));
    InitDir_ = std::string(TrimBlanks(r.initialDir));
    FilterIndex_ = static_cast<std::int16_t>(r.filterIndex);
    return true;
}

}  // namespace vexlin

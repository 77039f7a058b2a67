#pragma once
// The open and save file dialogs, driven by one record that carries the dialog's inputs and,
// when a file was chosen, its results. The program shows them through GetOpenFileName and
// GetSaveFileName; tests put a scripted double in place of the real dialogs.
#include <cstdint>
#include <string>
#include <string_view>

namespace vexlin::platform {

struct FileDialogRecord {
    std::uintptr_t owner = 0;       // owner window; 0 means none
    std::string filter;             // "desc\0pattern\0desc\0pattern\0\0"
    std::int32_t filterIndex = 1;   // selected pair, counted from 1
    std::string file;               // file buffer: start name, then the chosen path, NUL-ended
    std::int32_t fileCapacity = 0;  // characters the file buffer may use, its NUL included
    std::string fileTitle;          // title buffer: the chosen name without its folder
    std::int32_t fileTitleCapacity = 0;
    std::string initialDir;
    std::string title;  // title bar text; empty gives the dialog's own
    std::uint32_t flags = 0;
    std::uint16_t fileOffset = 0;       // where the name begins within the path
    std::uint16_t extensionOffset = 0;  // where the extension begins; 0 when there is none
    std::string defaultExt;             // without its point
};

// The text of a NUL-ended buffer: everything before its first NUL.
std::string_view BufferText(std::string_view buffer);

// What a dialog does when the user has chosen path with the pair filterIndex selected: adds the
// default extension to a name without one, then writes the path, the name, the offsets, the pair
// and the flags back into the record. False, with the record untouched, when the path or the
// name does not fit its buffer; the dialog then counts as failed.
bool CompleteFileDialog(FileDialogRecord& record, std::string path, std::int32_t filterIndex,
                        std::uint32_t flags);

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Each shows its dialog modally; above 0 only when a file was chosen.
    virtual int GetOpenFileName(FileDialogRecord& record) = 0;
    virtual int GetSaveFileName(FileDialogRecord& record) = 0;
};

FileDialogs& CurrentFileDialogs();
void SetFileDialogs(FileDialogs* replacement);  // not owned; nullptr restores the real dialogs

inline int GetOpenFileName(FileDialogRecord& record) {
    return CurrentFileDialogs().GetOpenFileName(record);
}
inline int GetSaveFileName(FileDialogRecord& record) {
    return CurrentFileDialogs().GetSaveFileName(record);
}

}  // namespace vexlin::platform

/*
 * Runs the open and save dialogs on a record that carries both the request and the answer. Show
 * sets up a Qt dialog from the record, runs it modally and hands the chosen path to
 * CompleteFileDialog, which fills the text buffers and offsets. Texts in the record's buffers end
 * at the first NUL, and the filter list is split at NULs as well. Callers reach the dialogs
 * through CurrentFileDialogs, where a replacement can stand in for the Qt ones.
 */
#include "platform/FileDialogs.h"

#include <QFileDialog>
#include <QStringList>
#include <algorithm>

#include "model/Text.h"
#include "platform/Modal.h"

namespace vexlin::platform {
namespace {

// Stops at the largest 16-bit value instead of wrapping: 70000 gives 65535, where a bare cast
// would give 4464.
std::uint16_t Offset(std::size_t at) {
    return static_cast<std::uint16_t>(std::min<std::size_t>(at, 0xFFFF));
}

bool Fits(const std::string& text, std::int32_t capacity) {
    // The extra 1 is the closing NUL, so a capacity of 260 takes at most 259 bytes. Testing for a
    // positive capacity first keeps a negative one from turning into a huge unsigned size.
    return capacity > 0 && text.size() + 1 <= static_cast<std::size_t>(capacity);
}

void WriteNulEnded(std::string& buffer, const std::string& text) {
    // The buffer grows when needed but never shrinks, so old bytes can remain after the NUL. Read
    // it through BufferText, not by its size.
    if (buffer.size() < text.size() + 1) buffer.resize(text.size() + 1);
    std::copy(text.begin(), text.end(), buffer.begin());
    buffer[text.size()] = '\0';
}

// One pattern list as the toolkit matches it: ";" separates patterns there, a blank here, and
// "*.*" means every file, also one without a point in its name.
QString QtPatterns(std::string_view pattern) {
    // "*.bmp; *.*" becomes "*.bmp *". Empty pieces are skipped, and a list with no pattern left
    // matches every file.
    QStringList parts;
    while (!pattern.empty()) {
        std::size_t cut = pattern.find(';');
        std::string_view one = vexlin::TrimBlanks(pattern.substr(0, cut));
        if (!one.empty()) {
            parts << (one == "*.*" ? QStringLiteral("*")
                                   : QString::fromUtf8(one.data(), qsizetype(one.size())));
        }
        if (cut == std::string_view::npos) break;
        pattern.remove_prefix(cut + 1);
    }
    return parts.isEmpty() ? QStringLiteral("*") : parts.join(' ');
}

// Each pair becomes "description (patterns)". The dialog is told to hide that last bracket, so
// it offers the description exactly as given ("All Files (*.*)") while matching by the toolkit's
// patterns ("*", which also takes names without a point). descriptions gets the bare texts.
QStringList NameFilters(std::string_view filter, QStringList& descriptions) {
    QStringList out;
    while (true) {
        std::size_t end = filter.find('\0');
        std::string_view desc = filter.substr(0, end);
        // An empty description ends the list, as the doubled NUL at its end produces one. A
        // description with no NUL after it has no pattern and is dropped.
        if (desc.empty() || end == std::string_view::npos) break;
        filter.remove_prefix(end + 1);
        end = filter.find('\0');
        std::string_view pattern = filter.substr(0, end);
        descriptions << QString::fromUtf8(desc.data(), qsizetype(desc.size()));
        out << descriptions.back() + " (" + QtPatterns(pattern) + ")";
        if (end == std::string_view::npos) break;
        filter.remove_prefix(end + 1);
    }
    return out;
}

class QtFileDialogs final : public FileDialogs {
public:
    int GetOpenFileName(FileDialogRecord& record) override { return Show(record, false); }
    int GetSaveFileName(FileDialogRecord& record) override { return Show(record, true); }

private:
    static int Show(FileDialogRecord& record, bool save) {
        // No owner window is ever handed in; the dialog stands on its own.
        QFileDialog dialog(nullptr, QString::fromStdString(record.title),
                           QString::fromStdString(record.initialDir));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        if (save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
        }
        // The callers test for existence where it matters.
        dialog.setFileMode(QFileDialog::AnyFile);
        QStringList descriptions;
        const QStringList filters = NameFilters(record.filter, descriptions);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            // The record counts filters from 1: with three filters, 0 selects the first and 9 the
            // third. The check for an empty list matters here, since clamp needs its upper bound
            // to be no less than 1.
            const qsizetype index = std::clamp<qsizetype>(record.filterIndex, 1, filters.size());
            dialog.selectNameFilter(filters[index - 1]);
        }
        if (!record.defaultExt.empty()) {
            dialog.setDefaultSuffix(QString::fromStdString(record.defaultExt));
        }
        // The file buffer works both ways: its text on entry is the name first offered, and the
        // chosen path later replaces it.
        const std::string_view start = BufferText(record.file);
        if (!start.empty())
            dialog.selectFile(QString::fromUtf8(start.data(), qsizetype(start.size())));

        if (RunModal(dialog) != QDialog::Accepted) return 0;
        const QStringList chosen = dialog.selectedFiles();
        if (chosen.isEmpty() || chosen.front().isEmpty()) return 0;
        // With the details hidden the toolkit may answer with the bare description.
        const QString pair = dialog.selectedNameFilter();
        qsizetype selected = filters.indexOf(pair);
        // Both lists are filled in step, so a position in either is the same filter. If neither
        // has the answer, the index from the request is kept.
        if (selected < 0) selected = descriptions.indexOf(pair);
        const std::int32_t index = selected >= 0 ? std::int32_t(selected + 1) : record.filterIndex;
        // A path too long for the record gives 0, the same answer as a cancelled dialog.
        return CompleteFileDialog(record, chosen.front().toStdString(), index, record.flags) ? 1
                                                                                             : 0;
    }
};

FileDialogs* g_replacement = nullptr;

}  // namespace

// Without a NUL the whole buffer is the text. The result is a view into the buffer and must not
// outlive it.
std::string_view BufferText(std::string_view buffer) { return buffer.substr(0, buffer.find('\0')); }

// Checks that both names fit before writing, so on false the record is unchanged. With "/data/map"
// and the default extension "txt", the name starts at 6, the path becomes "/data/map.txt", and the
// offsets are 6 for the name and 10 for the extension.
bool CompleteFileDialog(FileDialogRecord& record, std::string path, std::int32_t filterIndex,
                        std::uint32_t flags) {
    std::size_t nameAt = path.find_last_of('/');
    nameAt = nameAt == std::string::npos ? 0 : nameAt + 1;
    // The search starts at the name, so a point in a folder does not count as an extension. A path
    // ending in "/" has no name and gets none added.
    if (!record.defaultExt.empty() && path.find('.', nameAt) == std::string::npos &&
        nameAt < path.size()) {
        path += '.';
        path += record.defaultExt;
    }
    const std::string name = path.substr(nameAt);
    if (!Fits(path, record.fileCapacity)) return false;
    if (record.fileTitleCapacity > 0 && !Fits(name, record.fileTitleCapacity)) return false;

    WriteNulEnded(record.file, path);
    if (record.fileTitleCapacity > 0) WriteNulEnded(record.fileTitle, name);
    record.fileOffset = Offset(nameAt);
    const std::size_t dot = path.find_last_of('.');
    // 0 means no extension. For a name ending in a point, the offset lands on the closing NUL.
    record.extensionOffset = dot != std::string::npos && dot >= nameAt ? Offset(dot + 1) : 0;
    record.filterIndex = filterIndex;
    record.flags = flags;
    return true;
}

FileDialogs& CurrentFileDialogs() {
    static QtFileDialogs real;
    return g_replacement ? *g_replacement : real;
}

// The replacement is not owned: it must stay alive until another is set, and null brings back the
// Qt dialogs.
void SetFileDialogs(FileDialogs* replacement) { g_replacement = replacement; }

}  // namespace vexlin::platform

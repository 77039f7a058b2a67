#include "files/SaveText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace vexlin {
namespace {

uid_t SystemSaver() { return geteuid(); }

bool SystemFolderTakesNewFile(const std::string& folder) {
    return faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

constexpr SaveSystem kSystemAnswers{SystemSaver, SystemFolderTakesNewFile};
const SaveSystem* answers = &kSystemAnswers;

// A save normally writes a new file and renames it over the old one, so that a failure keeps the
// old file whole. But the new file is a different file: it would split the old one's hard links
// and hand another user's file to the saver, and a folder that takes no new file refuses it. Then
// the existing file is written in place.
bool WriteInPlace(const QString& name) {
    struct stat st {};
    if (::stat(QFile::encodeName(name).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (st.st_nlink > 1 || st.st_uid != answers->saver()) return true;
    const QString folder = QFileInfo(QFileInfo(name).canonicalFilePath()).absolutePath();
    return !answers->folderTakesNewFile(QFile::encodeName(folder).toStdString());
}

// Unbuffered, so that a short write shows at once instead of passing for a success; the retry of
// the rest brings the system's reason.
std::string WriteAll(QFileDevice& file, const std::string& text) {
    const char* at = text.data();
    qint64 left = qint64(text.size());
    while (left > 0) {
        const qint64 n = file.write(at, left);
        if (n <= 0) break;
        at += n;
        left -= n;
    }
    if (left == 0) return {};
    if (file.error() != QFileDevice::NoError) return file.errorString().toStdString();
    return "Not all of it could be written.";
}

std::string SaveInPlace(const QString& name, const std::string& text) {
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return file.errorString().toStdString();
    std::string reason = WriteAll(file, text);
    // Some file systems report a failed write only here.
    if (reason.empty() && ::fsync(file.handle()) != 0) reason = std::strerror(errno);
    file.close();
    if (reason.empty() && file.error() != QFileDevice::NoError)
        reason = file.errorString().toStdString();
    if (!reason.empty()) reason += "\nIt may now hold only part of the new content.";
    return reason;
}

std::string SaveByReplacing(const QString& name, const std::string& text) {
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString().toStdString();
    std::string reason = WriteAll(file, text);
    if (!reason.empty()) {
        file.cancelWriting();
    } else if (!file.commit()) {
        reason = file.error() != QFileDevice::NoError ? file.errorString().toStdString()
                                                      : "Not all of it could be written.";
    }
    return reason;
}

}  // namespace

std::string SaveText(const std::string& name, const std::string& text) {
    const QString file = QString::fromStdString(name);
    return WriteInPlace(file) ? SaveInPlace(file, text) : SaveByReplacing(file, text);
}

void SetSaveSystem(const SaveSystem* replacement) {
    answers = replacement ? replacement : &kSystemAnswers;
}

}  // namespace vexlin

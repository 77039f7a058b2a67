#include "files/SaveText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>

namespace vexlin {
namespace {

const SaveSystem* answers = nullptr;

uid_t Saver() { return answers && answers->saver ? answers->saver() : geteuid(); }

bool FolderTakesNewFile(const std::string& folder) {
    if (answers && answers->folderTakesNewFile) return answers->folderTakesNewFile(folder);
    return faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

int Sync(int fd) { return answers && answers->sync ? answers->sync(fd) : ::fsync(fd); }
int Close(int fd) { return answers && answers->close ? answers->close(fd) : ::close(fd); }
int Rename(const char* from, const char* to) {
    return answers && answers->rename ? answers->rename(from, to) : ::rename(from, to);
}

std::string Reason(int error) { return std::strerror(error); }

const char kNotAPlainFile[] = "It is not a plain file.";
const char kFolder[] = "Filename refers to a directory";
const char kPartWritten[] = "\nIt may now hold only part of the new content.";

// A file system that offers no sync has nothing more to bring to disk: no failed save.
bool SyncNotOffered(int error) {
    return error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

// Empty once the descriptor's data is on disk, as far as the file system can tell.
std::string SyncReason(int fd) {
    if (Sync(fd) == 0 || SyncNotOffered(errno)) return {};
    return Reason(errno);
}

std::string WriteAll(int fd, const std::string& text) {
    const char* at = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Reason(errno);
        if (n == 0) return "Not all of it could be written.";
        at += n;
        left -= std::size_t(n);
    }
    return {};
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The name a save writes: where the given name is a symbolic link, the file it leads to, so that
// the link stays a link. Nothing when the links lead round in a circle.
std::optional<std::string> FollowLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string target(std::size_t(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0 || std::size_t(n) >= target.size()) return path;  // let the write say why
        target.resize(std::size_t(n));
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    return std::nullopt;
}

// A save normally writes a new file and renames it over the old one, so that a failure keeps the
// old file whole. But the new file is a different file: it would split the old one's hard links
// and hand another user's file to the saver, and a folder that takes no new file refuses it. Then
// the existing file is written in place.
bool WriteInPlace(const std::string& path, const struct stat& st) {
    if (st.st_nlink > 1 || st.st_uid != Saver()) return true;
    return !FolderTakesNewFile(FolderOf(path));
}

std::string SaveInPlace(const std::string& path, const std::string& text) {
    // Without blocking, and checked once open, so that nothing swapped in meanwhile can hang the
    // window or be written.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Reason(errno);
    struct stat st {};
    std::string reason;
    if (::fstat(fd, &st) != 0) reason = Reason(errno);
    else if (S_ISDIR(st.st_mode)) reason = kFolder;
    else if (!S_ISREG(st.st_mode)) reason = kNotAPlainFile;
    else if (::ftruncate(fd, 0) != 0) reason = Reason(errno);
    if (!reason.empty()) {
        Close(fd);
        return reason;
    }
    reason = WriteAll(fd, text);
    // Some file systems report a failed write only at the sync or the close.
    if (reason.empty()) reason = SyncReason(fd);
    if (Close(fd) != 0 && reason.empty()) reason = Reason(errno);
    if (!reason.empty()) reason += kPartWritten;
    return reason;
}

// A name beside the file, taken by no other file, opened for writing. It is the file's own name
// with a suffix, cut short where that would pass the longest name a folder takes.
int CreateBeside(const std::string& path, std::string& created) {
    constexpr std::size_t kLongestName = 255, kSuffix = 9;
    std::string stem = path;
    const std::size_t start = path.find_last_of('/') + 1;  // npos + 1 is 0
    if (stem.size() - start > kLongestName - kSuffix) {
        std::size_t cut = start + kLongestName - kSuffix;
        while (cut > start && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
        stem.resize(cut);  // at a character's first byte, so a leftover name still reads
    }
    static unsigned counter = 0;
    const unsigned seed = unsigned(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                          unsigned(::getpid()) << 16;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x", seed + ++counter * 2654435761u);
        created = stem + suffix;
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// old: the file the new one replaces, if there is one.
std::string SaveByReplacing(const std::string& path, const std::string& text,
                            const struct stat* old) {
    std::string created;
    const int fd = CreateBeside(path, created);
    if (fd < 0) return Reason(errno);
    std::string reason;
    if (old && ::fchmod(fd, old->st_mode & 0777) != 0) reason = Reason(errno);
    if (old && old->st_gid != getegid() && ::fchown(fd, uid_t(-1), old->st_gid) != 0) {
        // The saver is no member of the old file's group: the new file takes the saver's.
    }
    if (reason.empty()) reason = WriteAll(fd, text);
    if (reason.empty()) reason = SyncReason(fd);
    if (Close(fd) != 0 && reason.empty()) reason = Reason(errno);
    if (!reason.empty()) {
        ::unlink(created.c_str());
        return reason;
    }
    if (Rename(created.c_str(), path.c_str()) != 0) {
        // A file the system will not replace (bind-mounted on its own, another mount) is still
        // whole and may yet take the content in place.
        const int error = errno;
        ::unlink(created.c_str());
        struct stat st {};
        if (old && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            return SaveInPlace(path, text);
        return Reason(error);
    }
    // The rename lives in the folder, which must reach the disk too to survive a power cut.
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return {};  // a folder the saver may not read cannot be synced by it either
    reason = SyncReason(folder);
    ::close(folder);
    if (!reason.empty())
        reason +=
            "\nThe new content was written, but its folder could not be brought to disk: "
            "a power cut may lose it.";
    return reason;
}

}  // namespace

std::string SaveText(const std::string& name, const std::string& text) {
    const std::optional<std::string> path = FollowLinks(name);
    if (!path) return kNotAPlainFile;
    struct stat st {};
    if (::stat(path->c_str(), &st) != 0) return SaveByReplacing(*path, text, nullptr);
    if (S_ISDIR(st.st_mode)) return kFolder;
    if (!S_ISREG(st.st_mode)) return kNotAPlainFile;
    // A file its owner made read-only is not replaced behind their back.
    if (faccessat(AT_FDCWD, path->c_str(), W_OK, AT_EACCESS) != 0) return Reason(errno);
    return WriteInPlace(*path, st) ? SaveInPlace(*path, text) : SaveByReplacing(*path, text, &st);
}

void SetSaveSystem(const SaveSystem* replacement) { answers = replacement; }

}  // namespace vexlin

#include "files/SaveText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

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
int Create(const char* path, int flags, mode_t mode) {
    return answers && answers->create ? answers->create(path, flags, mode)
                                      : ::open(path, flags, mode);
}

std::string Reason(int error) { return std::strerror(error); }

const char kNotAPlainFile[] = "It is not a plain file.";
const char kFolder[] = "Filename refers to a directory";
const char kPartWritten[] = "\nIt may now hold only part of the new content.";
const char kChanged[] =
    "It was changed by something else while it was being saved; nothing was written to it.";
const char kPlantedLink[] =
    "\nIts name leads through a link that another user made in a shared folder.";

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

// Where a name leads, as the kernel would resolve it, with every link on the way followed by the
// saver itself. A link stays a link: the save writes the file it leads to.
struct Resolved {
    std::string path;
    int error = 0;  // ELOOP: links lead round in a circle; EACCES: a link the saver must not follow
};

// In a folder that is sticky and writable by others, such as /tmp, anyone may plant a link that
// leads to the saver's own files. As the kernel does when protecting such folders, whatever the
// system's setting: such a link is followed only when the saver or the folder's owner made it.
bool MayFollow(const struct stat& link, const std::string& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return false;
    const bool shared = (st.st_mode & S_ISVTX) && (st.st_mode & S_IWOTH);
    return !shared || link.st_uid == Saver() || link.st_uid == st.st_uid;
}

Resolved FollowLinks(const std::string& name) {
    const bool absolute = !name.empty() && name.front() == '/';
    std::vector<std::string> done;   // folders reached, none of them a link
    std::vector<std::string> ahead;  // what is left, last first
    const auto push = [&ahead](const std::string& path) {
        std::vector<std::string> parts;
        for (std::size_t at = 0; at <= path.size();) {
            std::size_t slash = path.find('/', at);
            if (slash == std::string::npos) slash = path.size();
            if (slash > at) parts.push_back(path.substr(at, slash - at));
            at = slash + 1;
        }
        ahead.insert(ahead.end(), parts.rbegin(), parts.rend());
    };
    bool fromRoot = absolute;
    const auto joined = [&](std::size_t count) {
        std::string path = fromRoot ? "/" : "";
        for (std::size_t i = 0; i < count; ++i) path += (i ? "/" : "") + done[i];
        return path.empty() ? std::string(".") : path;
    };
    push(name);
    int hops = 0;
    while (!ahead.empty()) {
        std::string part = std::move(ahead.back());
        ahead.pop_back();
        if (part == ".") continue;
        // What is done holds no link, so its parent is the one the kernel would reach too.
        if (part == "..") {
            if (!done.empty() && done.back() != "..") done.pop_back();
            else if (!fromRoot) done.push_back(part);
            continue;
        }
        done.push_back(std::move(part));
        const std::string path = joined(done.size());
        struct stat st {};
        const bool found = ::lstat(path.c_str(), &st) == 0;
        if (!found || !S_ISLNK(st.st_mode)) {
            if (ahead.empty() || (found && S_ISDIR(st.st_mode))) continue;
            // Nothing there, or nothing to go through: the rest is left as it stands, for the
            // save to try and to say why it fails.
            std::string rest = path;
            for (auto it = ahead.rbegin(); it != ahead.rend(); ++it) rest += "/" + *it;
            if (name.back() == '/') rest += '/';
            return {rest};
        }
        if (++hops > 40) return {path, ELOOP};
        if (!MayFollow(st, joined(done.size() - 1))) return {path, EACCES};
        std::string target(std::size_t(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || std::size_t(n) >= target.size()) continue;  // let the write say why
        target.resize(std::size_t(n));
        done.pop_back();
        if (target.front() == '/') {
            done.clear();
            fromRoot = true;
        }
        push(target);
    }
    std::string path = joined(done.size());
    // "name/" names a folder; the kernel says so when the save tries it.
    if (!name.empty() && name.back() == '/' && path.back() != '/') path += '/';
    return {path};
}

// A save normally writes a new file and renames it over the old one, so that a failure keeps the
// old file whole. But the new file is a different file: it would split the old one's hard links
// and hand another user's file to the saver, and a folder that takes no new file refuses it. Then
// the existing file is written in place.
bool WriteInPlace(const std::string& path, const struct stat& st) {
    if (st.st_nlink > 1 || st.st_uid != Saver()) return true;
    return !FolderTakesNewFile(FolderOf(path));
}

// checked: what the save found behind the name. Written only if it is still what is opened.
std::string SaveInPlace(const std::string& path, const std::string& text,
                        const struct stat& checked) {
    // Without blocking or following a link, and checked once open, so that nothing swapped in
    // meanwhile can hang the window or be written.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno == ELOOP ? kChanged : Reason(errno);
    struct stat st {};
    std::string reason;
    if (::fstat(fd, &st) != 0) reason = Reason(errno);
    else if (S_ISDIR(st.st_mode)) reason = kFolder;
    else if (!S_ISREG(st.st_mode)) reason = kNotAPlainFile;
    else if (st.st_dev != checked.st_dev || st.st_ino != checked.st_ino) reason = kChanged;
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

// A name beside the file, taken by no other file, opened for writing with the given mode. It is
// the file's own name with a suffix, cut short where that would pass the longest name a folder
// takes.
int CreateBeside(const std::string& path, mode_t mode, std::string& created) {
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
        const int fd = Create(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The names of a file's extended attributes; nothing when it cannot tell. fd, or else path.
std::optional<std::vector<std::string>> AttributeNames(int fd, const std::string& path) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size =
            fd >= 0 ? ::flistxattr(fd, nullptr, 0) : ::llistxattr(path.c_str(), nullptr, 0);
        if (size < 0 && (errno == ENOTSUP || errno == ENOSYS)) return std::vector<std::string>{};
        if (size < 0) return std::nullopt;
        std::string list(std::size_t(size), '\0');
        const ssize_t n = fd >= 0 ? ::flistxattr(fd, list.data(), list.size())
                                  : ::llistxattr(path.c_str(), list.data(), list.size());
        if (n < 0 && errno == ERANGE) continue;  // it grew meanwhile
        if (n < 0) return std::nullopt;
        std::vector<std::string> names;
        for (std::size_t at = 0; at < std::size_t(n);) {
            const std::size_t end = list.find('\0', at);
            if (end == std::string::npos || end >= std::size_t(n)) break;
            if (end > at) names.push_back(list.substr(at, end - at));
            at = end + 1;
        }
        return names;
    }
    return std::nullopt;
}

// Gives the new file the old one's extended attributes, its access list among them, and takes
// away any it took from its folder. False where that cannot be done.
bool CopyAttributes(const std::string& oldPath, int fd) {
    const auto names = AttributeNames(-1, oldPath);
    if (!names) return false;
    for (const std::string& name : *names) {
        std::string value;
        ssize_t n = -1;
        for (int attempt = 0; attempt < 4; ++attempt) {
            n = ::lgetxattr(oldPath.c_str(), name.c_str(), nullptr, 0);
            if (n < 0) return false;
            value.assign(std::size_t(n), '\0');
            n = ::lgetxattr(oldPath.c_str(), name.c_str(), value.data(), value.size());
            if (n >= 0 || errno != ERANGE) break;
        }
        if (n < 0) return false;
        value.resize(std::size_t(n));
        if (::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0) return false;
    }
    const auto taken = AttributeNames(fd, {});
    if (!taken) return false;
    for (const std::string& name : *taken) {
        if (std::find(names->begin(), names->end(), name) != names->end()) continue;
        if (::fremovexattr(fd, name.c_str()) != 0) return false;
    }
    return true;
}

// Makes the new file the old one in all that decides who may read or write it: owner, group,
// extended attributes (an access list) and mode, in an order that never lets in anyone the old
// file kept out. False where one of them cannot be given; reason says why a step failed outright.
bool LikeTheOld(int fd, const std::string& oldPath, const struct stat& old, std::string& reason) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        reason = Reason(errno);
        return false;
    }
    // A file system that maps the saver to someone else (root squashed to nobody) hands the new
    // file to them.
    if (st.st_uid != old.st_uid) return false;
    // In a set-group-ID folder the new file takes the folder's group.
    if (st.st_gid != old.st_gid && ::fchown(fd, uid_t(-1), old.st_gid) != 0) return false;
    if (!CopyAttributes(oldPath, fd)) return false;
    if (::fchmod(fd, old.st_mode & 0777) != 0) {
        reason = Reason(errno);
        return false;
    }
    return true;
}

// old: the file the new one replaces, if there is one.
std::string SaveByReplacing(const std::string& path, const std::string& text,
                            const struct stat* old) {
    std::string created;
    // Until it is like the old file, nobody else may open it: a descriptor taken now would read
    // the new content later.
    const int fd = CreateBeside(path, old ? 0600 : 0666, created);
    if (fd < 0) return Reason(errno);
    std::string reason;
    if (old && !LikeTheOld(fd, path, *old, reason)) {
        Close(fd);
        ::unlink(created.c_str());
        return reason.empty() ? SaveInPlace(path, text, *old) : reason;
    }
    reason = WriteAll(fd, text);
    if (reason.empty()) reason = SyncReason(fd);
    if (Close(fd) != 0 && reason.empty()) reason = Reason(errno);
    if (!reason.empty()) {
        ::unlink(created.c_str());
        return reason;
    }
    if (Rename(created.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(created.c_str());
        // A name the system will not replace (a file bind-mounted on its own, another mount)
        // still holds the whole old file, which may yet take the content in place. Any other
        // failure may be the disk's: the old file is not risked.
        if (old && (error == EBUSY || error == EXDEV)) return SaveInPlace(path, text, *old);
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
    const Resolved resolved = FollowLinks(name);
    if (resolved.error == ELOOP) return kNotAPlainFile;
    if (resolved.error != 0) return Reason(resolved.error) + kPlantedLink;
    const std::string& path = resolved.path;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return SaveByReplacing(path, text, nullptr);
    if (S_ISDIR(st.st_mode)) return kFolder;
    if (!S_ISREG(st.st_mode)) return kNotAPlainFile;
    // A file its owner made read-only is not replaced behind their back.
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return Reason(errno);
    return WriteInPlace(path, st) ? SaveInPlace(path, text, st) : SaveByReplacing(path, text, &st);
}

void SetSaveSystem(const SaveSystem* replacement) { answers = replacement; }

}  // namespace vexlin

#include "files/SaveText.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace vexlin {
namespace {

const SaveSystem* answers = nullptr;

uid_t Saver() { return answers && answers->saver ? answers->saver() : geteuid(); }

int Sync(int fd) { return answers && answers->sync ? answers->sync(fd) : ::fsync(fd); }
int Close(int fd) { return answers && answers->close ? answers->close(fd) : ::close(fd); }
int Rename(int folder, const char* from, const char* to) {
    return answers && answers->rename ? answers->rename(folder, from, to)
                                      : ::renameat(folder, from, folder, to);
}
int Create(int folder, const char* name, int flags, mode_t mode) {
    return answers && answers->create ? answers->create(folder, name, flags, mode)
                                      : ::openat(folder, name, flags, mode);
}

std::string Reason(int error) { return std::strerror(error); }

const char kNotAPlainFile[] = "It is not a plain file.";
const char kFolder[] = "Filename refers to a directory";
const char kPartWritten[] = "\nIt may now hold only part of the new content.";
const char kChanged[] =
    "It was changed by something else while it was being saved; nothing was written to it.";
const char kReplacedMeanwhile[] =
    "It was changed by something else while it was being saved: the new content did not reach "
    "it.";
const char kPlantedLink[] =
    "\nIts name leads through a link that another user made in a shared folder.";

// A descriptor that closes itself. Only descriptors the save writes through are closed with
// Close, whose answer counts.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

// The name the system gives an open descriptor: what it opens is that file, wherever it is now.
std::string NameOf(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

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

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Where a save writes: a name in a folder held open, so that nothing renamed or swapped on the
// way to it afterwards can lead the save elsewhere.
struct Place {
    Descriptor folder;
    std::string folderName;  // as reached, for the answers a test puts in place
    std::string leaf;        // the file's own name in the folder
    // The file there, held without being opened. One the system's own links lead to (an open
    // file's, which may have no name left) has no leaf and can only be written in place.
    Descriptor file;
};

// The system's own folder, whose links stand for open files and folders, not for names.
bool SystemsOwnFolder(int folder) {
    struct statfs fs {};
    return ::fstatfs(folder, &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

// In a folder that is sticky and writable by others, such as /tmp, anyone may plant a link that
// leads to the saver's own files. As the kernel does when protecting such folders, whatever the
// system's setting: such a link is followed only when the saver or the folder's owner made it.
bool MayFollow(const struct stat& link, int folder) {
    struct stat st {};
    if (::fstat(folder, &st) != 0) return false;
    const bool shared = (st.st_mode & S_ISVTX) && (st.st_mode & S_IWOTH);
    return !shared || link.st_uid == Saver() || link.st_uid == st.st_uid;
}

void PushNames(const std::string& path, std::vector<std::string>& ahead) {
    std::vector<std::string> names;
    for (std::size_t at = 0; at <= path.size();) {
        std::size_t slash = path.find('/', at);
        if (slash == std::string::npos) slash = path.size();
        if (slash > at) names.push_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    ahead.insert(ahead.end(), names.rbegin(), names.rend());
}

// Walks the name one folder at a time, each opened without following a link, so that every
// link on the way, in the folders' names too, is followed by the saver itself and stays a link:
// the save writes the file it leads to. Only the links in /proc, which stand for open files and
// folders, are followed by the system. Empty once place is found, else why not.
std::string FindPlace(const std::string& name, Place& place) {
    if (name.empty()) return Reason(ENOENT);
    const auto startAt = [&place](bool root) {
        place.folder = Descriptor(::open(root ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
        place.folderName = root ? "/" : ".";
        return bool(place.folder);
    };
    if (!startAt(name.front() == '/')) return Reason(errno);
    std::vector<std::string> ahead;  // what is left, last first
    PushNames(name, ahead);
    bool folderNamed = name.back() == '/';  // "name/" names a folder
    int hops = 0;
    while (!ahead.empty()) {
        const std::string part = std::move(ahead.back());
        ahead.pop_back();
        const bool last = ahead.empty();
        if (part == "." || part == "..") {
            if (part == "..") {
                Descriptor up(::openat(place.folder.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (!up) return Reason(errno);
                place.folder = std::move(up);
                place.folderName += "/..";
            }
            if (last) folderNamed = true;
            continue;
        }
        Descriptor at(::openat(place.folder.get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat st {};
        if (!at) {
            if (!last || errno != ENOENT) return Reason(errno);
        } else if (::fstat(at.get(), &st) != 0) {
            return Reason(errno);
        } else if (S_ISLNK(st.st_mode)) {
            if (++hops > 40) return kNotAPlainFile;  // links that lead round in a circle
            if (!MayFollow(st, place.folder.get())) return Reason(EACCES) + kPlantedLink;
            if (SystemsOwnFolder(place.folder.get())) {
                // Its text may name nothing, or another file: the system follows it.
                Descriptor to(::openat(place.folder.get(), part.c_str(), O_PATH | O_CLOEXEC));
                if (!to || ::fstat(to.get(), &st) != 0) return Reason(errno);
                if (S_ISDIR(st.st_mode)) {
                    place.folder = std::move(to);
                    place.folderName += "/" + part;
                    continue;
                }
                if (!last) return Reason(ENOTDIR);
                if (folderNamed) return Reason(ENOTDIR);
                place.file = std::move(to);
                return {};
            }
            std::string target(std::size_t(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
            const ssize_t n = ::readlinkat(at.get(), "", target.data(), target.size());
            if (n < 0) return Reason(errno);
            if (n == 0 || std::size_t(n) >= target.size()) return kChanged;
            target.resize(std::size_t(n));
            if (target.front() == '/' && !startAt(true)) return Reason(errno);
            if (last && target.back() == '/') folderNamed = true;
            PushNames(target, ahead);
            continue;
        }
        if (last) {
            place.leaf = part;
            break;
        }
        if (!S_ISDIR(st.st_mode)) return Reason(ENOTDIR);
        place.folder = std::move(at);
        place.folderName += "/" + part;
    }
    if (place.leaf.empty()) return kFolder;
    if (folderNamed) {
        struct stat st {};
        if (::fstatat(place.folder.get(), place.leaf.c_str(), &st, 0) != 0) return Reason(errno);
        return S_ISDIR(st.st_mode) ? kFolder : Reason(ENOTDIR);
    }
    return {};
}

bool FolderTakesNewFile(const Place& place) {
    if (answers && answers->folderTakesNewFile)
        return answers->folderTakesNewFile(place.folderName);
    return faccessat(place.folder.get(), ".", W_OK | X_OK, AT_EACCESS) == 0;
}

// A save normally writes a new file and renames it over the old one, so that a failure keeps the
// old file whole. But the new file is a different file: it would split the old one's hard links
// and hand another user's file to the saver, and a folder that takes no new file refuses it. Then
// the existing file is written in place.
bool WriteInPlace(const Place& place, const struct stat& st) {
    if (st.st_nlink > 1 || st.st_uid != Saver()) return true;
    return !FolderTakesNewFile(place);
}

// Empty while the place's name still leads to the file checked, else why not: content written
// to it then would go where no name leads. A file reached through /proc has no name to check.
std::string NameLeadsTo(const Place& place, const struct stat& checked) {
    if (place.leaf.empty()) return {};
    struct stat now {};
    if (::fstatat(place.folder.get(), place.leaf.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? kChanged : Reason(errno);
    return SameFile(now, checked) ? std::string() : kChanged;
}

// Opens the file checked, and only that: the one held, so that a FIFO or device swapped in
// meanwhile is neither opened nor waited on. Where the system names no descriptors (no /proc),
// the name is opened as it stands and what it opened checked after; the file held keeps its
// number from passing to another. Empty once open, else why not.
std::string OpenChecked(const Place& place, const struct stat& checked, int flags, int& fd) {
    if (std::string reason = NameLeadsTo(place, checked); !reason.empty()) return reason;
    flags |= O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    fd = ::open(NameOf(place.file.get()).c_str(), flags);
    if (fd < 0 && errno == ENOENT && !place.leaf.empty())
        fd = ::openat(place.folder.get(), place.leaf.c_str(), flags | O_NOFOLLOW);
    if (fd < 0) return errno == ELOOP ? kChanged : Reason(errno);
    struct stat st {};
    std::string reason;
    if (::fstat(fd, &st) != 0) reason = Reason(errno);
    else if (!SameFile(st, checked)) reason = kChanged;
    if (!reason.empty()) {
        ::close(fd);
        fd = -1;
    }
    return reason;
}

std::string SaveInPlace(const Place& place, const std::string& text, const struct stat& checked) {
    int fd = -1;
    std::string reason = OpenChecked(place, checked, O_WRONLY, fd);
    if (!reason.empty()) return reason;
    if (::ftruncate(fd, 0) != 0) {
        reason = Reason(errno);
        Close(fd);
        return reason;
    }
    reason = WriteAll(fd, text);
    // Some file systems report a failed write only at the sync or the close.
    if (reason.empty()) reason = SyncReason(fd);
    if (Close(fd) != 0 && reason.empty()) reason = Reason(errno);
    if (!reason.empty()) return reason + kPartWritten;
    // Something else may have taken the file's place while it was written: no saved file.
    return NameLeadsTo(place, checked).empty() ? std::string() : kReplacedMeanwhile;
}

// A name beside the file, taken by no other file, opened for writing with the given mode. It is
// the file's own name with a suffix, cut short where that would pass the longest name a folder
// takes.
int CreateBeside(const Place& place, mode_t mode, std::string& created) {
    constexpr std::size_t kLongestName = 255, kSuffix = 9;
    std::string stem = place.leaf;
    if (stem.size() > kLongestName - kSuffix) {
        std::size_t cut = kLongestName - kSuffix;
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
        stem.resize(cut);  // at a character's first byte, so a leftover name still reads
    }
    static unsigned counter = 0;
    const unsigned seed = unsigned(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                          unsigned(::getpid()) << 16;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x", seed + ++counter * 2654435761u);
        created = stem + suffix;
        const int fd = Create(place.folder.get(), created.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// What get(into, size) answers as the attribute calls do: its size first, then its bytes, asked
// again should it grow in between. Nothing when the system refuses.
template <typename Get>
std::optional<std::string> Fetched(Get get) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0) return std::nullopt;
        std::string bytes(std::size_t(size), '\0');
        const ssize_t n = get(bytes.data(), bytes.size());
        if (n < 0 && errno == ERANGE) continue;
        if (n < 0) return std::nullopt;
        bytes.resize(std::size_t(n));
        return bytes;
    }
    return std::nullopt;
}

// The names of an open file's extended attributes; nothing when it cannot tell.
std::optional<std::vector<std::string>> AttributeNames(int fd) {
    const auto list =
        Fetched([fd](char* into, std::size_t size) { return ::flistxattr(fd, into, size); });
    if (!list) {
        if (errno == ENOTSUP || errno == ENOSYS) return std::vector<std::string>{};
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (std::size_t at = 0; at < list->size();) {
        const std::size_t end = std::min(list->find('\0', at), list->size());
        if (end > at) names.push_back(list->substr(at, end - at));
        at = end + 1;
    }
    return names;
}

// Gives the new file the old one's extended attributes, its access list among them, and takes
// away any it took from its folder. False where that cannot be done.
bool CopyAttributes(int oldFile, int fd) {
    const auto names = AttributeNames(oldFile);
    if (!names) return false;
    for (const std::string& name : *names) {
        const auto value = Fetched([&](char* into, std::size_t size) {
            return ::fgetxattr(oldFile, name.c_str(), into, size);
        });
        if (!value || ::fsetxattr(fd, name.c_str(), value->data(), value->size(), 0) != 0)
            return false;
    }
    const auto taken = AttributeNames(fd);
    if (!taken) return false;
    for (const std::string& name : *taken) {
        if (std::find(names->begin(), names->end(), name) != names->end()) continue;
        if (::fremovexattr(fd, name.c_str()) != 0) return false;
    }
    return true;
}

// Makes the new file the old one in all that decides who may read or write it: owner, group,
// extended attributes (an access list) and mode, in an order that never lets in anyone the old
// file kept out. False where one of them cannot be given; reason says why, where the save must
// not go on in place either.
bool LikeTheOld(int fd, const Place& place, const struct stat& old, std::string& reason) {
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
    // Read from the old file itself; one the saver may not read keeps what it has in place.
    int oldFile = -1;
    reason = OpenChecked(place, old, O_RDONLY, oldFile);
    if (!reason.empty()) {
        if (reason != kChanged) reason.clear();
        return false;
    }
    const bool copied = CopyAttributes(oldFile, fd);
    ::close(oldFile);
    if (!copied) return false;
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// old: the file the new one replaces, if there is one.
std::string SaveByReplacing(const Place& place, const std::string& text, const struct stat* old) {
    std::string created;
    // Until it is like the old file, nobody else may open it: a descriptor taken now would read
    // the new content later.
    const int fd = CreateBeside(place, old ? 0600 : 0666, created);
    if (fd < 0) return Reason(errno);
    const int folder = place.folder.get();
    std::string reason;
    if (old && !LikeTheOld(fd, place, *old, reason)) {
        Close(fd);
        ::unlinkat(folder, created.c_str(), 0);
        return reason.empty() ? SaveInPlace(place, text, *old) : reason;
    }
    reason = WriteAll(fd, text);
    if (reason.empty()) reason = SyncReason(fd);
    if (Close(fd) != 0 && reason.empty()) reason = Reason(errno);
    if (!reason.empty()) {
        ::unlinkat(folder, created.c_str(), 0);
        return reason;
    }
    if (Rename(folder, created.c_str(), place.leaf.c_str()) != 0) {
        const int error = errno;
        ::unlinkat(folder, created.c_str(), 0);
        // A name the system will not replace (a file bind-mounted on its own, another mount)
        // still holds the whole old file, which may yet take the content in place. Any other
        // failure may be the disk's: the old file is not risked.
        if (old && (error == EBUSY || error == EXDEV)) return SaveInPlace(place, text, *old);
        return Reason(error);
    }
    // The rename lives in the folder, which must reach the disk too to survive a power cut.
    const Descriptor readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!readable) return {};  // a folder the saver may not read cannot be synced by it either
    reason = SyncReason(readable.get());
    if (!reason.empty())
        reason +=
            "\nThe new content was written, but its folder could not be brought to disk: "
            "a power cut may lose it.";
    return reason;
}

}  // namespace

std::string SaveText(const std::string& name, const std::string& text) {
    Place place;
    if (std::string reason = FindPlace(name, place); !reason.empty()) return reason;
    const int folder = place.folder.get();
    // The file found is held from here on, so that the file the save checks is the one it writes.
    if (!place.file) {
        place.file =
            Descriptor(::openat(folder, place.leaf.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!place.file)
            return errno == ENOENT ? SaveByReplacing(place, text, nullptr) : Reason(errno);
    }
    struct stat st {};
    if (::fstat(place.file.get(), &st) != 0) return Reason(errno);
    if (S_ISLNK(st.st_mode)) return kChanged;  // a link put there since the walk
    if (S_ISDIR(st.st_mode)) return kFolder;
    if (!S_ISREG(st.st_mode)) return kNotAPlainFile;
    // A file its owner made read-only is not replaced behind their back.
    const bool writable =
        place.leaf.empty()
            ? faccessat(AT_FDCWD, NameOf(place.file.get()).c_str(), W_OK, AT_EACCESS) == 0
            : faccessat(folder, place.leaf.c_str(), W_OK, AT_EACCESS) == 0;
    if (!writable) return Reason(errno);
    // A file reached through a link in /proc has no name to replace.
    if (place.leaf.empty() || WriteInPlace(place, st)) return SaveInPlace(place, text, st);
    return SaveByReplacing(place, text, &st);
}

void SetSaveSystem(const SaveSystem* replacement) { answers = replacement; }

}  // namespace vexlin

// Whole-file saves and loads on systems that refuse a step, and on names that are no plain file.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include "files/LoadText.h"
#include "files/SaveText.h"

using namespace vexlin;

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

struct stat Lstat(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The system refuses the step the test names: call `failingCall` of sync (the file's is the
// first, its folder's the second), or every close or rename, with the given error.
struct Refusal {
    int syncError = 0;
    int failingSync = 1;
    int closeError = 0;
    int renameError = 0;
};
Refusal refusal;
int syncCalls = 0;

const SaveSystem kRefusingSystem{
    nullptr,
    nullptr,
    [](int fd) {
        if (refusal.syncError && ++syncCalls == refusal.failingSync) {
            errno = refusal.syncError;
            return -1;
        }
        return ::fsync(fd);
    },
    [](int fd) {
        const int result = ::close(fd);
        if (refusal.closeError == 0) return result;
        errno = refusal.closeError;
        return -1;
    },
    [](int folder, const char* from, const char* to) {
        if (refusal.renameError == 0) return ::renameat(folder, from, folder, to);
        errno = refusal.renameError;
        return -1;
    },
};

class SaveTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        syncCalls = 0;
        SetSaveSystem(&kRefusingSystem);
    }
    void TearDown() override {
        refusal = {};
        SetSaveSystem(nullptr);
    }
    std::string Path(const std::string& name) const {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }
    QStringList Entries() const {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    }
    QTemporaryDir dir;
};

const std::string kOld = std::string(200, '#') + "\r\n";
const std::string kNew = "-1,0,0,0,0,\r\n1,1,10,10,50,40\r\n";

TEST_F(SaveTextTest, ASaveIsDoneOnlyWhenTheSystemSaysItsBytesAreOnDisk) {
    const struct {
        const char* what;
        Refusal refusal;
        bool saved;     // the new content in the file and no message
        bool oldWhole;  // failed, the old content as it was
    } cases[] = {
        {"sync fails", {EIO}, false, true},
        {"close fails", {0, 1, EIO}, false, true},
        {"sync not offered (EINVAL)", {EINVAL}, true, false},
        {"sync not offered (ENOTSUP)", {ENOTSUP}, true, false},
        {"sync not offered (ENOSYS)", {ENOSYS}, true, false},
        {"rename refused, file bind-mounted (EBUSY)", {0, 1, 0, EBUSY}, true, false},
        {"rename refused, another mount (EXDEV)", {0, 1, 0, EXDEV}, true, false},
    };
    for (const bool inPlace : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (inPlace ? ", in place" : ", replacing"));
            const std::string target = Path("pic.gpv");
            Write(target, kOld);
            // A second hard link makes the save write the file in place.
            if (inPlace) {
                ASSERT_EQ(::link(target.c_str(), Path("link.gpv").c_str()), 0);
            }
            const ino_t inode = Lstat(target).st_ino;
            refusal = c.refusal;
            syncCalls = 0;
            const std::string reason = SaveText(target, kNew);
            refusal = {};
            if (c.saved) {
                EXPECT_EQ(reason, "");
                EXPECT_EQ(Read(target), kNew);
            } else {
                EXPECT_TRUE(Contains(reason, "Input/output error")) << reason;
                // Written in place, the old content is gone by the time the system refuses.
                EXPECT_EQ(Read(target) == kOld, c.oldWhole && !inPlace);
                EXPECT_EQ(Contains(reason, "part of the new content"), inPlace) << reason;
            }
            if (inPlace || c.refusal.renameError) {
                EXPECT_EQ(Lstat(target).st_ino, inode);
            }
            EXPECT_EQ(Entries(),
                      inPlace ? (QStringList{"link.gpv", "pic.gpv"}) : QStringList{"pic.gpv"});
            QFile::remove(QString::fromStdString(Path("link.gpv")));
        }
    }
}

TEST_F(SaveTextTest, ARefusedRenameWithNoFileBehindTheNameFails) {
    refusal.renameError = EXDEV;
    const std::string reason = SaveText(Path("new.gpv"), kNew);
    EXPECT_TRUE(Contains(reason, "cross-device")) << reason;
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(SaveTextTest, AFolderWhoseSyncFailsMakesTheSaveSaySo) {
    refusal = {EIO, 2};
    const std::string reason = SaveText(Path("pic.gpv"), kNew);
    EXPECT_TRUE(Contains(reason, "Input/output error")) << reason;
    EXPECT_TRUE(Contains(reason, "power cut")) << reason;
    EXPECT_EQ(Read(Path("pic.gpv")), kNew);
}

TEST_F(SaveTextTest, LinksAreFollowedAndStayLinks) {
    Write(Path("real.gpv"), kOld);
    ASSERT_EQ(::symlink("real.gpv", Path("to-real.gpv").c_str()), 0);
    ASSERT_EQ(::symlink(Path("to-real.gpv").c_str(), Path("to-link.gpv").c_str()), 0);
    ASSERT_EQ(::symlink("made.gpv", Path("dangling.gpv").c_str()), 0);
    ASSERT_EQ(::symlink("loop-b", Path("loop-a").c_str()), 0);
    ASSERT_EQ(::symlink("loop-a", Path("loop-b").c_str()), 0);
    EXPECT_EQ(SaveText(Path("to-link.gpv"), kNew), "");
    EXPECT_EQ(Read(Path("real.gpv")), kNew);
    EXPECT_EQ(SaveText(Path("dangling.gpv"), kNew), "");  // creates what it leads to
    EXPECT_EQ(Read(Path("made.gpv")), kNew);
    EXPECT_EQ(SaveText(Path("loop-a"), kNew), "It is not a plain file.");
    for (const char* link : {"to-real.gpv", "to-link.gpv", "dangling.gpv", "loop-a", "loop-b"})
        EXPECT_TRUE(S_ISLNK(Lstat(Path(link)).st_mode)) << link;
    EXPECT_EQ(Entries().size(), 7);
}

// Root writes through permission bits, so the save runs in a child as "nobody" under root.
TEST_F(SaveTextTest, AReadOnlyFileIsNotReplaced) {
    SetSaveSystem(nullptr);
    uid_t uid = geteuid();
    gid_t gid = getegid();
    if (uid == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (nobody == nullptr || nobody->pw_uid == 0) GTEST_SKIP() << "no unprivileged user";
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
    }
    const std::string target = Path("ro.gpv");
    Write(target, kOld);
    ASSERT_EQ(::chown(target.c_str(), uid, gid), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        alarm(20);
        if (getuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0))
            _exit(3);
        _exit(Contains(SaveText(target, kNew), "Permission denied") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no refusal, 3: could not become the user";
    EXPECT_EQ(Read(target), kOld);
    EXPECT_EQ(Entries(), QStringList{"ro.gpv"});
}

// Runs body in a child with mounts of its own, so that whatever it mounts is gone when it ends.
// The child's exit code, or -1 where the system allows no mounts.
int WithOwnMounts(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(20);  // a child stuck after the fork ends instead of holding up the suite
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            _exit(77);
        _exit(body());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 125;
    return WEXITSTATUS(status) == 77 ? -1 : WEXITSTATUS(status);
}

TEST_F(SaveTextTest, AFileBindMountedOnItsOwnIsSavedInPlace) {
    SetSaveSystem(nullptr);
    const std::string target = Path("mounted.rgb");
    Write(target, kOld);
    const int result = WithOwnMounts([&] {
        if (::mount(target.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0) return 77;
        Write(Path("probe"), "");
        if (::rename(Path("probe").c_str(), target.c_str()) == 0 || errno != EBUSY) return 2;
        ::unlink(Path("probe").c_str());
        return SaveText(target, kNew).empty() ? 0 : 1;
    });
    if (result < 0) GTEST_SKIP() << "this system lets the tests mount nothing";
    EXPECT_EQ(result, 0) << "1: the save failed, 2: the mount let a file be renamed over it";
    EXPECT_EQ(Read(target), kNew);
    EXPECT_EQ(Entries(), QStringList{"mounted.rgb"});
}

TEST_F(SaveTextTest, AFullFileSystemKeepsTheOldFileWhole) {
    SetSaveSystem(nullptr);
    const std::string folder = Path("small");
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
    const int result = WithOwnMounts([&] {
        if (::mount("vexlin-test", folder.c_str(), "tmpfs", 0, "size=64k") != 0) return 77;
        const std::string target = folder + "/pic.gpv";
        Write(target, kOld);
        {
            std::ofstream fill(folder + "/fill", std::ios::binary);
            const std::string block(4096, 'x');
            for (int i = 0; i < 64 && fill.write(block.data(), block.size()); ++i) fill.flush();
        }
        const std::string reason = SaveText(target, std::string(8192, 'n'));
        if (!Contains(reason, "No space left")) return 1;
        if (Read(target) != kOld) return 2;
        return QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden).size() ==
                       2
                   ? 0
                   : 3;
    });
    if (result < 0) GTEST_SKIP() << "this system lets the tests mount nothing";
    EXPECT_EQ(result, 0) << "1: no message of a full disk, 2: the old file changed, "
                            "3: something left beside it";
}

// A name that is not a plain file is never written, replaced or waited on.
void ExpectLeftAsItIs(const std::string& name) {
    std::string text = "untouched";
    alarm(10);  // a regression would block on a FIFO; this ends the run instead
    EXPECT_EQ(SaveText(name, kNew), "It is not a plain file.");
    EXPECT_EQ(LoadText(name, text), "It is not a plain file.");
    alarm(0);
    EXPECT_EQ(text, "untouched");
}

TEST_F(SaveTextTest, FifosAndSocketsAreLeftAsTheyAre) {
    const std::string fifo = Path("pipe.gpv"), socket = Path("socket.gpv");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::symlink("pipe.gpv", Path("to-pipe.gpv").c_str()), 0);
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socket.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socket.c_str(), socket.size());
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    for (const char* name : {"pipe.gpv", "to-pipe.gpv", "socket.gpv"}) {
        SCOPED_TRACE(name);
        ExpectLeftAsItIs(Path(name));
    }
    ::close(listening);
    EXPECT_TRUE(S_ISFIFO(Lstat(fifo).st_mode));
    EXPECT_TRUE(S_ISLNK(Lstat(Path("to-pipe.gpv")).st_mode));
    EXPECT_TRUE(S_ISSOCK(Lstat(socket).st_mode));
    EXPECT_EQ(Entries().size(), 3);
}

TEST_F(SaveTextTest, DeviceNodesAreLeftAsTheyAre) {
    // Numbers no driver takes, so that nothing real lies behind the node.
    const std::string device = Path("device.gpv");
    if (::mknod(device.c_str(), S_IFCHR | 0600, makedev(0, 0)) != 0)
        GTEST_SKIP() << "this system lets the tests make no device node: " << std::strerror(errno);
    ExpectLeftAsItIs(device);
    EXPECT_TRUE(S_ISCHR(Lstat(device).st_mode));
    EXPECT_EQ(Entries(), QStringList{"device.gpv"});
}

TEST_F(SaveTextTest, TheLongestNamesAFolderTakesAreSaved) {
    const std::string ascii(255, 'n');
    std::string accented = "a";  // two-byte letters, so that a cut at 246 bytes falls inside one
    while (accented.size() < 253) accented += "\xC3\xA9";
    accented += "bc";
    for (const std::string& name : {ascii, accented}) {
        const std::string target = Path(name);
        for (const char* round : {"new", "existing"}) {
            SCOPED_TRACE(round);
            EXPECT_EQ(SaveText(target, kNew), "");
            EXPECT_EQ(Read(target), kNew);
        }
        EXPECT_EQ(Entries(), QStringList{QString::fromStdString(name)});
        QFile::remove(QString::fromStdString(target));
    }
}

// Root may give a file a group it is no member of, and so keep the old file's.
TEST_F(SaveTextTest, AReplacedFileKeepsItsGroup) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give its file any group";
    const std::string target = Path("shared.rgb");
    Write(target, kOld);
    ASSERT_EQ(::chown(target.c_str(), uid_t(-1), 65534), 0);
    const ino_t inode = Lstat(target).st_ino;
    EXPECT_EQ(SaveText(target, kNew), "");
    EXPECT_NE(Lstat(target).st_ino, inode);  // replaced, not written in place
    EXPECT_EQ(Lstat(target).st_gid, 65534u);
}

}  // namespace

namespace {

constexpr uid_t kNobody = 65534;

// Runs body in a child as "nobody", so that the test can stand where another user stands. The
// child's exit code, or -1 where the tests are not root and so cannot become anyone else.
int AsNobody(const std::function<int()>& body) {
    if (geteuid() != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        alarm(20);
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(125);
        _exit(body());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 126;
    return WEXITSTATUS(status);
}

// Whether "nobody" may open the file for reading.
bool NobodyMayRead(const std::string& path) {
    return AsNobody([&] {
               const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
               return fd >= 0 ? 0 : errno == EACCES ? 1 : 2;
           }) == 0;
}

void MakeDir(const std::string& path, mode_t mode, uid_t owner = uid_t(-1),
             gid_t group = gid_t(-1)) {
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0) << path;
    ASSERT_EQ(::chown(path.c_str(), owner, group), 0) << path;
    ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;  // after the chown, which clears set-ID bits
}

TEST_F(SaveTextTest, ALinkAnotherUserMadeInASharedFolderIsNotFollowed) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const std::string secret = Path("secret.gpv");
    const struct {
        const char* what;
        mode_t folderMode;
        uid_t folderOwner, linkOwner;
        const char* link;    // made in the folder
        const char* target;  // what it leads to
        const char* saved;   // the name saved, in the folder
        bool followed;
    } cases[] = {
        {"another user's link in a sticky shared folder", 01777, 0, kNobody, "to.gpv",
         "../secret.gpv", "to.gpv", false},
        {"another user's dangling link there", 01777, 0, kNobody, "to.gpv", "../made.gpv", "to.gpv",
         false},
        {"another user's link to a folder there", 01777, 0, kNobody, "into", "..",
         "into/secret.gpv", false},
        {"the saver's own link there", 01777, 0, 0, "to.gpv", "../secret.gpv", "to.gpv", true},
        {"the folder owner's link there", 01777, kNobody, kNobody, "to.gpv", "../secret.gpv",
         "to.gpv", true},
        {"the saver's own link in another user's sticky folder", 01777, kNobody, 0, "to.gpv",
         "../secret.gpv", "to.gpv", true},
        {"another user's link in a folder that is not sticky", 0777, 0, kNobody, "to.gpv",
         "../secret.gpv", "to.gpv", true},
        {"another user's link in a sticky folder only its owner writes", 01755, 0, kNobody,
         "to.gpv", "../secret.gpv", "to.gpv", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write(secret, kOld);
        const std::string folder = Path("shared");
        MakeDir(folder, c.folderMode, c.folderOwner);
        const std::string link = folder + "/" + c.link;
        ASSERT_EQ(::symlink(c.target, link.c_str()), 0);
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
        const std::string reason = SaveText(folder + "/" + c.saved, kNew);
        if (c.followed) {
            EXPECT_EQ(reason, "");
            EXPECT_EQ(Read(secret), kNew);
        } else {
            EXPECT_TRUE(Contains(reason, "Permission denied")) << reason;
            EXPECT_EQ(Read(secret), kOld);
        }
        EXPECT_EQ(Entries(), (QStringList{"secret.gpv", "shared"}));
        EXPECT_TRUE(S_ISLNK(Lstat(link).st_mode));
        EXPECT_EQ(
            QDir(QString::fromStdString(folder))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .size(),
            1);
        ASSERT_TRUE(QDir(QString::fromStdString(folder)).removeRecursively());
    }
}

// Who opens the new file before it is like the old one keeps a descriptor that reads the new
// content later: the test stands as another user at the moment it is made.
std::vector<mode_t> createdWith;
int othersGotIn = 0;
const SaveSystem kWatchedCreation{
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    [](int folder, const char* name, int flags, mode_t mode) {
        createdWith.push_back(mode);
        const int fd = ::openat(folder, name, flags, mode);
        char path[4096];
        const std::string link = "/proc/self/fd/" + std::to_string(folder);
        const ssize_t n = ::readlink(link.c_str(), path, sizeof path);
        if (fd >= 0 && n > 0 && NobodyMayRead(std::string(path, std::size_t(n)) + "/" + name))
            ++othersGotIn;
        return fd;
    },
};

TEST_F(SaveTextTest, TheNewContentIsNeverOpenToOthers) {
    SetSaveSystem(&kWatchedCreation);
    const mode_t umaskBefore = ::umask(022);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    for (const mode_t mode : {0600, 0640, 0604, 0660}) {
        SCOPED_TRACE(mode);
        createdWith.clear();
        othersGotIn = 0;
        const std::string target = Path("private.gpv");
        Write(target, kOld);
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        const ino_t inode = Lstat(target).st_ino;
        EXPECT_EQ(SaveText(target, kNew), "");
        EXPECT_EQ(Read(target), kNew);
        EXPECT_NE(Lstat(target).st_ino, inode);
        EXPECT_EQ(Lstat(target).st_mode & 07777, mode);
        EXPECT_EQ(createdWith, std::vector<mode_t>{0600});
        EXPECT_EQ(othersGotIn, 0);
        EXPECT_EQ(NobodyMayRead(target), geteuid() == 0 && (mode & 04)) << "as the old file";
    }
    createdWith.clear();
    EXPECT_EQ(SaveText(Path("new.gpv"), kNew), "");
    EXPECT_EQ(createdWith, std::vector<mode_t>{0666});  // a new file as any other
    EXPECT_EQ(Lstat(Path("new.gpv")).st_mode & 0777, 0644u);
    ::umask(umaskBefore);
}

TEST_F(SaveTextTest, AFileInASetGroupIdFolderKeepsItsGroup) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give the folder and the file other groups";
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const std::string folder = Path("team");
    MakeDir(folder, 02777, kNobody, kNobody);
    const std::string target = folder + "/pic.gpv";
    Write(target, kOld);
    ASSERT_EQ(Lstat(target).st_gid, kNobody) << "the folder gives its group";
    ASSERT_EQ(::chown(target.c_str(), uid_t(-1), 0), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const ino_t inode = Lstat(target).st_ino;
    EXPECT_EQ(SaveText(target, kNew), "");
    EXPECT_NE(Lstat(target).st_ino, inode);
    EXPECT_EQ(Lstat(target).st_gid, 0u);
    EXPECT_FALSE(NobodyMayRead(target));

    // Saved by someone who is no member of the old file's group, it cannot be given that group:
    // the file is written in place and keeps it.
    ASSERT_EQ(::chown(target.c_str(), kNobody, 0), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const ino_t kept = Lstat(target).st_ino;
    SetSaveSystem(nullptr);
    EXPECT_EQ(AsNobody([&] { return SaveText(target, kOld).empty() ? 0 : 1; }), 0);
    EXPECT_EQ(Read(target), kOld);
    EXPECT_EQ(Lstat(target).st_ino, kept);
    EXPECT_EQ(Lstat(target).st_gid, 0u);
    EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// An access list as the system stores it: a version, then tag, permissions and id per entry.
enum : std::uint16_t { kUserObj = 1, kUser = 2, kGroupObj = 4, kMask = 0x10, kOther = 0x20 };
struct AclEntry {
    std::uint16_t tag, perm;
    std::uint32_t id = 0xFFFFFFFFu;
};
std::string Acl(std::initializer_list<AclEntry> entries) {
    std::string bytes(4, '\0');
    const std::uint32_t version = 2;
    std::memcpy(bytes.data(), &version, 4);
    for (const AclEntry& e : entries) {
        char entry[8];
        std::memcpy(entry, &e.tag, 2);
        std::memcpy(entry + 2, &e.perm, 2);
        std::memcpy(entry + 4, &e.id, 4);
        bytes.append(entry, 8);
    }
    return bytes;
}

const char kAccess[] = "system.posix_acl_access";
const char kDefault[] = "system.posix_acl_default";

std::string Attribute(const std::string& path, const char* name) {
    char value[512];
    const ssize_t n = ::lgetxattr(path.c_str(), name, value, sizeof value);
    return n < 0 ? "<none>" : std::string(value, std::size_t(n));
}

TEST_F(SaveTextTest, AnAccessListSurvivesASave) {
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const std::string target = Path("listed.gpv");
    Write(target, kOld);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    // Its group may read it, but not "nobody", whose group it is.
    if (geteuid() == 0) {
        ASSERT_EQ(::chown(target.c_str(), uid_t(-1), kNobody), 0);
    }
    const std::string list =
        Acl({{kUserObj, 6}, {kUser, 0, kNobody}, {kGroupObj, 4}, {kMask, 4}, {kOther, 0}});
    if (::setxattr(target.c_str(), kAccess, list.data(), list.size(), 0) != 0)
        GTEST_SKIP() << "the test folder's file system keeps no access lists: "
                     << std::strerror(errno);
    ASSERT_EQ(::setxattr(target.c_str(), "user.note", "kept", 4, 0), 0);
    const ino_t inode = Lstat(target).st_ino;
    EXPECT_EQ(SaveText(target, kNew), "");
    EXPECT_EQ(Read(target), kNew);
    EXPECT_NE(Lstat(target).st_ino, inode);
    EXPECT_EQ(Attribute(target, kAccess), list);
    EXPECT_EQ(Attribute(target, "user.note"), "kept");
    EXPECT_EQ(Lstat(target).st_mode & 0777, 0640u);
    if (geteuid() == 0) {
        EXPECT_FALSE(NobodyMayRead(target));
    }
}

// Anyone may read a "security." attribute, but only the privileged may give one: a saver who
// cannot give it to a new file writes the old one in place, and the attribute stays.
TEST_F(SaveTextTest, AnAttributeThatCannotBeCopiedMakesTheSaveWriteInPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give the file an attribute others cannot";
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const std::string folder = Path("theirs");
    MakeDir(folder, 0755, kNobody, kNobody);
    const std::string target = folder + "/pic.gpv";
    Write(target, kOld);
    ASSERT_EQ(::chown(target.c_str(), kNobody, kNobody), 0);
    if (::setxattr(target.c_str(), "security.vexlin-test", "x", 1, 0) != 0)
        GTEST_SKIP() << "the test folder's file system keeps no such attribute: "
                     << std::strerror(errno);
    const ino_t inode = Lstat(target).st_ino;
    SetSaveSystem(nullptr);
    EXPECT_EQ(AsNobody([&] { return SaveText(target, kNew).empty() ? 0 : 1; }), 0);
    EXPECT_EQ(Read(target), kNew);
    EXPECT_EQ(Lstat(target).st_ino, inode);
    EXPECT_EQ(Attribute(target, "security.vexlin-test"), "x");
    EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A folder's default list goes to every file made in it; a file that had no list of its own gets
// none from a save either.
TEST_F(SaveTextTest, ASaveGivesTheFileNoAccessListItsFolderWouldGive) {
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const std::string folder = Path("listed");
    MakeDir(folder, 0755);
    const std::string target = folder + "/pic.gpv";
    Write(target, kOld);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const std::string list =
        Acl({{kUserObj, 7}, {kUser, 6, kNobody}, {kGroupObj, 5}, {kMask, 7}, {kOther, 5}});
    if (::setxattr(folder.c_str(), kDefault, list.data(), list.size(), 0) != 0)
        GTEST_SKIP() << "the test folder's file system keeps no access lists: "
                     << std::strerror(errno);
    ASSERT_EQ(Attribute(target, kAccess), "<none>");
    EXPECT_EQ(SaveText(target, kNew), "");
    EXPECT_EQ(Read(target), kNew);
    EXPECT_EQ(Attribute(target, kAccess), "<none>");
    EXPECT_EQ(Lstat(target).st_mode & 0777, 0640u);
    if (geteuid() == 0) {
        EXPECT_FALSE(NobodyMayRead(target));
    }
}

TEST_F(SaveTextTest, OnlyARefusedNameFallsBackToWritingInPlace) {
    for (const int error : {EIO, ENOSPC, EACCES, EPERM, EROFS}) {
        SCOPED_TRACE(std::strerror(error));
        const std::string target = Path("pic.gpv");
        Write(target, kOld);
        const ino_t inode = Lstat(target).st_ino;
        refusal.renameError = error;
        EXPECT_EQ(SaveText(target, kNew), std::strerror(error));
        EXPECT_EQ(Read(target), kOld);
        EXPECT_EQ(Lstat(target).st_ino, inode);
        EXPECT_EQ(Entries(), QStringList{"pic.gpv"});
    }
}

// Something else changes what the name leads to after the save has looked at it. Then the save
// is written in place, or replaces the file where the test says so.
std::function<void()> swapIn;
bool replaceAfterSwap = false;
const SaveSystem kSwappedWhileSaving{nullptr, [](const std::string&) {
                                         swapIn();
                                         return replaceAfterSwap;
                                     }};

int fifoReader = -1;

TEST_F(SaveTextTest, AFileSwappedWhileBeingSavedIsNotWritten) {
    SetSaveSystem(&kSwappedWhileSaving);
    const std::string target = Path("pic.gpv"), other = Path("other.gpv");
    const struct {
        const char* what;
        std::function<void()> swap;
        mode_t left;  // what is behind the name afterwards
    } cases[] = {
        {"another file",
         [&] {
             Write(other + ".new", "other\r\n");
             ::rename((other + ".new").c_str(), target.c_str());
         },
         S_IFREG},
        {"a link to another file",
         [&] {
             ::unlink(target.c_str());
             ::symlink("other.gpv", target.c_str());
         },
         S_IFLNK},
        // With a reader waiting, a FIFO opened for writing would let the save reach it.
        {"a FIFO",
         [&] {
             ::unlink(target.c_str());
             ::mkfifo(target.c_str(), 0600);
             fifoReader = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
         },
         S_IFIFO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write(target, kOld);
        Write(other, "other\r\n");
        swapIn = c.swap;
        alarm(10);
        const std::string reason = SaveText(target, kNew);
        EXPECT_TRUE(Contains(reason, "changed")) << reason;
        alarm(0);
        if (fifoReader >= 0) ::close(std::exchange(fifoReader, -1));
        EXPECT_EQ(Lstat(target).st_mode & S_IFMT, c.left);
        if (c.left != S_IFIFO) {
            EXPECT_EQ(Read(target), "other\r\n");
        }
        EXPECT_EQ(Read(other), "other\r\n");
        ::unlink(target.c_str());
    }
    swapIn = nullptr;
}

// Something else puts another file in place of the one being written in place, once its content
// is in: the save did not reach the name and says so.
const SaveSystem kReplacedWhileWriting{
    nullptr,
    [](const std::string&) { return false; },
    [](int fd) {
        if (swapIn) std::exchange(swapIn, nullptr)();
        return ::fsync(fd);
    },
};

TEST_F(SaveTextTest, AFileReplacedWhileBeingWrittenInPlaceSaysSo) {
    SetSaveSystem(&kReplacedWhileWriting);
    const std::string target = Path("pic.gpv");
    Write(target, kOld);
    swapIn = [&] {
        Write(target + ".new", "other\r\n");
        ::rename((target + ".new").c_str(), target.c_str());
    };
    const std::string reason = SaveText(target, kNew);
    EXPECT_TRUE(Contains(reason, "did not reach")) << reason;
    EXPECT_EQ(Read(target), "other\r\n");
    EXPECT_EQ(Entries(), QStringList{"pic.gpv"});
}

// Another user who may rename a folder on the way swaps it for a link once the save has looked:
// the save still writes where it looked, in place or by replacing.
TEST_F(SaveTextTest, AFolderSwappedForALinkWhileSavingLeadsTheSaveNowhereElse) {
    SetSaveSystem(&kSwappedWhileSaving);
    const std::string folder = Path("d"), moved = Path("d.moved"), elsewhere = Path("elsewhere");
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "replacing");
        MakeDir(folder, 0755);
        MakeDir(elsewhere, 0755);
        Write(folder + "/pic.gpv", kOld);
        Write(elsewhere + "/pic.gpv", "elsewhere\r\n");
        swapIn = [&] {
            ::rename(folder.c_str(), moved.c_str());
            ::symlink("elsewhere", folder.c_str());
        };
        replaceAfterSwap = !inPlace;
        EXPECT_EQ(SaveText(folder + "/pic.gpv", kNew), "");
        EXPECT_EQ(Read(moved + "/pic.gpv"), kNew);
        EXPECT_EQ(Read(elsewhere + "/pic.gpv"), "elsewhere\r\n");
        EXPECT_EQ(
            QDir(QString::fromStdString(elsewhere)).entryList(QDir::Files | QDir::Hidden).size(),
            1);
        ::unlink(folder.c_str());
        ASSERT_TRUE(QDir(QString::fromStdString(moved)).removeRecursively());
        ASSERT_TRUE(QDir(QString::fromStdString(elsewhere)).removeRecursively());
    }
    swapIn = nullptr;
    replaceAfterSwap = false;
}

// The save walks the name itself, so each way of writing one must lead where the system's would.
TEST_F(SaveTextTest, NamesLeadWhereTheSystemWouldTakeThem) {
    MakeDir(Path("sub"), 0755);
    MakeDir(Path("sub/deeper"), 0755);
    Write(Path("pic.gpv"), kOld);
    ASSERT_EQ(::symlink("sub/deeper", Path("to-deeper").c_str()), 0);
    ASSERT_EQ(::symlink("pic.gpv", Path("to-pic").c_str()), 0);
    ASSERT_EQ(::symlink("pic.gpv/", Path("to-pic-slash").c_str()), 0);
    char* before = ::getcwd(nullptr, 0);
    ASSERT_EQ(::chdir(Path("sub").c_str()), 0);
    const struct {
        const char* name;   // relative names from the folder "sub"
        const char* saved;  // the file that then holds the new content, or the message
        bool fails;
    } cases[] = {
        {"../pic.gpv", "pic.gpv", false},
        {".//deeper/..//../pic.gpv", "pic.gpv", false},
        {"../to-deeper/../../pic.gpv", "pic.gpv", false},  // ".." after a link leaves its target
        {"../to-deeper/new.gpv", "sub/deeper/new.gpv", false},
        {"../to-pic", "pic.gpv", false},
        {"", "No such file or directory", true},
        {"missing/new.gpv", "No such file or directory", true},
        {"../pic.gpv/", "Not a directory", true},
        {"../to-pic/", "Not a directory", true},
        {"../to-pic-slash", "Not a directory", true},
        {"../pic.gpv/new.gpv", "Not a directory", true},
        {"deeper", "Filename refers to a directory", true},
        {"deeper/", "Filename refers to a directory", true},
        {"deeper/..", "Filename refers to a directory", true},
        {".", "Filename refers to a directory", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(Path("pic.gpv"), kOld);
        const std::string reason = SaveText(c.name, kNew);
        if (c.fails) {
            EXPECT_EQ(reason, c.saved);
            EXPECT_EQ(Read(Path("pic.gpv")), kOld);
        } else {
            EXPECT_EQ(reason, "");
            EXPECT_EQ(Read(Path(c.saved)), kNew);
        }
    }
    ASSERT_EQ(::chdir(before), 0);
    std::free(before);
    EXPECT_TRUE(S_ISLNK(Lstat(Path("to-pic")).st_mode));
    EXPECT_EQ(Entries(), (QStringList{"pic.gpv", "sub", "to-deeper", "to-pic", "to-pic-slash"}));
}

// The set-user-ID, set-group-ID and sticky bits are part of the mode too. Root keeps them through
// its writes, where the system takes them from anyone else's.
TEST_F(SaveTextTest, AReplacedFileKeepsItsWholeMode) {
    if (geteuid() != 0) GTEST_SKIP() << "only root's writes leave set-ID bits in place";
    for (const mode_t mode : {04755, 02750, 01644}) {
        SCOPED_TRACE(mode);
        const std::string target = Path("special.gpv");
        Write(target, kOld);
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);
        const ino_t inode = Lstat(target).st_ino;
        EXPECT_EQ(SaveText(target, kNew), "");
        EXPECT_NE(Lstat(target).st_ino, inode);
        EXPECT_EQ(Lstat(target).st_mode & 07777, mode);
    }
}

// The links in /proc stand for open files and folders; their text may name nothing ("x
// (deleted)") or a file elsewhere. A save through one reaches what the system's open would.
TEST_F(SaveTextTest, TheSystemsOwnLinksLeadToWhatTheyStandFor) {
    const std::string held = Path("held.gpv"), named = Path("named.gpv");
    const int gone = ::open(held.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(gone, 0);
    ASSERT_EQ(::write(gone, kOld.data(), kOld.size()), ssize_t(kOld.size()));
    ASSERT_EQ(::unlink(held.c_str()), 0);
    Write(named, kOld);
    const int open = ::open(named.c_str(), O_RDONLY | O_CLOEXEC);
    const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(open, 0);
    ASSERT_GE(folder, 0);
    const ino_t inode = Lstat(named).st_ino;
    const std::string fd = "/proc/self/fd/";
    EXPECT_EQ(SaveText(fd + std::to_string(gone), kNew), "");
    char back[256] = {};
    EXPECT_EQ(::pread(gone, back, sizeof back, 0), ssize_t(kNew.size()));
    EXPECT_EQ(std::string(back), kNew);
    EXPECT_EQ(SaveText("/dev/fd/" + std::to_string(open), kNew), "");
    EXPECT_EQ(Read(named), kNew);
    EXPECT_EQ(Lstat(named).st_ino, inode);  // a file reached so has no name to replace
    EXPECT_EQ(SaveText(fd + std::to_string(folder) + "/new.gpv", kNew), "");
    EXPECT_EQ(Read(Path("new.gpv")), kNew);
    EXPECT_EQ(SaveText(fd + std::to_string(folder), kNew), "Filename refers to a directory");
    EXPECT_EQ(SaveText(fd + std::to_string(open) + "/", kNew), "Not a directory");
    EXPECT_EQ(Entries(), (QStringList{"named.gpv", "new.gpv"}));
    for (const int each : {gone, open, folder}) ::close(each);
}

// Without /proc the save cannot name what it holds; it still replaces the file, with the old
// one's attributes, and still writes a hard-linked file in place.
TEST_F(SaveTextTest, WithoutProcASaveStillReplacesAndKeepsWhatTheFileHas) {
    SetSaveSystem(nullptr);
    const std::string target = Path("pic.gpv"), linked = Path("linked.gpv");
    Write(target, kOld);
    Write(linked, kOld);
    ASSERT_EQ(::link(linked.c_str(), Path("linked-2.gpv").c_str()), 0);
    const bool attributes = ::setxattr(target.c_str(), "user.note", "kept", 4, 0) == 0;
    const ino_t inode = Lstat(target).st_ino, linkedInode = Lstat(linked).st_ino;
    const std::string swapped = Path("swapped.gpv"), other = Path("other.gpv");
    const int result = WithOwnMounts([&] {
        if (::umount2("/proc", MNT_DETACH) != 0) return 77;
        if (::access("/proc/self/fd", F_OK) == 0) return 77;
        if (SaveText(target, kNew) != "" || SaveText(linked, kNew) != "") return 1;
        // Opened by its name, the file is still checked once open.
        SetSaveSystem(&kSwappedWhileSaving);
        for (const bool toLink : {false, true}) {
            Write(swapped, kOld);
            Write(other, "other\r\n");
            swapIn = [&] {
                ::unlink(swapped.c_str());
                if (toLink) {
                    ::symlink("other.gpv", swapped.c_str());
                } else {
                    Write(swapped + ".new", "other\r\n");
                    ::rename((swapped + ".new").c_str(), swapped.c_str());
                }
            };
            if (!Contains(SaveText(swapped, kNew), "changed")) return 2;
            if (Read(other) != "other\r\n" || Read(swapped) != "other\r\n") return 2;
            ::unlink(swapped.c_str());
        }
        ::unlink(other.c_str());
        return 0;
    });
    if (result < 0) GTEST_SKIP() << "this system lets the tests unmount nothing";
    EXPECT_EQ(result, 0) << "1: a save failed, 2: a file swapped in was written";
    EXPECT_EQ(Read(target), kNew);
    EXPECT_NE(Lstat(target).st_ino, inode);
    if (attributes) {
        EXPECT_EQ(Attribute(target, "user.note"), "kept");
    }
    EXPECT_EQ(Read(Path("linked-2.gpv")), kNew);
    EXPECT_EQ(Lstat(linked).st_ino, linkedInode);
    EXPECT_EQ(Entries(), (QStringList{"linked-2.gpv", "linked.gpv", "pic.gpv"}));
}

}  // namespace

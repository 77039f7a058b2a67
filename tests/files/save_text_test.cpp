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
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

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
    [](const char* from, const char* to) {
        if (refusal.renameError == 0) return ::rename(from, to);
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

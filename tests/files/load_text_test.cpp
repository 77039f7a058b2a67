// Whole-file loads of names that are no plain file, of files past the size limit, and with too
// little memory left to hold them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>

#include "files/LoadText.h"
#include "support/MemoryLimit.h"

using namespace vexlin;

namespace {

constexpr off_t kLimit = off_t(kLargestLoad);
constexpr off_t kTiB = off_t(1) << 40;
const std::string kTooLarge =
    "It is larger than 256 MiB, far more than any drawing or colour file holds.";

// Tells whether anything opened the file behind a name since the watch began.
class OpenWatch {
public:
    explicit OpenWatch(const std::string& name)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          watch_(fd_ < 0 ? -1 : ::inotify_add_watch(fd_, name.c_str(), IN_OPEN | IN_ACCESS)) {}
    ~OpenWatch() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool Works() const { return watch_ >= 0; }
    bool Opened() const {
        alignas(inotify_event) char events[4096];
        return ::read(fd_, events, sizeof events) > 0;
    }

private:
    int fd_;
    int watch_;
};

class LoadTextTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
    // Reads as NULs and takes no room on disk.
    std::string Sparse(const char* name, off_t size) const {
        const std::string path = Path(name);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        EXPECT_GE(fd, 0) << path;
        EXPECT_EQ(::ftruncate(fd, size), 0) << path << ": " << std::strerror(errno);
        ::close(fd);
        return path;
    }
    QTemporaryDir dir;
};

// The file at the limit is read whole, which shows that the watch sees it opened.
TEST_F(LoadTextTest, AFilePastTheLimitIsRefusedWithoutBeingOpened) {
    const struct {
        const char* name;
        off_t size;
        bool refused;
    } cases[] = {
        {"one-past.gpv", kLimit + 1, true},
        {"tebibyte.gpv", kTiB, true},
        {"at-limit.gpv", kLimit, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Sparse(c.name, c.size);
        const OpenWatch watch(path);
        ASSERT_TRUE(watch.Works()) << std::strerror(errno);
        std::string text = "untouched";
        const std::string reason = LoadText(path, text);
        if (c.refused) {
            EXPECT_EQ(reason, kTooLarge);
            EXPECT_TRUE(text == "untouched") << text.size() << " bytes";
        } else {
            EXPECT_EQ(reason, "");
            EXPECT_EQ(text.size(), kLargestLoad);
            EXPECT_EQ(text.find_first_not_of('\0'), std::string::npos);
        }
        EXPECT_EQ(watch.Opened(), !c.refused);
        ::unlink(path.c_str());
    }
}

// Opening some devices sets them going, and a FIFO's writer would see a reader come and go.
TEST_F(LoadTextTest, ANameThatIsNoPlainFileIsRefusedWithoutBeingOpened) {
    const auto node = [](mode_t type, dev_t device) {
        return [=](const std::string& path) {
            return ::mknod(path.c_str(), type | 0600, device) == 0 ? 0 : errno;
        };
    };
    const std::function<int(const std::string&)> fifo = node(S_IFIFO, 0);
    const struct {
        const char* name;
        std::function<int(const std::string&)> make;  // 0, or the error that stopped it
        const char* reason;
    } cases[] = {
        {"pipe.gpv", fifo, "It is not a plain file."},
        {"to-pipe.gpv",
         [&](const std::string& path) {
             if (const int error = fifo(path + ".fifo")) return error;
             return ::symlink((path + ".fifo").c_str(), path.c_str()) == 0 ? 0 : errno;
         },
         "It is not a plain file."},
        {"socket.gpv",
         [](const std::string& path) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             if (path.size() >= sizeof address.sun_path) return ENAMETOOLONG;
             std::memcpy(address.sun_path, path.c_str(), path.size());
             const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
             const int bound = ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
             const int error = errno;
             ::close(s);
             return bound == 0 ? 0 : error;
         },
         "It is not a plain file."},
        // Numbers no driver takes, and the null device, which opens like a file.
        {"no-driver.gpv", node(S_IFCHR, makedev(0, 0)), "It is not a plain file."},
        {"null.gpv", node(S_IFCHR, makedev(1, 3)), "It is not a plain file."},
        {"folder.gpv",
         [](const std::string& path) { return ::mkdir(path.c_str(), 0700) ? errno : 0; },
         "It is a folder."},
    };
    std::string unmade;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path(c.name);
        if (const int error = c.make(path)) {
            unmade += std::string(" ") + c.name + " (" + std::strerror(error) + ")";
            continue;
        }
        const OpenWatch watch(path);
        ASSERT_TRUE(watch.Works()) << std::strerror(errno);
        std::string text = "untouched";
        alarm(10);  // a regression would block on the FIFO; this ends the run instead
        EXPECT_EQ(LoadText(path, text), c.reason);
        alarm(0);
        EXPECT_EQ(text, "untouched");
        EXPECT_FALSE(watch.Opened());
    }
    if (!unmade.empty()) GTEST_SKIP() << "this system would not let the tests make" << unmade;
}

// Some files the system makes up as they are read give their size as 0. This one describes
// every page of the reader's address space, far more than the limit; the child's memory is held
// short so that a reader that does not stop fails there, not on the machine.
TEST_F(LoadTextTest, AFileThatHoldsMoreThanItsSizeSaysIsReadNoFurtherThanTheLimit) {
    if (const char* why = testsupport::MemoryLimitUnavailable()) GTEST_SKIP() << why;
    const std::string name = "/proc/self/pagemap";
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 0 ||
        ::access(name.c_str(), R_OK) != 0)
        GTEST_SKIP() << name << " is not a readable file of size 0 here";
    const int result = testsupport::WithMemoryRoom(std::size_t(1) << 30, [&] {
        std::string text = "untouched";
        const std::string reason = LoadText(name, text);
        if (reason.empty()) return 1;
        return reason == kTooLarge && text == "untouched" ? 0 : 2;
    });
    EXPECT_EQ(result, 0) << "1: read as a whole, 2: another reason or the text changed, "
                         << testsupport::kMemoryRanOutUncaught
                         << ": memory ran out and nothing caught it";
}

TEST_F(LoadTextTest, RunningOutOfMemoryWhileReadingSaysSo) {
    if (const char* why = testsupport::MemoryLimitUnavailable()) GTEST_SKIP() << why;
    const std::string path = Sparse("big.gpv", off_t(128) << 20);
    const int result = testsupport::WithMemoryRoom(std::size_t(32) << 20, [&] {
        std::string text = "untouched";
        const std::string reason = LoadText(path, text);
        if (reason.empty()) return 1;
        return reason == kNoMemoryToRead && text == "untouched" ? 0 : 2;
    });
    EXPECT_EQ(result, 0) << "1: the limit left room for the file, "
                            "2: another reason or the text changed, "
                         << testsupport::kMemoryRanOutUncaught
                         << ": memory ran out and nothing caught it";
}

}  // namespace

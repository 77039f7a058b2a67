#include "files/LoadText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace vexlin {
namespace {

constexpr char kNotAPlainFile[] = "It is not a plain file.";

std::string TooLarge() {
    return "It is larger than " + std::to_string(kLargestLoad >> 20) +
           " MiB, far more than any drawing or colour file holds.";
}

// Empty when the file may be read.
std::string Refusal(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return "It is a folder.";
    if (!S_ISREG(st.st_mode)) return kNotAPlainFile;
    if (std::uintmax_t(st.st_size) > kLargestLoad) return TooLarge();
    return {};
}

std::string ReadAll(int fd, std::size_t size, std::string& data) {
    data.reserve(size);
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::strerror(errno);
        if (n == 0) return {};
        // The size checked may be out of date, or 0 for a file the system makes up as it is read.
        if (std::size_t(n) > kLargestLoad - data.size()) return TooLarge();
        data.append(chunk, std::size_t(n));
    }
}

}  // namespace

std::string LoadText(const std::string& name, std::string& text) {
    // Held and looked at before it is opened: opening a device can set it going. What is opened
    // then is the file held, through the name the system gives its descriptor, so that nothing
    // swapped in behind the name meanwhile is opened.
    const int held = ::open(name.c_str(), O_PATH | O_CLOEXEC);
    if (held < 0) return std::strerror(errno);
    struct stat st {};
    std::string reason = ::fstat(held, &st) != 0 ? std::strerror(errno) : Refusal(st);
    int fd = -1;
    constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (reason.empty()) {
        fd = ::open(("/proc/self/fd/" + std::to_string(held)).c_str(), kFlags);
        // Without /proc, the name as it stands; checked again below, and never waited on.
        if (fd < 0 && errno == ENOENT) fd = ::open(name.c_str(), kFlags);
        if (fd < 0) reason = std::strerror(errno);
    }
    ::close(held);
    if (!reason.empty()) return reason;
    std::string data;
    try {
        reason = ::fstat(fd, &st) != 0 ? std::strerror(errno) : Refusal(st);
        if (reason.empty()) reason = ReadAll(fd, std::size_t(st.st_size), data);
    } catch (const std::bad_alloc&) {
        std::string().swap(data);  // what was read goes first, so that the message has room
        reason = kNoMemoryToRead;
    }
    ::close(fd);
    if (reason.empty()) text = std::move(data);
    return reason;
}

}  // namespace vexlin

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
    // Looked at before it is opened: opening a device can set it going.
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0) return std::strerror(errno);
    std::string reason = Refusal(st);
    if (!reason.empty()) return reason;
    // Without blocking, and checked again once open: the name may lead elsewhere by now (a FIFO
    // would then hold the window for ever), and what is read is what was checked.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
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

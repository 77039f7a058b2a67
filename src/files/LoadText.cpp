#include "files/LoadText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace vexlin {

constexpr char kNotAPlainFile[] = "It is not a plain file.";

std::string LoadText(const std::string& name, std::string& text) {
    // Without blocking, and checked once open: a FIFO or a device would otherwise hold the window
    // for ever, and nothing can be swapped in between the check and the read.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A socket, or a device with no driver behind it, cannot even be opened.
        const int error = errno;
        struct stat st {};
        if (::stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
            return kNotAPlainFile;
        return std::strerror(error);
    }
    std::string reason;
    std::string data;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        reason = std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
        reason = "It is a folder.";
    } else if (!S_ISREG(st.st_mode)) {
        reason = kNotAPlainFile;
    } else {
        data.reserve(std::size_t(st.st_size));
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) reason = std::strerror(errno);
            if (n <= 0) break;
            data.append(chunk, std::size_t(n));
        }
    }
    ::close(fd);
    if (reason.empty()) text = std::move(data);
    return reason;
}

}  // namespace vexlin

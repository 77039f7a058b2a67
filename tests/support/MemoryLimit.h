#pragma once
// Runs code in a child process whose address space is held short, so that memory running out
// can be tested without the machine running out of it.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <functional>
#include <new>

namespace testsupport {

#if defined(__SANITIZE_ADDRESS__)
#define VEXLIN_TEST_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXLIN_TEST_ADDRESS_SANITIZER 1
#endif
#endif

// Why no such limit can hold in this build, or nullptr.
inline const char* MemoryLimitUnavailable() {
#ifdef VEXLIN_TEST_ADDRESS_SANITIZER
    return "AddressSanitizer reserves terabytes of address space up front, so RLIMIT_AS leaves "
           "it no room to start";
#else
    return nullptr;
#endif
}

inline std::size_t AddressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * std::size_t(::sysconf(_SC_PAGESIZE));
}

// What a child reports when memory ran out and the code under test let it through, as it would
// end the program.
constexpr int kMemoryRanOutUncaught = 99;

// The exit code of body, run in a child whose address space may grow `room` bytes past what it
// holds at the start; kMemoryRanOutUncaught, 128 plus the signal that ended the child, or 125
// when no child ran.
inline int WithMemoryRoom(std::size_t room, const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(20);  // a child stuck after the fork ends instead of holding up the suite
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = AddressSpaceInUse() + room;
        if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(125);
        // Nothing may leave the child: the test framework above it belongs to the parent.
        try {
            ::_exit(body());
        } catch (const std::bad_alloc&) {
            ::_exit(kMemoryRanOutUncaught);
        } catch (...) {
            ::_exit(126);
        }
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return 125;
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

}  // namespace testsupport

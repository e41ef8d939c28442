// Makes flock fail as it does on a folder whose locks are not served (a network home whose lock
// service does not answer): ENOLCK. Linked into a test, it fails while the test switches it on;
// preloaded into the program, while KESTROVA_FLOCK_FAILS is set.
#include <cerrno>
#include <cstdlib>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
bool failing = std::getenv("KESTROVA_FLOCK_FAILS") != nullptr;
}

extern "C" {

__attribute__((visibility("default"))) void kestrova_flock_fails(bool on)
{
    failing = on;
}

__attribute__((visibility("default"))) int flock(int fd, int operation) noexcept
{
    if (failing) {
        errno = ENOLCK;
        return -1;
    }
    return int(::syscall(SYS_flock, fd, operation));
}
}

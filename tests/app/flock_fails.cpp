// Makes flock fail as it does on a folder whose locks are not served (a network home whose lock
// service does not answer): ENOLCK; and, apart, link as on a file system that keeps no second name
// for a file: EPERM. Linked into a test or a program, each fails while the test switches it on, or
// from the start where KESTROVA_FLOCK_FAILS or KESTROVA_LINKS_FAIL is set (also preloaded).
#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
bool flockFails = std::getenv("KESTROVA_FLOCK_FAILS") != nullptr;
bool linksFail = std::getenv("KESTROVA_LINKS_FAIL") != nullptr;
} // namespace

extern "C" {

__attribute__((visibility("default"))) void kestrova_flock_fails(bool on)
{
    flockFails = on;
}

__attribute__((visibility("default"))) void kestrova_links_fail(bool on)
{
    linksFail = on;
}

__attribute__((visibility("default"))) int flock(int fd, int operation) noexcept
{
    if (flockFails) {
        errno = ENOLCK;
        return -1;
    }
    return int(::syscall(SYS_flock, fd, operation));
}

__attribute__((visibility("default"))) int link(const char *from, const char *to) noexcept
{
    if (linksFail) {
        errno = EPERM;
        return -1;
    }
    using Link = int (*)(const char *, const char *);
    static const auto next = reinterpret_cast<Link>(::dlsym(RTLD_NEXT, "link"));
    if (!next) {
        errno = ENOSYS;
        return -1;
    }
    return next(from, to);
}
}

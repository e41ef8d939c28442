#pragma once
// Figures of the running process that the start-up benches print, taken the same way in the
// program's bench and in the bare floor it is held against.
#include <cstring>
#include <cstdio>
#include <ctime>
#include <link.h>
#include <sys/resource.h>
#include <unistd.h>

// The wall clock in nanoseconds since the epoch, comparable across processes.
inline long long epochNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// Shared objects mapped into the process now, the program itself included; not the two that
// only the bench's screen probe links.
inline int loadedLibraries()
{
    int count = 0;
    dl_iterate_phdr([](dl_phdr_info *info, size_t, void *n) {
        if (!std::strstr(info->dlpi_name, "libxcb-xtest") && !std::strstr(info->dlpi_name, "libxcb-damage"))
            ++*static_cast<int *>(n);
        return 0;
    }, &count);
    return count;
}

inline long peakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Resident memory now, not the peak.
inline long residentKb()
{
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Processor time of every thread of the process, in milliseconds.
inline double processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Processor time of the calling thread alone, in milliseconds.
inline double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Page faults the process has taken that needed no disk.
inline long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

#pragma once

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#if __has_include(<sys/resource.h>)
#include <sys/resource.h>
#endif

namespace bench {

// The process's peak resident memory so far, in MiB (0 where the platform does not say).
inline double peakMemoryMiB()
{
#if __has_include(<sys/resource.h>)
    rusage usage {};
    if (getrusage(RUSAGE_SELF, &usage) == 0) {
        return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    }
#endif
    return 0.0;
}

// Starts the peak over from the present resident size and returns that size, in MiB. Only Linux
// can do this; elsewhere the peak so far is returned and stays.
inline double resetPeakMemoryMiB()
{
#if defined(__linux__)
    std::ofstream("/proc/self/clear_refs") << "5";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;  // kilobytes
#endif
    return peakMemoryMiB();
}

inline void reportPeakMemory(benchmark::State& state)
{
    state.counters["peak_MiB"] = benchmark::Counter(peakMemoryMiB());
}

}  // namespace bench

/*
 * Splits now into whole seconds, turned into the local hour, minute and second, and the fraction
 * left over, which is added back in nanoseconds.
 */
#include "platform/LocalClock.h"

#include <chrono>
#include <ctime>

namespace platform {

std::uint64_t LocalClock::nanosecondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto whole = floor<seconds>(now);
    const std::time_t t = system_clock::to_time_t(whole);
    // The game is single-threaded; std::localtime's shared buffer is not contended.
    const std::tm* local = std::localtime(&t);
    std::uint64_t secondsToday = 0;
    // Without a local time the count falls back to the fraction alone.
    if (local != nullptr) {
        // A leap second, tm_sec 60, counts as 0.
        secondsToday = static_cast<std::uint64_t>(local->tm_hour) * 3600
                       + static_cast<std::uint64_t>(local->tm_min) * 60
                       + static_cast<std::uint64_t>(local->tm_sec % 60);
    }
    const auto fraction = duration_cast<nanoseconds>(now - whole).count();
    return secondsToday * 1'000'000'000ULL + static_cast<std::uint64_t>(fraction);
}

}  // namespace platform

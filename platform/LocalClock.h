#pragma once

#include <cstdint>

// The time of day on the player's clock.
namespace platform::LocalClock {

// Nanoseconds since the last local midnight, at the clock's resolution.
std::uint64_t nanosecondsSinceMidnight();

}  // namespace platform::LocalClock

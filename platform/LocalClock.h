#pragma once

#include <cstdint>

namespace platform {

// The time of day on the player's clock.
class LocalClock {
public:
    // Nanoseconds since the last local midnight, at the clock's resolution.
    static std::uint64_t nanosecondsSinceMidnight();
};

}  // namespace platform

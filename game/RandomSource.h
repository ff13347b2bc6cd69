#pragma once

#include <cstdint>

namespace game {

// Uniform numbers in [0, 1). Injectable so that tests decide which line a new game draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// Always the same number: replays and tests decide which line is drawn.
class FixedRandom final : public RandomSource {
public:
    explicit FixedRandom(double value)
        : value_(value)
    { }
    double next() override { return value_; }

private:
    double value_;
};

// Seeds a fresh generator from the time of day, at sub-second resolution, for every number:
// one number is taken per new game. A per-process counter is mixed into the seed, so two new
// games within one clock reading still get different seeds.
class ClockRandom final : public RandomSource {
public:
    // Reads the time of day in nanoseconds since midnight; the system's clock in play.
    using Clock = std::uint64_t (*)();
    explicit ClockRandom(Clock nanosecondsSinceMidnight)
        : clock_(nanosecondsSinceMidnight)
    { }
    double next() override;
    // The seed that next() would use for the given time of day; exposed for tests.
    static std::uint64_t seedFor(std::uint64_t nanosecondsSinceMidnight, std::uint64_t counter);

private:
    Clock clock_;
};

}  // namespace game

#include "game/RandomSource.h"

#include <gtest/gtest.h>

#include <set>

using game::ClockRandom;

TEST(ClockRandom, SeedsDifferWithinOneClockReading)
{
    std::set<std::uint64_t> seeds;
    for (std::uint64_t counter = 0; counter < 1000; ++counter) {
        seeds.insert(ClockRandom::seedFor(12'345'678'901'234ULL, counter));
    }
    EXPECT_EQ(seeds.size(), 1000u);
    const std::uint64_t lastOfDay = 86'400ULL * 1'000'000'000ULL - 1;
    EXPECT_NE(ClockRandom::seedFor(lastOfDay, 0), ClockRandom::seedFor(0, 1));
    EXPECT_NE(ClockRandom::seedFor(1, 0), ClockRandom::seedFor(0, 1));
}

TEST(ClockRandom, NumbersAreUniformInTheUnitInterval)
{
    // A clock that moves on a microsecond between draws, as fast calls see it.
    ClockRandom random([] {
        static std::uint64_t now = 0;
        return now += 1'000;
    });
    int buckets[10] = {};
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        ++buckets[static_cast<int>(r * 10)];
    }
    for (int count : buckets) {
        EXPECT_NEAR(count, kDraws / 10, kDraws / 20);  // loose: it catches a stuck or skewed source
    }
}

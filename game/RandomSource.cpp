#include "game/RandomSource.h"

#include <atomic>
#include <random>

namespace game {

namespace {

// A bijection on 64 bits (the finaliser of SplitMix64): distinct inputs stay distinct seeds.
std::uint64_t mix(std::uint64_t x)
{
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBULL;
    x ^= x >> 31;
    return x;
}

std::atomic<std::uint64_t> counter {0};

}  // namespace

std::uint64_t ClockRandom::seedFor(std::uint64_t nanosecondsSinceMidnight, std::uint64_t counter)
{
    // A day has fewer than 2^47 nanoseconds, so the counter takes the bits above them: two draws
    // at the same clock reading differ in the counter and cannot share a seed.
    return mix(nanosecondsSinceMidnight + (counter << 47));
}

double ClockRandom::next()
{
    std::mt19937_64 generator(seedFor(clock_(), counter.fetch_add(1)));
    // 53 random bits scaled by 2^-53: always below 1, unlike generate_canonical on some libraries.
    return static_cast<double>(generator() >> 11) * 0x1.0p-53;
}

}  // namespace game

#include "game/Game.h"
#include <optional>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

// Every allocation of the test program passes here, so one of them can be made to fail as it
// would when the memory is used up. Small ones never fail: the test framework's own stay safe.
namespace {

constexpr std::size_t kLarge = 1024 * 1024;
std::atomic<int> largeUntilFailure {0};  // 0: none fails
std::atomic<int> failed {0};

void* allocate(std::size_t size)
{
    if (size >= kLarge && largeUntilFailure > 0 && --largeUntilFailure == 0) {
        ++failed;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

using game::Board;
using game::Effect;
using game::Game;

// Each allocation a new game makes for its line fails in turn: the game throws and stays as it
// was, also for the other keyboard's game that shares its texts, until it has all it needs and
// starts.
TEST(GameMemory, ANewGameWithoutMemoryForItsLineLeavesTheGameAsItWas)
{
    std::u32string line;
    while (line.size() < 2 * kLarge)
        line += U"Les a pole ";

    Game g(game::PenaltyStyle::Classic);
    ASSERT_EQ(g.begin(Board::Simple, U"Eva").effect, Effect::Started);
    ASSERT_EQ(g.guess(Board::Simple, 4).effect, Effect::Hit);  // "E"
    const Game before = g;
    failed = 0;
    int nth = 1;
    for (; nth < 50; ++nth) {
        largeUntilFailure = nth;
        game::Step step;
        bool threw = false;
        try {
            step = g.newGame(Board::Extended, [&line]() -> std::optional<std::u32string> { return line; });
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        const bool injected = largeUntilFailure == 0;
        largeUntilFailure = 0;
        if (!injected) {
            EXPECT_FALSE(threw);
            EXPECT_EQ(step.effect, Effect::Started);
            break;
        }
        EXPECT_TRUE(threw) << nth;
        EXPECT_TRUE(g == before) << nth;
    }
    // The line handed over, the masked text and its places at least each took memory of their own
    // (where the standard library is a shared library of its own, as on Windows, what it
    // allocates inside itself does not pass here).
    EXPECT_GE(failed, 3);
    EXPECT_EQ(g.secretText(), line);
}

#include "game/Game.h"
#include "game/RandomSource.h"

#include "TempDir.h"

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

// Each allocation a new game makes for its line fails in turn: the game stays as it was and
// says that the memory ran out, until the game has all it needs and starts.
TEST(GameMemory, ANewGameWithoutMemoryForItsLineLeavesTheGameAsItWas)
{
    test::CurrentTempDir dir;
    std::string line;
    while (line.size() < 2 * kLarge)
        line += "Les a pole ";
    dir.write("jmena.tlv", line + "\r\n");

    Game g(game::PenaltyStyle::Classic);
    game::FixedRandom random(0.0);
    ASSERT_EQ(g.begin(Board::Simple, U"Eva").effect, Effect::Started);
    const Game before = g;
    failed = 0;
    int nth = 1;
    for (; nth < 50; ++nth) {
        largeUntilFailure = nth;
        const game::Step step = g.newGame(Board::Extended, random);
        const bool injected = largeUntilFailure == 0;
        largeUntilFailure = 0;
        if (!injected) {
            EXPECT_EQ(step.effect, Effect::Started);
            break;
        }
        EXPECT_EQ(
            step,
            (game::Step {Effect::FileUnreadable, {}, {}, std::make_error_code(std::errc::not_enough_memory)}))
            << nth;
        EXPECT_TRUE(g == before) << nth;
    }
    // The decoded line, the masked text and its places at least each took memory of their own
    // (where the standard library is a shared library of its own, as on Windows, what it
    // allocates inside itself does not pass here).
    EXPECT_GE(failed, 3);
    EXPECT_EQ(g.secretText().size(), line.size());
}

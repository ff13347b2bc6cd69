#include "game/Masking.h"

#include "GameScreenFixture.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>

// Every allocation of the test program and of the toolkit passes here (the C library's own
// functions do the work), so that one of them can fail as it would when the memory is used up.
// Small ones never fail: the toolkit's and the test framework's own stay safe.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_realloc(void* memory, std::size_t size);

namespace {

constexpr std::size_t kLarge = 1024 * 1024;
std::atomic<int> largeUntilFailure {0};  // 0: none fails
std::atomic<int> failed {0};

bool fails(std::size_t size)
{
    if (size >= kLarge && largeUntilFailure > 0 && --largeUntilFailure == 0) {
        ++failed;
        return true;
    }
    return false;
}

}  // namespace

extern "C" void* malloc(std::size_t size)
{
    return fails(size) ? nullptr : __libc_malloc(size);
}

extern "C" void* realloc(void* memory, std::size_t size)
{
    return fails(size) ? nullptr : __libc_realloc(memory, size);
}

namespace {

using GameScreenMemoryTest = test::GameScreenFixture;

// Each large allocation of a new game fails in turn, the screen's own for showing the new texts
// among them: the game and what the screen shows stay as they were and the player is told, until
// all is there and the game starts, shown whole.
TEST_F(GameScreenMemoryTest, ANewGameWithoutMemoryForItsLineChangesNothingOnTheScreen)
{
    QString line;
    while (line.size() < 2 * static_cast<qsizetype>(kLarge))
        line += QStringLiteral("Les a pole ");
    writeList("jmena.tlv", {"Eva"});
    writeList("dlouhy.tlv", {line});
    auto& screen = open();
    click("Command15");
    click("Command14");
    ASSERT_TRUE(enabled("Command15"));
    const std::u32string secretBefore = screen.game().secretText();
    const QString textBefore = textOf("text");
    const QString maskedBefore = textOf("talv2");
    screen.setWordListFile("dlouhy.tlv");
    QSignalSpy failures(&screen, &play::GameScreen::failureReported);

    failed = 0;
    int nth = 1;
    for (; nth < 100; ++nth) {
        SCOPED_TRACE(nth);
        largeUntilFailure = nth;
        QTest::mouseClick(child("Command15"), Qt::LeftButton);
        largeUntilFailure = 0;
        settle();
        if (failed == 0)
            break;
        failed = 0;
        ASSERT_EQ(failures.count(), 1);
        EXPECT_EQ(failures.takeFirst().at(0).toString(),
                  QStringLiteral("Soubor „dlouhy.tlv“ nelze přečíst: nedostatek paměti."));
        ASSERT_TRUE(enabled("Command15"));
        EXPECT_FALSE(enabled("Command14"));
        EXPECT_EQ(screen.game().secretText(), secretBefore);
        EXPECT_EQ(textOf("text"), textBefore);
        EXPECT_EQ(textOf("talv2"), maskedBefore);
    }
    EXPECT_GT(nth, 3);  // the list's bytes, the line, the game's texts and the screen's all failed once
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_TRUE(enabled("Command14"));
    EXPECT_EQ(textOf("text"), line);
    EXPECT_EQ(textOf("talv2"), QString::fromStdU32String(game::Masking::mask(screen.game().secretText())));
}

}  // namespace

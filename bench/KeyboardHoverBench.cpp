#include "BenchSupport.h"
#include "TempDir.h"
#include "game/Keyboard.h"
#include "screens/game/GameScreen.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

#include <fstream>
#include <vector>

namespace {

// The pointer swept to and fro along both rows of a keyboard's letter keys (0: the simple one,
// 1: the extended one on show at load), three pixels per motion event as a hand moves it. Each motion goes
// the whole way a window system's would (enter, leave and hover events) and what it marks is painted before
// the next, so an iteration is one motion event's whole cost.
void BM_KeyboardHover(benchmark::State& state)
{
    // A game in progress: its keys are the live ones a player points at.
    const test::TempDir dir("keyboard-hover");
    std::ofstream(dir.path() / "jmena.tlv", std::ios::binary) << "Karel Gott\r\n";
    QDir::setCurrent(QString::fromStdString(dir.path().string()));
    play::GameScreen screen(game::PenaltyStyle::Indicator);
    screen.show();
    if (!QTest::qWaitForWindowExposed(&screen)) {
        state.SkipWithError("the game screen was never shown");
        return;
    }
    const auto board = static_cast<game::Board>(state.range(0));
    if (board == game::Board::Simple) {
        // The console's "Keyboard", then "Ok" on the choice, whose first option is the simple one.
        screen.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("Keyboard"));
        QTest::mouseClick(screen.findChild<QWidget*>(QStringLiteral("Label6")), Qt::LeftButton);
        screen.findChild<QAbstractButton*>(QStringLiteral("Command8"))->click();
    }
    screen
        .findChild<QAbstractButton*>(board == game::Board::Simple ? QStringLiteral("Command1")
                                                                  : QStringLiteral("Command15"))
        ->click();
    QCoreApplication::processEvents();
    if (!screen.game().keyboard(board).endGameEnabled) {
        state.SkipWithError("no game started on the keyboard");
        return;
    }
    const auto keys = game::Keyboard::keys(board);
    std::vector<QPoint> path;
    for (const bool top : {true, false}) {
        QRect row;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if ((i < game::Keyboard::firstRowLength(board)) != top)
                continue;
            const auto* key = screen.findChild<QWidget*>(
                QString::fromLatin1(keys[i].name.data(), static_cast<qsizetype>(keys[i].name.size())));
            row = row.united(QRect(key->mapTo(&screen, QPoint(0, 0)), key->size()));
        }
        for (int x = row.left(); x <= row.right(); x += 3)
            path.emplace_back(x, row.center().y());
        for (int x = row.right(); x >= row.left(); x -= 3)
            path.emplace_back(x, row.center().y());
    }
    QWindow* window = screen.windowHandle();
    std::size_t next = 0;
    for (auto _ : state) {
        QTest::mouseMove(window, path[next]);
        QCoreApplication::processEvents();
        next = (next + 1) % path.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeyboardHover)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

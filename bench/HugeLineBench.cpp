#include "BenchSupport.h"
#include "TempDir.h"
#include "files/WordListFile.h"
#include "screens/game/GameScreen.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

enum class Shape { Letters, Sparse, Endless };

// "Nová hra" on a word list of one line of the given length: a line of letters that plays, a
// sparse file of zero bytes (no line end), which takes no room on the disk whatever its size, or
// a link to a file of the system that never ends and whose size says nothing.
void newGameOnOneLine(benchmark::State& state, Shape shape)
{
    const bool sparse = shape != Shape::Letters;
    const auto size = shape == Shape::Endless ? 0 : static_cast<std::uintmax_t>(state.range(0));
    test::TempDir dir("huge-line");
    const auto list = dir.path() / "jmena.tlv";
    if (shape == Shape::Endless) {
        std::filesystem::create_symlink("/proc/self/pagemap", list);
    } else if (sparse) {
        std::ofstream(list, std::ios::binary).flush();
        std::filesystem::resize_file(list, size);
    } else {
        std::ofstream(list, std::ios::binary) << std::string(size, 'a') << "\r\n";
    }
    QDir::setCurrent(QString::fromStdString(dir.path().string()));
    play::GameScreen screen(game::PenaltyStyle::Indicator);
    screen.show();
    QCoreApplication::processEvents();
    auto* newGame = screen.findChild<QAbstractButton*>(QStringLiteral("Command15"));
    auto* endGame = screen.findChild<QAbstractButton*>(QStringLiteral("Command14"));
    const double before = bench::resetPeakMemoryMiB();
    for (auto _ : state) {
        newGame->click();
        QCoreApplication::processEvents();
        state.PauseTiming();
        const bool started = endGame->isEnabled();
        if (started) {
            endGame->click();
            QCoreApplication::processEvents();
        }
        state.ResumeTiming();
        if (started == sparse) {
            state.SkipWithError(sparse ? "a game started on a line past the limit"
                                       : "the game did not start");
            break;
        }
    }
    state.counters["peak_MiB"] = benchmark::Counter(bench::peakMemoryMiB());
    state.counters["peak_growth_MiB"] = benchmark::Counter(bench::peakMemoryMiB() - before);
    QDir::setCurrent(QDir::tempPath());
}

// The longest line that plays.
void BM_NewGameOfTheLongestLine(benchmark::State& state)
{
    newGameOnOneLine(state, Shape::Letters);
}
BENCHMARK(BM_NewGameOfTheLongestLine)
    ->Arg(static_cast<std::int64_t>(files::WordListFile::kMaxLineBytes))
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Lines past the limit: 50 MB, 200 MB, 2 GB, 20 GB.
void BM_NewGameOfALineTooLong(benchmark::State& state)
{
    newGameOnOneLine(state, Shape::Sparse);
}
BENCHMARK(BM_NewGameOfALineTooLong)
    ->Arg(50'000'000)
    ->Arg(200'000'000)
    ->Arg(2'000'000'000)
    ->Arg(20'000'000'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// A word list that is a link to /proc/self/pagemap: a regular file of size 0 that reads on for
// some hundred gigabytes.
void BM_NewGameOfAnEndlessFile(benchmark::State& state)
{
    newGameOnOneLine(state, Shape::Endless);
}
BENCHMARK(BM_NewGameOfAnEndlessFile)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

#include "files/FileLookup.h"
#include "screens/game/WordListChooser.h"

#include "BenchSupport.h"
#include "TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>

#if __has_include(<dirent.h>)
#include <dirent.h>
#endif

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

// A play folder of 100,000 files, most of them word lists in mixed case, some that the chooser
// leaves out. Made once: creating them costs far more than listing them.
const test::TempDir& crowdedFolder()
{
    static test::TempDir dir("chooser");
    static const bool made = [] {
        constexpr int kFiles = 100'000;
        for (int i = 0; i < kFiles; ++i) {
            std::string name = (i % 4 == 0 ? "Seznam" : "seznam") + std::to_string(i * 7919 % kFiles);
            name += i % 10 == 0 ? ".txt" : i % 3 == 0 ? ".TLV" : ".tlv";
            std::ofstream(dir.path() / name) << "x\r\n";
        }
        return true;
    }();
    benchmark::DoNotOptimize(made);
    return dir;
}

// What `ls -f | wc -l` costs on the same folder: every name read, in the order the system keeps
// them, nothing sorted and nothing asked of a file.
void BM_ListFolderBaseline(benchmark::State& state)
{
    const auto& dir = crowdedFolder();
    std::size_t names = 0;
    for (auto _ : state) {
        names = 0;
#if __has_include(<dirent.h>)
        DIR* folder = ::opendir(dir.path().c_str());
        while (const dirent* entry = ::readdir(folder)) {
            benchmark::DoNotOptimize(entry->d_name);
            ++names;
        }
        ::closedir(folder);
#else
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            benchmark::DoNotOptimize(entry.path().native().data());
            ++names;
        }
#endif
    }
    state.counters["names"] = benchmark::Counter(static_cast<double>(names));
}
BENCHMARK(BM_ListFolderBaseline)->Unit(benchmark::kMillisecond);

void BM_ListWordLists(benchmark::State& state)
{
    const auto& dir = crowdedFolder();
    std::size_t listed = 0;
    for (auto _ : state) {
        listed = files::FileLookup::listWordLists(dir.path()).size();
        benchmark::DoNotOptimize(listed);
    }
    state.counters["listed"] = benchmark::Counter(static_cast<double>(listed));
}
BENCHMARK(BM_ListWordLists)->Unit(benchmark::kMillisecond);

// The whole opening of "Vlastní...": listing, sorting in Czech order, filling the list and
// showing the window until it has painted.
void BM_OpenChooser(benchmark::State& state)
{
    const auto& dir = crowdedFolder();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(dir.path().string()));
    std::optional<play::WordListChooser> chooser;
    for (auto _ : state) {
        chooser.emplace();
        chooser->show();
        QCoreApplication::processEvents();
        chooser->repaint();
        state.PauseTiming();
        chooser.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    QDir::setCurrent(previous);
}
BENCHMARK(BM_OpenChooser)->Unit(benchmark::kMillisecond);

}  // namespace

#include "files/FileLookup.h"

#include "BenchSupport.h"
#include "TempDir.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

// 10,000 files, most of them word lists in mixed case, some that the chooser leaves out.
void BM_ListWordLists(benchmark::State& state)
{
    static test::TempDir dir("chooser");
    static const bool made = [] {
        for (int i = 0; i < 10'000; ++i) {
            std::string name = "seznam" + std::to_string(i * 7919 % 10'000);
            name += i % 10 == 0 ? ".txt" : i % 3 == 0 ? ".TLV" : ".tlv";
            std::ofstream(dir.path() / name) << "x\r\n";
        }
        return true;
    }();
    benchmark::DoNotOptimize(made);
    std::size_t listed = 0;
    for (auto _ : state) {
        listed = files::FileLookup::listWordLists(dir.path()).size();
        benchmark::DoNotOptimize(listed);
    }
    state.counters["listed"] = benchmark::Counter(static_cast<double>(listed));
}
BENCHMARK(BM_ListWordLists)->Unit(benchmark::kMillisecond);

}  // namespace

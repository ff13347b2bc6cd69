/*
 * Measures starting a new game on generated word lists of 1 MB and 100 MB against a floor that
 * only counts line ends in the same files. WordLists holds one scratch folder for the whole run,
 * and name() writes a list the first time its size is asked for and reuses it after that.
 * BM_WcBaseline reads the file unbuffered in 256 KiB blocks. BM_NewGame moves the current folder
 * to the lists so the bare file name resolves, draws with a fixed random value, and restores the
 * folder afterwards; both report bytes per second and peak memory.
 */
#include "files/LineScanner.h"
#include "files/WordListFile.h"
#include "game/Game.h"
#include "game/RandomSource.h"

#include "BenchSupport.h"
#include "TempDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace {

// Word lists of about the given size: Windows-1250 lines of Czech-looking words with CR LF,
// written in pieces so that making them costs no more memory than reading them.
class WordLists {
public:
    static WordLists& get()
    {
        // Built on the first call and kept until the process exits, so both benchmarks share one
        // folder and its files.
        static WordLists lists;
        return lists;
    }

    std::string name(std::int64_t megabytes)
    {
        const std::string file = "list" + std::to_string(megabytes) + "MB.tlv";
        const auto path = dir_.path() / file;
        // Each size is generated only once per run; for example, megabytes 100 gives
        // "list100MB.tlv" of 100 << 20 = 104857600 bytes.
        if (!std::filesystem::exists(path)) {
            generate(path, static_cast<std::size_t>(megabytes) << 20);
        }
        return file;
    }

    const std::filesystem::path& directory() const { return dir_.path(); }

private:
    static void generate(const std::filesystem::path& path, std::size_t size)
    {
        // The literals are split because a hex escape runs on through following hex digits:
        // "\xE8e" would be read as one escape, not as \xE8 followed by 'e'. The " " syllable
        // breaks lines into several words.
        static const char* const kSyllables[] = {"ka",
                                                 "\xE8"
                                                 "e",
                                                 "ml",
                                                 "ov",
                                                 "\xF8"
                                                 "i",
                                                 "sk",
                                                 "\xFD",
                                                 "ta",
                                                 "no",
                                                 "\xE1"
                                                 "n",
                                                 "\x9A"
                                                 "a",
                                                 "ze",
                                                 "\xF9",
                                                 "po",
                                                 " ",
                                                 "ra",
                                                 "de"};
        // A fixed seed makes every run write the same lines.
        std::mt19937 random(2024);
        std::ofstream out(path, std::ios::binary);
        std::string block;
        std::size_t written = 0;
        while (written < size) {
            block.clear();
            // The last line is always finished, so a block can pass 1 MiB and the file can pass
            // the requested size by up to one line.
            while (block.size() < (1u << 20) && written + block.size() < size) {
                // 2 + (0..13) gives lines of 2 to 15 syllables.
                const int syllables = 2 + static_cast<int>(random() % 14);
                for (int s = 0; s < syllables; ++s) {
                    block += kSyllables[random() % std::size(kSyllables)];
                }
                block += "\r\n";
            }
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
            written += block.size();
        }
    }

    test::TempDir dir_ {"wordlists"};
};

// What `wc -l` costs on the same file: large unbuffered reads and a vectorised count of line
// ends. Each draw has to read the whole file once to count its lines, so this is its floor.
void BM_WcBaseline(benchmark::State& state)
{
    auto& lists = WordLists::get();
    const auto path = lists.directory() / lists.name(state.range(0));
    constexpr std::size_t kBlock = 256 * 1024;
    auto buffer = std::make_unique<char[]>(kBlock);
    for (auto _ : state) {
        std::FILE* in = std::fopen(path.string().c_str(), "rb");
        // With no stdio buffer, each fread reads its 256 KiB straight into the buffer.
        std::setvbuf(in, nullptr, _IONBF, 0);
        std::size_t count = 0;
        while (const std::size_t n = std::fread(buffer.get(), 1, kBlock, in)) {
            count += files::LineScanner::countLineEnds(std::string_view(buffer.get(), n));
        }
        std::fclose(in);
        benchmark::DoNotOptimize(count);
    }
    // Bytes are counted from the nominal size, not from the slightly larger file actually written.
    state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
    bench::reportPeakMemory(state);
}
BENCHMARK(BM_WcBaseline)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

// A new game drawing the middle line (range 1: r in thousandths).
void BM_NewGame(benchmark::State& state)
{
    auto& lists = WordLists::get();
    const std::string name = lists.name(state.range(0));
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(lists.directory());
    // The second argument is in thousandths: 500 gives 0.5 and 999 gives 0.999.
    game::FixedRandom random(static_cast<double>(state.range(1)) / 1000.0);
    for (auto _ : state) {
        game::Game g;
        // The name holds only ASCII, so widening it byte by byte to char32_t is exact.
        g.setWordListFile(std::u32string(name.begin(), name.end()));
        const auto draw = [&]() -> std::optional<std::u32string> {
            // Any draw error becomes nullopt, and the check on the game's effect below then
            // reports it.
            files::Draw drawn = files::WordListFile::drawNamed(g.wordListFile(), random);
            if (drawn.error != files::DrawError::None)
                return std::nullopt;
            return std::move(drawn.line);
        };
        if (g.newGame(game::Board::Simple, draw).effect != game::Effect::Started) {
            state.SkipWithError("the new game did not start");
            // Breaking out still reaches the restore of the current folder below.
            break;
        }
        benchmark::DoNotOptimize(g.shownText().data());
    }
    std::filesystem::current_path(previous);
    state.SetBytesProcessed(state.iterations() * (state.range(0) << 20));
    bench::reportPeakMemory(state);
}
BENCHMARK(BM_NewGame)
    ->Args({1, 500})
    ->Args({1, 999})
    ->Args({100, 500})
    ->Args({100, 999})
    ->Unit(benchmark::kMillisecond);

}  // namespace

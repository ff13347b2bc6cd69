#include "game/Game.h"
#include "game/Keyboard.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A secret text in which every character is uncovered by the simple keyboard's "A" key.
void BM_LetterGuessAllHits(benchmark::State& state)
{
    const auto length = static_cast<std::size_t>(state.range(0));
    std::u32string secret;
    secret.reserve(length);
    constexpr std::u32string_view kHits = U"aAáÁ";
    for (std::size_t i = 0; i < length; ++i) {
        secret.push_back(kHits[i % kHits.size()]);
    }
    for (auto _ : state) {
        state.PauseTiming();
        game::Game g;
        g.begin(game::Board::Simple, secret);
        state.ResumeTiming();
        benchmark::DoNotOptimize(g.guess(game::Board::Simple, 0).effect);
        state.PauseTiming();
        if (g.maskedText() != g.secretText()) {
            state.SkipWithError("the guess did not uncover every character");
        }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations())
                            * static_cast<std::int64_t>(length));
}
BENCHMARK(BM_LetterGuessAllHits)->Arg(1024)->Arg(1024 * 1024)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "game/Game.h"
#include "game/Keyboard.h"

#include <benchmark/benchmark.h>

#include <memory>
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
    // Making and freeing the game stay outside the timing: only the guess is measured.
    // Held on the heap: GCC 12 takes a game inside std::optional for uninitialized and warns.
    std::unique_ptr<game::Game> g;
    for (auto _ : state) {
        state.PauseTiming();
        g.reset();
        g = std::make_unique<game::Game>();
        g->begin(game::Board::Simple, secret);
        state.ResumeTiming();
        benchmark::DoNotOptimize(g->guess(game::Board::Simple, 0).effect);
        state.PauseTiming();
        if (g->shownText() != g->secretText()) {
            state.SkipWithError("the guess did not uncover every character");
        }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations())
                            * static_cast<std::int64_t>(length));
}
BENCHMARK(BM_LetterGuessAllHits)->Arg(1024)->Arg(1024 * 1024)->Unit(benchmark::kMicrosecond);

// The floor under that guess: one plain pass that uncovers what the key matches, the four
// characters compared directly and without branches, so the compiler vectorises it.
void BM_PlainUncoverLoop(benchmark::State& state)
{
    const auto length = static_cast<std::size_t>(state.range(0));
    const std::u32string_view matches = game::Keyboard::keys(game::Board::Simple)[0].matches;
    if (matches.size() != 4) {
        state.SkipWithError("the key no longer matches four characters");
        return;
    }
    std::u32string secret;
    for (std::size_t i = 0; i < length; ++i) {
        secret.push_back(matches[i % matches.size()]);
    }
    const char32_t m0 = matches[0], m1 = matches[1], m2 = matches[2], m3 = matches[3];
    std::u32string masked;
    for (auto _ : state) {
        state.PauseTiming();
        masked.assign(length, U'-');
        state.ResumeTiming();
        for (std::size_t i = 0; i < length; ++i) {
            const char32_t c = secret[i];
            const bool match = (c == m0) | (c == m1) | (c == m2) | (c == m3);
            masked[i] = match ? c : masked[i];
        }
        benchmark::DoNotOptimize(masked.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations())
                            * static_cast<std::int64_t>(length));
}
BENCHMARK(BM_PlainUncoverLoop)->Arg(1024)->Arg(1024 * 1024)->Unit(benchmark::kMicrosecond);

}  // namespace

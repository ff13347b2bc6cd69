#include "FuzzInput.h"

#include "files/Cp1250.h"
#include "game/Game.h"
#include "game/Keyboard.h"
#include "game/Masking.h"

#include <algorithm>
#include <cstdlib>

namespace {

void check(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

// The masked text always has the secret's length and shows each character as it is or hidden.
void checkMasked(const game::Game& g)
{
    const std::u32string& secret = g.secretText();
    const std::u32string& masked = g.shownText();
    check(masked.size() == secret.size());
    for (std::size_t i = 0; i < masked.size(); ++i) {
        check(masked[i] == secret[i] || masked[i] == game::Masking::kHidden);
    }
    check(g.missCount() >= 0 && g.missCount() <= game::kLosingMiss);
}

// A hit uncovers every character the key matches and keeps the misses; a miss is a key that
// matches nothing in the secret, counted once; an ignored click changes nothing.
void guess(game::Game& g, game::Board board, std::size_t key)
{
    const game::Game before = g;
    const game::Step step = g.guess(board, key);
    if (step.effect == game::Effect::Ignored) {
        check(g == before && step.boxes.empty());
        return;
    }
    check(step.effect == game::Effect::Hit || step.effect == game::Effect::Miss);
    const std::u32string_view matches = game::Keyboard::keys(board)[key].matches;
    // the losing miss shows the whole secret
    const bool lost = std::find(step.boxes.begin(), step.boxes.end(), game::Box::Loss) != step.boxes.end();
    bool matched = false;
    for (std::size_t i = 0; i < g.secretText().size(); ++i) {
        const bool match = matches.find(g.secretText()[i]) != std::u32string_view::npos;
        matched = matched || match;
        check(g.shownText()[i] == (match || lost ? g.secretText()[i] : before.shownText()[i]));
    }
    check(!lost || g.missCount() == game::kLosingMiss);
    check(matched == (step.effect == game::Effect::Hit));
    check(g.missCount() == before.missCount() + (matched ? 0 : 1));
    check(lost || g.maskedText() == g.shownText());  // the loss shows the secret in the masked text only
}

}  // namespace

// A game on both keyboards from a fuzzed secret and a fuzzed run of clicks: new games, letter
// keys and "Konec hry", each action settling the game's timers before it returns.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput in(data, size);
    const auto style = in.byte() % 2 == 0 ? game::PenaltyStyle::Classic : game::PenaltyStyle::Indicator;
    const std::u32string secret = files::Cp1250::decode(in.until('\0'));
    game::Game g(style);
    bool begun = false;  // before the first game the texts hold their design values
    for (std::string_view clicks = in.rest(); !clicks.empty(); clicks.remove_prefix(1)) {
        const auto click = static_cast<std::uint8_t>(clicks.front());
        const auto board = click & 0x80 ? game::Board::Extended : game::Board::Simple;
        const std::size_t action = click & 0x7F;
        const std::size_t keyCount = game::Keyboard::keys(board).size();
        if (action < keyCount) {
            guess(g, board, action);
        } else if (action == 0x7F) {
            g.endGame(board);
        } else if (action == 0x7E) {
            g.begin(board, secret);
            begun = true;
        }
        if (begun) {
            checkMasked(g);
        }
    }
    return 0;
}

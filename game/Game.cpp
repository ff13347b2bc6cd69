/*
 * Runs the hangman screen as a plain state machine. Each public action changes the game values,
 * then settled() lets the simulated timers tick over the result, so any win or loss it causes
 * lands in the same Step. A guess only counts a miss; the board's penalty timer turns missCount_
 * into gallows pieces or hidden bars and, at the losing miss, into the loss. The win poll ends a
 * game once the shown text is whole. Both boards share the masked text, miss count, bars and
 * pieces, while control states and timer flags are kept per board.
 */
#include "game/Game.h"

#include "game/Topics.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <span>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace game {

namespace {

// Piece values run from 0 to 12 in enum order, so they index pieces_ directly.
constexpr std::size_t piece(Piece p)
{
    return static_cast<std::size_t>(p);
}

// Only the first count entries of pieces are used; the rest keep their default value.
struct MissPieces {
    std::size_t count;
    std::array<Piece, 3> pieces;
};

// The gallows pieces that misses 1 to 10 add; the eleventh piece belongs to the loss.
constexpr std::array<MissPieces, 10> kMissPieces {{
    {1, {Piece::BaseLeft}},
    {1, {Piece::BaseTop}},
    {1, {Piece::BaseRight}},
    {1, {Piece::Upright}},
    {3, {Piece::Beam, Piece::Brace, Piece::Rope}},
    {1, {Piece::Head}},
    {1, {Piece::Body}},
    {1, {Piece::ArmRight}},
    {1, {Piece::ArmLeft}},
    {1, {Piece::LegRight}},
}};

std::span<const Piece> piecesOfMiss(int m)
{
    // Miss 0 and any count past 10 add no pieces here; the left leg of miss 11 is set by lose().
    if (m < 1 || m > static_cast<int>(kMissPieces.size())) {
        return {};
    }
    const MissPieces& row = kMissPieces[static_cast<std::size_t>(m - 1)];
    return {row.pieces.data(), row.count};
}

}  // namespace

// Each board gets one disabled flag per key, 26 for the simple and 42 for the extended keyboard,
// so guess() can index them by key position.
Game::Game(PenaltyStyle style, TickOrder order)
    : style_(style)
    , order_(order)
{
    for (Board board : {Board::Simple, Board::Extended}) {
        keyboards_[index(board)].keyEnabled.assign(Keyboard::keys(board).size(), false);
    }
}

Step Game::newGame(Board board, const LineSource& draw)
{
    // While a game runs this button is off, so a click mid-game neither draws a line nor restarts.
    if (!keyboards_[index(board)].newGameEnabled) {
        return {};
    }
    std::optional<std::u32string> line = draw();
    if (!line) {
        return {};
    }
    return begin(board, std::move(*line));
}

Step Game::begin(Board board, std::u32string secret)
{
    // All the memory the game needs is taken before anything changes, so a secret too large for
    // what is left throws and leaves the game as it was.
    MaskedText masked(std::move(secret));
    KeyboardStatus& k = keyboards_[index(board)];
    bars_.fill(true);
    k.topicPanelVisible = false;
    // Only this board's penalty timer and win poll are restarted; the other board's flags stay as
    // they were.
    timers_[index(board)].penaltyRunning = true;
    missCount_ = 0;
    std::fill(k.keyEnabled.begin(), k.keyEnabled.end(), true);
    pieces_.fill(false);
    k.newGameEnabled = false;
    k.endGameEnabled = true;
    masked_ = std::move(masked);
    lossShown_ = false;
    timers_[index(board)].winPollRunning = true;
    return settled(Effect::Started, TextChange::all());
}

Step Game::guess(Board board, std::size_t key)
{
    KeyboardStatus& k = keyboards_[index(board)];
    // Out-of-range keys and keys already used give an empty Step, so a second click on one key
    // costs no miss.
    if (key >= k.keyEnabled.size() || !k.keyEnabled[key]) {
        return {};
    }
    k.keyEnabled[key] = false;
    TextChange changed;
    // After the other keyboard's loss the guess goes on from the secret text on show.
    if (lossShown_) {
        masked_.uncoverAll();
        lossShown_ = false;
        changed = TextChange::all();
    }
    MaskedText::Uncovered uncovered = masked_.uncover(Keyboard::keys(board)[key].matches);
    // A whole-text change from the loss reset must not be narrowed to the letters this key
    // uncovered.
    if (!changed.whole)
        changed = std::move(uncovered.change);
    if (!uncovered.hit) {
        // The display is not touched here; the penalty tick in settled() reads the new count.
        ++missCount_;
    }
    return settled(uncovered.hit ? Effect::Hit : Effect::Miss, changed);
}

Step Game::endGame(Board board)
{
    KeyboardStatus& k = keyboards_[index(board)];
    if (!k.endGameEnabled) {
        return {};
    }
    endOfGame(board);
    return settled(Effect::Ended);
}

Step Game::selectTopic(Board board, std::size_t topic)
{
    const auto topics = Topics::all();
    if (topic >= topics.size()) {
        return {};
    }
    keyboards_[index(board)].topic = topic;
    // The own-file option leaves wordListFile_ unchanged; the OwnFileWanted effect tells the
    // screen to ask for a file.
    if (topic == Topics::kOwnFile) {
        return settled(Effect::OwnFileWanted);
    }
    wordListFile_ = std::u32string(topics[topic].file);
    return settled(Effect::Done);
}

Step Game::openKeyboardChoice()
{
    consoleVisible_ = false;
    return settled(Effect::Done);
}

Step Game::chooseKeyboard(Board board)
{
    chosen_ = board;
    return settled(Effect::Done);
}

Step Game::applyKeyboardChoice()
{
    // Both boards return to their idle state: new game enabled, end game and all keys disabled,
    // and only the chosen board's panel shown.
    for (Board board : {Board::Simple, Board::Extended}) {
        KeyboardStatus& k = keyboards_[index(board)];
        k.panelVisible = board == chosen_;
        std::fill(k.keyEnabled.begin(), k.keyEnabled.end(), false);
        k.newGameEnabled = true;
        k.endGameEnabled = false;
    }
    consoleVisible_ = true;
    return settled(Effect::Done);
}

// The timers tick between events only, so each sees the action's finished state; they go on in
// rounds until a whole round changes nothing, as repeating timers would.
Step Game::settled(Effect effect, TextChange textChange)
{
    Step step {effect, {}, std::move(textChange)};
    // Example: the eleventh miss makes the penalty tick lose in round one; round two finds that
    // timer stopped by lose(), so it adds nothing more.
    bool changed = true;
    while (changed) {
        changed = false;
        for (Timer timer : order_) {
            // The tick comes first so short-circuiting never skips a timer once changed is already
            // true.
            changed = tick(timer, step.boxes) || changed;
        }
        changed = showTopicPanels() || changed;
    }
    return step;
}

bool Game::tick(Timer timer, std::vector<Box>& boxes)
{
    switch (timer) {
    case Timer::SimpleWinPoll:
        return winPoll(Board::Simple, boxes);
    case Timer::SimplePenalty:
        return penaltyTick(Board::Simple, boxes);
    case Timer::ExtendedWinPoll:
        return winPoll(Board::Extended, boxes);
    case Timer::ExtendedPenalty:
        return penaltyTick(Board::Extended, boxes);
    }
    return false;
}

bool Game::winPoll(Board board, std::vector<Box>& boxes)
{
    KeyboardStatus& k = keyboards_[index(board)];
    // The poll acts only in a running game, with end game enabled and new game disabled. After a
    // loss allUncovered() is true, but lose() has already stopped this board's poll.
    if (!timers_[index(board)].winPollRunning || !k.endGameEnabled || k.newGameEnabled || !allUncovered()) {
        return false;
    }
    boxes.push_back(Box::Win);
    endOfGame(board);
    // Returning true makes settled() run one more round over the ended game.
    timers_[index(board)].winPollRunning = false;
    return true;
}

bool Game::penaltyTick(Board board, std::vector<Box>& boxes)
{
    if (!timers_[index(board)].penaltyRunning) {
        return false;
    }
    const bool changed = updateDisplay(missCount_);
    // Below the losing miss the tick only reports display changes; the loss comes when missCount_
    // reaches 11.
    if (missCount_ != kLosingMiss) {
        return changed;
    }
    lose(board);
    boxes.push_back(Box::Loss);
    return true;
}

bool Game::showTopicPanels()
{
    bool changed = false;
    for (Board board : {Board::Extended, Board::Simple}) {
        KeyboardStatus& k = keyboards_[index(board)];
        // A board whose panel is shown and which awaits a new game gets its topic panel shown.
        if (k.panelVisible && k.newGameEnabled && !k.topicPanelVisible) {
            k.topicPanelVisible = true;
            changed = true;
        }
    }
    return changed;
}

// Shows only the pieces and hides only the bar of the current count: the display builds up
// because each miss count is seen by a tick before the next miss.
bool Game::updateDisplay(int misses)
{
    bool changed = false;
    if (style_ == PenaltyStyle::Classic) {
        // In the classic style miss 5 shows Beam, Brace and Rope at once; earlier pieces stay from
        // earlier ticks.
        for (Piece p : piecesOfMiss(misses)) {
            changed = changed || !pieces_[piece(p)];
            pieces_[piece(p)] = true;
        }
    }
    // In the indicator style miss 3 hides bar row 2; counts above 11 touch no bar.
    if (style_ == PenaltyStyle::Indicator && misses >= 1 && misses <= static_cast<int>(kBarCount)) {
        const auto row = static_cast<std::size_t>(misses - 1);
        changed = changed || bars_[row];
        bars_[row] = false;
    }
    return changed;
}

void Game::lose(Board board)
{
    KeyboardStatus& k = keyboards_[index(board)];
    pieces_[piece(Piece::LegLeft)] = true;
    std::fill(k.keyEnabled.begin(), k.keyEnabled.end(), false);
    timers_[index(board)].winPollRunning = false;
    // From here shownText() is the secret text, and the next guess on either board uncovers the
    // masked text fully first.
    lossShown_ = true;
    timers_[index(board)].penaltyRunning = false;
    endOfGame(board);
}

void Game::endOfGame(Board board)
{
    KeyboardStatus& k = keyboards_[index(board)];
    // All bars are hidden at any end of a game, whatever the penalty style.
    bars_.fill(false);
    k.topicPanelVisible = true;
    timers_[index(board)].penaltyRunning = false;
    k.endGameEnabled = false;
    k.newGameEnabled = true;
    std::fill(k.keyEnabled.begin(), k.keyEnabled.end(), false);
}

}  // namespace game

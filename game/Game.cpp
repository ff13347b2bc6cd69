#include "game/Game.h"

#include "game/Masking.h"
#include "game/RandomSource.h"
#include "game/Topics.h"
#include "game/WordListFile.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <span>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace game {

namespace {

constexpr std::size_t piece(Piece p)
{
    return static_cast<std::size_t>(p);
}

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
    if (m < 1 || m > static_cast<int>(kMissPieces.size())) {
        return {};
    }
    const MissPieces& row = kMissPieces[static_cast<std::size_t>(m - 1)];
    return {row.pieces.data(), row.count};
}

// One pass over the text that uncovers the N characters `matches`. It is written without branches
// and against a fixed number of characters, so the compiler tests many characters at once: a
// secret may be the player's own line of many megabytes.
template <std::size_t N>
void uncoverWith(const char32_t* secret, char32_t* masked, std::size_t length, const char32_t* matches)
{
    std::array<char32_t, N> m {};
    std::copy_n(matches, N, m.begin());
    for (std::size_t i = 0; i < length; ++i) {
        const char32_t c = secret[i];
        bool match = false;
        for (std::size_t k = 0; k < N; ++k)
            match |= c == m[k];
        masked[i] = match ? c : masked[i];
    }
}

// Uncovers in `masked` every character of `secret` that one of `matches` names.
void uncover(const std::u32string& secret, std::u32string& masked, std::u32string_view matches)
{
    const std::size_t length = std::min(secret.size(), masked.size());
    // One pass for each number of characters up to the most a key has.
    using Pass = void (*)(const char32_t*, char32_t*, std::size_t, const char32_t*);
    static constexpr auto kPasses = []<std::size_t... N>(std::index_sequence<N...>)
    {
        return std::array<Pass, sizeof...(N)> {&uncoverWith<N + 1>...};
    }
    (std::make_index_sequence<12>());
    if (matches.empty())
        return;
    if (matches.size() <= kPasses.size()) {
        kPasses[matches.size() - 1](secret.data(), masked.data(), length, matches.data());
        return;
    }
    for (std::size_t i = 0; i < length; ++i)
        if (matches.find(secret[i]) != std::u32string_view::npos)
            masked[i] = secret[i];
}

// A guess writes its letters one by one while they stand on fewer than one character in this many;
// one write per place costs about what passing over that many characters does.
constexpr std::size_t kDensePlaces = 16;

Effect effectOf(DrawError error)
{
    switch (error) {
    case DrawError::Missing:
        return Effect::FileMissing;
    case DrawError::Unreadable:
        return Effect::FileUnreadable;
    case DrawError::NoLines:
        return Effect::FileEmpty;
    case DrawError::LineTooLong:
        return Effect::FileLineTooLong;
    case DrawError::None:
        break;
    }
    return Effect::Started;
}

}  // namespace

Game::Game(PenaltyStyle style, TickOrder order)
    : style_(style)
    , order_(order)
{
    for (Board board : {Board::Simple, Board::Extended}) {
        keyboards_[index(board)].keyEnabled.assign(Keyboard::keys(board).size(), false);
    }
}

Step Game::newGame(Board board, RandomSource& random)
{
    if (!keyboards_[index(board)].newGameEnabled) {
        return {};
    }
    try {
        Draw drawn = WordListFile(WordListFile::pathFor(wordListFile_)).draw(random);
        if (drawn.error != DrawError::None) {
            return {effectOf(drawn.error), {}, {}, drawn.cause};
        }
        return begin(board, std::move(drawn.line));
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) { }
    // A line the memory left cannot hold is a file that cannot be read; the game goes on as it was.
    return {Effect::FileUnreadable, {}, {}, std::make_error_code(std::errc::not_enough_memory)};
}

Step Game::begin(Board board, std::u32string secret)
{
    // All the memory a game needs is taken before anything changes, so a secret too large for
    // it leaves the game as it was. The places fit in room for one per character.
    std::u32string masked = Masking::mask(secret);
    std::vector<std::uint32_t> places;
    if (numbered(secret.size()))
        places.reserve(secret.size());

    KeyboardStatus& k = keyboards_[index(board)];
    bars_.fill(true);
    k.topicPanelVisible = false;
    timers_[index(board)].penaltyRunning = true;
    missCount_ = 0;
    std::fill(k.keyEnabled.begin(), k.keyEnabled.end(), true);
    pieces_.fill(false);
    k.newGameEnabled = false;
    k.endGameEnabled = true;
    secretText_ = std::move(secret);
    maskedText_ = std::move(masked);
    places_ = std::move(places);
    countCovered();
    lossShown_ = false;
    timers_[index(board)].winPollRunning = true;
    return settled(Effect::Started, TextChange::all());
}

Step Game::guess(Board board, std::size_t key)
{
    KeyboardStatus& k = keyboards_[index(board)];
    if (key >= k.keyEnabled.size() || !k.keyEnabled[key]) {
        return {};
    }
    k.keyEnabled[key] = false;
    // The match list's entries are distinct and each hit shows the secret text's own character,
    // so one pass uncovers exactly what rebuilding the masked text once per hit would.
    const std::u32string_view matches = Keyboard::keys(board)[key].matches;
    TextChange changed;
    // After the other keyboard's loss the guess goes on from the secret text on show.
    if (lossShown_) {
        maskedText_ = secretText_;
        countCovered();
        lossShown_ = false;
        changed = TextChange::all();
    }
    // A letter is uncovered wherever it stands at once, so the counts tell whether the key hits and
    // what is left to uncover; the text is passed over only for letters still covered.
    bool hit = false;
    std::u32string stillCovered;
    const bool counted
        = std::all_of(matches.begin(), matches.end(), [](char32_t m) { return m < kCountedLetters; });
    for (const char32_t m : counted ? matches : std::u32string_view()) {
        const Letter& letter = letters_[m];
        hit = hit || letter.occurrences != 0;
        if (letter.covered != 0)
            stillCovered.push_back(m);
    }
    const std::size_t length = std::min(secretText_.size(), maskedText_.size());
    if (!counted || !numbered(length)) {
        // No key names such a character today, nor is a text this long numbered: the whole text
        // is passed over and counted anew.
        uncover(secretText_, maskedText_, matches);
        hit = std::any_of(secretText_.begin(), secretText_.end(),
                          [&](char32_t c) { return matches.find(c) != std::u32string_view::npos; });
        countCovered();
        changed = TextChange::all();
    } else if (!stillCovered.empty()) {
        // Letters that stand sparsely are written where they stand; where they are many, one pass
        // over the text costs less than writing them one by one.
        std::size_t count = 0;
        for (const char32_t m : stillCovered)
            count += letters_[m].occurrences;
        if (count * kDensePlaces >= length) {
            uncover(secretText_, maskedText_, stillCovered);
        } else {
            for (const char32_t m : stillCovered)
                for (const std::uint32_t at : places(m))
                    maskedText_[at] = m;
        }
        for (const char32_t m : stillCovered) {
            coveredCount_ -= letters_[m].covered;
            letters_[m].covered = 0;
        }
        if (!changed.whole)
            changed.letters = stillCovered;
    }
    if (!hit) {
        ++missCount_;
    }
    return settled(hit ? Effect::Hit : Effect::Miss, changed);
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
Step Game::settled(Effect effect, TextChange maskedTextCopy)
{
    Step step {effect, {}, std::move(maskedTextCopy), {}};
    bool changed = true;
    while (changed) {
        changed = false;
        for (Timer timer : order_) {
            changed = tick(timer, step.boxes) || changed;
        }
        changed = showTopicPanels() || changed;
    }
    return step;
}

void Game::countCovered()
{
    letters_.fill({});
    coveredCount_ = 0;
    const std::size_t length = std::min(secretText_.size(), maskedText_.size());
    std::size_t counted = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const char32_t c = secretText_[i];
        const bool covered = maskedText_[i] != c;
        coveredCount_ += covered ? 1 : 0;
        if (c < kCountedLetters) {
            ++letters_[c].occurrences;
            letters_[c].covered += covered ? 1 : 0;
            ++counted;
        }
    }
    places_.clear();
    if (!numbered(length))
        return;
    std::array<std::size_t, kCountedLetters> next {};
    std::size_t start = 0;
    for (std::size_t c = 0; c < kCountedLetters; ++c) {
        letters_[c].start = start;
        next[c] = start;
        start += letters_[c].occurrences;
    }
    places_.resize(counted);
    for (std::size_t i = 0; i < length; ++i) {
        const char32_t c = secretText_[i];
        if (c < kCountedLetters)
            places_[next[c]++] = static_cast<std::uint32_t>(i);
    }
}

std::span<const std::uint32_t> Game::places(char32_t letter) const
{
    if (letter >= kCountedLetters || !numbered(secretText_.size()))
        return {};
    const Letter& l = letters_[letter];
    return std::span<const std::uint32_t>(places_).subspan(l.start, l.occurrences);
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
    if (!timers_[index(board)].winPollRunning || !k.endGameEnabled || k.newGameEnabled || !allUncovered()) {
        return false;
    }
    boxes.push_back(Box::Win);
    endOfGame(board);
    timers_[index(board)].winPollRunning = false;
    return true;
}

bool Game::penaltyTick(Board board, std::vector<Box>& boxes)
{
    if (!timers_[index(board)].penaltyRunning) {
        return false;
    }
    const bool changed = updateDisplay(missCount_);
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
        for (Piece p : piecesOfMiss(misses)) {
            changed = changed || !pieces_[piece(p)];
            pieces_[piece(p)] = true;
        }
    }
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
    lossShown_ = true;
    timers_[index(board)].penaltyRunning = false;
    endOfGame(board);
}

void Game::endOfGame(Board board)
{
    KeyboardStatus& k = keyboards_[index(board)];
    bars_.fill(false);
    k.topicPanelVisible = true;
    timers_[index(board)].penaltyRunning = false;
    k.endGameEnabled = false;
    k.newGameEnabled = true;
    std::fill(k.keyEnabled.begin(), k.keyEnabled.end(), false);
}

}  // namespace game

#include "game/Game.h"

#include "game/Masking.h"
#include "game/RandomSource.h"
#include "game/Topics.h"
#include "game/WordListFile.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::size_t piece(Piece p)
{
    return static_cast<std::size_t>(p);
}

}  // namespace

Game::Game(PenaltyStyle style)
    : style_(style)
{
    for (Board board : {Board::Simple, Board::Extended}) {
        keyboards_[index(board)].keyEnabled.assign(Keyboard::keys(board).size(), false);
    }
}

NewGameResult Game::newGame(Board board, RandomSource& random)
{
    if (!keyboards_[index(board)].newGameEnabled) {
        return NewGameResult::NotAllowed;
    }
    Draw drawn = WordListFile::inCurrentDirectory(soubor_).draw(random);
    switch (drawn.error) {
    case DrawError::Missing:
        return NewGameResult::FileMissing;
    case DrawError::Unreadable:
        return NewGameResult::FileUnreadable;
    case DrawError::NoLines:
        return NewGameResult::FileEmpty;
    case DrawError::None:
        break;
    }
    begin(board, std::move(drawn.line));
    return NewGameResult::Started;
}

void Game::begin(Board board, std::u32string secret)
{
    KeyboardStatus& k = keyboards_[index(board)];
    bars_.fill(true);
    k.topicPanelVisible = false;
    k.penaltyTimerRunning = true;
    cislo_ = 0;
    std::fill(k.keyEnabled.begin(), k.keyEnabled.end(), true);
    pieces_.fill(false);
    k.newGameEnabled = false;
    k.endGameEnabled = true;
    text_ = std::move(secret);
    talv_ = Masking::mask(text_);
    talv2_ = talv_;
    k.winPollRunning = true;
    k.state = KeyboardState::Playing;
}

GuessResult Game::guess(Board board, std::size_t key)
{
    KeyboardStatus& k = keyboards_[index(board)];
    if (key >= k.keyEnabled.size() || !k.keyEnabled[key]) {
        return GuessResult::Ignored;
    }
    k.keyEnabled[key] = false;
    // The match list's entries are distinct and each hit shows the secret text's own character,
    // so one pass uncovers exactly what rebuilding the masked text once per hit would.
    const std::u32string_view matches = Keyboard::keys(board)[key].matches;
    bool hit = false;
    const std::size_t n = std::min(text_.size(), talv_.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (matches.find(text_[i]) != std::u32string_view::npos) {
            talv_[i] = text_[i];
            hit = true;
        }
    }
    talv2_ = talv_;
    if (!hit) {
        ++cislo_;
        return GuessResult::Miss;
    }
    return GuessResult::Hit;
}

void Game::endGame(Board board)
{
    KeyboardStatus& k = keyboards_[index(board)];
    if (!k.endGameEnabled) {
        return;
    }
    endOfGame(board);
    k.state = KeyboardState::Ended;
}

bool Game::selectTopic(Board board, std::size_t topic)
{
    const auto topics = Topics::all();
    if (topic >= topics.size()) {
        return false;
    }
    keyboards_[index(board)].topic = topic;
    if (topic == Topics::kOwnFile) {
        return true;
    }
    soubor_ = std::u32string(topics[topic].file);
    return false;
}

void Game::openKeyboardChoice()
{
    consoleVisible_ = false;
}

void Game::chooseKeyboard(Board board)
{
    chosen_ = board;
}

void Game::applyKeyboardChoice()
{
    for (Board board : {Board::Simple, Board::Extended}) {
        KeyboardStatus& k = keyboards_[index(board)];
        k.panelVisible = board == chosen_;
        std::fill(k.keyEnabled.begin(), k.keyEnabled.end(), false);
        k.newGameEnabled = true;
        k.endGameEnabled = false;
        if (k.state == KeyboardState::Playing) {
            k.state = KeyboardState::Abandoned;
        }
    }
    consoleVisible_ = true;
}

Outcome Game::tickWinPoll(Board board)
{
    KeyboardStatus& k = keyboards_[index(board)];
    if (!k.winPollRunning) {
        return Outcome::None;
    }
    if (talv_ != text_ || !k.endGameEnabled || k.newGameEnabled) {
        return Outcome::None;
    }
    endOfGame(board);
    k.winPollRunning = false;
    k.state = KeyboardState::Won;
    return Outcome::Won;
}

Outcome Game::tickPenalty(Board board)
{
    bool changed = false;
    return penaltyStep(board, changed);
}

Outcome Game::penaltyStep(Board board, bool& changed)
{
    if (!keyboards_[index(board)].penaltyTimerRunning) {
        return Outcome::None;
    }
    changed = updateDisplay(cislo_) || changed;
    if (cislo_ != kLosingMiss) {
        return Outcome::None;
    }
    lose(board);
    changed = true;
    return Outcome::Lost;
}

void Game::tickTopicPanels()
{
    showTopicPanels();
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

TickReport Game::settle()
{
    TickReport report;
    bool changed = true;
    while (changed) {
        changed = false;
        for (Board board : {Board::Simple, Board::Extended}) {
            if (Outcome won = tickWinPoll(board); won != Outcome::None) {
                report.boxes.push_back(won);
                changed = true;
            }
            if (Outcome lost = penaltyStep(board, changed); lost != Outcome::None) {
                report.boxes.push_back(lost);
            }
        }
        changed = showTopicPanels() || changed;
    }
    return report;
}

bool Game::updateDisplay(int m)
{
    bool changed = false;
    auto show = [&](Piece p) {
        changed = changed || !pieces_[piece(p)];
        pieces_[piece(p)] = true;
    };
    if (style_ == PenaltyStyle::Classic && m >= 1 && m <= 10) {
        switch (m) {
        case 1:
            show(Piece::o1);
            break;
        case 2:
            show(Piece::o2);
            break;
        case 3:
            show(Piece::o3);
            break;
        case 4:
            show(Piece::o4);
            break;
        case 5:
            show(Piece::o5);
            show(Piece::o52);
            show(Piece::o523);
            break;
        case 6:
            show(Piece::o6);
            break;
        case 7:
            show(Piece::o7);
            break;
        case 8:
            show(Piece::o8);
            break;
        case 9:
            show(Piece::o9);
            break;
        case 10:
            show(Piece::o10);
            break;
        default:
            break;
        }
    }
    if (style_ == PenaltyStyle::Indicator && m >= 1 && m <= static_cast<int>(kBarCount)) {
        const auto row = static_cast<std::size_t>(m - 1);
        changed = changed || bars_[row];
        bars_[row] = false;
    }
    return changed;
}

void Game::lose(Board board)
{
    KeyboardStatus& k = keyboards_[index(board)];
    pieces_[piece(Piece::o12)] = true;
    std::fill(k.keyEnabled.begin(), k.keyEnabled.end(), false);
    k.winPollRunning = false;
    talv_ = text_;
    k.penaltyTimerRunning = false;
    endOfGame(board);
    k.state = KeyboardState::Lost;
}

void Game::endOfGame(Board board)
{
    KeyboardStatus& k = keyboards_[index(board)];
    bars_.fill(false);
    k.topicPanelVisible = true;
    k.penaltyTimerRunning = false;
    k.endGameEnabled = false;
    k.newGameEnabled = true;
    std::fill(k.keyEnabled.begin(), k.keyEnabled.end(), false);
}

}  // namespace game

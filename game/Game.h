#pragma once

#include "game/Keyboard.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace game {

class RandomSource;

enum class PenaltyStyle { Classic, Indicator };
enum class KeyboardState { Idle, Playing, Won, Lost, Ended, Abandoned };
enum class NewGameResult { Started, NotAllowed, FileMissing, FileUnreadable, FileEmpty };
enum class GuessResult { Ignored, Hit, Miss };
enum class Outcome { None, Won, Lost };

// Gallows pieces in the order a new game hides them; o12 is shown by the loss.
enum class Piece { o1, o2, o3, o4, o5, o52, o523, o6, o7, o8, o9, o10, o12 };
inline constexpr std::size_t kPieceCount = 13;
inline constexpr std::size_t kBarCount = 11;
inline constexpr int kLosingMiss = 11;

// Everything one keyboard's controls show, and its two timers.
struct KeyboardStatus {
    KeyboardState state = KeyboardState::Idle;
    bool newGameEnabled = true;
    bool endGameEnabled = false;
    std::vector<bool> keyEnabled;  // in Keyboard::keys order
    bool topicPanelVisible = true;
    bool panelVisible = true;  // the keyboard panel itself (Frame7 / Frame4)
    bool winPollRunning = true;
    bool penaltyTimerRunning = true;
    std::size_t topic = 0;  // selected option of the topic panel, Topics::all() index

    bool operator==(const KeyboardStatus&) const = default;
};

// What the game screen's ticks asked for, in the order they asked.
struct TickReport {
    std::vector<Outcome> boxes;  // Won: show the win box; Lost: show the loss box
};

// The whole state of the game screen that does not need a toolkit: the game values, both keyboards,
// the penalty display, the console/keyboard-choice panel and the timers that poll them.
// A copyable value; the screen renders it and forwards clicks and ticks.
class Game {
public:
    explicit Game(PenaltyStyle style = PenaltyStyle::Indicator);

    // The game values.
    const std::u32string& text() const { return text_; }
    const std::u32string& talv() const { return talv_; }
    const std::u32string& talv2() const { return talv2_; }
    int cislo() const { return cislo_; }
    const std::u32string& soubor() const { return soubor_; }
    void setSoubor(std::u32string name) { soubor_ = std::move(name); }

    PenaltyStyle style() const { return style_; }
    const KeyboardStatus& keyboard(Board board) const { return keyboards_[index(board)]; }
    bool barVisible(std::size_t row) const { return bars_[row]; }  // row 0 is miss 1
    bool pieceVisible(Piece piece) const { return pieces_[static_cast<std::size_t>(piece)]; }
    bool consoleVisible() const { return consoleVisible_; }  // Frame6; Frame5 otherwise
    Board chosenKeyboard() const { return chosen_; }         // Option11 / Option12

    // Click of "Nová hra": draws a line from soubor() in the current directory. A file that is
    // missing, unreadable or without lines starts no game and leaves the keyboard as it was.
    NewGameResult newGame(Board board, RandomSource& random);
    // The new-game steps with a line already drawn.
    void begin(Board board, std::u32string secret);
    GuessResult guess(Board board, std::size_t key);
    void endGame(Board board);  // click of "Konec hry"; ignored while it is disabled
    // Returns true when the option asks for the player's own file (the chooser is to be shown).
    bool selectTopic(Board board, std::size_t topic);

    void openKeyboardChoice();         // console command "Keyboard"
    void chooseKeyboard(Board board);  // selecting Option11 / Option12
    void applyKeyboardChoice();        // "Ok"

    // One tick of each timer. Each runs only if that timer is running (the topic-panel timer always).
    Outcome tickWinPoll(Board board);
    Outcome tickPenalty(Board board);
    void tickTopicPanels();
    // Ticks every running timer in a fixed order until a whole round changes nothing.
    TickReport settle();

    bool operator==(const Game&) const = default;

private:
    static std::size_t index(Board board) { return static_cast<std::size_t>(board); }
    void endOfGame(Board board);
    void lose(Board board);
    // The penalty display for miss count m; true when something changed.
    bool updateDisplay(int m);
    // One tick of a running penalty timer; `changed` is set when the display changed.
    Outcome penaltyStep(Board board, bool& changed);
    // The topic-panel timer's step; true when a panel was shown.
    bool showTopicPanels();

    PenaltyStyle style_;
    std::u32string text_ = U"Chyba!!";
    std::u32string talv_;
    std::u32string talv2_;
    int cislo_ = 0;
    std::u32string soubor_ = U"jmena.tlv";
    std::array<KeyboardStatus, kBoardCount> keyboards_;
    std::array<bool, kBarCount> bars_ {};
    std::array<bool, kPieceCount> pieces_ {};
    bool consoleVisible_ = true;
    Board chosen_ = Board::Simple;
};

}  // namespace game

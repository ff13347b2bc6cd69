#pragma once

#include "game/Keyboard.h"
#include "game/Step.h"
#include "game/Topics.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace game {

class RandomSource;

enum class PenaltyStyle { Classic, Indicator };

// Gallows pieces in the order a new game hides them; the left leg is shown by the loss.
enum class Piece {
    BaseLeft,
    BaseTop,
    BaseRight,
    Upright,
    Beam,
    Brace,
    Rope,
    Head,
    Body,
    ArmRight,
    ArmLeft,
    LegRight,
    LegLeft
};
inline constexpr std::size_t kPieceCount = 13;
inline constexpr std::size_t kBarCount = 11;
inline constexpr int kLosingMiss = 11;

// The four polling timers of the game screen, one win poll and one penalty timer per keyboard.
enum class Timer { SimpleWinPoll, SimplePenalty, ExtendedWinPoll, ExtendedPenalty };
inline constexpr std::size_t kTimerCount = 4;
// The order in which due timers tick is the platform's; no outcome may depend on it.
using TickOrder = std::array<Timer, kTimerCount>;
inline constexpr TickOrder kDefaultTickOrder {Timer::SimpleWinPoll, Timer::SimplePenalty,
                                              Timer::ExtendedWinPoll, Timer::ExtendedPenalty};

// Everything one keyboard's controls show.
struct KeyboardStatus {
    bool newGameEnabled = true;
    bool endGameEnabled = false;
    std::vector<bool> keyEnabled;  // in Keyboard::keys order
    bool topicPanelVisible = true;
    bool panelVisible = true;  // the keyboard panel itself
    std::size_t topic = 0;     // selected option of the topic panel, Topics::all() index

    bool operator==(const KeyboardStatus&) const = default;
};

// The whole state of the game screen that does not need a toolkit: the game values, both keyboards,
// the penalty display, the console/keyboard-choice panel and the timers that poll them.
// A copyable value; the screen renders it and forwards the player's input. Every action lets the
// timers see its finished state before it returns, so its Step holds all that it caused.
class Game {
public:
    explicit Game(PenaltyStyle style = PenaltyStyle::Indicator, TickOrder order = kDefaultTickOrder);

    const std::u32string& secretText() const { return secretText_; }
    const std::u32string& maskedText() const { return lossShown_ ? secretText_ : maskedText_; }
    // The masked text as the last new game or guess left it: equal to maskedText() except after a
    // loss, which shows the secret text in its place. Held once, as a secret may be huge.
    const std::u32string& maskedTextCopy() const { return maskedText_; }
    // The loss shows the secret text in the masked text's place: only then may the two differ.
    bool lossShown() const { return lossShown_; }
    // Where the secret text holds a letter that a key names, in order; nothing for other characters.
    std::span<const std::uint32_t> places(char32_t letter) const;
    int missCount() const { return missCount_; }
    const std::u32string& wordListFile() const { return wordListFile_; }
    void setWordListFile(std::u32string name) { wordListFile_ = std::move(name); }

    PenaltyStyle style() const { return style_; }
    const KeyboardStatus& keyboard(Board board) const { return keyboards_[index(board)]; }
    bool barVisible(std::size_t row) const { return bars_[row]; }  // row 0 is miss 1
    bool pieceVisible(Piece piece) const { return pieces_[static_cast<std::size_t>(piece)]; }
    bool consoleVisible() const { return consoleVisible_; }  // the keyboard choice otherwise
    Board chosenKeyboard() const { return chosen_; }

    // "Nová hra": draws a line from wordListFile() in the current directory. A file that is
    // missing, unreadable or without lines, or a line too large for the memory left, starts no
    // game and leaves everything as it was.
    Step newGame(Board board, RandomSource& random);
    // The new game with a line already drawn. A secret too large for the memory left throws
    // std::bad_alloc and leaves everything as it was.
    Step begin(Board board, std::u32string secret);
    Step guess(Board board, std::size_t key);
    Step endGame(Board board);  // "Konec hry"
    Step selectTopic(Board board, std::size_t topic);

    Step openKeyboardChoice();         // console command "Keyboard"
    Step chooseKeyboard(Board board);  // one of the two options
    Step applyKeyboardChoice();        // "Ok"

    bool operator==(const Game&) const = default;

private:
    struct Timers {
        bool winPollRunning = true;
        bool penaltyRunning = true;

        bool operator==(const Timers&) const = default;
    };

    static std::size_t index(Board board) { return static_cast<std::size_t>(board); }
    // Whether maskedText() shows the whole secret text. Kept as a count of covered characters, so
    // no action compares a text of megabytes with the secret to find out.
    bool allUncovered() const { return lossShown_ || coveredCount_ == 0; }
    void countCovered();  // letters_, places_ and coveredCount_ from the texts
    static bool numbered(std::size_t length) { return length <= UINT32_MAX; }  // places_ can hold it
    Step settled(Effect effect, TextChange maskedTextCopy = {});
    bool tick(Timer timer, std::vector<Box>& boxes);
    bool winPoll(Board board, std::vector<Box>& boxes);
    bool penaltyTick(Board board, std::vector<Box>& boxes);
    bool showTopicPanels();
    bool updateDisplay(int misses);
    void lose(Board board);
    void endOfGame(Board board);

    PenaltyStyle style_;
    TickOrder order_;
    std::u32string secretText_ = U"Chyba!!";
    std::u32string maskedText_;
    bool lossShown_ = false;  // maskedText() is the secret text
    // Every key names letters below this; each of them is counted where the secret text has it.
    static constexpr char32_t kCountedLetters = 0x180;
    struct Letter {
        std::size_t occurrences = 0;
        std::size_t covered = 0;
        std::size_t start = 0;  // where its places begin in places_

        bool operator==(const Letter&) const = default;
    };
    std::array<Letter, kCountedLetters> letters_ {};
    // The places of every counted letter of the secret text, letter after letter, so a guess writes
    // only where its letters stand. Empty for a text too long to number so.
    std::vector<std::uint32_t> places_;
    std::size_t coveredCount_ = 0;  // characters of maskedText_ that differ from the secret text
    int missCount_ = 0;
    std::u32string wordListFile_ {Topics::kStartFile};
    std::array<KeyboardStatus, kBoardCount> keyboards_;
    std::array<Timers, kBoardCount> timers_;
    std::array<bool, kBarCount> bars_ {};
    std::array<bool, kPieceCount> pieces_ {};
    bool consoleVisible_ = true;
    Board chosen_ = Board::Simple;
};

}  // namespace game

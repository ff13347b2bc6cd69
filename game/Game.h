#pragma once

#include "game/Keyboard.h"
#include "game/MaskedText.h"
#include "game/Step.h"
#include "game/Topics.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace game {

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

    const std::u32string& secretText() const { return masked_.secret(); }
    // What the masked-text panel shows: the masked text, or after a loss the secret text.
    const std::u32string& shownText() const { return lossShown_ ? masked_.secret() : masked_.masked(); }
    // The masked text as the last new game or guess left it: equal to shownText() except after a
    // loss, which shows the secret text in its place. Held once, as a secret may be huge.
    const std::u32string& maskedText() const { return masked_.masked(); }
    // The loss shows the secret text in the masked text's place: only then may the two differ.
    bool lossShown() const { return lossShown_; }
    // Where the secret text holds a letter that a key names, in order; nothing for other characters.
    std::span<const std::uint32_t> places(char32_t letter) const { return masked_.places(letter); }
    int missCount() const { return missCount_; }
    const std::u32string& wordListFile() const { return wordListFile_; }
    void setWordListFile(std::u32string name) { wordListFile_ = std::move(name); }

    PenaltyStyle style() const { return style_; }
    const KeyboardStatus& keyboard(Board board) const { return keyboards_[index(board)]; }
    bool barVisible(std::size_t row) const { return bars_[row]; }  // row 0 is miss 1
    bool pieceVisible(Piece piece) const { return pieces_[static_cast<std::size_t>(piece)]; }
    bool consoleVisible() const { return consoleVisible_; }  // the keyboard choice otherwise
    Board chosenKeyboard() const { return chosen_; }

    // Where a new game's line comes from: in play, a line drawn from wordListFile(). Nothing when
    // there is no line to play.
    using LineSource = std::function<std::optional<std::u32string>()>;
    // "Nová hra": asks for a line only while the board's button is enabled. Without one it starts
    // no game and leaves everything as it was. A line too large for the memory left throws
    // std::bad_alloc or std::length_error, and the game stays as it was.
    Step newGame(Board board, const LineSource& draw);
    // The new game with a line already drawn, whatever the button; throws as newGame does.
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
    // Whether shownText() shows the whole secret text.
    bool allUncovered() const { return lossShown_ || masked_.allUncovered(); }
    Step settled(Effect effect, TextChange textChange = {});
    bool tick(Timer timer, std::vector<Box>& boxes);
    bool winPoll(Board board, std::vector<Box>& boxes);
    bool penaltyTick(Board board, std::vector<Box>& boxes);
    bool showTopicPanels();
    bool updateDisplay(int misses);
    void lose(Board board);
    void endOfGame(Board board);

    PenaltyStyle style_;
    TickOrder order_;
    MaskedText masked_ {U"Chyba!!", U""};  // the texts the screen shows before the first game
    bool lossShown_ = false;               // shownText() is the secret text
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

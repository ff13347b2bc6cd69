#pragma once

#include "game/Game.h"

#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <string_view>

class QLabel;

namespace game {
class RandomSource;
}

namespace play {

class ConsolePanel;
class GallowsPanel;
class IndicatorPanel;
class KeyboardChoicePanel;
class KeyboardPanel;
class WrappedLabel;

// The window in which a game is played (objectName and caption "Form1"). A thin adapter: it owns
// the game core by value, forwards every panel's input to it and renders what the core decides.
class GameScreen : public QWidget {
    Q_OBJECT
public:
    explicit GameScreen(game::PenaltyStyle style, QWidget* parent = nullptr);
    ~GameScreen() override;

    const game::Game& game() const;
    void setWordListFile(const QString& name);                         // the chooser's "Vybrat"/"Zpět"
    void setRandomSource(std::unique_ptr<game::RandomSource> random);  // tests decide the drawn line

signals:
    void menuRequested();     // "Menu": the frame shows the main menu, then closes this screen
    void creditsRequested();  // "O programu"
    void helpRequested();     // "Nápověda"
    void chooserRequested();  // topic "Vlastní"
    void editRequested(const QString& file);  // console "Datedit", with the word-list file
    void winBoxRequested();
    void lossBoxRequested();
    void secretTextBoxRequested();                 // console "Message": the box shows the game's secret text
    void dateTimeBoxRequested();                   // "Time"/"Date"
    void unknownCommandBoxRequested();             // anything else, the empty text included
    void failureReported(const QString& message);  // a word list that cannot be played: the frame shows it

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildStorage();
    void buildMaskedText();
    void connectKeyboard(KeyboardPanel* panel, game::Board board);

    void newGame(game::Board board);
    void runCommand();
    void apply(const game::Step& step);  // renders the step's state and asks for its boxes
    void render(const game::Step& step = {});
    void prepareShownTexts(std::u32string_view secret);
    void showMaskedTexts(const game::Step& step);

    game::Game game_;
    // A new game's texts as shown, made before the game changes.
    struct NextTexts {
        QString secret;
        QString masked;  // only the room for it
    };
    NextTexts nextTexts_;
    std::unique_ptr<game::RandomSource> random_;

    WrappedLabel* shownText_ = nullptr;
    QLabel* maskedText_ = nullptr;
    QLabel* missCount_ = nullptr;
    QLabel* secretText_ = nullptr;
    std::array<KeyboardPanel*, game::kBoardCount> keyboards_ {};
    KeyboardChoicePanel* choice_ = nullptr;
    ConsolePanel* console_ = nullptr;
    GallowsPanel* gallows_ = nullptr;
    IndicatorPanel* indicator_ = nullptr;
};

}  // namespace play

#pragma once

#include "game/Game.h"

#include <QWidget>

#include <memory>

namespace game { class RandomSource; }

namespace screen {

class GameScreenView;

// The window in which a game is played (objectName and caption "Form1"). A thin adapter: it owns
// the game core by value, forwards every click to it and renders what the core decides.
class GameScreen : public QWidget {
    Q_OBJECT
public:
    explicit GameScreen(game::PenaltyStyle style, QWidget* parent = nullptr);
    ~GameScreen() override;

    const game::Game& game() const;
    void setSoubor(const QString& name);  // the chooser's "Vybrat"/"Zpět"
    void setRandomSource(std::unique_ptr<game::RandomSource> random);  // tests decide the drawn line

signals:
    void menuRequested();     // "Menu": the frame shows the main menu, then closes this screen
    void creditsRequested();  // "O programu"
    void helpRequested();     // "Nápověda"
    void chooserRequested();  // topic "Vlastní"
    void editRequested(const QString& file);  // console "Datedit", with soubor
    void winBoxRequested();
    void lossBoxRequested();
    void secretTextBoxRequested(const QString& text);  // console "Message": the box takes the text when it opens
    void dateTimeBoxRequested();        // "Time"/"Date"
    void unknownCommandBoxRequested();  // anything else, the empty text included
    void failureReported(const QString& message);  // a word list that cannot be played: the frame shows it

private:
    game::Game game_;
    std::unique_ptr<game::RandomSource> random_;
};

} // namespace screen

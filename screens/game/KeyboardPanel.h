#pragma once

#include "game/Game.h"
#include "screens/common/CaptionedPanel.h"

#include <QString>

#include <utility>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;

namespace play {

// One on-screen keyboard of the game screen (Frame7 plain, Frame4 captioned): its letter keys, its
// five buttons and its topic panel. It shows a keyboard's status and reports the player's clicks.
class KeyboardPanel : public common::CaptionedPanel {
    Q_OBJECT
public:
    KeyboardPanel(game::Board board, QWidget* parent);

    void render(const game::KeyboardStatus& status, const QString& wordListFile);
    // A panel that another lies over keeps its controls out of the focus chain: a key press must
    // never reach a button the player cannot see.
    void setCovered(bool covered);

signals:
    void keyClicked(int key);  // in game::Keyboard::keys order
    void newGameClicked();
    void endGameClicked();
    void topicChosen(int topic);  // a game::Topics index
    void menuClicked();
    void helpClicked();
    void creditsClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void addSimpleKeys();
    void addExtendedKeys();
    void addKey(QAbstractButton* key);
    void addButtons();
    void addTopics();

    game::Board board_;
    QWidget* topicPanel_ = nullptr;
    QLabel* wordListFile_ = nullptr;  // only on the simple keyboard's topic panel
    QPushButton* newGame_ = nullptr;
    QPushButton* endGame_ = nullptr;
    std::vector<QAbstractButton*> keys_;
    QButtonGroup* topics_ = nullptr;
    std::vector<std::pair<QWidget*, Qt::FocusPolicy>> focusable_;  // with their own policies
    bool covered_ = false;
};

}  // namespace play

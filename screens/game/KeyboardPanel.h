#pragma once

#include "game/Game.h"

#include <QString>

#include <cstddef>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;
class QWidget;

namespace gamescreen {

// One on-screen keyboard of the game screen: the panel (Frame7 plain, Frame4 captioned), its
// letter keys, its five buttons and its topic panel. It builds the controls and shows a
// keyboard's status; the screen connects the clicks.
class KeyboardPanel {
public:
    KeyboardPanel(game::Board board, QWidget* window);

    QWidget* frame() const { return frame_; }
    QPushButton* newGame() const { return newGame_; }
    QPushButton* endGame() const { return endGame_; }
    QPushButton* menu() const { return menu_; }
    QPushButton* help() const { return help_; }
    QPushButton* credits() const { return credits_; }
    const std::vector<QAbstractButton*>& keys() const { return keys_; }
    QButtonGroup* topics() const { return topics_; }  // ids are game::Topics indices

    void render(const game::KeyboardStatus& status, const QString& wordListFile);

private:
    void addSimpleKeys();
    void addExtendedKeys();
    void addButtons();
    void addTopics();

    game::Board board_;
    QWidget* frame_ = nullptr;
    QWidget* topicPanel_ = nullptr;
    QLabel* wordListFile_ = nullptr;  // only on the simple keyboard's topic panel
    QPushButton* newGame_ = nullptr;
    QPushButton* endGame_ = nullptr;
    QPushButton* menu_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* credits_ = nullptr;
    std::vector<QAbstractButton*> keys_;
    QButtonGroup* topics_ = nullptr;
};

}  // namespace gamescreen

#pragma once

#include "game/Keyboard.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace gamescreen {

// The keyboard-choice panel (Frame5) that takes the console's place after "Keyboard".
class KeyboardChoicePanel {
public:
    explicit KeyboardChoicePanel(QWidget* window);

    QGroupBox* frame() const { return frame_; }
    QButtonGroup* options() const { return options_; }  // ids are game::Board values
    QPushButton* ok() const { return ok_; }

    void render(game::Board chosen);

private:
    QGroupBox* frame_ = nullptr;
    QButtonGroup* options_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace gamescreen

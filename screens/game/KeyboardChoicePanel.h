#pragma once

#include "game/Keyboard.h"
#include "screens/common/CaptionedPanel.h"

class QButtonGroup;

namespace play {

// The keyboard-choice panel (Frame5) that takes the console's place after "Keyboard".
class KeyboardChoicePanel : public common::CaptionedPanel {
    Q_OBJECT
public:
    explicit KeyboardChoicePanel(QWidget* parent);

    void render(game::Board chosen);

signals:
    void keyboardChosen(game::Board board);
    void okClicked();

private:
    QButtonGroup* options_ = nullptr;
};

}  // namespace play

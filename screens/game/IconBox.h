#pragma once

#include "screens/game/BoxWindow.h"

namespace play {

// A message box with an icon, one message and its OK label: the win box (Form8), the loss box
// (Form9) and the unknown-command box (Form6). Whoever owns the boxes closes an open win box
// while the loss box is open.
class IconBox : public BoxWindow {
    Q_OBJECT
public:
    static IconBox* win(QWidget* parent = nullptr);
    static IconBox* loss(QWidget* parent = nullptr);
    static IconBox* unknownCommand(QWidget* parent = nullptr);

private:
    struct Design;
    IconBox(const Design& design, QWidget* parent);
};

}  // namespace play

#pragma once

#include "screens/common/FramePanel.h"

namespace gamescreen {

// The command list (Frame9): four labels that name the console's commands, for reading only.
class CommandListPanel : public common::FramePanel {
    Q_OBJECT
public:
    explicit CommandListPanel(QWidget* parent);
};

}  // namespace gamescreen

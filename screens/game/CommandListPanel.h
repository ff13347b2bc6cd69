#pragma once

#include "screens/common/CaptionedPanel.h"

namespace play {

// The command list (Frame9): four labels that name the console's commands, for reading only.
class CommandListPanel : public common::CaptionedPanel {
    Q_OBJECT
public:
    explicit CommandListPanel(QWidget* parent);
};

}  // namespace play

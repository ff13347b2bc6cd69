#pragma once

#include "screens/frame/Launcher.h"

namespace frame {

// Starts commands for real: a program as a detached process that the game never waits for, an
// address through the desktop's opener.
class SystemLauncher : public Launcher {
public:
    QString start(const Command& command) override;
};

}  // namespace frame

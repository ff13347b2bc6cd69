#pragma once

#include "game/MenuCursor.h"

namespace frame {

// The keys the main menu and the settings screen listen to. Only the key counts: modifiers held
// with it change nothing, and both Enter keys are Enter.
class MenuKeys {
public:
    static game::MenuKey fromQt(int key);
};

}  // namespace frame

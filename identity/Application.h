#pragma once

#include <QIcon>

namespace identity {

// The game's icon as its windows show it.
QIcon applicationIcon();

// Ties every window of the running program to the game's menu entry (by the desktop id, and on
// X11 by the window class "Talvenka", the application's name) and gives each the game's icon;
// called by each of the game's programs once its application exists.
void markApplication();

}  // namespace identity

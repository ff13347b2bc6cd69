#pragma once

// A mark the game's programs hold while they run, so that the Windows installer and uninstaller
// can tell a game in use (its files held open) and ask the player to end it first.
namespace platform::RunningMark {

// Holds the mark until the process ends; the system lets go of it then, however the process
// ended. Does nothing where no installer looks for it.
void hold();

}  // namespace platform::RunningMark

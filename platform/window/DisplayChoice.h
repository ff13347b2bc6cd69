#pragma once

#include <optional>
#include <string>

// Which window system the program's windows go through. Where a Wayland session also offers an X
// server, the windows go through X: only there are they placed, captioned and kept off the task
// bar the way the game means them. The player's own QT_QPA_PLATFORM is what he gets.
namespace platform::DisplayChoice {

struct Environment {
    std::optional<std::string> qtPlatform;  // QT_QPA_PLATFORM
    std::optional<std::string> xDisplay;    // DISPLAY
};

// The toolkit's platforms to try, in turn, or empty to leave the choice to the toolkit.
std::string platformsFor(const Environment& environment);

// Asks the toolkit for that choice; called before the application object is made. Once the
// application has chosen, the environment is given back as it was found, so programs started
// later see the player's own. Does nothing on Windows and macOS, which have one window system.
void apply();

}  // namespace platform::DisplayChoice

#pragma once

#include "launcher/Options.h"

#include <QString>

#include <filesystem>

namespace launcher {

// Where the launcher finds the game and its shared data, and where the player's files live.
// Installed, the first two lie at fixed places beside the launcher, so an installed tree works
// wherever it is unpacked; a build tree names all three on the command line.
struct Paths {
    std::filesystem::path sharedData;
    std::filesystem::path playFolder;
    std::filesystem::path game;
    QString error;  // set when the paths could not be worked out

    // The places the command line names, the others found; needs the application to exist.
    static Paths from(const Options& options);
};

}  // namespace launcher

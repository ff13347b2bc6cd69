#pragma once

#include "launcher/PlayFolder.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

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

    // The options that name the three places, as the launcher's help lists them.
    static QList<QCommandLineOption> options();
    // What is wrong with the command line, in Czech; empty when nothing is.
    static QString argumentError(const QStringList& arguments);
    static Paths fromArguments(const QStringList& arguments);
    static QString describe(const PlayFolder::Outcome& outcome);
};

}  // namespace launcher

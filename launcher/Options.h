#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>

namespace launcher {

// What the command line asks of the launcher, read once and before anything needs a display.
struct Options {
    enum class Request { Play, Help, Version, Wrong };

    Request request = Request::Play;
    QString error;  // for Wrong: what is wrong, in one line
    // For Play: the places the command line names, made absolute. A build tree names all three;
    // an installed launcher finds what is not named (see Paths).
    std::optional<std::filesystem::path> sharedData;
    std::optional<std::filesystem::path> playFolder;
    std::optional<std::filesystem::path> game;

    static Options fromArguments(const QStringList& arguments);
    // The text of --help, and of --version.
    static QString usage();
    static QString version();
};

}  // namespace launcher

#pragma once

#include <QString>
#include <QStringList>

namespace launcher {

// What the command line asks of the launcher before anything needs a display.
struct Options {
    enum class Request { Play, Help, Version, Wrong };

    Request request = Request::Play;
    QString error;  // for Wrong: what is wrong, in one line

    static Options fromArguments(const QStringList& arguments);
    // The text of --help, and of --version.
    static QString usage();
    static QString version();
};

}  // namespace launcher

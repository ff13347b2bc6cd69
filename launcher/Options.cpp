/*
 * Reads the launcher's command line into an Options value and writes the texts of --help and
 * --version. One option list drives both the parser and the help text, so an option left out of
 * all() is neither understood nor listed. Help and version win over anything else on the line,
 * then unknown words, then a missing value; only a line that passes all of these yields Play.
 */
#include "launcher/Options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QList>

namespace launcher {

namespace {

const QCommandLineOption kData(QStringLiteral("data"),
                               QStringLiteral("sdílená data hry (seznamy slov a výchozí nastavení)"),
                               QStringLiteral("složka"));
const QCommandLineOption kPlay(QStringLiteral("play"), QStringLiteral("složka hráče"),
                               QStringLiteral("složka"));
const QCommandLineOption kGame(QStringLiteral("game"), QStringLiteral("program hry"),
                               QStringLiteral("program"));
const QCommandLineOption kHelp(QStringList {QStringLiteral("h"), QStringLiteral("help")},
                               QStringLiteral("vypíše tuto nápovědu"));
const QCommandLineOption kVersion(QStringLiteral("version"), QStringLiteral("vypíše verzi hry"));

// In the order the help lists them.
QList<QCommandLineOption> all()
{
    return {kData, kPlay, kGame, kHelp, kVersion};
}

// Each result of fromArguments is built here: the given request and error, with no paths.
Options answer(Options::Request request, const QString& error = {})
{
    Options options;
    options.request = request;
    options.error = error;
    return options;
}

}  // namespace

Options Options::fromArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOptions(all());
    const bool parsed = parser.parse(arguments);
    // Asking for help or the version is answered whatever else the line holds.
    if (parser.isSet(kHelp))
        return answer(Request::Help);
    if (parser.isSet(kVersion))
        return answer(Request::Version);
    // Stray options and bare words are both refused, since the launcher takes no positional
    // argument: "talvenka --x foo" gives "Neznámý parametr: x foo".
    const QStringList unknown = parser.unknownOptionNames() + parser.positionalArguments();
    if (!unknown.isEmpty())
        return answer(Request::Wrong, QStringLiteral("Neznámý parametr: %1").arg(unknown.join(u' ')));
    // A value missing after the last option is the one failure that names no argument; the
    // parser's own words for it are English.
    if (!parsed) {
        // The last argument is named as the option whose value is missing, e.g. "talvenka --play"
        // names "--play".
        return answer(
            Request::Wrong,
            QStringLiteral("Chybí hodnota parametru %1").arg(arguments.value(arguments.size() - 1)));
    }
    const auto given = [&](const QCommandLineOption& option) -> std::optional<std::filesystem::path> {
        if (!parser.isSet(option))
            return std::nullopt;
        // A relative folder is resolved against the current directory, once, here.
        return QFileInfo(parser.value(option)).filesystemAbsoluteFilePath();
    };
    Options play = answer(Request::Play);
    play.sharedData = given(kData);
    play.playFolder = given(kPlay);
    play.game = given(kGame);
    return play;
}

QString Options::usage()
{
    QString text
        = QStringLiteral("Použití: talvenka [volby]\n"
                         "Spustí slovní hru Talvenka ve složce hráče: $XDG_DATA_HOME/talvenka,\n"
                         "jinak ~/.local/share/talvenka. Chybějící soubory hry do ní nejprve zkopíruje.\n\n");
    for (const QCommandLineOption& option : all()) {
        QStringList names;
        for (const QString& name : option.names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString shown = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            shown += QLatin1Char(' ') + option.valueName().toUpper();
        // Names are padded to 22 characters so the descriptions line up: "--data SLOŽKA" has 13,
        // followed by 9 spaces.
        text += QStringLiteral("  %1%2\n").arg(shown, -22).arg(option.description());
    }
    return text;
}

QString Options::version()
{
    // TALVENKA_VERSION must be a string literal from the build, since it is joined to the text by
    // the preprocessor.
    return QStringLiteral("talvenka " TALVENKA_VERSION "\n");
}

}  // namespace launcher

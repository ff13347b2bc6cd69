#include "launcher/Options.h"

#include "launcher/Paths.h"

#include <QCommandLineParser>

namespace launcher {

namespace {

const QCommandLineOption kHelp(QStringList {QStringLiteral("h"), QStringLiteral("help")},
                               QStringLiteral("vypíše tuto nápovědu"));
const QCommandLineOption kVersion(QStringLiteral("version"), QStringLiteral("vypíše verzi hry"));

}  // namespace

Options Options::fromArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOptions(Paths::options());
    parser.addOption(kHelp);
    parser.addOption(kVersion);
    // An unknown option or a missing value is told by the paths in Czech; only these two are
    // answered before them.
    parser.parse(arguments);
    if (parser.isSet(kHelp))
        return {Request::Help, {}};
    if (parser.isSet(kVersion))
        return {Request::Version, {}};
    if (QString error = Paths::argumentError(arguments); !error.isEmpty())
        return {Request::Wrong, error};
    return {};
}

QString Options::usage()
{
    QString text
        = QStringLiteral("Použití: talvenka [volby]\n"
                         "Spustí slovní hru Talvenka ve složce hráče: $XDG_DATA_HOME/talvenka,\n"
                         "jinak ~/.local/share/talvenka. Chybějící soubory hry do ní nejprve zkopíruje.\n\n");
    QList<QCommandLineOption> all = Paths::options();
    all << kHelp << kVersion;
    for (const QCommandLineOption& option : all) {
        QStringList names;
        for (const QString& name : option.names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString shown = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            shown += QLatin1Char(' ') + option.valueName().toUpper();
        text += QStringLiteral("  %1%2\n").arg(shown, -22).arg(option.description());
    }
    return text;
}

QString Options::version()
{
    return QStringLiteral("talvenka " TALVENKA_VERSION "\n");
}

}  // namespace launcher

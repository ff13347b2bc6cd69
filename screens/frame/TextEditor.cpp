/*
 * Picks the command that opens a file for editing. The default desktop entry is looked up under
 * the applications folder of the data folders and parsed. It is accepted only if its program is
 * found on the PATH. Otherwise the first installed editor from kUsual is used, with the file as
 * its only argument.
 */
#include "screens/frame/TextEditor.h"

#include "screens/frame/DesktopEntry.h"

#include <QFile>
#include <QStandardPaths>

namespace frame {

const QStringList TextEditor::kUsual {
    QStringLiteral("gedit"),  QStringLiteral("gnome-text-editor"), QStringLiteral("kate"),
    QStringLiteral("kwrite"), QStringLiteral("mousepad"),          QStringLiteral("pluma"),
    QStringLiteral("xed"),    QStringLiteral("featherpad"),
};

namespace {

// An entry's file in the applications folder of the data folders, where its name may stand for a
// subfolder: "kde-kwrite.desktop" may be "kde/kwrite.desktop".
QString entryFile(const QString& id)
{
    // Only a bare entry name is looked up; a name with a slash, a leading dot, or no .desktop
    // suffix finds nothing.
    if (!id.endsWith(QLatin1String(".desktop")) || id.contains(QLatin1Char('/'))
        || id.startsWith(QLatin1Char('.')))
        return {};
    QString relative = id;
    for (;;) {
        const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                     QStringLiteral("applications/") + relative);
        if (!found.isEmpty())
            return found;
        // Each pass turns the first remaining dash into a slash, so "a-b-c.desktop" is tried as
        // "a-b-c", then "a/b-c", then "a/b/c", and the search ends once no dash is left.
        const qsizetype dash = relative.indexOf(QLatin1Char('-'));
        if (dash < 0)
            return {};
        relative[dash] = QLatin1Char('/');
    }
}

std::optional<QStringList> defaultEditor(const QString& id, const QString& file)
{
    const QString location = entryFile(id);
    QFile entryText(location);
    if (location.isEmpty() || !entryText.open(QIODevice::ReadOnly))
        return std::nullopt;
    // No real entry comes near this; a bigger file is read no further.
    constexpr qint64 kLongestEntry = 1 << 20;
    const std::optional<DesktopEntry> entry
        = DesktopEntry::parse(QString::fromUtf8(entryText.read(kLongestEntry)), location);
    std::optional<QStringList> command = entry ? entry->command(file) : std::nullopt;
    if (!command)
        return std::nullopt;
    // The entry's program is resolved to a full path; an entry whose program is not installed
    // falls back to the usual editors.
    const QString program = QStandardPaths::findExecutable(command->first());
    if (program.isEmpty())
        return std::nullopt;
    command->first() = program;
    return command;
}

}  // namespace

std::optional<QStringList> TextEditor::command(const QString& defaultEntry, const QString& file)
{
    if (std::optional<QStringList> chosen = defaultEditor(defaultEntry, file))
        return chosen;
    for (const QString& editor : kUsual) {
        const QString program = QStandardPaths::findExecutable(editor);
        if (!program.isEmpty())
            return QStringList {program, file};
    }
    return std::nullopt;
}

}  // namespace frame

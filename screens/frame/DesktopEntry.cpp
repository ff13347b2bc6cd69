#include "screens/frame/DesktopEntry.h"

#include <QHash>
#include <QStandardPaths>

namespace frame {

namespace {

// The escapes every string value may hold.
QString unescaped(const QString& value)
{
    QString result;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            result += value[i];
            continue;
        }
        switch (value[++i].unicode()) {
        case 's':
            result += QLatin1Char(' ');
            break;
        case 'n':
            result += QLatin1Char('\n');
            break;
        case 't':
            result += QLatin1Char('\t');
            break;
        case 'r':
            result += QLatin1Char('\r');
            break;
        case '\\':
            result += QLatin1Char('\\');
            break;
        // Any other backslash is the Exec line's own quoting.
        default:
            result += QLatin1Char('\\');
            result += value[i];
        }
    }
    return result;
}

struct Word {
    QString text;
    bool quoted = false;
};

// The Exec line's own quoting: words apart by spaces, a quoted word with `"`, `` ` ``, `$` and
// `\` escaped by a backslash.
std::optional<QList<Word>> words(const QString& exec)
{
    QList<Word> result;
    std::optional<Word> current;
    bool inQuotes = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                inQuotes = false;
            } else if (c == QLatin1Char('\\')) {
                if (i + 1 == exec.size() || !QStringLiteral("\"`$\\").contains(exec[i + 1]))
                    return std::nullopt;
                current->text += exec[++i];
            } else {
                current->text += c;
            }
        } else if (c == QLatin1Char(' ')) {
            if (current)
                result << *current;
            current.reset();
        } else {
            if (!current)
                current = Word {};
            if (c == QLatin1Char('"')) {
                inQuotes = true;
                current->quoted = true;
            } else {
                current->text += c;
            }
        }
    }
    if (inQuotes)
        return std::nullopt;
    if (current)
        result << *current;
    return result;
}

// A word outside quotes with its field codes expanded; nothing for a code no desktop knows.
struct Expanded {
    QString text;
    bool fileGiven = false;
    bool dropped = false;  // held a deprecated code, which stands for nothing
};

std::optional<Expanded> expandCodes(const QString& word, const QString& file, const QString& name,
                                    const QString& location)
{
    Expanded out;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (word[i] != QLatin1Char('%')) {
            out.text += word[i];
            continue;
        }
        if (i + 1 == word.size())
            return std::nullopt;
        switch (word[++i].unicode()) {
        case '%':
            out.text += QLatin1Char('%');
            break;
        // One file, whether a list or an address is asked for: a local path is allowed for both.
        case 'f':
        case 'F':
        case 'u':
        case 'U':
            out.text += file;
            out.fileGiven = true;
            break;
        case 'c':
            out.text += name;
            break;
        case 'k':
            out.text += location;
            break;
        // Deprecated codes, expanded to nothing.
        case 'd':
        case 'D':
        case 'n':
        case 'N':
        case 'v':
        case 'm':
            out.dropped = true;
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace

std::optional<DesktopEntry> DesktopEntry::parse(const QString& text, const QString& location)
{
    QHash<QString, QString> keys;
    bool inEntry = false;
    for (const QString& rawLine : text.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inEntry || line.startsWith(QLatin1Char('#')) || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        if (!keys.contains(key))
            keys.insert(key, unescaped(line.mid(equals + 1).trimmed()));
    }
    const QString tryExec = keys.value(QStringLiteral("TryExec"));
    if (keys.value(QStringLiteral("Exec")).isEmpty()
        || keys.value(QStringLiteral("Hidden")) == QLatin1String("true")
        || keys.value(QStringLiteral("Terminal")) == QLatin1String("true")
        || (!tryExec.isEmpty() && QStandardPaths::findExecutable(tryExec).isEmpty()))
        return std::nullopt;
    DesktopEntry entry;
    entry.exec_ = keys.value(QStringLiteral("Exec"));
    entry.name_ = keys.value(QStringLiteral("Name"));
    entry.icon_ = keys.value(QStringLiteral("Icon"));
    entry.location_ = location;
    return entry;
}

std::optional<QStringList> DesktopEntry::command(const QString& file) const
{
    const std::optional<QList<Word>> split = words(exec_);
    if (!split || split->isEmpty())
        return std::nullopt;
    QStringList result;
    bool fileGiven = false;
    for (const Word& word : *split) {
        // Field codes stand outside quotes; inside them only the escaped `%` is known.
        if (word.quoted) {
            result << QString(word.text).replace(QLatin1String("%%"), QLatin1String("%"));
            continue;
        }
        if (word.text == QLatin1String("%i")) {
            if (!icon_.isEmpty())
                result << QStringLiteral("--icon") << icon_;
            continue;
        }
        const std::optional<Expanded> expanded = expandCodes(word.text, file, name_, location_);
        if (!expanded)
            return std::nullopt;
        fileGiven = fileGiven || expanded->fileGiven;
        if (!expanded->text.isEmpty() || !expanded->dropped)
            result << expanded->text;
    }
    if (result.isEmpty() || result.first().isEmpty())
        return std::nullopt;
    // An application that names no place for a file is given it at the end, as desktops do.
    if (!fileGiven)
        result << file;
    return result;
}

}  // namespace frame

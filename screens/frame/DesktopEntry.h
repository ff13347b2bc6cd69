#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace frame {

// A desktop entry, the file by which a Linux desktop knows an application and how to start it
// with a file; only what starting it needs is kept.
class DesktopEntry {
public:
    // Nothing when the text has no [Desktop Entry] group with an Exec line, or the entry is
    // hidden, meant for a terminal, or a program it names by TryExec is not installed.
    static std::optional<DesktopEntry> parse(const QString& text, const QString& location);

    // The program and its arguments that open `file`, each argument as it stands (no shell ever
    // sees them); nothing when the Exec line breaks the format's quoting or field-code rules.
    std::optional<QStringList> command(const QString& file) const;

private:
    QString exec_;
    QString name_;
    QString icon_;
    QString location_;
};

}  // namespace frame

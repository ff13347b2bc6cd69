#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Which program edits a text file on a Linux desktop. Opening a file by its type would let its
// content choose: a word list that begins like a web page would go to the browser.
namespace frame::TextEditor {

// Editors usual on Linux desktops, tried in this order where the desktop names none.
extern const QStringList kUsual;

// The program and arguments that open `file` in the desktop's default application for plain
// text, the desktop entry `defaultEntry`, where that is installed and can be started; else in
// the first usual editor on the PATH. Nothing when there is no editor at all.
std::optional<QStringList> command(const QString& defaultEntry, const QString& file);

}  // namespace frame::TextEditor

#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace waylandtest {

// What a program asked of the compositor for its top-level windows, read from the Wayland
// library's log of requests (WAYLAND_DEBUG=client).
class ProtocolLog {
public:
    struct Toplevel {
        QStringList titles;         // in the order they were set
        std::optional<int> parent;  // index of the parent's entry
        QString minSize;            // "w, h" as last set
        QString maxSize;
        bool destroyed = false;
    };

    // Sends this process's stderr into a file of its own, read back by ownStderr().
    static void captureStderr();
    // The whole of this process's stderr so far.
    static QString ownStderr();

    explicit ProtocolLog(const QString& text);

    const std::vector<Toplevel>& toplevels() const { return toplevels_; }
    // The last top-level that ever had this title; nullptr when none had.
    const Toplevel* withTitle(const QString& title) const;
    int indexOf(const Toplevel* toplevel) const;
    // Lines that are not the library's log: what the program itself printed.
    const QStringList& otherLines() const { return otherLines_; }

private:
    std::vector<Toplevel> toplevels_;
    QStringList otherLines_;
};

}  // namespace waylandtest

/*
 * Parses the Wayland library's client log into one record per xdg_toplevel the program created,
 * and routes this process's stderr into an unlinked temporary file so that log can be read back.
 * captureStderr must run before anything writes to stderr. ownStderr then rereads the whole file,
 * and the constructor walks that text line by line, putting lines without a time stamp into
 * otherLines_. Entries keep their creation order, and withTitle and indexOf hand out pointers and
 * indices into that same vector.
 */
#include "ProtocolLog.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace waylandtest {

namespace {

QString capturePath()
{
    // The process id keeps test runs that happen at the same time from sharing one file.
    return QDir::temp().filePath(QStringLiteral("talvenka-wayland-%1.log").arg(::getpid()));
}

}  // namespace

void ProtocolLog::captureStderr()
{
    const QByteArray path = QFile::encodeName(capturePath());
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return;
    // Flushed first so text buffered before the switch still goes to the old stderr, not into the
    // file.
    std::fflush(stderr);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
    // Gone once the process ends; its descriptor stays open until then.
    ::unlink(path.constData());
}

QString ProtocolLog::ownStderr()
{
    // Opening through /proc gives a new read position at the start, so the whole file comes back
    // even after its name is unlinked; an empty string when it cannot be opened.
    QFile file(QStringLiteral("/proc/self/fd/%1").arg(STDERR_FILENO));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

ProtocolLog::ProtocolLog(const QString& text)
{
    // "[12345.678]  -> xdg_toplevel@14.set_title("Form1")"; events come without the arrow, and
    // newer libraries name the queue before it.
    static const QRegularExpression line(
        QStringLiteral(R"(^\[\s*\d+\.\d+\]\s+(?:\{[^}]*\}\s*)?(-> )?(\w+)@(\d+)\.(\w+)\((.*)\)$)"));
    static const QRegularExpression stamped(QStringLiteral(R"(^\[\s*\d+\.\d+\] )"));
    static const QRegularExpression newToplevel(QStringLiteral(R"(new id xdg_toplevel@(\d+))"));
    static const QRegularExpression parent(QStringLiteral(R"(xdg_toplevel@(\d+))"));
    QHash<QString, int> live;  // object id -> entry; ids are used again once freed
    for (const QString& row : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = line.match(row);
        if (!m.hasMatch()) {
            // The library's own notes ("discarded" events) carry its time stamp too.
            if (!stamped.match(row).hasMatch())
                otherLines_ << row;
            continue;
        }
        // Only requests, which carry the arrow, are recorded; events are skipped.
        if (m.captured(1).isEmpty())
            continue;
        const QString args = m.captured(5);
        if (m.captured(2) == QLatin1String("xdg_surface") && m.captured(4) == QLatin1String("get_toplevel")) {
            // The new entry's index is the vector's size before emplace_back, so the third
            // get_toplevel seen gets index 2.
            live.insert(newToplevel.match(args).captured(1), static_cast<int>(toplevels_.size()));
            toplevels_.emplace_back();
            continue;
        }
        if (m.captured(2) != QLatin1String("xdg_toplevel") || !live.contains(m.captured(3)))
            continue;
        Toplevel& t = toplevels_[static_cast<std::size_t>(live.value(m.captured(3)))];
        const QString request = m.captured(4);
        if (request == QLatin1String("set_title")) {
            // Drops the surrounding quotes, so "Form1" with its quotes becomes Form1.
            t.titles << args.mid(1, args.size() - 2);
        } else if (request == QLatin1String("set_parent")) {
            const QString id = parent.match(args).captured(1);
            // A parent id not among the live ones, such as set_parent(nil), clears the parent.
            t.parent = live.contains(id) ? std::optional<int>(live.value(id)) : std::nullopt;
        } else if (request == QLatin1String("set_min_size")) {
            t.minSize = args;
        } else if (request == QLatin1String("set_max_size")) {
            t.maxSize = args;
        } else if (request == QLatin1String("destroy")) {
            t.destroyed = true;
            // A later get_toplevel that reuses this id then maps it to its own new entry, so no
            // further requests land on this one.
            live.remove(m.captured(3));
        }
    }
}

const ProtocolLog::Toplevel* ProtocolLog::withTitle(const QString& title) const
{
    // Searched from the back, so the newest window with that title wins when one was opened more
    // than once.
    for (auto it = toplevels_.rbegin(); it != toplevels_.rend(); ++it)
        if (it->titles.contains(title))
            return &*it;
    return nullptr;
}

int ProtocolLog::indexOf(const Toplevel* toplevel) const
{
    // Meant only for pointers into this log's own vector; null gives -1.
    return toplevel ? static_cast<int>(toplevel - toplevels_.data()) : -1;
}

}  // namespace waylandtest

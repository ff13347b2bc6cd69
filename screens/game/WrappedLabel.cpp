/*
 * A label that lays out its text lazily. setText, a resize, or a change of font or contents rect
 * sets dirty_, and layOut, called from paintEvent or visibleLines, rebuilds lines_ only then.
 * lines_ holds start and length slices of text() for just the rows that fit, and paintEvent draws
 * each slice at baselines lineStep apart, the same step layOut counts rows with.
 */
#include "screens/game/WrappedLabel.h"

#include "screens/common/LineBreaker.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <QtMath>

#include <string_view>

namespace play {

namespace {

constexpr int kSubpixels = 64;

// The line step is rounded up and never less than 1, so the row count's division can never be by
// zero.
int lineStep(const QFont& font)
{
    return qMax(1, qCeil(QFontMetricsF(font).lineSpacing()));
}

}  // namespace

WrappedLabel::WrappedLabel(QWidget* parent)
    : QLabel(parent)
{
    // Plain text, so any markup in the text is shown as written.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

void WrappedLabel::setText(const QString& text)
{
    QLabel::setText(text);
    // Only the flag is set here, and the layout waits until the next paint or visibleLines call.
    dirty_ = true;
    update();
}

QStringList WrappedLabel::visibleLines() const
{
    layOut();
    QStringList shown;
    for (const Line& line : lines_)
        shown.append(text().sliced(line.start, line.length));
    return shown;
}

// QLabel's own hints would lay out the whole text; this label keeps the size it is given.
QSize WrappedLabel::sizeHint() const
{
    return size();
}

// A zero minimum lets a layout shrink the label freely.
QSize WrappedLabel::minimumSizeHint() const
{
    return {0, 0};
}

// The width is ignored: the height is always the current one.
int WrappedLabel::heightForWidth(int) const
{
    return height();
}

void WrappedLabel::layOut() const
{
    if (!dirty_)
        return;
    dirty_ = false;
    lines_.clear();
    const QFontMetricsF metrics(font());
    const QRect area = contentsRect();
    const int spacing = lineStep(font());
    // A line cut by the bottom edge is still partly seen.
    const auto rows = static_cast<std::size_t>(qMax(0, (area.height() + spacing - 1) / spacing));
    const QString& all = text();
    const std::u16string_view view(reinterpret_cast<const char16_t*>(all.utf16()),
                                   static_cast<std::size_t>(all.size()));
    // Advances in 64ths of a pixel, so the rounding of each character cannot add up past the edge.
    const auto width
        = [&metrics](char16_t c) { return qCeil(metrics.horizontalAdvance(QChar(c)) * kSubpixels); };
    // The width limit is scaled into 64ths of a pixel as well, so it compares in the same units as
    // the character advances.
    for (const auto& line : common::LineBreaker::firstLines(view, area.width() * kSubpixels, rows, width))
        lines_.append({static_cast<qsizetype>(line.start), static_cast<qsizetype>(line.length)});
}

void WrappedLabel::paintEvent(QPaintEvent*)
{
    layOut();
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(font());
    const QRect area = contentsRect();
    // The first baseline sits one ascent below the top, so the first line's glyphs start at the
    // top edge.
    int baseline = area.top() + metrics.ascent();
    const QString& all = text();
    for (const Line& line : lines_) {
        painter.drawText(QPoint(area.left(), baseline), all.sliced(line.start, line.length));
        baseline += lineStep(font());
    }
}

void WrappedLabel::resizeEvent(QResizeEvent* event)
{
    // A new size can change both the line width and the row count, so the layout is redone.
    dirty_ = true;
    QLabel::resizeEvent(event);
}

void WrappedLabel::changeEvent(QEvent* event)
{
    // Font changes alter the advances and the line step, and contents-rect changes alter the area,
    // so both force a new layout.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ContentsRectChange)
        dirty_ = true;
    QLabel::changeEvent(event);
}

}  // namespace play

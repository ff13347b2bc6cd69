/*
 * Draws a line, a rectangle outline or an ellipse as a child widget covering just the shape's
 * pixel bounds. The factories convert twips to pixels and pass a corner-to-corner line. The
 * constructor sizes the widget from that line and, for a line, traces its 100 % pixel runs once
 * into runs_. paintEvent then maps the runs, the frame or the ellipse to the device through
 * PixelGrid.
 */
#include "screens/common/Shape.h"

#include "screens/common/Look.h"
#include "screens/common/PixelGrid.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace common {

Shape::Shape(QWidget* parent, const QString& name, Kind kind, QLine line, const QColor& color)
    : QWidget(parent)
    , kind_(kind)
    , color_(color)
{
    setObjectName(name);
    // Clicks pass through to whatever lies beneath, and no background is filled before painting,
    // so only the stroke covers the neighbours.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    const int left = std::min(line.x1(), line.x2());
    const int top = std::min(line.y1(), line.y2());
    // Both ends are inclusive: a line from 2 to 11 spans 10 pixels.
    bounds_ = QRect(0, 0, std::abs(line.dx()) + 1, std::abs(line.dy()) + 1);
    if (kind == Kind::Line) {
        traceLine(line.translated(-left, -top));
        // Above 100 % a line's width rounds up to whole device pixels, which may reach past the
        // pixels of its last layout row or column: one more of each holds the whole stroke.
        setGeometry(left, top, bounds_.width() + 1, bounds_.height() + 1);
    } else {
        setGeometry(left, top, bounds_.width(), bounds_.height());
    }
}

// The pixels a one-pixel pen sets at 100 %, so that every scale draws the same steps enlarged.
void Shape::traceLine(QLine local)
{
    QImage trace(bounds_.size(), QImage::Format_ARGB32_Premultiplied);
    trace.fill(Qt::transparent);
    {
        QPainter painter(&trace);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(local);
    }
    // Runs are taken along the longer axis, so a line wider than tall is split into horizontal
    // runs, one row at a time.
    wide_ = bounds_.width() >= bounds_.height();
    const int along = wide_ ? bounds_.width() : bounds_.height();
    const int across = wide_ ? bounds_.height() : bounds_.width();
    for (int row = 0; row < across; ++row) {
        int start = -1;
        // The extra step past the end closes a run that reaches the last pixel.
        for (int i = 0; i <= along; ++i) {
            const bool set = i < along && qAlpha(wide_ ? trace.pixel(i, row) : trace.pixel(row, i)) != 0;
            if (set && start < 0)
                start = i;
            if (!set && start >= 0) {
                runs_.push_back(wide_ ? QRect(start, row, i - start, 1) : QRect(row, start, 1, i - start));
                start = -1;
            }
        }
    }
}

Shape* Shape::line(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2, const QColor& color)
{
    return new Shape(parent, name, Kind::Line, QLine(Look::px(x1), Look::px(y1), Look::px(x2), Look::px(y2)),
                     color);
}

Shape* Shape::rectangle(QWidget* parent, const QString& name, int left, int top, int width, int height,
                        const QColor& color)
{
    const QRect r = Look::rect(left, top, width, height);
    // The line ends on the last pixel, so the constructor's span comes back to the rectangle's
    // size: 150 twips are 10 pixels, the line spans 9, and bounds_ is 10 wide.
    return new Shape(parent, name, Kind::Rectangle,
                     QLine(r.left(), r.top(), r.left() + r.width() - 1, r.top() + r.height() - 1), color);
}

Shape* Shape::ellipse(QWidget* parent, const QString& name, int left, int top, int width, int height,
                      const QColor& color)
{
    const QRect r = Look::rect(left, top, width, height);
    return new Shape(parent, name, Kind::Ellipse,
                     QLine(r.left(), r.top(), r.left() + r.width() - 1, r.top() + r.height() - 1), color);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PixelGrid grid(painter);
    switch (kind_) {
    case Kind::Line:
        for (const QRect& run : runs_) {
            // Enlarged along the line with the layout, a stroke wide across it.
            QRect device = grid.snap(run);
            if (wide_)
                device.setHeight(grid.stroke());
            else
                device.setWidth(grid.stroke());
            grid.fill(device, color_);
        }
        break;
    case Kind::Rectangle:
        grid.outline(grid.snap(bounds_), color_, color_);
        break;
    case Kind::Ellipse: {
        // Smooth, a stroke wide, and wholly inside the widget.
        const qreal pen = qreal(grid.stroke()) / painter.deviceTransform().m11();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(color_, pen));
        // Inset by half a pen, so the stroke, centred on the path, stays inside the bounds.
        painter.drawEllipse(QRectF(bounds_).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
        break;
    }
    }
}

}  // namespace common

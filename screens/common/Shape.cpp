#include "screens/common/Shape.h"

#include "screens/common/Look.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace common {

Shape::Shape(QWidget* parent, const QString& name, Kind kind, QLine line, const QColor& color)
    : QWidget(parent)
    , kind_(kind)
    , line_(line)
    , color_(color)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    const int left = std::min(line.x1(), line.x2());
    const int top = std::min(line.y1(), line.y2());
    setGeometry(left, top, std::abs(line.dx()) + 1, std::abs(line.dy()) + 1);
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
    painter.setPen(QPen(color_, 1));
    const QLine local = line_.translated(-pos());
    switch (kind_) {
    case Kind::Line:
        painter.drawLine(local);
        break;
    case Kind::Rectangle:
        painter.drawRect(QRect(local.p1(), local.p2()).adjusted(0, 0, -1, -1));
        break;
    case Kind::Ellipse:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(QRectF(QRect(local.p1(), local.p2())).adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    }
}

}  // namespace common

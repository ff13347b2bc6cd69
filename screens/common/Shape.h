#pragma once

#include <QColor>
#include <QLine>
#include <QRect>
#include <QWidget>

namespace common {

// A line, rectangle or circle drawn one pixel wide on its container, like the gallows pieces and
// the decoration of the screens. Coordinates in twips; it takes no mouse input.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Line, Rectangle, Ellipse };

    static Shape* line(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2,
                       const QColor& color);
    static Shape* rectangle(QWidget* parent, const QString& name, int left, int top, int width, int height,
                            const QColor& color);
    static Shape* ellipse(QWidget* parent, const QString& name, int left, int top, int width, int height,
                          const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape(QWidget* parent, const QString& name, Kind kind, QLine line, const QColor& color);

    Kind kind_;
    QLine line_;
    QColor color_;
};

}  // namespace common

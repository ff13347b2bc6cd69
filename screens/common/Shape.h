#pragma once

#include <QColor>
#include <QLine>
#include <QRect>
#include <QWidget>

#include <vector>

namespace common {

// A line, rectangle or circle drawn one pixel wide on its container, like the gallows pieces and
// the decoration of the screens, and as wide as a pixel line at any display scale. Coordinates in
// twips; it takes no mouse input.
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
    void traceLine(QLine local);

    Kind kind_;
    QColor color_;
    QRect bounds_;  // of the shape, in the widget's own pixels
    // A line's pixels at 100 %, as runs along its longer direction, one pixel across.
    std::vector<QRect> runs_;
    bool wide_ = true;  // a line that runs more across than down
};

}  // namespace common

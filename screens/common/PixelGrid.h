#pragma once

#include <QColor>
#include <QRect>
#include <QTransform>

class QPainter;

namespace common {

// The device pixels a painter lands on, for the screens' hand-drawn lines and bevels. A line one
// pixel wide in the 100 % drawing is one layout pixel rounded to whole device pixels at any display
// scale, the same on every side, and a rectangle's edges fall on the device pixels the toolkit
// clips the widget to, so neither a neighbour's overlap nor the clip eats a stroke. At a ratio of
// one it paints exactly the pixels a one-pixel pen would.
class PixelGrid {
public:
    explicit PixelGrid(QPainter& painter);  // switches the painter's antialiasing off

    // Device pixels across a one-pixel line: at least one.
    int stroke() const { return stroke_; }
    // The device pixels of a rectangle in the painter's own (layout) coordinates.
    QRect snap(const QRect& layout) const;

    void fill(const QRect& device, const QColor& color);
    // A frame one stroke wide along the inside of `device`: the bottom and right edges, corners
    // included, in the second colour, the top and left edges in the first (a bevel's light and
    // shadow); the same colour twice gives a plain frame.
    void outline(const QRect& device, const QColor& topLeft, const QColor& bottomRight);

private:
    int deviceX(int layoutX) const;
    int deviceY(int layoutY) const;

    QPainter& painter_;
    QTransform toDevice_;
    QTransform toLayout_;
    int stroke_;
};

}  // namespace common

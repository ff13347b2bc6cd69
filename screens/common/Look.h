#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

// Places and sizes of the screens are laid out in twips, 15 to a pixel, and colours in the
// palette every screen shares. One place for both, so no window converts on its own.
namespace common::Look {

constexpr int kTwipsPerPixel = 15;
inline int px(int twips)
{
    return twips / kTwipsPerPixel;
}
// The full-screen screens: 12000 x 9000 twips.
inline QSize screenSize()
{
    return {px(12000), px(9000)};
}
QRect rect(int left, int top, int width, int height);  // twips in, pixels out
inline QRect rect(const QRect& twips)
{
    return rect(twips.x(), twips.y(), twips.width(), twips.height());
}

inline const QColor black {0, 0, 0};
inline const QColor white {255, 255, 255};
inline const QColor yellow {255, 255, 0};
inline const QColor red {255, 0, 0};
inline const QColor green {0, 255, 0};

QFont dialogFont();  // "MS Sans Serif", 8 pt
QFont font(const QString& family, qreal points, bool bold = false);

// Text and background through the palette (style sheets would hide option buttons' texts).
void paint(QWidget* widget, const QColor& text, const QColor& background);
void paintText(QWidget* widget, const QColor& text);  // transparent background
// A black window surface with `caption` as its text colour; buttons keep the toolkit's face.
void blackSurface(QWidget* widget, const QColor& caption = white);

// A label drawn exactly as its text stands ("&" is no access key), placed in twips.
// transparent: no background of its own; otherwise `background` fills it.
QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& twipsRect,
              const QColor& color, bool transparent = true, const QColor& background = black);

}  // namespace common::Look

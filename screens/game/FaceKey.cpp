#include "screens/game/FaceKey.h"

#include <QPainter>
#include <qdrawutil.h>

namespace gamescreen {

namespace {

const QColor kEngraved(128, 128, 128);

}  // namespace

FaceKey::FaceKey(const QString& caption, const QColor& face, QWidget* parent)
    : QPushButton(caption, parent)
    , face_(face)
{ }

void FaceKey::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QBrush faceBrush(face_);
    qDrawWinButton(&painter, rect(), palette(), isDown(), &faceBrush);

    painter.setFont(font());
    // The bevel is two pixels wide; the caption may use everything inside it.
    const QRect inside = rect().adjusted(2, 2, -2, -2).translated(isDown() ? QPoint(1, 1) : QPoint());
    if (isEnabled()) {
        painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
    } else {
        // Engraved grey: the style's pale disabled text would vanish on the lighter grey face.
        painter.setPen(palette().color(QPalette::Active, QPalette::Light));
        painter.drawText(inside.translated(1, 1), Qt::AlignCenter | Qt::TextSingleLine, text());
        painter.setPen(kEngraved);
    }
    painter.drawText(inside, Qt::AlignCenter | Qt::TextSingleLine, text());

    if (hasFocus()) {
        QPen dotted(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

}  // namespace gamescreen

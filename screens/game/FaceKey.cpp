#include "screens/game/FaceKey.h"

#include "screens/common/PixelGrid.h"

#include <QEvent>
#include <QPainter>

namespace play {

namespace {

const QColor kEngraved(128, 128, 128);

}  // namespace

FaceKey::FaceKey(const QString& caption, const QColor& face, QWidget* parent)
    : QPushButton(caption, parent)
    , face_(face)
{
    // The bevelled face covers every pixel: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool FaceKey::event(QEvent* event)
{
    // The style asks to repaint a button the pointer enters, leaves or moves over; this face
    // shows no such state.
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        return true;
    default:
        return QPushButton::event(event);
    }
}

void FaceKey::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        captionFor_ = QSizeF();  // laid out afresh in the new font at the next paint
    QPushButton::changeEvent(event);
}

void FaceKey::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBevel(painter);

    // The bevel is two pixels wide; the caption is centred in everything inside it, as a centred
    // drawText would place it, but laid out once for the key's font and size, not on every paint.
    const QRectF inside(rect().adjusted(2, 2, -2, -2));
    if (caption_.text() != text() || captionFor_ != inside.size()) {
        caption_.clearLayout();
        caption_.setText(text());
        caption_.setFont(font());
        caption_.setCacheEnabled(true);
        caption_.beginLayout();
        const QTextLine line = caption_.createLine();
        caption_.endLayout();
        captionAt_
            = QPointF((inside.width() - line.horizontalAdvance()) / 2, (inside.height() - line.height()) / 2);
        captionFor_ = inside.size();
    }
    const QPointF at = inside.topLeft() + captionAt_ + (isDown() ? QPointF(1, 1) : QPointF());
    if (isEnabled()) {
        painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
    } else {
        // Engraved grey: the style's pale disabled text would vanish on the lighter grey face.
        painter.setPen(palette().color(QPalette::Active, QPalette::Light));
        caption_.draw(&painter, at + QPointF(1, 1));
        painter.setPen(kEngraved);
    }
    caption_.draw(&painter, at);

    if (hasFocus()) {
        QPen dotted(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void FaceKey::paintBevel(QPainter& painter) const
{
    // A Windows button's two-line bevel, each line as wide as the display scale makes a pixel line:
    // the key to the right lies over this one's outer line, and must leave its inner shadow showing.
    common::PixelGrid grid(painter);
    const QPalette& p = palette();
    const QRect outer = grid.snap(rect());
    const int line = grid.stroke();
    const QRect inner = outer.adjusted(line, line, -line, -line);
    if (isDown()) {
        grid.outline(outer, p.color(QPalette::Shadow), p.color(QPalette::Light));
        grid.outline(inner, p.color(QPalette::Dark), p.color(QPalette::Button));
    } else {
        grid.outline(outer, p.color(QPalette::Light), p.color(QPalette::Shadow));
        grid.outline(inner, p.color(QPalette::Button), p.color(QPalette::Dark));
    }
    grid.fill(inner.adjusted(line, line, -line, -line), face_);
}

}  // namespace play

#pragma once

#include <QColor>
#include <QPushButton>
#include <QTextLayout>

class QPainter;

namespace play {

// A narrow letter key that paints its own face colour, so a single key can stand out from its row
// whatever the widget style, and keeps its caption legible at 17 pixels wide. It looks the same
// under the pointer as beside it, so the pointer passing over a row repaints nothing, and its
// caption is laid out once, not on every paint.
class FaceKey : public QPushButton {
    Q_OBJECT
public:
    FaceKey(const QString& caption, const QColor& face, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paintBevel(QPainter& painter) const;

    QColor face_;
    QTextLayout caption_;
    QPointF captionAt_;  // from the top left of the space inside the bevel
    QSizeF captionFor_;  // that space, as it was when the caption was placed
};

}  // namespace play

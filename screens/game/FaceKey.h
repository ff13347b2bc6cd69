#pragma once

#include <QColor>
#include <QPushButton>

namespace gamescreen {

// A narrow letter key that paints its own face colour, so a single key can stand out from its row
// whatever the widget style, and keeps its caption legible at 17 pixels wide.
class FaceKey : public QPushButton {
    Q_OBJECT
public:
    FaceKey(const QString& caption, const QColor& face, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor face_;
};

}  // namespace gamescreen

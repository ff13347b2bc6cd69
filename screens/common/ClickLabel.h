#pragma once

#include <QLabel>

namespace common {

// A label that answers a click of the left mouse button, like the menu's warning text and the
// credits screen's questionnaire link. It draws its text exactly as it stands.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    ClickLabel(QWidget* parent, const QString& name, const QString& text);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace common

#include "screens/common/ClickLabel.h"

#include <QMouseEvent>

namespace common {

ClickLabel::ClickLabel(QWidget* parent, const QString& name, const QString& text)
    : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setText(text);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a release over the label counts, so a press dragged off it does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

}  // namespace common

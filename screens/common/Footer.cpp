#include "screens/common/Footer.h"

#include "screens/common/Look.h"
#include "screens/common/Maker.h"
#include "screens/common/Shape.h"

#include <QRect>

namespace common {

void Footer::add(QWidget* window, const QString& creditLabelName, const QString& creditText)
{
    Shape::line(window, QStringLiteral("Line2"), 0, 8520, 12000, 8520, Look::white);
    Look::label(window, creditLabelName, creditText, QRect(120, 8640, 2775, 255), Look::white);
    Look::label(window, QStringLiteral("Label3"), QString(), QRect(4920, 8640, 2295, 375), Look::white);
    // Wider than the window on purpose: the address runs off its right edge.
    Look::label(window, QStringLiteral("Label2"), QStringLiteral("E-mail: ") + Maker::contact,
                QRect(9960, 8640, 3255, 255), Look::white);
}

}  // namespace common

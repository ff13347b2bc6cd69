#include "screens/game/SecretTextBox.h"

#include "screens/common/Look.h"

#include <QLabel>

namespace gamescreen {

SecretTextBox::SecretTextBox(const QString& text, QWidget* parent)
    : Box(parent, QStringLiteral("Form10"), QStringLiteral("Message"), 5205, 3975, Border::Sizable)
{
    addOkLabel(QStringLiteral("Label2"), {2520, 3600, 255, 255});
    auto* secret = common::Look::label(this, QStringLiteral("Label1"), text, {120, 120, 4935, 2775},
                                       common::Look::yellow);
    secret->setWordWrap(true);
    calmsOkLabel(secret, true);
}

}  // namespace gamescreen

#include "screens/game/LossBox.h"

#include "screens/game/Look.h"
#include "screens/game/Picture.h"

#include <QLabel>

namespace screen {

LossBox::LossBox(QWidget* parent)
    : Box(parent, QStringLiteral("Form9"), QStringLiteral("Zpráva:"), 1785, 1125, Border::Fixed)
{
    auto* message = Look::label(this, QStringLiteral("Label1"), QStringLiteral("Neuhodl jsi..."),
                                {720, 120, 1455, 615}, Look::white, false);
    addOkLabel(QStringLiteral("Label5"), {720, 840, 375, 255});
    auto* image = new Picture(this, QStringLiteral("Image1"), QStringLiteral(":/game/frown.svg"),
                              {120, 120, 480, 480});
    calmsOkLabel(image);
    calmsOkLabel(message);
}

}  // namespace screen

/*
 * Builds Form9, a fixed-size message box with a frown picture, the lost-game message and an OK
 * label. The picture and the message are then passed to calmsOkLabel.
 */
#include "screens/game/LossBox.h"

#include "screens/common/Look.h"
#include "screens/common/Picture.h"

#include <QLabel>

namespace gamescreen {

LossBox::LossBox(QWidget* parent)
    : Box(parent, QStringLiteral("Form9"), QStringLiteral("Zpráva:"), 1785, 1125, Border::Fixed)
{
    auto* message = common::Look::label(this, QStringLiteral("Label1"), QStringLiteral("Neuhodl jsi..."),
                                        {720, 120, 1455, 615}, common::Look::white, false);
    // The OK label is added before the picture, so the picture is created after it.
    addOkLabel(QStringLiteral("Label5"), {720, 840, 375, 255});
    auto* image = new common::Picture(this, QStringLiteral("Image1"), QStringLiteral(":/game/frown.svg"),
                                      {120, 120, 480, 480});
    calmsOkLabel(image);
    calmsOkLabel(message);
}

}  // namespace gamescreen

#include "screens/game/KeyboardChoicePanel.h"

#include "screens/common/PanelLook.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace gamescreen {

KeyboardChoicePanel::KeyboardChoicePanel(QWidget* window)
{
    frame_ = common::PanelLook::group(window, QStringLiteral("Frame5"),
                                      QStringLiteral("Obtížnost herní klávesnice:"),
                                      QRect(7920, 7680, 3855, 615));
    options_ = new QButtonGroup(frame_);
    options_->setExclusive(true);
    auto* simple = common::PanelLook::option(frame_, QStringLiteral("Option11"), QStringLiteral("Jednoduchá"),
                                             QRect(120, 240, 1455, 255));
    auto* extended = common::PanelLook::option(frame_, QStringLiteral("Option12"), QStringLiteral("Složitá"),
                                               QRect(1440, 240, 855, 255));
    options_->addButton(simple, static_cast<int>(game::Board::Simple));
    options_->addButton(extended, static_cast<int>(game::Board::Extended));
    simple->setChecked(true);
    ok_ = common::PanelLook::button(frame_, QStringLiteral("Command8"), QStringLiteral("Ok"),
                                    QRect(3240, 240, 495, 255));
    frame_->hide();
}

void KeyboardChoicePanel::render(game::Board chosen)
{
    if (auto* option = options_->button(static_cast<int>(chosen)); !option->isChecked())
        option->setChecked(true);
}

}  // namespace gamescreen

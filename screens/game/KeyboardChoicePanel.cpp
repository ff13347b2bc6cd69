/*
 * Lets the player pick the simple or extended keyboard, using two radio options in an exclusive
 * group whose ids are the game::Board values, plus an Ok button. Clicking an option emits
 * keyboardChosen with the board cast back from its id. Ok emits okClicked, and render checks the
 * option for the given board.
 */
#include "screens/game/KeyboardChoicePanel.h"

#include "screens/common/PanelLook.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

namespace play {

KeyboardChoicePanel::KeyboardChoicePanel(QWidget* parent)
    : common::CaptionedPanel(QStringLiteral("Obtížnost herní klávesnice:"), parent)
{
    common::PanelLook::setUp(this, QStringLiteral("Frame5"), QRect(7920, 7680, 3855, 615));
    options_ = new QButtonGroup(this);
    options_->setExclusive(true);
    auto* simple = common::PanelLook::option(this, QStringLiteral("Option11"), QStringLiteral("Jednoduchá"),
                                             QRect(120, 240, 1455, 255));
    auto* extended = common::PanelLook::option(this, QStringLiteral("Option12"), QStringLiteral("Složitá"),
                                               QRect(1440, 240, 855, 255));
    // Ids are the Board values, so the lambda and render convert by cast, without a table.
    options_->addButton(simple, static_cast<int>(game::Board::Simple));
    options_->addButton(extended, static_cast<int>(game::Board::Extended));
    simple->setChecked(true);
    connect(options_, &QButtonGroup::idClicked, this,
            [this](int id) { emit keyboardChosen(static_cast<game::Board>(id)); });
    auto* ok = common::PanelLook::button(this, QStringLiteral("Command8"), QStringLiteral("Ok"),
                                         QRect(3240, 240, 495, 255));
    connect(ok, &QPushButton::clicked, this, &KeyboardChoicePanel::okClicked);
    hide();
}

void KeyboardChoicePanel::render(game::Board chosen)
{
    // setChecked does not emit idClicked, so rendering the chosen board never sends keyboardChosen
    // back.
    if (auto* option = options_->button(static_cast<int>(chosen)); !option->isChecked())
        option->setChecked(true);
}

}  // namespace play

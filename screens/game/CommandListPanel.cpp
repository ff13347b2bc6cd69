/*
 * Lays out the read-only command-list panel: PanelLook places its frame, and four white labels are
 * stacked 240 twips apart, each naming a console command.
 */
#include "screens/game/CommandListPanel.h"

#include "screens/common/Look.h"
#include "screens/common/PanelLook.h"

#include <QLabel>

namespace play {

CommandListPanel::CommandListPanel(QWidget* parent)
    : common::CaptionedPanel(QStringLiteral("Seznam povelů:"), parent)
{
    common::PanelLook::setUp(this, QStringLiteral("Frame9"), QRect(7920, 5160, 3855, 2415));
    // Only this first label passes false to Look::label; the other three use its default.
    common::Look::label(this, QStringLiteral("Label9"), QStringLiteral("Keyboard  (volba herní klávesnice)"),
                        QRect(120, 240, 2655, 255), common::Look::white, false);
    common::Look::label(this, QStringLiteral("Label10"), QStringLiteral("Date/Time (zobrazí datum a čas)"),
                        QRect(120, 480, 3495, 255), common::Look::white);
    // This label is 375 twips high rather than 255, which gives room for its longer text.
    common::Look::label(this, QStringLiteral("Label11"),
                        QStringLiteral("Datedit (otevře používaný soubor přes notepad)"),
                        QRect(120, 720, 3615, 375), common::Look::white);
    common::Look::label(this, QStringLiteral("Label12"), QStringLiteral("Message (zobrazí hádaný text)"),
                        QRect(120, 960, 3495, 255), common::Look::white);
}

}  // namespace play

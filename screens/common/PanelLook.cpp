/*
 * Builds the game screen's panels and controls from twip rectangles. setUp names, places and
 * colours a panel through apply; plain, group and option build on it, and option then overrides
 * its button roles. button skips setUp and takes systemColours instead of the panel's white on
 * black.
 */
#include "screens/common/PanelLook.h"

#include "screens/common/CaptionedPanel.h"
#include "screens/common/Look.h"

#include <QApplication>
#include <QGroupBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

namespace common {

void PanelLook::apply(QWidget* widget)
{
    // Push buttons on a panel take the system's colours of their own (see `button`).
    Look::paint(widget, Look::white, Look::black);
    widget->setFont(Look::dialogFont());
}

void PanelLook::systemColours(QWidget* widget)
{
    // The application's palette for this widget's class, copied per colour group so the active,
    // inactive and disabled states each keep their own system colour.
    const QPalette system = QApplication::palette(widget);
    QPalette p = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (auto role : {QPalette::Button, QPalette::ButtonText, QPalette::Window, QPalette::WindowText,
                          QPalette::Text, QPalette::Base})
            p.setColor(group, role, system.color(group, role));
    // Roles set explicitly on a widget are not replaced by its parent's palette, which keeps the
    // black panel's colours off the button.
    widget->setPalette(p);
}

void PanelLook::setUp(QWidget* panel, const QString& name, const QRect& twips)
{
    panel->setObjectName(name);
    panel->setGeometry(Look::rect(twips));
    apply(panel);
}

QWidget* PanelLook::plain(QWidget* parent, const QString& name, const QRect& twips)
{
    auto* panel = new QWidget(parent);
    setUp(panel, name, twips);
    return panel;
}

QGroupBox* PanelLook::group(QWidget* parent, const QString& name, const QString& caption, const QRect& twips)
{
    auto* panel = new CaptionedPanel(caption, parent);
    setUp(panel, name, twips);
    return panel;
}

QRadioButton* PanelLook::option(QWidget* parent, const QString& name, const QString& caption,
                                const QRect& twips)
{
    auto* option = new QRadioButton(caption, parent);
    setUp(option, name, twips);
    // A button fills its background from, and writes its caption in, the button roles.
    QPalette p = option->palette();
    p.setColor(QPalette::Button, Look::black);
    p.setColor(QPalette::ButtonText, Look::white);
    // The round indicator stays white with a black dot, as it would on any other panel.
    p.setColor(QPalette::Base, Look::white);
    p.setColor(QPalette::Text, Look::black);
    option->setPalette(p);
    return option;
}

QPushButton* PanelLook::button(QWidget* parent, const QString& name, const QString& caption,
                               const QRect& twips)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(Look::rect(twips));
    systemColours(button);
    button->setFont(Look::dialogFont());
    // Off, so that taking focus does not make the button a dialog's default, pressed by Enter.
    button->setAutoDefault(false);
    return button;
}

}  // namespace common

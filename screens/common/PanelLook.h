#pragma once

#include <QRect>
#include <QString>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

// Builders for the game screen's panels and their controls, placed in twips. Panels are white on
// black, but their push buttons keep the system's button colours: a panel's palette would
// otherwise pass its white text on to them.
namespace common::PanelLook {

void apply(QWidget* widget);
// The application's own button colours, set explicitly so that no panel's palette reaches them.
void systemColours(QWidget* widget);
// Names, places and colours a panel that is built as its own widget class.
void setUp(QWidget* panel, const QString& name, const QRect& twips);
QWidget* plain(QWidget* parent, const QString& name, const QRect& twips);
QGroupBox* group(QWidget* parent, const QString& name, const QString& caption, const QRect& twips);
QRadioButton* option(QWidget* parent, const QString& name, const QString& caption, const QRect& twips);
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QRect& twips);

}  // namespace common::PanelLook

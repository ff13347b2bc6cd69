#pragma once

#include <QRect>
#include <QString>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace common {

// Builders for the game screen's panels and their controls, placed in twips. Panels are white on
// black, but their push buttons keep the system's button colours: a panel's palette would
// otherwise pass its white text on to them.
class PanelLook {
public:
    static void apply(QWidget* widget);
    // The application's own button colours, set explicitly so that no panel's palette reaches them.
    static void systemColours(QWidget* widget);
    // Names, places and colours a panel that is built as its own widget class.
    static void setUp(QWidget* panel, const QString& name, const QRect& twips);
    static QWidget* plain(QWidget* parent, const QString& name, const QRect& twips);
    static QGroupBox* group(QWidget* parent, const QString& name, const QString& caption, const QRect& twips);
    static QRadioButton* option(QWidget* parent, const QString& name, const QString& caption,
                                const QRect& twips);
    static QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                               const QRect& twips);
};

}  // namespace common

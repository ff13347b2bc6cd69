#pragma once

#include <QWidget>

class QTextBrowser;

namespace help {

// The game's help: one Czech text, read in a browser that a screen reader can follow. Escape
// closes it, as it closes the player's other small windows.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral(":/help/napoveda.md");

    explicit HelpWindow(QWidget* parent = nullptr);

    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

}  // namespace help

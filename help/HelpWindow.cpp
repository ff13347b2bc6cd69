/*
 * Builds the help window: the Markdown help text is read from the program's resources and shown in
 * a browser that fills the whole window, and Escape closes it.
 */
#include "help/HelpWindow.h"

#include <QFile>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace help {

namespace {

QString helpText()
{
    QFile file(HelpWindow::kText);
    // When the resource cannot be opened, a short built-in text stands in, so the window never
    // opens blank.
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("# Talvenka – nápověda\n\nText nápovědy v programu chybí.");
    return QString::fromUtf8(file.readAll());
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent)
    , browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Talvenka – nápověda"));
    browser_->setObjectName(QStringLiteral("helpText"));
    browser_->setAccessibleName(QStringLiteral("Nápověda ke hře Talvenka"));
    browser_->setOpenExternalLinks(false);
    browser_->setMarkdown(helpText());
    auto* layout = new QVBoxLayout(this);
    // No margins, so the browser fills the window edge to edge.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(720, 640);

    // The browser keeps the focus, so the shortcut must reach past it.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

}  // namespace help

#include "screens/common/Look.h"

#include <QLabel>
#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace common {
namespace {

void colour(QWidget* widget, const QColor& text, const QColor* background)
{
    QPalette p = widget->palette();
    // Labels, edit fields and buttons each write their text in a role of their own.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, text);
    if (background) {
        for (auto role : {QPalette::Window, QPalette::Base})
            p.setColor(role, *background);
    }
    widget->setPalette(p);
    widget->setAutoFillBackground(background != nullptr);
}

}  // namespace

QRect Look::rect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

QFont Look::dialogFont()
{
    return font(QStringLiteral("MS Sans Serif"), 8);
}

QFont Look::font(const QString& family, qreal points, bool bold)
{
    // The screens were laid out for the Windows fonts; where those are missing, metric-compatible
    // faces keep texts inside their labels (a generic fallback is wider and overlaps neighbours).
    // Windows' own "MS Sans Serif" is a bitmap face, one per code page in a few sizes: it cannot
    // scale and lacks the Czech letters unless the code page is 1250. Its scalable successor is
    // drawn to the same measures and holds them all, so Windows is asked for that one first.
    static const QString dialogFamily = QStringLiteral("MS Sans Serif");
    static const QStringList dialogStandIns {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                             QStringLiteral("Liberation Sans"), QStringLiteral("Tahoma")};
#ifdef Q_OS_WIN
    static const QString askedForDialog = dialogStandIns.front();
#else
    static const QString askedForDialog = dialogFamily;
#endif
    static const bool substituted = [] {
        QFont::insertSubstitutions(askedForDialog,
                                   dialogStandIns.mid(askedForDialog == dialogFamily ? 0 : 1));
        QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono")});
        return true;
    }();
    Q_UNUSED(substituted);
    QFont f(family == dialogFamily ? askedForDialog : family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
#ifdef Q_OS_WIN
    // Fitted to the pixel grid in height only, so a text is as wide at every scale as at 100 %
    // enlarged. Fitted both ways, as Windows fits by default, the small faces lose strokes where
    // the fitting goes wrong: an "I" vanishes and the marks over capitals shrink to dots.
    f.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return f;
}

void Look::paint(QWidget* widget, const QColor& text, const QColor& background)
{
    colour(widget, text, &background);
}

void Look::blackSurface(QWidget* widget, const QColor& caption)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, black);
    p.setColor(QPalette::WindowText, caption);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void Look::paintText(QWidget* widget, const QColor& text)
{
    colour(widget, text, nullptr);
}

QLabel* Look::label(QWidget* parent, const QString& name, const QString& text, const QRect& twipsRect,
                    const QColor& color, bool transparent, const QColor& background)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(rect(twipsRect));
    l->setFont(dialogFont());
    if (transparent)
        paintText(l, color);
    else
        paint(l, color, background);
    return l;
}

}  // namespace common

#pragma once

#include <QLabel>
#include <QList>
#include <QString>

namespace play {

// A label for long texts: it breaks its text into lines only at blanks (a word longer than a whole
// line is cut at the line's end) and lays out and paints only the lines that fit in it, so a text
// of millions of characters costs what a screenful does. text() stays the text itself, with no
// inserted line breaks, for screen readers and automation.
class WrappedLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappedLabel(QWidget* parent = nullptr);

    // Hides QLabel::setText so that every change is laid out anew; call it through this class.
    void setText(const QString& text);
    // The lines on show, from the top.
    QStringList visibleLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Line {
        qsizetype start;
        qsizetype length;
    };
    void layOut() const;

    mutable QList<Line> lines_;
    mutable bool dirty_ = true;
};

}  // namespace play

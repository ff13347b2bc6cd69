#pragma once

#include <QGroupBox>

namespace common {

// A captioned panel drawn as a Windows frame: an etched outline whose top line runs through the
// middle of the caption at the panel's top edge, so the controls placed below it never cover it.
class CaptionedPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit CaptionedPanel(const QString& caption, QWidget* parent = nullptr);

    // The outline's top row, in the panel's own pixels.
    int outlineTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace common

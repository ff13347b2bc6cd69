#pragma once

#include <QLabel>
#include <QRect>
#include <QString>

namespace common {

// A picture drawn from an SVG (or PNG) resource at the label's size and the screen's device pixel
// ratio, so it stays sharp at 100 % and 200 % scale.
class Picture : public QLabel {
    Q_OBJECT
public:
    Picture(QWidget* parent, const QString& name, const QString& resource, const QRect& twipsRect);

    QString resource() const { return resource_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();

    QString resource_;
};

}  // namespace common

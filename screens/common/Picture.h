#pragma once

#include <QImage>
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

    // The resource drawn at `pixels`. A build without an SVG renderer carries each "name.svg" as
    // "name.png" at its own size and "name@2x.png" at twice that, and scales the one that fits.
    static QImage draw(const QString& resource, const QSize& pixels);

    QString resource() const { return resource_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();

    QString resource_;
};

}  // namespace common

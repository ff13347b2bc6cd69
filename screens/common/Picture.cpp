/*
 * Shows a resource as a pixmap drawn at the label's exact device pixels. Construction, resizing
 * and each paint call render, which draws again only when the pixel size or scale has changed.
 * draw does the drawing, from the SVG or from the PNG pair carried by a build without SVG.
 */
#include "screens/common/Picture.h"

#include "screens/common/Look.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#ifndef TALVENKA_PNG_PICTURES
#include <QSvgRenderer>
#endif

namespace common {

Picture::Picture(QWidget* parent, const QString& name, const QString& resource, const QRect& twipsRect)
    : QLabel(parent)
    , resource_(resource)
{
    setObjectName(name);
    setGeometry(Look::rect(twipsRect));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    render();
}

void Picture::paintEvent(QPaintEvent* event)
{
    // The window may have moved to a screen of another scale since the last drawing.
    render();
    QLabel::paintEvent(event);
}

void Picture::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    render();
}

void Picture::render()
{
    const qreal ratio = devicePixelRatioF();
    // For example, a 100 x 50 label at a ratio of 1.5 needs 150 x 75 pixels.
    const QSize pixels = size() * ratio;
    const QPixmap current = pixmap();
    // Large pictures are costly to draw: only a new size or scale draws them again.
    if (pixels.isEmpty()
        || (!current.isNull() && current.size() == pixels
            && qFuzzyCompare(current.devicePixelRatio(), ratio)))
        return;
    const QImage image = draw(resource_, pixels);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    setPixmap(pixmap);
}

QImage Picture::draw(const QString& resource, const QSize& pixels)
{
    QString source = resource;
    if (resource.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
#ifdef TALVENKA_PNG_PICTURES
        source.chop(4);
        const QImage single(source + QLatin1String(".png"));
        if (single.width() >= pixels.width() && single.height() >= pixels.height())
            return single.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        source += QLatin1String("@2x.png");
#else
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // The SVG is stretched over the whole image, so its aspect follows the label's, as the
        // PNGs scaled with IgnoreAspectRatio do.
        QSvgRenderer svg(resource);
        QPainter painter(&image);
        svg.render(&painter);
        return image;
#endif
    }
    return QImage(source).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace common

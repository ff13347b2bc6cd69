// Draws the game's SVG pictures into PNGs at build time: square icons for the icon theme's fixed
// sizes, pictures at a multiple of their own size for builds without an SVG renderer (Windows),
// and a Windows icon file holding several sizes.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <algorithm>
#include <cstdio>

namespace {

QImage draw(QSvgRenderer& svg, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    return image;
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void put16(QByteArray& out, quint16 value)
{
    value = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void put32(QByteArray& out, quint32 value)
{
    value = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// An icon file whose entries are PNGs, which Windows reads since Vista: a directory of entries,
// then the images. A size of 256 is written as 0.
QByteArray icoFile(QSvgRenderer& svg, const QList<int>& sizes)
{
    QList<QByteArray> images;
    for (int size : sizes)
        images.append(png(draw(svg, {size, size})));
    QByteArray out;
    put16(out, 0);  // reserved
    put16(out, 1);  // an icon, not a cursor
    put16(out, static_cast<quint16>(images.size()));
    quint32 offset = 6 + 16 * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = sizes[i];
        out.append(static_cast<char>(size >= 256 ? 0 : size));
        out.append(static_cast<char>(size >= 256 ? 0 : size));
        out.append(char(0));  // no palette
        out.append(char(0));
        put16(out, 1);   // planes
        put16(out, 32);  // bits per pixel
        put32(out, static_cast<quint32>(images[i].size()));
        put32(out, offset);
        offset += images[i].size();
    }
    for (const QByteArray& image : images)
        out.append(image);
    return out;
}

int usage(const char* self)
{
    std::fprintf(stderr,
                 "usage: %s icon.svg size out.png\n"
                 "       %s --scale factor picture.svg out.png\n"
                 "       %s --ico out.ico icon.svg size...\n",
                 self, self, self);
    return 2;
}

int cannot(const char* self, const char* what)
{
    std::fprintf(stderr, "%s: cannot make %s\n", self, what);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--scale" && argc == 5) {
        const int factor = QByteArray(argv[2]).toInt();
        QSvgRenderer svg(QString::fromLocal8Bit(argv[3]));
        if (!svg.isValid() || factor <= 0)
            return cannot(argv[0], argv[4]);
        return draw(svg, svg.defaultSize() * factor).save(QString::fromLocal8Bit(argv[4]), "PNG")
                   ? 0
                   : cannot(argv[0], argv[4]);
    }
    if (mode == "--ico" && argc >= 5) {
        QSvgRenderer svg(QString::fromLocal8Bit(argv[3]));
        QList<int> sizes;
        for (int i = 4; i < argc; ++i)
            sizes.append(QByteArray(argv[i]).toInt());
        if (!svg.isValid()
            || std::any_of(sizes.begin(), sizes.end(), [](int s) { return s <= 0 || s > 256; }))
            return cannot(argv[0], argv[2]);
        QFile out(QString::fromLocal8Bit(argv[2]));
        const QByteArray bytes = icoFile(svg, sizes);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush())
            return cannot(argv[0], argv[2]);
        return 0;
    }
    if (argc != 4 || mode.startsWith("--"))
        return usage(argv[0]);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    const int size = QByteArray(argv[2]).toInt();
    if (!svg.isValid() || size <= 0)
        return cannot(argv[0], argv[3]);
    return draw(svg, {size, size}).save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0
                                                                                : cannot(argv[0], argv[3]);
}

// Draws the game's SVG pictures into PNGs at build time: square icons at fixed sizes (the icon
// theme's, the programs' own and the Windows icon file's), and pictures at a multiple of their own
// size for builds without an SVG renderer (Windows).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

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

int usage(const char* self)
{
    std::fprintf(stderr,
                 "usage: %s icon.svg size out.png\n"
                 "       %s --scale factor picture.svg out.png\n",
                 self, self);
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
    if (argc != 4 || mode.startsWith("--"))
        return usage(argv[0]);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    const int size = QByteArray(argv[2]).toInt();
    if (!svg.isValid() || size <= 0)
        return cannot(argv[0], argv[3]);
    return draw(svg, {size, size}).save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0
                                                                                : cannot(argv[0], argv[3]);
}

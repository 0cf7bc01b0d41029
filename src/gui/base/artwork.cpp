#include "gui/base/artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

static void InitArtwork()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

QImage Render(const QString &resource, QSize size)
{
    InitArtwork();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The grey twin of a colour picture: same shape and alpha, luminance only.
// On a dark ground the greys go into 96..255, so that dark outlines and
// fills still stand out while light ones keep their order.
QImage Greyed(const QImage &colour, bool onDark)
{
    QImage grey = colour.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int grey = qGray(row[x]);
            const int v = onDark ? 96 + grey * 159 / 255 : grey;
            row[x] = qRgba(v, v, v, qAlpha(row[x]));
        }
    }
    return grey;
}

} // namespace

QIcon ToolbarIcon(int index, bool onDark)
{
    InitArtwork();
    const QStringList files = QDir(QStringLiteral(":/toolbar")).entryList(QDir::Files, QDir::Name);
    QIcon icon;
    if (index < 0 || index >= files.size())
        return icon;
    // A 24 pixel picture, and a 48 pixel twin the icon takes on a screen
    // of ratio 2 (or above 1): drawn from the SVG, never enlarged.
    for (int scale : {1, 2}) {
        const QImage colour =
            Render(QStringLiteral(":/toolbar/") + files.at(index), QSize(24, 24) * scale);
        QPixmap grey = QPixmap::fromImage(Greyed(colour, onDark));
        QPixmap active = QPixmap::fromImage(colour);
        grey.setDevicePixelRatio(scale);
        active.setDevicePixelRatio(scale);
        icon.addPixmap(grey, QIcon::Normal);
        icon.addPixmap(active, QIcon::Active);
    }
    return icon;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(Render(QStringLiteral(":/icon.svg"), QSize(size, size))));
    return icon;
}

namespace {

// A picture of `size` logical pixels drawn at the device pixels of the
// screen the program starts on.
QPixmap AtScreenRatio(const QString &resource, QSize size)
{
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    if (dpr == 1.0)
        return QPixmap::fromImage(Render(resource, size));
    QPixmap pixmap = QPixmap::fromImage(Render(resource, size * dpr));
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

} // namespace

QPixmap SplashPixmap()
{
    return AtScreenRatio(QStringLiteral(":/splash.svg"), QSize(250, 150));
}

QPixmap AboutPixmap()
{
    return AtScreenRatio(QStringLiteral(":/about.svg"), QSize(250, 150));
}

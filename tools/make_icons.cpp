// vx_make_icons HICOLOR_DIR APP_ID SIZE...
//
// Writes the program icon for the desktop's hicolor theme:
//   HICOLOR_DIR/<N>x<N>/apps/APP_ID.png   for each SIZE N
// The icon is 32 x 32 pixel art: whole multiples of 32 are enlarged without
// smoothing, so every pixel stays a sharp square. Other sizes are first
// enlarged that way past the size and then reduced smoothly, which keeps the
// pixels even instead of doubling every other one.

#include "scene/pictures/picture_library.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

bool fail(const QString& what)
{
    std::fprintf(stderr, "vx_make_icons: error: %s\n", qPrintable(what));
    return false;
}

QImage sized(const QImage& icon, int size)
{
    const int base = icon.width();
    if (size % base == 0) return icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const int factor = size / base + 1;
    const QImage big = icon.scaled(base * factor, base * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool write(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).path())) return fail(QStringLiteral("cannot create folder for '%1'").arg(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(QStringLiteral("cannot write '%1': %2").arg(path, file.errorString()));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s HICOLOR_DIR APP_ID SIZE...\n", argc > 0 ? argv[0] : "vx_make_icons");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QString id = QString::fromLocal8Bit(argv[2]);
    const QImage icon = vx::sceneImage("icon_main").convertToFormat(QImage::Format_ARGB32);
    if (icon.isNull()) return fail(QStringLiteral("no program icon")), 1;

    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) return fail(QStringLiteral("bad size '%1'").arg(argv[i])), 2;
        const QString path = root.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(id));
        QByteArray png;
        {
            QBuffer buf(&png);
            buf.open(QIODevice::WriteOnly);
            if (!sized(icon, size).save(&buf, "PNG")) return fail(QStringLiteral("cannot encode '%1'").arg(path)), 1;
        }
        if (!write(path, png)) return 1;
    }
    return 0;
}

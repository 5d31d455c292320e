// vx_make_data OUTDIR
//
// Writes the picture files the game loads at run time into OUTDIR/Data:
//   Data/fushb.ico, Data/fushb2.ico, Data/fushb4.ico   fountain spray frames
//   Data/Land Card/Land Card2.bmp                      the Land Card picture
// Everything is drawn by vx_pictures; no display is needed.

#include "scene/pictures/ico_writer.h"
#include "scene/pictures/picture_library.h"

#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdio>

namespace {

// Prints the error with the tool's prefix and returns false, so a caller can report and fail in
// one step with return fail(...).
bool fail(const QString& what)
{
    std::fprintf(stderr, "vx_make_data: error: %s\n", qPrintable(what));
    return false;
}

bool makeDir(const QString& path)
{
    // mkpath also succeeds when the folder already exists, so running the tool again into the same
    // OUTDIR works.
    if (QDir().mkpath(path)) return true;
    return fail(QStringLiteral("cannot create folder '%1'").arg(path));
}

bool writeIco(const QString& path, const char* id)
{
    // An empty byte array from the encoder counts as failure.
    const QByteArray bytes = vx::encodeIco16(vx::sceneImage(id));
    if (bytes.isEmpty()) return fail(QStringLiteral("cannot encode picture '%1'").arg(QLatin1String(id)));
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves no half-written icon at that path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot open '%1' for writing: %2").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.commit())
        return fail(QStringLiteral("cannot write '%1': %2").arg(path, file.errorString()));
    return true;
}

bool writeBmp(const QString& path, const char* id)
{
    // 24 bits per pixel: the strip is opaque.
    const QImage img = vx::sceneImage(id).convertToFormat(QImage::Format_RGB888);
    // Converting a null image gives a null image, so an unknown id is caught here, after the
    // conversion.
    if (img.isNull()) return fail(QStringLiteral("unknown picture '%1'").arg(QLatin1String(id)));
    if (!img.save(path, "BMP")) return fail(QStringLiteral("cannot write '%1'").arg(path));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Exit code 2 means wrong usage and 1 means a file could not be made.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argc > 0 ? argv[0] : "vx_make_data");
        return 2;
    }
    const QString data = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("Data"));
    const QString landCard = QDir(data).filePath(QStringLiteral("Land Card"));

    // The && chain stops at the first failure, so no later file is written. Both folders are
    // created before any file inside them.
    const bool ok = makeDir(data) && makeDir(landCard) &&
                    writeIco(QDir(data).filePath(QStringLiteral("fushb.ico")), "spray1") &&
                    writeIco(QDir(data).filePath(QStringLiteral("fushb2.ico")), "spray2") &&
                    writeIco(QDir(data).filePath(QStringLiteral("fushb4.ico")), "spray4") &&
                    writeBmp(QDir(landCard).filePath(QStringLiteral("Land Card2.bmp")), "landcard");
    return ok ? 0 : 1;
}

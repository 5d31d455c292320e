// Picture files are read from disk at every load: a file that changes, is
// replaced or goes away between loads is seen at the next one, however soon.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "ui/picture.h"

namespace {

// Encodes an 8 x 8 bitmap of one colour as BMP bytes in memory; every colour gives bytes of the
// same length, so a rewrite changes only the contents.
QByteArray bmpBytes(QRgb colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

QRgb firstPixel(const vx::PicturePtr& p)
{
    // Alpha is forced to opaque so the pixel compares equal to a qRgb value, which always carries
    // full alpha, whatever alpha the loaded format holds.
    return p->image.pixel(0, 0) | 0xFF000000u;
}

// One way of writing new bytes under a path; the name feeds SCOPED_TRACE so a failure says which
// way broke.
struct Rewrite {
    const char* how;
    std::function<void(const QString& path, const QByteArray& bytes)> write;
};

// Every way of putting new pixels under the same name; a red and a blue
// 8 x 8 bitmap have the same size, so only the contents tell them apart.
const Rewrite kRewrites[] = {
    {"in place",
     [](const QString& path, const QByteArray& bytes) {
         // ReadWrite does not truncate and creates a missing file: equal-length bytes overwrite
         // the old ones in the same file.
         QFile f(path);
         ASSERT_TRUE(f.open(QIODevice::ReadWrite));
         ASSERT_EQ(f.write(bytes), bytes.size());
     }},
    {"replaced by a new file",
     [](const QString& path, const QByteArray& bytes) {
         // QSaveFile writes a temporary file and renames it over the path on commit, so the name
         // points at a new file.
         QSaveFile f(path);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(bytes);
         ASSERT_TRUE(f.commit());
     }},
    {"in place, its modification time set back an hour",
     [](const QString& path, const QByteArray& bytes) {
         QFile f(path);
         ASSERT_TRUE(f.open(QIODevice::ReadWrite));
         ASSERT_EQ(f.write(bytes), bytes.size());
         f.close();
         struct stat now;
         ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &now), 0);
         // utimensat takes the access time first, then the modification time; both start from the
         // file's current values and only the modification time moves back 3600 seconds.
         timespec times[2] = {now.st_atim, now.st_mtim};
         times[1].tv_sec -= 3600;
         ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
     }},
};

TEST(PictureFile, EveryLoadSeesTheFileAsItIsNow)
{
    for (const Rewrite& r : kRewrites) {
        SCOPED_TRACE(r.how);
        // A fresh folder per rewrite keeps one case's file out of the next.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("strip.bmp");
        r.write(path, bmpBytes(qRgb(255, 0, 0)));
        const vx::PicturePtr red = vx::loadPictureFile(path.toStdString());
        const vx::PicturePtr again = vx::loadPictureFile(path.toStdString());
        EXPECT_EQ(firstPixel(red), qRgb(255, 0, 0));
        EXPECT_EQ(again->image, red->image);
        // Equal pixels but distinct objects: a second load of an unchanged file must not hand back
        // the first picture.
        EXPECT_NE(again.get(), red.get()) << "every load is a picture of its own";

        r.write(path, bmpBytes(qRgb(0, 0, 255)));
        const vx::PicturePtr blue = vx::loadPictureFile(path.toStdString());
        EXPECT_EQ(firstPixel(blue), qRgb(0, 0, 255));
        EXPECT_EQ(blue->kind, vx::PictureKind::Bitmap);
        EXPECT_EQ(blue->source, path.toStdString());
        // Red was loaded before the rewrite, so its image must not follow the file.
        EXPECT_EQ(firstPixel(red), qRgb(255, 0, 0)) << "an earlier picture keeps its pixels";
    }
}

TEST(PictureFile, AFileThatGoesAwayFailsUntilItComesBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("spray.bmp");
    kRewrites[0].write(path, bmpBytes(qRgb(0, 255, 0)));
    ASSERT_EQ(firstPixel(vx::loadPictureFile(path.toStdString())), qRgb(0, 255, 0));

    ASSERT_TRUE(QFile::remove(path));
    // Both failures throw PictureError; neither may leave a result that hides the file when it
    // returns.
    EXPECT_THROW(vx::loadPictureFile(path.toStdString()), vx::PictureError);
    kRewrites[0].write(path, "not a picture");
    EXPECT_THROW(vx::loadPictureFile(path.toStdString()), vx::PictureError);
    // Removed first so the black bitmap arrives as a new file under the same name.
    ASSERT_TRUE(QFile::remove(path));
    kRewrites[0].write(path, bmpBytes(qRgb(0, 0, 0)));
    EXPECT_EQ(firstPixel(vx::loadPictureFile(path.toStdString())), qRgb(0, 0, 0));
}

TEST(PictureFile, TheGameFilesLoadAlikeEveryTime)
{
    // Run in the game folder: the fountain's files, as the ring reads them.
    for (const char* path : {"Data/fushb.ico", "Data/fushb2.ico", "Data/fushb.ico", "Data/fushb4.ico"}) {
        SCOPED_TRACE(path);
        // Relative paths, so the working directory must hold Data; fushb.ico appears twice so a
        // load after other files still matches.
        const vx::PicturePtr first = vx::loadPictureFile(path);
        const vx::PicturePtr second = vx::loadPictureFile(path);
        EXPECT_EQ(first->kind, vx::PictureKind::Icon);
        EXPECT_EQ(second->image, first->image);
        // Each icon load must give premultiplied ARGB32, not only the first.
        EXPECT_EQ(second->image.format(), QImage::Format_ARGB32_Premultiplied);
    }
}

} // namespace

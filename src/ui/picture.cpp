#include "ui/picture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "ui/picture_header.h"

namespace vx {

namespace {

// What tells one state of a file from another: any write, replacement or
// change of mode moves its size, its times or its inode.
struct FileStamp {
    dev_t dev;
    ino_t ino;
    off_t size;
    timespec mtime;
    timespec ctime;

    bool operator==(const FileStamp& o) const
    {
        return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

// File times tick coarsely (a few milliseconds, two seconds on some file
// systems), so a file changed just now may change again without its stamp
// moving. Only a file left alone for this long is trusted by its stamp.
constexpr time_t kSettledSeconds = 3;

bool settled(const FileStamp& s)
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const time_t newest = std::max(s.mtime.tv_sec, s.ctime.tv_sec);
    return newest + kSettledSeconds < now.tv_sec;
}

// The last picture decoded from each settled file. The fountain reads its
// three spray files from disk several times a second; a file unchanged
// since gives the same pixels, so only a changed file is decoded again.
struct DecodedFile {
    FileStamp stamp;
    PictureKind kind;
    QImage image;
};

std::mutex cacheMutex;
std::map<std::string, DecodedFile, std::less<>> cache;

QImage decode(const std::string& path, const QString& file, const QString& ext, bool icon)
{
    // Sizes and lengths are checked from the header first, so that no file
    // makes the decoder allocate an absurd image or read past its end.
    if (const std::string problem = pictureHeaderProblem(file, icon); !problem.empty())
        throw PictureError("cannot load picture \"" + path + "\": " + problem);
    QImageReader reader(file, ext.toLatin1());
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(128); // MiB; a second guard for what the header check cannot see
    QImage image = reader.read();
    if (image.isNull())
        throw PictureError("cannot load picture \"" + path + "\": " + reader.errorString().toStdString());
    return image;
}

} // namespace

PicturePtr makePicture(PictureKind kind, const QImage& image, std::string source)
{
    auto p = std::make_shared<Picture>();
    p->kind = kind;
    if (kind == PictureKind::Icon)
        p->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    else if (kind == PictureKind::Bitmap)
        p->image = image.convertToFormat(QImage::Format_RGB32);
    p->source = std::move(source);
    return p;
}

PicturePtr loadPictureFile(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    const QString ext = QFileInfo(file).suffix().toLower();
    PictureKind kind;
    if (ext == "ico")
        kind = PictureKind::Icon;
    else if (ext == "bmp")
        kind = PictureKind::Bitmap;
    else
        throw PictureError("cannot load picture \"" + path + "\": unknown picture type \"." + ext.toStdString() + "\"");

    struct stat st;
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        throw PictureError("cannot load picture \"" + path + "\": no such file");
    if (!S_ISREG(st.st_mode)) throw PictureError("cannot load picture \"" + path + "\": not a file");
    const FileStamp stamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};

    {
        const std::lock_guard lock(cacheMutex);
        if (auto it = cache.find(path); it != cache.end() && it->second.stamp == stamp && it->second.kind == kind)
            return makePicture(kind, it->second.image, path); // shares the pixels
    }
    PicturePtr p = makePicture(kind, decode(path, file, ext, kind == PictureKind::Icon), path);
    const std::lock_guard lock(cacheMutex);
    if (settled(stamp))
        cache.insert_or_assign(path, DecodedFile{stamp, kind, p->image});
    else
        cache.erase(path);
    return p;
}

} // namespace vx

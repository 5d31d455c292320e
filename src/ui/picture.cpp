#include "ui/picture.h"

#include <QFileInfo>
#include <QImageReader>

#include "ui/picture_header.h"

namespace vx {

PicturePtr loadPictureFile(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    const QString ext = QFileInfo(file).suffix().toLower();
    PictureKind kind;
    if (ext == "ico") kind = PictureKind::Icon;
    else if (ext == "bmp") kind = PictureKind::Bitmap;
    else throw PictureError("cannot load picture \"" + path + "\": unknown picture type \"." + ext.toStdString() + "\"");

    // Sizes and lengths are checked from the header first, so that no file
    // makes the decoder allocate an absurd image or read past its end.
    if (const std::string problem = pictureHeaderProblem(file, kind == PictureKind::Icon); !problem.empty())
        throw PictureError("cannot load picture \"" + path + "\": " + problem);
    QImageReader reader(file, ext.toLatin1());
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(128);  // MiB; a second guard for what the header check cannot see
    QImage image = reader.read();
    if (image.isNull())
        throw PictureError("cannot load picture \"" + path + "\": " + reader.errorString().toStdString());
    if (kind == PictureKind::Icon) image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    else image = image.convertToFormat(QImage::Format_RGB32);
    auto p = std::make_shared<Picture>();
    p->kind = kind;
    p->image = std::move(image);
    p->source = path;
    return p;
}

} // namespace vx

#pragma once
// Pictures of image controls: nothing, an icon (drawn through its mask) or a
// bitmap (drawn opaque). Files load by path relative to the working folder,
// the extension choosing the kind.
#include <QImage>
#include <memory>
#include <stdexcept>
#include <string>

namespace vx {

enum class PictureKind { None, Icon, Bitmap };

struct Picture {
    PictureKind kind = PictureKind::None;
    QImage image;
    std::string source; // where it came from: a layout picture id or a file path
};
using PicturePtr = std::shared_ptr<const Picture>;

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one place a picture gets its pixels: `image` in the format it is drawn
// from (icons premultiplied, keeping their transparency; bitmaps opaque).
PicturePtr makePicture(PictureKind kind, const QImage& image, std::string source);

// Throws PictureError naming the file and the reason.
PicturePtr loadPictureFile(const std::string& path);

} // namespace vx

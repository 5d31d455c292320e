/*
 * Serves the pictures made at build time, by id. A lookup scans the icon table, then the bitmap
 * table, wraps the matching pixels in a QImage and caches the result under a mutex. isIconId and
 * allPictureIds read the same two tables.
 */
#include "scene/pictures/picture_library.h"

#include "scene/pictures/built_pictures.h"

#include <map>
#include <mutex>

namespace vx {
namespace {

// Every picture was made at build time: the image reads the program's own
// read-only pixels, without a copy.
QImage builtImage(const BuiltPicture& b, QImage::Format format)
{
    // The stride is width * 4 bytes, for example 128 for a 32-wide icon, which matches the tightly
    // packed rows.
    return QImage(b.pixels, b.width, b.height, b.width * 4, format);
}

// Icons are searched first, so an id found in both tables resolves to the icon. No match gives a
// null QImage.
QImage buildPicture(std::string_view id)
{
    for (const BuiltPicture& b : builtIcons()) {
        if (b.id == id) return builtImage(b, QImage::Format_ARGB32);
    }
    for (const BuiltPicture& b : builtBitmaps()) {
        if (b.id == id) return builtImage(b, QImage::Format_RGB32);
    }
    return {};
}

} // namespace

QImage sceneImage(std::string_view id)
{
    // Guards the cache, so the lookup and the insert happen as one step under one lock.
    static std::mutex mutex;
    static std::map<std::string, QImage, std::less<>> cache;

    const std::lock_guard lock(mutex);
    if (auto it = cache.find(id); it != cache.end()) return it->second;
    QImage img = buildPicture(id);
    if (img.isNull()) return {}; // unknown ids are not cached
    cache.emplace(std::string(id), img);
    return img;
}

bool isIconId(std::string_view id)
{
    for (const BuiltPicture& b : builtIcons()) {
        if (b.id == id) return true;
    }
    return false;
}

const std::vector<std::string>& allPictureIds()
{
    // Built on the first call only; later calls return the same vector.
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out;
        for (const BuiltPicture& b : builtIcons())
            out.emplace_back(b.id);
        for (const BuiltPicture& b : builtBitmaps())
            out.emplace_back(b.id);
        return out;
    }();
    return ids;
}

} // namespace vx

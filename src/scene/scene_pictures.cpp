#include "scene/scene_pictures.h"

#include <map>
#include <string>

#include "scene/pictures/picture_library.h"

namespace vx::scene {

PicturePtr scenePicture(std::string_view id)
{
    // Built once per id and shared by every image that shows it.
    static std::map<std::string, PicturePtr, std::less<>> cache;
    if (auto it = cache.find(id); it != cache.end()) return it->second;
    QImage image = sceneImage(id);
    if (image.isNull()) return nullptr;
    PicturePtr p = makePicture(isIconId(id) ? PictureKind::Icon : PictureKind::Bitmap, image, std::string(id));
    return cache.emplace(std::string(id), std::move(p)).first->second;
}

} // namespace vx::scene

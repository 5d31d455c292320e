#pragma once
// The layout's own pictures, by picture id ("A", "car", "road", ...).
#include <string_view>

#include "ui/picture.h"

namespace vx::scene {

// The shared picture of an id, or nullptr for an unknown id.
PicturePtr scenePicture(std::string_view id);

} // namespace vx::scene

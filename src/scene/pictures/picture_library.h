#pragma once

#include <QImage>

#include <string>
#include <string_view>
#include <vector>

namespace vx {

// Every picture the game draws with, looked up by its id.
//
// Icons ("A".."H", "car", "checkpoint", "wreck", "flame", "spray", "spray1",
// "spray2", "spray4", "man1".."man20", "cl3", "cl4", "icon_main",
// "icon_scaling") are 32 x 32, Format_ARGB32, transparent around the shape,
// and use at most 16 colours.
// Bitmaps ("road", "landscape", "backdrop", "landcard") are opaque, Format_RGB32.
//
// Pictures are built on first use and cached; the returned QImage is an
// implicitly shared copy. Unknown ids give a null QImage.
QImage sceneImage(std::string_view id);

// True for the 32 x 32 icon ids, false for bitmaps and unknown ids.
bool isIconId(std::string_view id);

// All ids, icons first, in a fixed order.
const std::vector<std::string>& allPictureIds();

} // namespace vx

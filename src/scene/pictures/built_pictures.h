#pragma once
// The scene's pictures as made at build time by vx_make_bitmaps, so that a
// start decodes and draws nothing: the icons from their XPM files
// (icon_xpms.h) as Format_ARGB32, the scenery strips from bitmaps.cpp as
// Format_RGB32. Rows are tightly packed, in the build machine's byte order.
#include <span>
#include <string_view>

namespace vx {

struct BuiltPicture {
    std::string_view id;
    int width;
    int height;
    const unsigned char* pixels; // width * height * 4 bytes, read-only
};

std::span<const BuiltPicture> builtIcons();   // in the order of kIconXpms
std::span<const BuiltPicture> builtBitmaps(); // road, landscape, backdrop, landcard

} // namespace vx

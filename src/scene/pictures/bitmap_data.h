#pragma once
// The scenery strips as drawn at build time by vx_make_bitmaps (from
// bitmaps.cpp), so that a start costs no drawing: Format_RGB32 rows, tightly
// packed, in the build machine's byte order.
#include <span>
#include <string_view>

namespace vx {

struct BitmapData {
    std::string_view id;
    int width;
    int height;
    const unsigned char* pixels; // width * height * 4 bytes
};

// Every strip, in the order of allPictureIds().
std::span<const BitmapData> builtBitmaps();

} // namespace vx

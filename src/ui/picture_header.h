#pragma once
// The header of a picture file, checked before anything is decoded: a file
// that claims absurd sizes is refused before the decoder allocates its image,
// and a missing, cut-off or foreign file gets a reason a person can act on.
#include <QString>
#include <cstdint>
#include <string>

namespace vx {

// A bitmap may be up to 16384 pixels a side and 4096 x 4096 pixels in all:
// 64 MiB once decoded to 32-bit pixels. The game's own bitmap is 1277 x 123.
inline constexpr std::int64_t kMaxBitmapSide = 16384;
inline constexpr std::int64_t kMaxBitmapPixels = std::int64_t(4096) * 4096;
// The ICO format itself knows nothing larger than 256 x 256.
inline constexpr std::int64_t kMaxIconSide = 256;

// What is wrong with the .bmp (`icon` false) or .ico (`icon` true) file at
// `file`, or an empty string when its header is sound and within the limits
// above. Reads at most a few dozen bytes.
std::string pictureHeaderProblem(const QString& file, bool icon);

} // namespace vx

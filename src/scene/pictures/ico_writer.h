#pragma once

#include <QByteArray>
#include <QImage>

namespace vx {

// Encodes a 32 x 32 icon as a Windows .ICO file holding a single 16-colour
// image: 4 bits per pixel with a 16-entry palette, followed by the 1-bit AND
// mask that marks transparent pixels (alpha below 128). The palette is built
// from the icon's own colours; if it has more than 16, the most used ones are
// kept and the rest mapped to the nearest. Returns an empty array if the
// image is not 32 x 32.
QByteArray encodeIco16(const QImage& icon32);

} // namespace vx

#pragma once

#include <QImage>

namespace vx {

// The wide scenery strips. Each is drawn by code rather than stored, and the
// drawing is fully deterministic: the same call always yields the same pixels.
// All strips wrap seamlessly left to right so they can scroll forever.
inline constexpr int kStripWidth = 1277;
inline constexpr int kStripHeight = 123;
inline constexpr int kBackdropHeight = 268;

QImage makeRoadBitmap();      // asphalt band with lane marks and kerbs
QImage makeLandscapeBitmap(); // grey mountains over green bushes, light blue sky
QImage makeBackdropBitmap();  // night landscape behind level runs
QImage makeLandCardBitmap();  // evening hills with fields and trees

} // namespace vx

#pragma once
// The race panel's two backgrounds: the night sky of the layout and the
// levels, and the lighter sky of training.
#include "ui/types.h"

namespace vx::scene {

inline constexpr Color clRaceSky = rgb(0, 0, 55);
inline constexpr Color clTrainingSky = rgb(102, 102, 255);

} // namespace vx::scene

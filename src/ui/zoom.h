#pragma once
// How large the game window is drawn on a screen: the whole zoom the player
// asked for where the 1024 x 768 game fits, else the largest that fits, else
// the game scaled down to the screen ("fit").
#include <string>

namespace vx {

// The zoom that scales the game down to the screen when it does not fit at 1.
inline constexpr int kZoomFit = 0;

struct ZoomChoice {
    double factor = 1; // what the window is drawn at (1 = the game's own pixels)
    std::string note;  // what the player is told, once; empty when the wish was met
};

// `asked` is kZoomFit or a whole zoom of 1 or more; the screen's usable area
// in the desktop's own pixels (0 x 0 when unknown: the wish is taken as is).
ZoomChoice chooseZoom(int asked, int screenWidth, int screenHeight);

} // namespace vx

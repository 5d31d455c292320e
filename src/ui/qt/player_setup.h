#pragma once
// What the windowed game does before its QApplication exists: read the
// player's settings file, choose the platform and set the zoom, which Qt
// takes only at start.
#include <optional>
#include <string>

#include "ui/player_settings.h"

namespace vx::qt {

// Reads the settings file (warnings go to standard error), chooses the
// platform (`platform` is --platform, empty when not given; see
// platform_choice.h) and the zoom: --zoom wins over the file, and a zoom
// the screen has no room for becomes the largest that fits, or the window
// scaled down to the screen, said once on standard error. The zoom
// multiplies the desktop's own scaling (QT_SCALE_FACTOR); the game's
// coordinates stay. Nothing where no display answers (said on standard error).
std::optional<PlayerSettings> preparePlay(std::optional<int> zoomOption, const std::string& platform);

} // namespace vx::qt

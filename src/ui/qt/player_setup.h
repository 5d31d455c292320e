#pragma once
// What the windowed game does before its QApplication exists: read the
// player's settings file and set the zoom, which Qt takes only at start.
#include <optional>

#include "ui/player_settings.h"

namespace vx::qt {

// Reads the settings file (warnings go to standard error) and draws every
// window `zoom` times larger: --zoom wins over the file. The zoom multiplies
// the desktop's own scaling (QT_SCALE_FACTOR); the game's coordinates stay.
PlayerSettings preparePlay(std::optional<int> zoomOption);

} // namespace vx::qt

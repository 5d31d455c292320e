#pragma once
// The player's settings file, read only by the windowed game: an INI file in
// the user's configuration folder that binds keys and sets the zoom.
//
//   zoom = 2                 ; the window drawn 1 to 4 times larger, or "fit"
//   [keys]
//   forward = Right, D       ; each replaces the added keys of its command
//   turbo = Ctrl+Right
//   back = Left, A
//   pause = Pause, P
//
// The file is read line by line (a regular file of at most 64 KiB): each
// broken, unknown or repeated line gives one warning naming its number, the
// default stands for it, and every good line counts. A ";" starts a comment.
// A file full of faults gives 20 warnings and the count of the rest.
#include <QString>
#include <functional>
#include <string>

#include "ui/player_keys.h"
#include "ui/zoom.h"

namespace vx {

struct PlayerSettings {
    KeyBindings keys;
    // kZoomFit: zoom 1, scaled down where the screen is too small for it.
    int zoom = kZoomFit;
};

constexpr int kMinZoom = 1;
constexpr int kMaxZoom = 4;

// <configuration folder>/Velorix/velorix.ini (~/.config on Linux).
QString playerSettingsPath();

// Reads `path`; a missing file gives the defaults without a word.
PlayerSettings loadPlayerSettings(const QString& path, const std::function<void(const std::string&)>& warn);

} // namespace vx

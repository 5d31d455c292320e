#pragma once
// Which Qt platform the game window opens on. The game places its own
// windows and un-minimises them, which only X11 lets a program do: where an X
// server is reachable (XWayland on a Wayland desktop) the game uses it, unless
// the player named a platform; on native Wayland it takes what the compositor
// grants (see View).
#include <string>
#include <vector>

namespace vx::qt {

struct PlatformSession {
    std::string asked;          // --platform, else QT_QPA_PLATFORM; empty when neither
    std::string display;        // DISPLAY
    std::string waylandDisplay; // WAYLAND_DISPLAY
};

// The platform to ask Qt for, or "" to leave the choice to Qt (the player's
// own, or no display at all). `reachable` says whether an X server answers
// at a DISPLAY.
std::string choosePlatform(const PlatformSession& session, bool (*reachable)(const std::string& display));

// True when something accepts a connection at DISPLAY (":0", "unix:1",
// "host:10.0"): its local socket, or TCP port 6000 + N on the host.
bool xServerReachable(const std::string& display);

// What keeps the window from opening on `platform` (Qt would abort): none
// of the `known` platform plugins, no X server answering at DISPLAY for xcb,
// no compositor at WAYLAND_DISPLAY (in XDG_RUNTIME_DIR) for wayland. Empty
// when nothing does; a list of platforms ("wayland;xcb") is left to Qt.
std::string platformProblem(const std::string& platform, const std::vector<std::string>& known);

// The platforms of the Qt platform plugins in `pluginDirs` (each holding a
// platforms/ folder), by their plugins' own keys.
std::vector<std::string> knownPlatforms(const std::vector<std::string>& pluginDirs);

} // namespace vx::qt

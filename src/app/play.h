#pragma once
// Playing in real windows: the Qt application, the real clock and sound, the
// game sized to the primary screen, the view and the real-time loop.
#include <cstdint>
#include <optional>

// Returns the program's exit code once the main form has closed.
// zoom: --zoom, over the player's settings file.
int runWindowed(int& argc, char** argv, std::optional<std::uint32_t> seed, std::optional<int> zoom = {});

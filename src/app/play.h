#pragma once
// Playing in real windows: the Qt application, the real clock and sound, the
// game sized to the primary screen, the view and the real-time loop.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
namespace vx {

// The exit status of a replay that ended before the recording did (the
// window was closed, or the program ended by itself): nothing was checked.
inline constexpr int kStatusReplayStopped = 3;

struct PlayOptions {
    std::optional<std::uint32_t> seed;
    std::string record;      // write the session to this file
    std::string replay;      // play this recording (or kept run) back instead
    std::optional<int> zoom; // --zoom, over the player's settings file
    std::string platform;    // --platform: the Qt platform, over the game's own choice
};

// Returns the program's exit code once the main form has closed.
int runWindowed(int& argc, char** argv, const PlayOptions& options);

// `velorix --records`: lists the kept best runs, each checked headless;
// `stop` ends the checks (a signal).
int listRecords(const std::function<std::string()>& stop);

// The folder of the kept best runs: the player's AppDataLocation + "/best-runs".
std::string bestRunsDir();

} // namespace vx

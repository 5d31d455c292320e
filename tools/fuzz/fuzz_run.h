#pragma once
// Runs the program on a script in a sandbox: a fresh game folder of links to
// the real one, and empty home, settings, cache, runtime and temporary
// folders, so that any file the run writes where the script did not say is
// found.
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"

namespace vx::fuzz {

struct RunConfig {
    QString program; // the velorix executable
    QString gameDir; // the folder with Data/ and the sound files
    int timeoutMs = 120000;
};

// `files` are the names the script writes in its folder (screenshots).
RunResult runScript(const RunConfig& config, const std::string& script, std::uint32_t seed,
                    const std::vector<std::string>& files);

} // namespace vx::fuzz

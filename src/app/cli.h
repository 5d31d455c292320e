#pragma once
// The command line of the program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vx::cli {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::string script;                // --script FILE, "-" for standard input
    std::optional<std::uint32_t> seed; // --seed N
    std::string dataDir;               // --data DIR: the folder holding Data/
    bool timedemo = false;             // --timedemo FILE: `script` played as fast as it can, timed
    std::optional<int> zoom;           // --zoom N: the window drawn N (1 to 4) times larger, or kZoomFit
    std::string platform;              // --platform NAME: the Qt platform of the window
    // Recording and replay (the windowed game), and the kept best runs.
    std::string record;   // --record FILE
    std::string replay;   // --replay FILE or the name of a kept run
    bool records = false; // --records
};

struct ParseResult {
    Options options;
    std::string error; // empty when the command line is good
    bool ok() const { return error.empty(); }
};

// args without the program name.
ParseResult parse(const std::vector<std::string>& args);
ParseResult parse(int argc, char** argv);

std::string helpText();
std::string versionText();

// What a bad command line exits with.
constexpr int kUsageStatus = 2;

} // namespace vx::cli

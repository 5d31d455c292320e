#pragma once
// The headless runner: the whole game on a virtual clock, with no window,
// driven by a script (see docs/headless.md for the commands).
//
// The runner reads the whole script and checks the syntax of every line
// before the game starts; names, properties and the kinds of controls are
// checked when their line is reached. Output of print and dump goes to
// `out`; errors, failed expectations, the game's own error reports and the
// note that the program ended go to `err`.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace vx::headless {

// Exit statuses of a run. When the program ends during the script the run
// exits with the program's own status instead.
constexpr int kStatusOk = 0;
constexpr int kStatusExpectFailed = 1;
constexpr int kStatusBadScript = 2;
constexpr int kStatusStopped = 3; // options.stop ended the run before its end

struct PlayTiming; // headless_timedemo.h

struct RunOptions {
    // A fixed seed for the random generator; without it the game seeds from the clock.
    std::optional<std::uint32_t> seed;
    // Makes the Qt application when the first screenshot needs one and none
    // exists: the program makes it only then, so a run that draws nothing
    // never loads the fonts.
    std::function<void()> startGui = nullptr;
    // When set, receives the game time, wall time and processor time of the play.
    PlayTiming* timing = nullptr;
    // When set, asked before every line and after every second of game time
    // in a wait: a reason (a signal, a time limit) ends the run there with
    // kStatusStopped; empty goes on.
    std::function<std::string()> stop = nullptr;
};

struct ScriptLine;
struct StartLines;

// Starts the game at virtual time 0 and runs the script. Needs a
// QApplication only for screenshots (the program creates one on the
// offscreen platform, through startGui). Returns the exit status.
int run(std::istream& script, std::ostream& out, std::ostream& err, const RunOptions& options = {});

// The same, reading the script from a file ("-" for standard input): a
// regular file of at most kMaxScriptBytes.
int runFile(const std::string& path, std::ostream& out, std::ostream& err, const RunOptions& options = {});

// The same for a script already read (a checked recording).
int runLines(const std::vector<ScriptLine>& lines, const StartLines& start, std::ostream& out, std::ostream& err,
             const RunOptions& options = {});

} // namespace vx::headless

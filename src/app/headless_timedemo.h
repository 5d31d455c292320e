#pragma once
// The timedemo: a recording (a headless script) played as fast as the
// machine can, with the output of print and dump dropped, timed against the
// game time it covers.
#include <chrono>
#include <iosfwd>
#include <string>

#include "app/headless.h"
#include "ui/clock.h"

namespace vx::headless {

// Started when the play starts: wall time, and the processor time of the
// playing thread (which a busy machine does not stretch).
class PlayStopwatch {
public:
    PlayStopwatch() : wall_(std::chrono::steady_clock::now()), cpu_(threadCpu()) {}
    std::chrono::nanoseconds wall() const { return std::chrono::steady_clock::now() - wall_; }
    std::chrono::nanoseconds cpu() const { return threadCpu() - cpu_; }

private:
    static std::chrono::nanoseconds threadCpu();
    std::chrono::steady_clock::time_point wall_;
    std::chrono::nanoseconds cpu_;
};

struct PlayTiming {
    bool played = false; // false when the script never got to run
    Millis gameMs = 0;   // the game clock at the end of the run
    std::chrono::nanoseconds wall{0};
    std::chrono::nanoseconds cpu{0};

    void record(Millis game, std::chrono::nanoseconds w, std::chrono::nanoseconds c = {})
    {
        played = true;
        gameMs = game;
        wall = w;
        cpu = c;
    }
    void record(Millis game, const PlayStopwatch& watch) { record(game, watch.wall(), watch.cpu()); }
};

// "timed G ms of game time in W ms of wall time: Rx", R the whole times
// the play ran faster than real time.
std::string timedemoLine(const PlayTiming& timing);

// Plays the script (a file, "-" for standard input) and writes the timedemo
// line to `out` once the game has played; errors go to `err` as in a run.
// The timing also goes to options.timing when given. Returns the script's
// exit status.
int runTimedemo(const std::string& path, std::ostream& out, std::ostream& err, RunOptions options = {});

} // namespace vx::headless

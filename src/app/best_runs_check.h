#pragma once
// `velorix --records`: the kept best runs listed, each run headless to see
// whether it still reproduces (a change of the game's rules can break one).
// The check writes nothing: a kept run must be a recording (recording_check.h),
// so it holds no print, dump or screenshot line, and it is bounded in size,
// lines, game time and wall time.
#include <chrono>
#include <functional>
#include <iosfwd>
#include <string>

namespace vx {

class BestRuns;

struct RecordsCheck {
    // The most wall time one kept run's check may take.
    std::chrono::milliseconds wallLimit = std::chrono::seconds(60);
    // A check that takes longer than this says which run it is checking.
    std::chrono::milliseconds sayAfter = std::chrono::seconds(2);
    // A reason to stop every check now (a signal); empty goes on.
    std::function<std::string()> stop = nullptr;
};

// Lists the kept runs on `out` (a line each, or a line saying there are
// none), notes on `err`. 0 when every kept run reproduces, 1 otherwise;
// kStatusStopped when `stop` ended the checks.
int checkKeptRuns(const BestRuns& runs, const std::string& dir, std::ostream& out, std::ostream& err,
                  const RecordsCheck& check = {});

} // namespace vx

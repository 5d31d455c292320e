#pragma once
// `velorix --replay FILE`: plays a recording back in the window, in real
// time. Its inputs run at their game times through the same model calls the
// headless runner makes; its stalls jump the game clock as they did; its
// expect lines are checked and the end says whether the session was
// reproduced. It takes only a recording (recording_check.h): no line of it
// writes anything.
#include <memory>
#include <string>
#include <vector>

#include "app/headless_script.h"
#include "ui/game_time.h"
#include "ui/recording_sound.h"

namespace vx {
class Game;
}

namespace vx::headless {
class Actions;
class Items;
} // namespace vx::headless
namespace vx {

class Replay final : public vx::GameTime::Inputs {
public:
    // `lines` as parseScript read them (the seed and screen lines are read by
    // the caller before the game starts).
    Replay(vx::Game& game, vx::VirtualClock& clock, std::vector<vx::headless::ScriptLine> lines);
    ~Replay() override;

    vx::Millis nextTime() const override;
    void runNext() override;

    bool done() const { return next_ >= lines_.size(); }
    // The script line number the replay goes on with (0 when done).
    int nextLine() const { return done() ? 0 : lines_[next_].number; }
    // Expectations that failed, as "line N: ITEM is VALUE, not ..." (and lines
    // that could not be carried out).
    const std::vector<std::string>& failures() const { return failures_; }
    int expectations() const { return checked_; }

private:
    void skipWaits();
    void run(const vx::headless::ScriptLine& line);

    vx::Game& game_;
    vx::VirtualClock& clock_;
    vx::RecordingSound noSound_;
    std::unique_ptr<vx::headless::Items> items_;
    std::unique_ptr<vx::headless::Actions> actions_; // the inputs, carried out as the headless runner does
    std::vector<vx::headless::ScriptLine> lines_;
    std::size_t next_ = 0;
    vx::Millis nextAt_ = 0; // game time of lines_[next_]
    std::vector<std::string> failures_;
    int checked_ = 0;
};

} // namespace vx

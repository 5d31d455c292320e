#pragma once
// The window's game clock. Game time follows the wall clock: every tick runs
// at its due game time, as in a headless run, so a timer that ticks on time
// keeps its phase. The view catches the game clock up to the wall clock once
// a frame and before every input, so an input lands after the ticks due
// before it.
//
// A real stall is the game clock more than kStallMs behind the wall clock
// when it is caught up (the program was busy or stopped). Then the game
// clock jumps to the wall clock, every overdue timer runs once and its
// schedule carries on from there (Scheduler::stall); a recording writes it
// as `stall MS`, so a headless run repeats it. Smaller lags are caught up
// tick by tick, exactly as `wait` does.
//
// While the game is paused the game clock stands still; on resume it carries
// on from where it stood, so every countdown keeps what it had left.
#include <functional>

#include "ui/clock.h"

namespace vx {

class Application;

class GameTime {
public:
    static constexpr Millis kStallMs = 250;
    // The loop wakes on this grid of wall time: at most one frame a period.
    static constexpr Millis kFrameMs = 16;

    // Timed inputs that must happen at given game times (a replay). The
    // clock stops at each one, runs it, then goes on.
    struct Inputs {
        virtual ~Inputs() = default;
        // Game time of the next input, or -1 when there is none.
        virtual Millis nextTime() const = 0;
        virtual void runNext() = 0;
    };

    GameTime(Application& app, VirtualClock& game, const Clock& wall);

    // Game time goes on from here: the wall clock's now is the game clock's
    // now (the loop starts it, so setting up the windows is no stall).
    void start() { anchorWall_ = wall_.now(), anchorGame_ = game_.now(); }

    // Brings the game clock up to the wall clock (see above).
    void catchUp();

    // Wall ms until the frame in which the next tick or input falls due;
    // -1 when nothing will fall due (no timer counts, or paused).
    Millis msToNextFrame();

    // Replay: inputs at game times, and no stalls of its own (the replayed
    // stalls come from the recording).
    void setInputs(Inputs* inputs) { inputs_ = inputs; }

    // What happened to the game clock, in game ms: caught up normally, or
    // jumped over in a stall. A recording writes them as wait and stall.
    std::function<void(Millis)> onWait;
    std::function<void(Millis)> onStall;

    VirtualClock& clock() const { return game_; }

private:
    void followPause();
    Millis target() const;
    void advanceTo(Millis until);
    void stall(Millis ms);

    Application& app_;
    VirtualClock& game_;
    const Clock& wall_;
    Inputs* inputs_ = nullptr;
    Millis anchorWall_;
    Millis anchorGame_;
    Millis pausedAt_ = 0; // wall time
    bool paused_ = false;
};

} // namespace vx

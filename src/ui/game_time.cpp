#include "ui/game_time.h"

#include <algorithm>
#include <exception>

#include "ui/application.h"

namespace vx {

GameTime::GameTime(Application& app, VirtualClock& game, const Clock& wall)
    : app_(app), game_(game), wall_(wall), anchorWall_(wall.now()), anchorGame_(game.now()), paused_(app.paused())
{
}

// Game time follows the wall clock less the wall time spent paused. (A
// replayed pause and resume within one catching up moves nothing.)
void GameTime::followPause()
{
    if (app_.paused() == paused_) return;
    paused_ = app_.paused();
    if (paused_)
        pausedAt_ = wall_.now();
    else
        anchorWall_ += wall_.now() - pausedAt_;
}

Millis GameTime::target() const
{
    return anchorGame_ + (wall_.now() - anchorWall_);
}

// A tick that throws goes to the error report and the catching up goes on
// with the next tick, as the message loop and the headless `wait` do.
void GameTime::advanceTo(Millis until)
{
    const Millis from = game_.now();
    auto keepGoing = [this] { return !app_.terminated() && !app_.paused(); };
    while (game_.now() < until && keepGoing()) {
        try {
            app_.scheduler().advance(game_, until - game_.now(), keepGoing);
        } catch (const std::exception& e) {
            app_.reportError(e.what());
        }
    }
    if (game_.now() > from && onWait) onWait(game_.now() - from);
}

void GameTime::stall(Millis ms)
{
    auto keepGoing = [this] { return !app_.terminated() && !app_.paused(); };
    Millis jump = ms;
    for (bool done = false; !done;) {
        try {
            done = app_.scheduler().stall(game_, jump, keepGoing) || !keepGoing();
        } catch (const std::exception& e) {
            app_.reportError(e.what());
        }
        jump = 0;
    }
    if (onStall) onStall(ms);
}

void GameTime::catchUp()
{
    followPause();
    for (;;) {
        if (app_.terminated()) return;
        const Millis input = inputs_ ? inputs_->nextTime() : -1;
        // Inputs due now run even while paused: a replayed resume is one.
        if (input >= 0 && input <= game_.now()) {
            const Millis before = game_.now();
            inputs_->runNext();
            // A replayed stall jumps the game clock, as it did when recorded:
            // the wall clock carries on from there rather than wait for it.
            anchorGame_ += game_.now() - before;
            followPause();
            continue;
        }
        if (paused_) return;
        const Millis wallNow = target();
        Millis until = wallNow;
        if (input >= 0) until = std::min(until, input);
        if (until <= game_.now()) return;
        if (!inputs_ && until - game_.now() > kStallMs) {
            stall(until - game_.now());
            return;
        }
        advanceTo(until);
        followPause();
    }
}

Millis GameTime::msToNextFrame()
{
    followPause();
    if (paused_ || app_.terminated()) return -1;
    Millis due = app_.scheduler().nextDueTime();
    const Millis input = inputs_ ? inputs_->nextTime() : -1;
    if (input >= 0 && (due < 0 || input < due)) due = input;
    if (due < 0) return -1;
    // The first frame of the wall-time grid at or after the due time.
    const Millis sinceAnchor = std::max<Millis>(0, due - anchorGame_);
    const Millis frame = anchorWall_ + (sinceAnchor + kFrameMs - 1) / kFrameMs * kFrameMs;
    return std::max<Millis>(0, frame - wall_.now());
}

} // namespace vx

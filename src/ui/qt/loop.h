#pragma once
// The real-time drive of the one scheduler. Game time follows the wall
// clock (GameTime): once a frame the loop catches the game clock up to the
// wall clock, running every due tick in order, then syncs the view once. A
// single-shot timer wakes it on the 16 ms frame grid, only when a tick (or a
// replayed input) falls due, and not at all while the game is paused. Every
// user input first catches the game clock up, so it lands at the game time
// it arrives. The Qt event loop ends when the program does.
#include <QObject>
#include <QTimer>
#include <functional>

#include "ui/clock.h"
#include "ui/game_time.h"

namespace vx {
class Application;
struct UserInput;
} // namespace vx

namespace vx::qt {

class View;

class QtLoop : public QObject {
public:
    // `game` is the clock the application's scheduler reads.
    QtLoop(Application& app, View& view, VirtualClock& game);
    ~QtLoop() override;
    QtLoop(const QtLoop&) = delete;
    QtLoop& operator=(const QtLoop&) = delete;

    // Runs the Qt event loop until the program ends; returns its exit code.
    int exec();

    // One frame: catches the game clock up, syncs the view and re-arms.
    void tick();
    // Sets the timer to the next frame with work (stops it when there is none).
    void arm();

    GameTime& gameTime() { return time_; }
    // Sees every user input after the game clock was caught up to it and
    // before it is applied; false drops it (a replay ignores the player).
    std::function<bool(const UserInput&)> onInput;

    // Wake-ups of the frame timer so far (for measurements).
    long frames() const { return frames_; }

private:
    Application& app_;
    View& view_;
    SteadyClock wall_;
    GameTime time_;
    QTimer timer_;
    bool inTick_ = false;
    bool ended_ = false;
    long frames_ = 0;
};

} // namespace vx::qt

/*
 * Drives the game in real time: a single-shot precise timer calls tick, which catches up game
 * time, syncs the view and re-arms. View hooks re-arm after outside syncs, catch up before each
 * input, and on the end stop the timer and leave the Qt loop. inTick_ keeps these from nesting,
 * and ended_ makes the end final.
 */
#include "ui/qt/loop.h"

#include <QCoreApplication>
#include <algorithm>

#include "ui/application.h"
#include "ui/qt/view.h"
#include "ui/user_input.h"

namespace vx::qt {

QtLoop::QtLoop(Application& app, View& view, VirtualClock& game) : app_(app), view_(view), time_(app, game, wall_)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        ++frames_;
        tick();
    });
    view_.afterSync = [this] {
        // Inside a tick, tick re-arms after its own sync.
        if (!inTick_) arm();
    };
    view_.beforeInput = [this](const UserInput& in) {
        if (ended_) return false;
        // The ticks due before the input run first.
        if (!inTick_) {
            inTick_ = true;
            time_.catchUp();
            inTick_ = false;
        }
        // Without onInput, every input passes.
        return !onInput || onInput(in);
    };
    view_.onEnd = [this] {
        if (ended_) return;
        ended_ = true;
        timer_.stop();
        QCoreApplication::exit(app_.exitCode());
    };
}

QtLoop::~QtLoop()
{
    // The hooks capture this, so they are cleared before the loop is destroyed.
    view_.afterSync = nullptr;
    view_.beforeInput = nullptr;
    view_.onEnd = nullptr;
}

int QtLoop::exec()
{
    if (app_.terminated()) return app_.exitCode();
    view_.sync();
    if (app_.terminated()) return app_.exitCode();
    time_.start();
    arm();
    const int code = QCoreApplication::exec();
    timer_.stop();
    return app_.terminated() ? app_.exitCode() : code;
}

void QtLoop::tick()
{
    if (inTick_ || ended_) return;
    inTick_ = true;
    time_.catchUp(); // reports a failing tick itself and goes on
    view_.sync();
    inTick_ = false;
    if (!ended_) arm();
}

void QtLoop::arm()
{
    if (ended_ || app_.terminated()) return;
    const Millis wait = time_.msToNextFrame();
    if (wait < 0) {
        timer_.stop();
        return;
    }
    // Waits are capped at one day to fit QTimer's int milliseconds.
    timer_.start(int(std::min<Millis>(wait, 24 * 3600 * 1000)));
}

} // namespace vx::qt

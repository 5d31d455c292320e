#pragma once
// The real-time drive of the one scheduler: a precise single-shot timer set
// to the next due tick runs what is due, syncs the view and re-arms. User
// input (handled by the view) re-arms it too, since a handler may start or
// stop timers. The Qt event loop ends when the program does.
#include <QObject>
#include <QTimer>

namespace vx {
class Application;
}

namespace vx::qt {

class View;

class QtLoop : public QObject {
public:
    QtLoop(Application& app, View& view);
    ~QtLoop() override;
    QtLoop(const QtLoop&) = delete;
    QtLoop& operator=(const QtLoop&) = delete;

    // Runs the Qt event loop until the program ends; returns its exit code.
    int exec();

    // Runs every tick due now, syncs the view and re-arms the timer.
    void tick();
    // Sets the timer to the scheduler's next due time (stops it when no timer counts).
    void arm();

private:
    Application& app_;
    View& view_;
    QTimer timer_;
    bool inTick_ = false;
    bool ended_ = false;
};

} // namespace vx::qt

#include "ui/qt/loop.h"

#include <QCoreApplication>
#include <algorithm>
#include <exception>

#include "ui/application.h"
#include "ui/qt/view.h"

namespace vx::qt {

QtLoop::QtLoop(Application& app, View& view) : app_(app), view_(view)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    view_.afterSync = [this] {
        if (!inTick_) arm();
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
    view_.afterSync = nullptr;
    view_.onEnd = nullptr;
}

int QtLoop::exec()
{
    if (app_.terminated()) return app_.exitCode();
    view_.sync();
    if (app_.terminated()) return app_.exitCode();
    arm();
    const int code = QCoreApplication::exec();
    timer_.stop();
    return app_.terminated() ? app_.exitCode() : code;
}

void QtLoop::tick()
{
    if (inTick_ || ended_) return;
    inTick_ = true;
    try {
        app_.scheduler().runDue();
    } catch (const std::exception& e) {
        inTick_ = false;
        app_.reportError(e.what());
        inTick_ = true;
    }
    view_.sync();
    inTick_ = false;
    if (!ended_) arm();
}

void QtLoop::arm()
{
    if (ended_ || app_.terminated()) return;
    const Millis due = app_.scheduler().nextDueTime();
    if (due < 0) {
        timer_.stop();
        return;
    }
    const Millis wait = std::max<Millis>(0, due - app_.clock().now());
    timer_.start(int(std::min<Millis>(wait, 24 * 3600 * 1000)));
}

} // namespace vx::qt

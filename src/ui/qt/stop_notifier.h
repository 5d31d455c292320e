#pragma once
// The window's side of the stop signals (ui/stop_signals.h): the Qt event
// loop watches their pipe and calls `onStop` with the signal, outside the
// handler, where any work is safe.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace vx::qt {

class StopNotifier : public QObject {
public:
    explicit StopNotifier(std::function<void(int signal)> onStop);
    ~StopNotifier() override;

private:
    std::function<void(int)> onStop_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace vx::qt

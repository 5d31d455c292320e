// The stop signals in the window's event loop (see stop_notifier.h).
#include "ui/qt/stop_notifier.h"

#include <QSocketNotifier>

#include <unistd.h>

#include "ui/stop_signals.h"

namespace vx::qt {

StopNotifier::StopNotifier(std::function<void(int)> onStop) : onStop_(std::move(onStop))
{
    catchStopSignals();
    const int fd = stopSignalFd();
    if (fd < 0) return;
    notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this, fd] {
        char bytes[16];
        while (::read(fd, bytes, sizeof bytes) > 0) {
        }
        if (const int signal = stopSignal(); signal && onStop_) onStop_(signal);
    });
    // A signal caught before the loop started left its byte in the pipe: it
    // is handled at the loop's first turn.
}

StopNotifier::~StopNotifier() = default;

} // namespace vx::qt

// The stop signals' handler and its pipe (see stop_signals.h).
#include "ui/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace vx {

namespace {

volatile std::sig_atomic_t caught = 0;
int pipeEnds[2] = {-1, -1};

// Only async-signal-safe work: a store and a write that never blocks.
extern "C" void onStopSignal(int signal)
{
    const int saved = errno;
    caught = signal;
    if (pipeEnds[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1);
    }
    errno = saved;
}

} // namespace

void catchStopSignals()
{
    static std::atomic<bool> done{false};
    if (done.exchange(true)) return;
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) pipeEnds[0] = pipeEnds[1] = -1;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read that waits (a script on a terminal) ends with
    // EINTR, so that the program sees the signal.
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int stopSignal()
{
    return caught;
}

int stopSignalFd()
{
    return pipeEnds[0];
}

} // namespace vx

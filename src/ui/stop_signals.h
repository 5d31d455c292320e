#pragma once
// SIGTERM and SIGINT (a logout, Ctrl+C in a terminal) end the game as closing
// its window does, so that a recording gets its last lines and the private
// runtime folder goes. The handler only notes the signal and writes a byte to
// a pipe; the game stops where it is safe: the window's event loop watches
// the pipe (qt/stop_notifier.h), a headless run asks between its steps.
namespace vx {

// Installs the handlers (once; later calls change nothing).
void catchStopSignals();
// The signal caught, 0 while none was.
int stopSignal();
// The end of the pipe that becomes readable once a signal is caught; -1
// before catchStopSignals.
int stopSignalFd();

} // namespace vx

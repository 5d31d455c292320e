/*
 * Ties each timer to its scheduler for its whole life, and has the scheduler restart the countdown
 * whenever a setter really changes something.
 */
#include "ui/timer.h"

#include "ui/scheduler.h"

namespace vx {

Timer::Timer(Scheduler& scheduler, std::string name, std::uint32_t interval, bool enabled)
    : scheduler_(scheduler), name_(std::move(name)), interval_(interval), enabled_(enabled)
{
    scheduler_.add(this);
}

Timer::~Timer()
{
    scheduler_.remove(this);
}

void Timer::setEnabled(bool on)
{
    if (on == enabled_) return;
    enabled_ = on;
    scheduler_.restart(this);
}

void Timer::setInterval(std::uint32_t ms)
{
    if (ms == interval_) return;
    interval_ = ms;
    scheduler_.restart(this);
}

void Timer::setHandler(std::function<void()> handler)
{
    handler_ = std::move(handler);
    // There is no equality check here, so any new handler, even an empty one, restarts the
    // countdown, since counting() depends on a handler being set.
    scheduler_.restart(this);
}

} // namespace vx

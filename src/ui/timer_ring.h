#pragma once
// Timers in a ring: each step does its work, then switches its own timer off
// and the next one on, so one timer of the ring counts at a time (the swings
// hand over their stepping timers the same way). The next timer's countdown
// starts from its full interval, after the first one has stopped.
#include "ui/timer.h"

namespace vx {

inline void handOver(Timer& self, Timer& next)
{
    self.setEnabled(false);
    next.setEnabled(true);
}

} // namespace vx

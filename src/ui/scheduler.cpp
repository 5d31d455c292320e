#include "ui/scheduler.h"

#include <algorithm>

#include "ui/timer.h"

namespace vx {

namespace {
Millis periodOf(const Timer& t)
{
    return std::max<Millis>(t.interval(), Scheduler::kMinTimerPeriodMs);
}
} // namespace

void Scheduler::add(Timer* t)
{
    t->seq_ = std::uint32_t(timers_.size());
    timers_.push_back(t);
    slots_.push_back(kNoSlot);
    restart(t);
}

// The scheduler must not keep pointers to a timer that goes away.
void Scheduler::remove(Timer* t)
{
    if (slots_[t->seq_] != kNoSlot) erase(slots_[t->seq_]);
    timers_[t->seq_] = nullptr;
}

void Scheduler::restart(Timer* t)
{
    const std::uint32_t slot = slots_[t->seq_];
    if (!t->counting()) {
        if (slot != kNoSlot) erase(slot);
        return;
    }
    const Entry e{clock_.now() + periodOf(*t), t->seq_};
    if (slot == kNoSlot) {
        heap_.push_back(e);
        siftUp(heap_.size() - 1, e);
    } else if (e.before(heap_[slot])) {
        siftUp(slot, e); // a shorter interval can fall due sooner
    } else {
        siftDown(slot, e);
    }
}

// Runs the tick at the top of the heap. The next countdown starts from the
// moment the tick runs, so a late tick is never repeated to catch up.
void Scheduler::fire(Timer* t)
{
    const Millis at = std::max(clock_.now(), heap_.front().due);
    siftDown(0, {at + periodOf(*t), t->seq_});
    t->fire();
}

// Moves `e` from `slot` towards the top past every later entry.
void Scheduler::siftUp(std::size_t slot, Entry e)
{
    while (slot > 0) {
        const std::size_t parent = (slot - 1) / 2;
        if (!e.before(heap_[parent])) break;
        place(slot, heap_[parent]);
        slot = parent;
    }
    place(slot, e);
}

// Moves `e` from `slot` towards the leaves past every earlier entry.
void Scheduler::siftDown(std::size_t slot, Entry e)
{
    const std::size_t n = heap_.size();
    for (std::size_t child = 2 * slot + 1; child < n; child = 2 * slot + 1) {
        child += std::size_t(child + 1 < n && heap_[child + 1].before(heap_[child]));
        if (!heap_[child].before(e)) break;
        place(slot, heap_[child]);
        slot = child;
    }
    place(slot, e);
}

// Takes the entry at `slot` out: the last entry fills the gap and moves up
// or down to where it belongs.
void Scheduler::erase(std::size_t slot)
{
    slots_[heap_[slot].seq] = kNoSlot;
    const Entry last = heap_.back();
    heap_.pop_back();
    if (slot == heap_.size()) return;
    if (slot > 0 && last.before(heap_[(slot - 1) / 2]))
        siftUp(slot, last);
    else
        siftDown(slot, last);
}

int Scheduler::runDue()
{
    const Millis now = clock_.now();
    int ran = 0;
    // Each timer runs at most once per call: its next due lies after `now`.
    while (Timer* t = nextDueBy(now)) {
        fire(t);
        ++ran;
    }
    return ran;
}

} // namespace vx

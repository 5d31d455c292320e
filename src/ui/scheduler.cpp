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
    t->seq_ = nextSeq_++;
    restart(t);
}

void Scheduler::remove(Timer* t)
{
    if (t->generation_ & 1) --active_;
    t->generation_ += 2 - (t->generation_ & 1); // even: not scheduled
    // The heap must not keep pointers to a timer that goes away.
    if (std::erase_if(heap_, [t](const Entry& e) { return e.timer == t; }) != 0)
        std::make_heap(heap_.begin(), heap_.end());
}

// A timer's generation is odd while a countdown runs; every restart moves it
// on, which turns the heap entries of older countdowns stale.
void Scheduler::restart(Timer* t)
{
    const bool was = t->generation_ & 1;
    const bool now = t->counting();
    t->generation_ += (was == now) ? 2 : 1;
    active_ += int(now) - int(was);
    if (!now) return;
    t->due_ = clock_.now() + periodOf(*t);
    heap_.push_back({t->due_, t->seq_, t->generation_, t});
    std::push_heap(heap_.begin(), heap_.end());
    if (heap_.size() > 16 + 2 * std::size_t(active_)) dropStale();
}

void Scheduler::dropStale()
{
    std::erase_if(heap_, [](const Entry& e) { return e.generation != e.timer->generation_; });
    std::make_heap(heap_.begin(), heap_.end());
}

Timer* Scheduler::nextDueBy(Millis until)
{
    while (!heap_.empty()) {
        const Entry& top = heap_.front();
        if (top.generation != top.timer->generation_) {
            std::pop_heap(heap_.begin(), heap_.end());
            heap_.pop_back();
            continue;
        }
        return top.due <= until ? top.timer : nullptr;
    }
    return nullptr;
}

Millis Scheduler::dueOf(const Timer* t) const
{
    return t->due_;
}

Millis Scheduler::nextDueTime()
{
    Timer* t = nextDueBy(INT64_MAX);
    return t ? t->due_ : -1;
}

// Runs the tick at the top of the heap. The next countdown starts from the
// moment the tick runs, so a late tick is never repeated to catch up.
void Scheduler::fire(Timer* t)
{
    const Millis at = std::max(clock_.now(), t->due_);
    t->due_ = at + periodOf(*t);
    siftDownTop({t->due_, t->seq_, t->generation_, t});
    t->fire();
}

// Replaces the top of the heap by `e` and sifts it down: one pass where
// pop + push would take two. Entries are totally ordered, so the ticks run
// in the same sequence whatever the heap's layout.
void Scheduler::siftDownTop(const Entry& e)
{
    const std::size_t n = heap_.size();
    std::size_t hole = 0;
    for (std::size_t child = 1; child < n; child = 2 * hole + 1) {
        if (child + 1 < n && heap_[child] < heap_[child + 1]) ++child;
        if (!(e < heap_[child])) break;
        heap_[hole] = heap_[child];
        hole = child;
    }
    heap_[hole] = e;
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

#pragma once
// One scheduler serves every timer of every form. Ticks run one at a time,
// in order of due time and, for ticks due at the same instant, in the order
// the timers were created, so timers of equal period keep alternating.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/clock.h"

namespace vx {

class Timer;

class Scheduler {
public:
    // The shortest period a timer runs at: a shorter interval runs at it, so
    // no timer fires more often than about 60 times a second.
    static constexpr std::uint32_t kMinTimerPeriodMs = 16;

    explicit Scheduler(Clock& clock) : clock_(clock) {}

    Clock& clock() const { return clock_; }

    // Virtual time: run every tick due up to now + ms, setting the virtual
    // clock to each tick's due time before it runs. Returns early (false)
    // when `keepGoing` turns false after a tick.
    template <class KeepGoing>
    bool advance(VirtualClock& vclock, Millis ms, KeepGoing keepGoing)
    {
        const Millis until = vclock.now() + ms;
        while (Timer* t = nextDueBy(until)) {
            vclock.set(heap_.front().due);
            fire(t);
            if (!keepGoing()) return false;
        }
        vclock.set(until);
        return true;
    }

    // A real stall of ms: the clock jumps to now + ms, every timer due by
    // then runs once, in order of due time, and its next countdown starts
    // from there, so missed ticks do not pile up. Returns early (false) when
    // `keepGoing` turns false after a tick; calling it again with 0 goes on.
    template <class KeepGoing>
    bool stall(VirtualClock& vclock, Millis ms, KeepGoing keepGoing)
    {
        vclock.set(vclock.now() + ms);
        while (Timer* t = nextDueBy(vclock.now())) {
            fire(t);
            if (!keepGoing()) return false;
        }
        return true;
    }

    // Real time: run every tick that is due now, each timer at most once,
    // so a late timer does not pile up ticks. Returns the number run.
    int runDue();

    // Due time of the earliest pending tick, or -1 when no timer counts.
    Millis nextDueTime() const { return heap_.empty() ? -1 : heap_.front().due; }
    int pendingTimers() const { return int(heap_.size()); }

private:
    friend class Timer;
    // One entry per counting timer, in a binary heap: earliest due first,
    // then creation order, a strict total order over the entries. Each
    // timer's slot in the heap is kept (by creation number), so a restart or
    // a tick moves that one entry up or down.
    struct Entry {
        Millis due;
        std::uint32_t seq;
        // Without branches: ties on due time are common, and a mispredicted
        // jump in the heap's inner loop costs more than both compares.
        bool before(Entry o) const { return (due < o.due) | ((due == o.due) & (seq < o.seq)); }
    };
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;

    void add(Timer* t);
    void remove(Timer* t);
    void restart(Timer* t); // stop the countdown; start a fresh one if counting
    Timer* nextDueBy(Millis until) const
    {
        return !heap_.empty() && heap_.front().due <= until ? timers_[heap_.front().seq] : nullptr;
    }
    void fire(Timer* t);
    void place(std::size_t slot, Entry e)
    {
        heap_[slot] = e;
        slots_[e.seq] = std::uint32_t(slot);
    }
    void siftUp(std::size_t slot, Entry e);
    void siftDown(std::size_t slot, Entry e);
    void erase(std::size_t slot);

    Clock& clock_;
    std::vector<Entry> heap_;
    // By creation number: every timer made (null once gone) and its slot.
    std::vector<Timer*> timers_;
    std::vector<std::uint32_t> slots_;
};

} // namespace vx

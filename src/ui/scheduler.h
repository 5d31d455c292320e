#pragma once
// One scheduler serves every timer of every form. Ticks run one at a time,
// in order of due time and, for ticks due at the same instant, in the order
// the timers were created, so timers of equal period keep alternating.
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
            vclock.set(dueOf(t));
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
    Millis nextDueTime();
    int pendingTimers() const { return active_; }

private:
    friend class Timer;
    struct Entry {
        Millis due;
        std::uint32_t seq;
        std::uint64_t generation;
        Timer* timer;
        // Heap order: earliest due first, then creation order, then the
        // older countdown (stale): a strict total order over the entries.
        bool operator<(const Entry& o) const
        {
            if (due != o.due) return due > o.due;
            if (seq != o.seq) return seq > o.seq;
            return generation > o.generation;
        }
    };

    void add(Timer* t);
    void remove(Timer* t);
    void restart(Timer* t); // stop the countdown; start a fresh one if counting
    Timer* nextDueBy(Millis until);
    Millis dueOf(const Timer* t) const;
    void fire(Timer* t);
    void siftDownTop(const Entry& e);
    void dropStale();

    Clock& clock_;
    std::vector<Entry> heap_;
    std::uint32_t nextSeq_ = 0;
    int active_ = 0;
};

} // namespace vx

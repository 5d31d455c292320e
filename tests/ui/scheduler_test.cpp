// The timer rules every handler relies on, on a virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ui/application.h"
#include "ui/form.h"
#include "ui/recording_sound.h"

namespace {

// Members are built in declaration order, so the clock and sound exist before the application, and
// the application before the form that registers with it.
struct SchedulerTest : ::testing::Test {
    vx::VirtualClock clock;
    vx::RecordingSound sound;
    vx::Application app{clock, sound};
    vx::Form form{app, "F"};
    std::vector<std::string> log;

    vx::Timer* make(const std::string& name, std::uint32_t interval, bool enabled)
    {
        vx::Timer* t = form.addTimer(name, interval, enabled);
        // Each tick logs "name@time", so the tests below check both the order and the instants of
        // ticks as plain strings.
        t->setHandler([this, name] { log.push_back(name + "@" + std::to_string(clock.now())); });
        return t;
    }
    void advance(vx::Millis ms)
    {
        // The predicate always answers true, so every tick that falls due within ms runs and the
        // clock ends ms later.
        app.scheduler().advance(clock, ms, [] { return true; });
    }
};

TEST_F(SchedulerTest, ShortIntervalsRunAtTheMinimumPeriod)
{
    make("t1", 1, true);
    advance(50);
    // An interval of 1 is raised to the 16 ms minimum: within 50 ms the ticks come at 16, 32 and
    // 48.
    EXPECT_EQ(log, (std::vector<std::string>{"t1@16", "t1@32", "t1@48"}));
}

TEST_F(SchedulerTest, TicksDueTogetherRunInCreationOrderAndKeepAlternating)
{
    make("a", 1, true);
    make("b", 1, true);
    advance(48);
    EXPECT_EQ(log, (std::vector<std::string>{"a@16", "b@16", "a@32", "b@32", "a@48", "b@48"}));
}

// Many timers share due instants, and some restart just before their tick:
// at every instant the due ticks still run in creation order.
TEST_F(SchedulerTest, ManyTicksDueTogetherRunInCreationOrderThroughRestarts)
{
    constexpr int kTimers = 37;
    constexpr vx::Millis kRestartAt = 160, kRun = 2000;
    std::vector<vx::Millis> period(kTimers);
    std::vector<vx::Timer*> timers;
    std::vector<std::pair<vx::Millis, int>> ran;
    for (int i = 0; i < kTimers; ++i) {
        // Periods are 16 times 1 to 5, so every tick lands on a 16 ms grid; for example i=1 gives
        // 7%5=2 and 48 ms, and i=3 gives 21%5=1 and 32 ms.
        period[i] = 16 * (1 + (i * 7) % 5);
        timers.push_back(form.addTimer("t" + std::to_string(i), std::uint32_t(period[i]), true));
        timers[i]->setHandler([this, &ran, i] { ran.emplace_back(clock.now(), i); });
    }
    // The first timer restarts every third one (twice, moving each entry
    // out and back in) when it ticks at kRestartAt.
    timers[0]->setHandler([&] {
        ran.emplace_back(clock.now(), 0);
        if (clock.now() != kRestartAt) return;
        for (int i = 3; i < kTimers; i += 3) {
            timers[i]->setEnabled(false);
            // Each change of the enabled flag restarts the countdown, so after these four writes
            // each restarted timer is due at 160 plus its period.
            timers[i]->setEnabled(true);
            timers[i]->setEnabled(false);
            timers[i]->setEnabled(true);
        }
    });
    advance(kRun);

    std::vector<std::pair<vx::Millis, int>> expected;
    for (vx::Millis at = 16; at <= kRun; at += 16)
        for (int i = 0; i < kTimers; ++i) {
            const bool restarted = i % 3 == 0 && i > 0;
            // For example i=3 with a 32 ms period would tick at 160 but loses that tick to the
            // restart, then ticks at 192, 224 and so on, counted from 160.
            if (restarted && at == kRestartAt) continue; // restarted just before its tick
            const vx::Millis from = restarted && at > kRestartAt ? kRestartAt : 0;
            if ((at - from) % period[i] == 0) expected.emplace_back(at, i);
        }
    EXPECT_EQ(ran, expected);
}

// A plain model of the timer rules: every tick is found by scanning all the
// timers for the earliest due time, then the lowest creation number.
struct ModelTimers {
    struct T {
        bool enabled = true, gone = false;
        std::uint32_t interval = 0;
        vx::Millis due = 0;
        // A timer with interval 0, disabled, or whose form went away never becomes the next tick.
        bool counting() const { return enabled && interval != 0 && !gone; }
    };
    std::vector<T> timers;
    vx::Millis now = 0;

    // The countdown starts from the model's current time with the 16 ms minimum: an interval of 5
    // falls due 16 ms later, and 33 falls due 33 ms later.
    void restart(T& t) { t.due = now + std::max<vx::Millis>(t.interval, 16); }
    void setEnabled(std::size_t i, bool on)
    {
        // Writing the value a timer already has keeps its countdown; only a change restarts it, as
        // the test of unchanged writes checks on the real timers.
        if (timers[i].enabled == on) return;
        timers[i].enabled = on;
        restart(timers[i]);
    }
    void setInterval(std::size_t i, std::uint32_t ms)
    {
        if (timers[i].interval == ms) return;
        timers[i].interval = ms;
        restart(timers[i]);
    }
    template <class OnTick>
    void advance(vx::Millis ms, OnTick onTick)
    {
        const vx::Millis until = now + ms;
        for (;;) {
            std::size_t next = timers.size();
            for (std::size_t i = 0; i < timers.size(); ++i)
                if (timers[i].counting() && timers[i].due <= until &&
                    (next == timers.size() || timers[i].due < timers[next].due))
                    next = i;
            if (next == timers.size()) break;
            // The time moves to the tick before the timer restarts and its handler runs, so a
            // restart made by the handler counts from the tick's instant and replaces this one.
            now = timers[next].due;
            restart(timers[next]);
            onTick(next);
        }
        // With nothing left due, the time still moves to the end of the span, as the real clock
        // does.
        now = until;
    }
};

// Handlers that start, stop and re-time each other (and themselves) at
// random, some of them on a form that goes away halfway: the scheduler runs
// the same ticks in the same order as the plain model.
TEST_F(SchedulerTest, RandomRestartsAndRemovalsTickLikeAPlainModel)
{
    constexpr std::size_t kHere = 12, kOther = 8, kAll = kHere + kOther;
    constexpr std::uint32_t kIntervals[] = {0, 5, 16, 32, 33, 48, 64, 100};
    auto other = std::make_unique<vx::Form>(app, "Other");
    std::vector<vx::Timer*> timers;
    ModelTimers model;
    for (std::size_t i = 0; i < kAll; ++i) {
        // Index 0 of kIntervals is skipped, so every timer starts out counting; timer 0 gets 5 ms,
        // which runs every 16 ms.
        const std::uint32_t interval = kIntervals[1 + i % 7];
        vx::Form& owner = i < kHere ? form : *other;
        timers.push_back(owner.addTimer("t" + std::to_string(i), interval, true));
        // The first due time mirrors restart at time 0: max(interval, 16).
        model.timers.push_back({true, false, interval, interval > 16 ? interval : 16});
    }
    // One move of a handler: which timer it touches and how, drawn from a
    // generator each side owns, so both sides draw the same while they agree.
    // Timer 0 keeps ticking every 16 ms and never gets touched.
    struct Move {
        std::size_t target;
        int kind;
        std::uint32_t interval;
    };
    const auto draw = [&](std::mt19937& gen, std::size_t live) {
        // Targets run from 1 to live-1, so timer 0 is never touched and, after the removal, only
        // timers of the main form are. Kind 3 does nothing. A braced initialiser is evaluated left
        // to right, so both sides take the three draws in the same order.
        Move m{1 + gen() % (live - 1), int(gen() % 4), kIntervals[gen() % std::size(kIntervals)]};
        return m;
    };
    // Both generators share a seed and each tick draws once, so they stay in step while the tick
    // sequences agree.
    std::mt19937 realGen(7), modelGen(7);
    std::size_t live = kAll;
    std::vector<std::pair<vx::Millis, std::size_t>> ran, expected;
    for (std::size_t i = 0; i < kAll; ++i)
        timers[i]->setHandler([&, i] {
            ran.emplace_back(clock.now(), i);
            if (i == 0) return;
            const Move m = draw(realGen, live);
            if (m.kind == 0) timers[m.target]->setEnabled(!timers[m.target]->enabled());
            if (m.kind == 1) timers[m.target]->setInterval(m.interval);
            if (m.kind == 2) timers[m.target]->setEnabled(true);
        });
    const auto modelTick = [&](std::size_t i) {
        expected.emplace_back(model.now, i);
        if (i == 0) return;
        const Move m = draw(modelGen, live);
        if (m.kind == 0) model.setEnabled(m.target, !model.timers[m.target].enabled);
        if (m.kind == 1) model.setInterval(m.target, m.interval);
        if (m.kind == 2) model.setEnabled(m.target, true);
    };

    advance(5000);
    model.advance(5000, modelTick);
    // ASSERT stops the test here, so a mismatch is reported before the removal blurs it.
    ASSERT_EQ(ran, expected);
    // Destroying the other form takes its eight timers away, and the model marks the same ones
    // gone.
    other.reset();
    live = kHere;
    for (std::size_t i = kHere; i < kAll; ++i)
        model.timers[i].gone = true;
    advance(5000);
    model.advance(5000, modelTick);
    EXPECT_EQ(ran, expected);
    // This guards against a run in which the handlers stopped nearly every timer early.
    EXPECT_GT(ran.size(), 1000u);
}

TEST_F(SchedulerTest, UnchangedWriteKeepsTheCountdownAndChangedWriteRestartsIt)
{
    vx::Timer* t = make("t", 100, true);
    advance(60);
    t->setInterval(100);
    // Both writes repeat the current values, so the tick still comes at 100 rather than 160.
    t->setEnabled(true);
    advance(40);
    EXPECT_EQ(log, (std::vector<std::string>{"t@100"}));

    advance(60); // now 160
    // The tick at 100 set the next due time to 200; the changed interval restarts it from 160, so
    // it falls due at 261, one millisecond after the following advance ends.
    t->setInterval(101);
    advance(100);
    EXPECT_TRUE(log.size() == 1) << "the changed interval restarted the countdown at 160";
    advance(1);
    EXPECT_EQ(log.back(), "t@261");
}

TEST_F(SchedulerTest, ZeroIntervalDisabledOrHandlerlessTimersNeverTick)
{
    make("zero", 0, true);
    make("off", 10, false);
    form.addTimer("bare", 10, true); // no handler
    advance(10000);
    EXPECT_TRUE(log.empty());
    // A timer with no handler does not count as pending either.
    EXPECT_EQ(app.scheduler().pendingTimers(), 0);
}

TEST_F(SchedulerTest, IntervalsNearTwoToThe32AreAcceptedAndDoNotOverflow)
{
    vx::Timer* t = make("huge", 115000, true);
    // 115000 minus 120000 wraps modulo 2^32 to 4294962296, and the change restarts the countdown
    // from time 0.
    t->setInterval(t->interval() - 120000u); // wraps below zero
    EXPECT_EQ(t->interval(), 4294962296u);
    // Forty days is 3456000000 ms, short of the due time; fifty days, 4320000000 ms, passes it.
    advance(1000LL * 3600 * 24 * 40); // forty days pass without a tick
    EXPECT_TRUE(log.empty());
    advance(1000LL * 3600 * 24 * 10);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "huge@" + std::to_string(4294962296LL));
}

TEST_F(SchedulerTest, OneShotChainTimesAddUp)
{
    vx::Timer* a = form.addTimer("a", 500, true);
    vx::Timer* b = form.addTimer("b", 800, false);
    a->setHandler([&] {
        log.push_back("a@" + std::to_string(clock.now()));
        a->setEnabled(false);
        // Enabling b restarts it from a's tick at 500, so b falls due at 500+800=1300.
        b->setEnabled(true);
    });
    b->setHandler([&] {
        log.push_back("b@" + std::to_string(clock.now()));
        b->setEnabled(false);
    });
    advance(5000);
    EXPECT_EQ(log, (std::vector<std::string>{"a@500", "b@1300"}));
}

TEST_F(SchedulerTest, TimerStartedByAnotherTickJoinsTheSamePeriodAfterIt)
{
    make("a", 1, true);
    vx::Timer* late = make("late", 1, false);
    form.timer("a")->setHandler([&] {
        log.push_back("a@" + std::to_string(clock.now()));
        // At 16 this starts late's countdown, which falls due at 32; late was created after a, so
        // it runs after a at that instant. Later writes repeat the value and change nothing.
        late->setEnabled(true);
    });
    advance(48);
    EXPECT_EQ(log, (std::vector<std::string>{"a@16", "a@32", "late@32", "a@48", "late@48"}));
}

TEST_F(SchedulerTest, RealTimeLateTicksRunOnceAndDoNotPileUp)
{
    // The first tick's handler stalls the clock for ten periods.
    vx::Timer* t = form.addTimer("slow", 20, true);
    int ticks = 0;
    t->setHandler([&] {
        // Only the first tick moves the clock, from 20 to 120.
        if (++ticks == 1) clock.set(clock.now() + 100);
    });
    clock.set(20);
    EXPECT_EQ(app.scheduler().runDue(), 1);
    EXPECT_EQ(clock.now(), 120);
    EXPECT_EQ(app.scheduler().runDue(), 1) << "the tick that fell due during the stall runs once";
    EXPECT_EQ(app.scheduler().runDue(), 0) << "and the missed ones do not pile up";
    EXPECT_EQ(ticks, 2);
    // The tick that ran at 120 restarted the countdown from that time, so the next one is due at
    // 140.
    EXPECT_EQ(app.scheduler().nextDueTime(), 140);
}

TEST_F(SchedulerTest, AdvanceStopsWhenAskedAfterATick)
{
    vx::Timer* t = make("t", 100, true);
    (void)t;
    // The predicate fails after the third tick, so advance stops at that tick's instant, 300, and
    // reports that it did not finish.
    const bool finished = app.scheduler().advance(clock, 1000, [&] { return log.size() < 3; });
    EXPECT_FALSE(finished);
    EXPECT_EQ(clock.now(), 300);
}

TEST_F(SchedulerTest, ATimerThatGoesAwayLeavesTheOthersRunning)
{
    make("stays", 100, true);
    {
        vx::Form other(app, "Other");
        vx::Timer* gone = other.addTimer("gone", 50, true);
        gone->setHandler([this] { log.push_back("gone"); });
    }
    advance(200);
    EXPECT_EQ(log, (std::vector<std::string>{"stays@100", "stays@200"}));
}

} // namespace

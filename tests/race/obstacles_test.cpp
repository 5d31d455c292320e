// The moving obstacles and the crowd: the road press, the press swing with
// the spectators' sway, the mover swing over the goal deck, and the
// spectator frames. All in virtual time, from program start.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/game_fixture.h"
#include "ui/scheduler.h"

namespace {

// What a 1 ms timer really runs at.
vx::Millis effectivePeriod(std::uint32_t interval)
{
    return std::max<vx::Millis>(interval, vx::Scheduler::kMinTimerPeriodMs);
}

class ObstaclesTest : public GameFixture {
protected:
    void advanceTo(vx::Millis t)
    {
        ASSERT_GE(t, now());
        advance(t - now());
    }
    // Puts the car group where the drive and set-up code would: the flame
    // 16 px left of and below the car.
    void placeCar(int left, int top)
    {
        f1().v1->setLeft(left);
        f1().vc1->setLeft(left);
        f1().t1->setLeft(left - 16);
        f1().v1->setTop(top);
        f1().vc1->setTop(top);
        f1().t1->setTop(top + 16);
    }
    bool crashed() { return !f1().v1->visible() && f1().vc1->visible(); }
};

// ---------------------------------------------------------------- road press

// The road press's height as its ring defines it: the layout height until
// Timer2 first ticks, then 475, 485, 495 for Timer3's, Timer4's and Timer2's
// interval each.
int pressTopAt(vx::Millis t, vx::Millis first, vx::Millis at475, vx::Millis at485, vx::Millis at495)
{
    if (t < first) return 472;
    const vx::Millis phase = (t - first) % (at475 + at485 + at495);
    if (phase < at475) return 475;
    if (phase < at475 + at485) return 485;
    return 495;
}

TEST_F(ObstaclesTest, RoadPressFollowsItsRingForMinutes)
{
    const vx::Millis first = timer("Timer2").interval();
    const vx::Millis at475 = timer("Timer3").interval();
    const vx::Millis at485 = timer("Timer4").interval();
    const vx::Millis at495 = timer("Timer2").interval();
    // The ring as the game lays it out: 472 until 1 s, then 2.5 s cycles.
    ASSERT_EQ(first, 1000);
    ASSERT_EQ(at475 + at485 + at495, 2500);

    for (vx::Millis t = 0; t <= 60000; ++t) {
        if (t > now()) advance(t - now());
        ASSERT_EQ(f1().o1->top(), pressTopAt(t, first, at475, at485, at495)) << "at " << t << " ms";
        const int running =
            int(timer("Timer2").enabled()) + int(timer("Timer3").enabled()) + int(timer("Timer4").enabled());
        ASSERT_EQ(running, 1) << "exactly one timer of the ring runs, at " << t << " ms";
    }
}

struct StampCase {
    int left;
    int top;
    bool crushed;
};

void PrintTo(const StampCase& c, std::ostream* os)
{
    *os << "left " << c.left << ", top " << c.top << (c.crushed ? ", crushed" : ", spared");
}

class RoadPressStamp : public ObstaclesTest, public ::testing::WithParamInterface<StampCase> {};

TEST_P(RoadPressStamp, CrushesOnlyBetween160And208AtTheStamp)
{
    const StampCase c = GetParam();
    // The first stamp is at 2500 ms; the press is at 485 just before it.
    advanceTo(2490);
    ASSERT_EQ(f1().o1->top(), 485);
    placeCar(c.left, c.top);
    advanceTo(2499);
    EXPECT_FALSE(crashed());
    advanceTo(2500);
    ASSERT_EQ(f1().o1->top(), 495);
    EXPECT_EQ(crashed(), c.crushed);
    EXPECT_EQ(f1().v1->visible(), !c.crushed);
}

INSTANTIATE_TEST_SUITE_P(Lefts, RoadPressStamp,
                         ::testing::Values(StampCase{159, 501, false}, StampCase{160, 501, true},
                                           StampCase{184, 501, true}, StampCase{208, 501, true},
                                           StampCase{209, 501, false}, StampCase{-40, 501, false},
                                           // the height does not count
                                           StampCase{208, 150, true}, StampCase{160, 10, true},
                                           StampCase{209, 150, false}));

TEST_F(ObstaclesTest, CarArrivingUnderTheLoweredPressIsCrushedOnlyAtTheNextStamp)
{
    advanceTo(2510); // the press came down at 2500 and stays down until 3500
    ASSERT_EQ(f1().o1->top(), 495);
    placeCar(184, 501);
    advanceTo(4999); // down, up to 475, then 485: no crash on the way
    EXPECT_FALSE(crashed());
    EXPECT_TRUE(f1().v1->visible());
    advanceTo(5000); // the next stamp
    EXPECT_TRUE(crashed());
}

// Needs the track rules (push-back while the press is down).
TEST_F(ObstaclesTest, CarAt160WhileThePressIsDownIsPushedBackNotCrushed)
{
    advanceTo(2600);
    ASSERT_EQ(f1().o1->top(), 495);
    placeCar(160, 501);
    // The next track-rule tick pushes it 5 px back; it goes on being pushed
    // while it stands in 151..160.
    const vx::Millis period = effectivePeriod(timer("Timer11").interval());
    advance(period);
    EXPECT_EQ(f1().v1->left(), 155);
    advance(4 * period);
    EXPECT_EQ(f1().v1->left(), 150);
    EXPECT_FALSE(crashed());
    // Once the press is up, a car at 160 stays where it is until the stamp.
    advanceTo(3600);
    ASSERT_EQ(f1().o1->top(), 475);
    placeCar(160, 501);
    advanceTo(4990);
    EXPECT_EQ(f1().v1->left(), 160);
    EXPECT_FALSE(crashed());
    advanceTo(5000);
    EXPECT_TRUE(crashed());
}

// ---------------------------------------------------------------- press swing

struct SwingCase {
    std::uint32_t interval; // of Timer7 and Timer8, as a difficulty sets it
};

void PrintTo(const SwingCase& c, std::ostream* os)
{
    *os << "interval " << c.interval;
}

class PressSwing : public ObstaclesTest, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(PressSwing, PressesSwingOppositeWaysByTheTicksOfAPhase)
{
    const std::uint32_t interval = GetParam().interval;
    timer("Timer7").setInterval(interval);
    timer("Timer8").setInterval(interval);
    const int s1Start = f1().s1->top();
    const int s2Start = f1().s2->top();
    const vx::Millis phase = timer("Timer12").interval();
    ASSERT_EQ(phase, timer("Timer9").interval());
    // Ticks that fit in one phase; 0 never ticks.
    const int travel = interval == 0 ? 0 : int(phase / effectivePeriod(interval));

    int prevS1 = s1Start;
    for (vx::Millis t = 0; t <= 8 * phase; ++t) {
        if (t > now()) advance(t - now());
        const int s1 = f1().s1->top();
        const int s2 = f1().s2->top();
        ASSERT_EQ(s1 + s2, s1Start + s2Start) << "s2 mirrors s1 at " << t;
        ASSERT_GE(s1, s1Start - travel) << t;
        ASSERT_LE(s1, s1Start) << t;
        // The phase the last millisecond belonged to (a tick due together
        // with the hand-over still belongs to the phase it ends):
        // 0 waiting, odd s1 rising, even s1 sinking.
        const vx::Millis n = t == 0 ? 0 : (t - 1) / phase;
        if (n == 0)
            ASSERT_EQ(s1, s1Start) << t;
        else if (n % 2 == 1)
            ASSERT_LE(s1, prevS1) << "rising phase at " << t;
        else
            ASSERT_GE(s1, prevS1) << "sinking phase at " << t;
        if (t > 0 && t % phase == 0) {
            ASSERT_EQ(s1, n % 2 == 0 ? s1Start : s1Start - travel) << "phase end at " << t;
        }
        prevS1 = s1;
    }
}

INSTANTIATE_TEST_SUITE_P(Intervals, PressSwing,
                         ::testing::Values(SwingCase{1}, SwingCase{0}, SwingCase{10}, SwingCase{30}, SwingCase{100}));

TEST_F(ObstaclesTest, PressSwingTakesWhateverTopsItFinds)
{
    f1().s1->setTop(323);
    f1().s2->setTop(164);
    advanceTo(1000); // one rising phase of s1
    const int travel = int(timer("Timer12").interval() / effectivePeriod(timer("Timer7").interval()));
    EXPECT_EQ(f1().s1->top(), 323 - travel);
    EXPECT_EQ(f1().s2->top(), 164 + travel);
    advanceTo(1500);
    EXPECT_EQ(f1().s1->top(), 323);
    EXPECT_EQ(f1().s2->top(), 164);
}

// The eight spectator frames that sway, and their direction after Timer12.
struct SwayFrame {
    const char* name;
    int out;
};
constexpr SwayFrame kSway[] = {{"man3", +1},  {"man4", +1},  {"man5", -1},  {"man6", -1},
                               {"man13", -1}, {"man14", -1}, {"man17", +1}, {"man18", +1}};

TEST_F(ObstaclesTest, SpectatorsSwayEvenWhileThePressesStandStill)
{
    timer("Timer7").setInterval(0);
    timer("Timer8").setInterval(0);
    std::map<std::string, int> layout;
    for (const SwayFrame& s : kSway)
        layout[s.name] = ctl(s.name).left();
    const int s1 = f1().s1->top();
    const int s2 = f1().s2->top();
    const int man1 = ctl("man1").left();
    const int man7 = ctl("man7").left();
    const vx::Millis phase = timer("Timer12").interval();

    for (vx::Millis t = 0; t <= 10 * phase; t += 5) {
        if (t > now()) advance(t - now());
        const vx::Millis n = t / phase;
        const bool out = n % 2 == 1; // after a Timer12 tick, until the next Timer9 tick
        for (const SwayFrame& s : kSway)
            ASSERT_EQ(ctl(s.name).left(), layout[s.name] + (out ? s.out : 0)) << s.name << " at " << t;
        ASSERT_EQ(f1().s1->top(), s1);
        ASSERT_EQ(f1().s2->top(), s2);
    }
    // The others never sway.
    EXPECT_EQ(ctl("man1").left(), man1);
    EXPECT_EQ(ctl("man7").left(), man7);
}

TEST_F(ObstaclesTest, SwingHandsOverBetweenItsFourTimers)
{
    struct Step {
        void (TForm1::*handler)();
        bool t7, t8, t9, t12;
    };
    const Step steps[] = {
        {&TForm1::Timer12Timer, true, false, true, false},
        {&TForm1::Timer9Timer, false, true, false, true},
        {&TForm1::Timer12Timer, true, false, true, false},
    };
    for (const Step& s : steps) {
        (f1().*s.handler)();
        EXPECT_EQ(timer("Timer7").enabled(), s.t7);
        EXPECT_EQ(timer("Timer8").enabled(), s.t8);
        EXPECT_EQ(timer("Timer9").enabled(), s.t9);
        EXPECT_EQ(timer("Timer12").enabled(), s.t12);
    }
}

// ---------------------------------------------------------------- mover swing

// Which way each sprite of the swing goes when mov1 goes down.
struct MoverSprite {
    const char* name;
    int withMov1; // +1 moves with mov1, -1 against it
};
constexpr MoverSprite kMovers[] = {{"mov1", +1}, {"mov2", +1}, {"mov3", -1}, {"mov4", -1}, {"mov5", -1},
                                   {"cl1", +1},  {"cl2", -1},  {"cl3", +1},  {"cl4", -1},  {"clx", +1}};

struct MoverTiming {
    std::uint32_t step;  // Timer14, Timer15
    std::uint32_t phase; // Timer16, Timer17
};

void PrintTo(const MoverTiming& c, std::ostream* os)
{
    *os << "step " << c.step << ", phase " << c.phase;
}

class MoverSwing : public ObstaclesTest, public ::testing::WithParamInterface<MoverTiming> {
protected:
    void applyTiming(const MoverTiming& m)
    {
        for (const char* n : {"Timer14", "Timer15"})
            timer(n).setInterval(m.step);
        for (const char* n : {"Timer16", "Timer17"})
            timer(n).setInterval(m.phase);
    }
};

TEST_P(MoverSwing, SpritesMoveTogetherAndStayInTheirRanges)
{
    const MoverTiming m = GetParam();
    applyTiming(m);
    std::map<std::string, int> layout, lo, hi;
    for (const MoverSprite& s : kMovers) {
        layout[s.name] = ctl(s.name).top();
        lo[s.name] = 1 << 30;
        hi[s.name] = -(1 << 30);
    }
    const int mov1Layout = layout["mov1"];
    const int sum14 = layout["mov1"] + layout["mov4"];
    ASSERT_EQ(sum14, 519);
    // The guard lets every phase but the first run 22 steps.
    ASSERT_GE(m.phase / effectivePeriod(m.step), 22u);

    int prevMov1 = mov1Layout;
    const vx::Millis end = 12 * vx::Millis(m.phase);
    for (vx::Millis t = 0; t <= end; ++t) {
        if (t > now()) advance(t - now());
        const int mov1 = f1().mov1->top();
        const int d = mov1 - mov1Layout;
        ASSERT_EQ(f1().mov2->top(), mov1) << t;
        ASSERT_EQ(f1().mov5->top(), f1().mov4->top()) << t;
        ASSERT_EQ(f1().mov4->top(), sum14 - mov1) << t;
        for (const MoverSprite& s : kMovers)
            ASSERT_EQ(ctl(s.name).top(), layout[s.name] + s.withMov1 * d) << s.name << " at " << t;
        // Timer15 (mov1 down) runs in even phases, Timer14 (up) in odd ones.
        const bool down = (t / m.phase) % 2 == 0;
        if (down)
            ASSERT_GE(mov1, prevMov1) << t;
        else
            ASSERT_LE(mov1, prevMov1) << t;
        ASSERT_EQ(timer("Timer15").enabled(), down) << t;
        ASSERT_EQ(timer("Timer17").enabled(), down) << t;
        ASSERT_EQ(timer("Timer14").enabled(), !down) << t;
        ASSERT_EQ(timer("Timer16").enabled(), !down) << t;
        if (t >= m.phase) { // from the second phase on
            for (const MoverSprite& s : kMovers) {
                lo[s.name] = std::min(lo[s.name], ctl(s.name).top());
                hi[s.name] = std::max(hi[s.name], ctl(s.name).top());
            }
        }
        // Each phase ends with mov1 at the end of its travel.
        if (t > 0 && t % m.phase == m.phase - 1) {
            ASSERT_EQ(mov1, down ? 268 : 246) << t;
        }
        prevMov1 = mov1;
    }
    for (const MoverSprite& s : kMovers) {
        const int a = layout[s.name] - s.withMov1 * 1;
        const int b = layout[s.name] + s.withMov1 * 21;
        EXPECT_EQ(lo[s.name], std::min(a, b)) << s.name;
        EXPECT_EQ(hi[s.name], std::max(a, b)) << s.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, MoverSwing,
                         ::testing::Values(MoverTiming{1, 1000}, MoverTiming{10, 2000}, MoverTiming{30, 3000}));

TEST_F(ObstaclesTest, MoverSwingFirstPhaseGoesFromLayoutTo268)
{
    // The layout starts the ring with Timer15 for one Timer17 interval.
    const vx::Millis period = effectivePeriod(timer("Timer15").interval());
    advance(21 * period - 1);
    EXPECT_EQ(f1().mov1->top(), 267);
    advance(1);
    EXPECT_EQ(f1().mov1->top(), 268);
    advance(10 * period);
    EXPECT_EQ(f1().mov1->top(), 268) << "the guard stops it";
    EXPECT_EQ(f1().clx->top(), 320 + 21);
    EXPECT_EQ(f1().cl4->top(), 304 - 21);
}

struct GuardCase {
    bool down; // Timer15Timer, else Timer14Timer
    int mov1;
    bool moves;
};

void PrintTo(const GuardCase& c, std::ostream* os)
{
    *os << (c.down ? "Timer15Timer" : "Timer14Timer") << ", mov1 " << c.mov1 << (c.moves ? ", moves" : ", stays");
}

class MoverGuard : public ObstaclesTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(MoverGuard, OnlyMov1DecidesWhetherATickMovesAnything)
{
    const GuardCase g = GetParam();
    // Freeze the ring and put the swing at a consistent point around mov1.
    for (const char* n : {"Timer14", "Timer15", "Timer16", "Timer17"})
        timer(n).setEnabled(false);
    std::map<std::string, int> before;
    const int d = g.mov1 - f1().mov1->top();
    for (const MoverSprite& s : kMovers) {
        vx::Control& c = ctl(s.name);
        c.setTop(c.top() + s.withMov1 * d);
        before[s.name] = c.top();
    }
    if (g.down)
        f1().Timer15Timer();
    else
        f1().Timer14Timer();
    const int step = g.moves ? (g.down ? 1 : -1) : 0;
    for (const MoverSprite& s : kMovers)
        EXPECT_EQ(ctl(s.name).top(), before[s.name] + s.withMov1 * step) << s.name;
}

INSTANTIATE_TEST_SUITE_P(Bounds, MoverGuard,
                         ::testing::Values(GuardCase{true, 267, true}, GuardCase{true, 268, false},
                                           GuardCase{true, 300, false}, GuardCase{true, 200, true},
                                           GuardCase{false, 247, true}, GuardCase{false, 246, false},
                                           GuardCase{false, 200, false}, GuardCase{false, 268, true}));

// ---------------------------------------------------------------- crowd

// The frame of each spectator (1 = man1/man2, ..., 10 = man19/man20) shown
// after each step of the ring; 0 lists the layout.
constexpr std::array<std::array<int, 10>, 5> kCrowdFrames = {{
    /* layout */ {2, 3, 5, 7, 9, 11, 13, 15, 17, 19},
    /* Tman1 */ {2, 4, 6, 8, 9, 11, 13, 15, 17, 20},
    /* Tman2 */ {1, 3, 5, 8, 10, 12, 14, 16, 18, 19},
    /* Tman3 */ {2, 4, 6, 7, 9, 11, 13, 15, 17, 20},
    /* Tman4 */ {1, 3, 5, 8, 10, 12, 14, 16, 18, 19},
}};

std::string man(int n)
{
    return "man" + std::to_string(n);
}

class CrowdTest : public ObstaclesTest {
protected:
    void expectFrames(int row, const std::string& when)
    {
        for (int pair = 0; pair < 10; ++pair) {
            const int shown = kCrowdFrames[row][pair];
            const int odd = 2 * pair + 1;
            const int hidden = shown == odd ? odd + 1 : odd;
            EXPECT_TRUE(ctl(man(shown)).visible()) << man(shown) << " " << when;
            EXPECT_FALSE(ctl(man(hidden)).visible()) << man(hidden) << " " << when;
        }
    }
};

TEST_F(CrowdTest, FramesFollowTheTableThroughSeveralCycles)
{
    const char* ring[] = {"Tman1", "Tman2", "Tman3", "Tman4"};
    expectFrames(0, "at start");
    vx::Millis t = timer("Tman1").interval();
    advanceTo(t - 1);
    expectFrames(0, "just before the first step");
    for (int step = 0; step < 4 * 6; ++step) {
        advanceTo(t);
        const int row = 1 + step % 4;
        expectFrames(row, std::string("after ") + ring[step % 4] + " at " + std::to_string(t));
        const char* next = ring[(step + 1) % 4];
        EXPECT_TRUE(timer(next).enabled());
        for (const char* other : ring)
            if (std::string(other) != next) {
                EXPECT_FALSE(timer(other).enabled()) << other;
            }
        t += timer(next).interval();
        advanceTo(t - 1);
        expectFrames(row, "until the next step");
    }
}

TEST_F(CrowdTest, OneCycleLasts1600Ms)
{
    vx::Millis cycle = 0;
    for (const char* n : {"Tman1", "Tman2", "Tman3", "Tman4"})
        cycle += timer(n).interval();
    EXPECT_EQ(cycle, 1600);
}

struct CrowdStep {
    void (TForm1::*handler)();
    int row;
    bool everyFrameShownBefore;
};

void PrintTo(const CrowdStep& c, std::ostream* os)
{
    *os << "Tman" << c.row << (c.everyFrameShownBefore ? " after all frames shown" : " after all frames hidden");
}

class CrowdStepTest : public CrowdTest, public ::testing::WithParamInterface<CrowdStep> {};

TEST_P(CrowdStepTest, StepShowsItsFramesWhateverWasShownBefore)
{
    const CrowdStep c = GetParam();
    for (int n = 1; n <= 20; ++n)
        ctl(man(n)).setVisible(c.everyFrameShownBefore);
    (f1().*c.handler)();
    expectFrames(c.row, "after a direct step");
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CrowdStepTest,
    ::testing::Values(CrowdStep{&TForm1::Tman1Timer, 1, true}, CrowdStep{&TForm1::Tman1Timer, 1, false},
                      CrowdStep{&TForm1::Tman2Timer, 2, true}, CrowdStep{&TForm1::Tman2Timer, 2, false},
                      CrowdStep{&TForm1::Tman3Timer, 3, true}, CrowdStep{&TForm1::Tman3Timer, 3, false},
                      CrowdStep{&TForm1::Tman4Timer, 4, true}, CrowdStep{&TForm1::Tman4Timer, 4, false}));

} // namespace

// The options panel: the interval buttons and their wrap, "Reset" and
// "Cancel", "OK" with the window choices and the music switch.
#include <cstdint>
#include <string>
#include <vector>

#include "screen_helpers.h"
#include "support/game_fixture.h"

namespace {

using screens_test::nameOf;

constexpr std::uint32_t kRestart = 115000;
constexpr std::uint32_t kShift = 10000;
const std::string kMenuTrack = "Data/Sound/ZOvovi AG.sd";
const std::string kSilence = "Data/Sound/x";

class OptionsTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        skipToMenu();
        // The menu track has started and Timer1 counts its 115 s.
        advance(1000);
        open();
    }
    void open() { ASSERT_EQ(nameOf(click("BitBtn13")), "BitBtn13"); }
    void press(const std::string& name, int n = 1)
    {
        for (int k = 0; k < n; ++k)
            ASSERT_EQ(nameOf(click(name)), name);
    }
    int bar() { return f1().ScrollBar1->position(); }
    std::uint32_t interval() { return f1().Timer1->interval(); }
};

// ---- the interval buttons ----

struct ShiftCase {
    const char* title;
    int barBefore; // dragged there first
    std::vector<std::string> clicks;
    int bar;
    int net;    // "+ ADD" clicks less "- ADD" clicks since the last reset
    bool reset; // a "Reset" or "Cancel" among the clicks
};

TEST_F(OptionsTest, IntervalButtons)
{
    auto times = [](const std::string& b, int n) { return std::vector<std::string>(std::size_t(n), b); };
    auto cat = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<ShiftCase> cases = {
        {"- ADD", 50, {"BitBtn30"}, 45, -1, false},
        {"+ ADD", 50, {"BitBtn31"}, 55, 1, false},
        {"- ADD, + ADD", 50, {"BitBtn30", "BitBtn31"}, 50, 0, false},
        {"- ADD x10", 50, times("BitBtn30", 10), 0, -10, false},
        {"- ADD x11", 50, times("BitBtn30", 11), 45, -11, false},
        {"- ADD x12", 50, times("BitBtn30", 12), 40, -12, false},
        {"+ ADD x10", 50, times("BitBtn31", 10), 100, 10, false},
        {"+ ADD x11", 50, times("BitBtn31", 11), 55, 11, false},
        {"bar dragged to 3, - ADD", 3, {"BitBtn30"}, 0, -1, false},
        {"bar dragged to 0, - ADD", 0, {"BitBtn30"}, 45, -1, false},
        {"bar dragged to 98, + ADD", 98, {"BitBtn31"}, 100, 1, false},
        {"bar dragged to 100, + ADD", 100, {"BitBtn31"}, 55, 1, false},
        {"- ADD x3, Reset", 50, cat(times("BitBtn30", 3), {"BitBtn32"}), 50, 0, true},
        {"+ ADD x3, Reset", 50, cat(times("BitBtn31", 3), {"BitBtn32"}), 50, 0, true},
        {"- ADD x12, Reset, + ADD", 50, cat(times("BitBtn30", 12), {"BitBtn32", "BitBtn31"}), 55, 1, true},
        {"bar dragged to 20, Reset", 20, {"BitBtn32"}, 50, 0, true},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.title);
        start();
        skipToMenu();
        advance(1000);
        open();
        const std::uint32_t first = interval();
        ASSERT_EQ(first, kRestart);
        f1().ScrollBar1->setPosition(c.barBefore); // as a drag leaves it
        for (const std::string& b : c.clicks)
            press(b);
        EXPECT_EQ(bar(), c.bar);
        // Interval arithmetic is unsigned and wraps modulo 2^32.
        const std::uint32_t base = c.reset ? kRestart : first;
        EXPECT_EQ(interval(), base + std::uint32_t(c.net) * kShift);
        EXPECT_TRUE(f1().o->visible());
    }
}

TEST_F(OptionsTest, TwelveMinusAddsWrapTheInterval)
{
    press("BitBtn30", 11);
    EXPECT_EQ(interval(), kRestart - 11 * kShift);
    press("BitBtn30");
    const std::uint64_t wrapped = (std::uint64_t{1} << 32) - (12 * kShift - kRestart);
    EXPECT_EQ(std::uint64_t(interval()), wrapped);
    // The menu track is not restarted for a very long time.
    sound.clear();
    advance(60 * 60 * 1000);
    EXPECT_EQ(sound.count(), 0u);
    EXPECT_TRUE(f1().Timer1->enabled());
    // "Reset" brings it back: 115 s after the click.
    const vx::Millis at = now();
    press("BitBtn32");
    advance(kRestart - 1);
    EXPECT_EQ(sound.count(), 0u);
    advance(1);
    ASSERT_EQ(sound.count(), 1u);
    EXPECT_EQ(sound.call(0).path, kMenuTrack);
    EXPECT_EQ(now(), at + vx::Millis(kRestart));
}

// A shift restarts the countdown: the next restart is one new interval after
// the click, whatever was left of the old one.
TEST_F(OptionsTest, ShiftRestartsTheCountdown)
{
    struct Case {
        const char* button;
        vx::Millis leftBefore; // time to the next restart at the click
        std::int64_t delta;
    };
    const std::vector<Case> cases = {
        {"BitBtn30", 15000, -10000},
        {"BitBtn30", 100000, -10000},
        {"BitBtn31", 15000, 10000},
        {"BitBtn31", 1000, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + ", " + std::to_string(c.leftBefore) + " ms before the restart");
        start();
        skipToMenu();
        // The menu track's first tick, then its countdown of 115 s.
        advance(vx::Scheduler::kMinTimerPeriodMs);
        ASSERT_EQ(sound.count(), 1u);
        const vx::Millis nextRestart = now() + vx::Millis(kRestart);
        advance(nextRestart - c.leftBefore - now());
        open();
        press(c.button);
        const vx::Millis due = now() + vx::Millis(kRestart) + c.delta;
        advance(due - 1 - now());
        EXPECT_EQ(sound.count(), 1u);
        advance(1);
        ASSERT_EQ(sound.count(), 2u);
        EXPECT_EQ(sound.call(1).path, kMenuTrack);
        // One shift lasts one restart: the tick sets 115 s again.
        EXPECT_EQ(interval(), kRestart);
    }
}

TEST_F(OptionsTest, ResetAtTheUsualIntervalKeepsTheCountdown)
{
    const std::size_t played = sound.count();
    ASSERT_EQ(interval(), kRestart);
    // The menu track started 16 ms after the end of the intro.
    const vx::Millis next = 12000 + vx::Scheduler::kMinTimerPeriodMs + vx::Millis(kRestart);
    advance(50000);
    press("BitBtn32");
    advance(next - 1 - now());
    EXPECT_EQ(sound.count(), played);
    advance(1);
    EXPECT_EQ(sound.count(), played + 1);
}

TEST_F(OptionsTest, ResetOrCancelWhileTheTrackIsHeldBack)
{
    for (const char* button : {"BitBtn32", "BitBtn29"}) {
        SCOPED_TRACE(button);
        start();
        advance(5000);
        ASSERT_EQ(nameOf(click("BitBtn33")), "BitBtn33");
        // Switch at "Adj" before the track could start: Timer1 keeps its 1 ms.
        f1().TrackBar1->setPosition(1);
        advance(2000);
        ASSERT_EQ(interval(), 1u);
        ASSERT_EQ(sound.count(), 0u);
        open();
        press(button);
        const vx::Millis at = now();
        EXPECT_EQ(interval(), kRestart);
        f1().TrackBar1->setPosition(0);
        advance(kRestart - 1);
        EXPECT_EQ(sound.count(), 0u);
        advance(1);
        ASSERT_EQ(sound.count(), 1u);
        EXPECT_EQ(sound.call(0).path, kMenuTrack);
        EXPECT_EQ(now(), at + vx::Millis(kRestart));
    }
}

TEST_F(OptionsTest, CancelHidesAndUndoesTheShiftOnly)
{
    press("BitBtn30", 3);
    press("CheckBox6");
    press("RadioButton5");
    f1().TrackBar1->setPosition(2);
    press("BitBtn29");
    EXPECT_FALSE(f1().o->visible());
    EXPECT_EQ(bar(), 50);
    EXPECT_EQ(interval(), kRestart);
    // The choices stay as made, and nothing was applied to the window.
    EXPECT_TRUE(f1().CheckBox6->checked());
    EXPECT_FALSE(f1().CheckBox5->checked());
    EXPECT_TRUE(f1().RadioButton5->checked());
    EXPECT_EQ(f1().TrackBar1->position(), 2);
    EXPECT_EQ(f1().borderStyle(), vx::BorderStyle::bsNone);
    EXPECT_EQ(f1().windowState(), vx::WindowState::wsMaximized);
    EXPECT_TRUE(f1().menu->visible());
}

// ---- "OK" ----

struct OkCase {
    const char* title;
    std::vector<std::string> clicks;
    bool b4, b5, b6; // the boxes checked before "OK"
    vx::BorderStyle frame;
    vx::WindowState state;
};

TEST_F(OptionsTest, OkAppliesTheWindowChoices)
{
    using B = vx::BorderStyle;
    using W = vx::WindowState;
    const std::vector<OkCase> cases = {
        {"as laid out", {}, false, true, false, B::bsNone, W::wsMaximized},
        {"bs Single", {"CheckBox6"}, false, false, true, B::bsSingle, W::wsMaximized},
        {"Simple A 01", {"CheckBox4"}, true, false, false, B::bsToolWindow, W::wsMaximized},
        {"bs Single, then bs None", {"CheckBox6", "CheckBox5"}, false, true, false, B::bsNone, W::wsMaximized},
        {"Simple A 01, then bs Single", {"CheckBox4", "CheckBox6"}, false, false, true, B::bsSingle, W::wsMaximized},
        {"bs None off: none checked", {"CheckBox5"}, false, false, false, B::bsNone, W::wsMaximized},
        {"bs Single twice: none checked", {"CheckBox6", "CheckBox6"}, false, false, false, B::bsNone, W::wsMaximized},
        {"ws Normal", {"RadioButton5"}, false, true, false, B::bsNone, W::wsNormal},
        {"ws Normal, bs Single", {"RadioButton5", "CheckBox6"}, false, false, true, B::bsSingle, W::wsNormal},
        {"ws Minimized", {"RadioButton4"}, false, true, false, B::bsNone, W::wsMinimized},
        {"ws Minimized, then ws Maximized",
         {"RadioButton4", "RadioButton6"},
         false,
         true,
         false,
         B::bsNone,
         W::wsMaximized},
    };
    for (const OkCase& c : cases) {
        SCOPED_TRACE(c.title);
        start();
        skipToMenu();
        advance(1000);
        open();
        for (const std::string& b : c.clicks)
            press(b);
        EXPECT_EQ(f1().CheckBox4->checked(), c.b4);
        EXPECT_EQ(f1().CheckBox5->checked(), c.b5);
        EXPECT_EQ(f1().CheckBox6->checked(), c.b6);
        // Nothing reaches the window before "OK".
        EXPECT_EQ(f1().borderStyle(), B::bsNone);
        EXPECT_EQ(f1().windowState(), W::wsMaximized);
        press("Button1");
        EXPECT_EQ(f1().borderStyle(), c.frame);
        EXPECT_EQ(f1().windowState(), c.state);
        EXPECT_FALSE(f1().o->visible());
        EXPECT_TRUE(f1().menu->visible());
    }
}

TEST_F(OptionsTest, OkKeepsTheFrameWhenNoBoxIsChecked)
{
    // A frame other than the intro's first, so that keeping it shows.
    press("CheckBox4");
    press("Button1");
    ASSERT_EQ(f1().borderStyle(), vx::BorderStyle::bsToolWindow);
    open();
    press("CheckBox4");
    ASSERT_FALSE(f1().CheckBox4->checked() || f1().CheckBox5->checked() || f1().CheckBox6->checked());
    press("Button1");
    EXPECT_EQ(f1().borderStyle(), vx::BorderStyle::bsToolWindow);
}

TEST_F(OptionsTest, GameRunsOnWhileMinimised)
{
    press("RadioButton4");
    press("Button1");
    ASSERT_EQ(f1().windowState(), vx::WindowState::wsMinimized);
    const std::size_t played = sound.count();
    // The practice car still wraps, and the menu track still restarts.
    f1().v2->setLeft(200);
    advance(kRestart);
    EXPECT_EQ(f1().v2->left(), -29);
    EXPECT_EQ(sound.count(), played + 1);
}

struct SwitchCase {
    int position;
    std::vector<std::string> played; // by "OK"
};

TEST_F(OptionsTest, OkAtEachSwitchPosition)
{
    const std::vector<SwitchCase> cases = {
        {0, {kMenuTrack}},
        {1, {}},
        {2, {kSilence}},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE("switch at " + std::to_string(c.position));
        start();
        skipToMenu();
        advance(20000);
        open();
        f1().TrackBar1->setPosition(c.position); // as a drag leaves it
        // A shifted interval shows that "OK" leaves Timer1 alone.
        press("BitBtn31");
        const std::uint32_t before = interval();
        const bool wasOn = f1().Timer1->enabled();
        sound.clear();
        press("Button1");
        std::vector<std::string> got;
        for (const auto& call : sound.recent()) {
            got.push_back(call.path);
            EXPECT_EQ(call.flags, 1u);
        }
        EXPECT_EQ(got, c.played);
        EXPECT_EQ(interval(), before);
        EXPECT_EQ(f1().Timer1->enabled(), wasOn);
        EXPECT_FALSE(f1().o->visible());
    }
}

TEST_F(OptionsTest, OkLeavesTheCountdownRunning)
{
    // "OK" restarts the track at once, but the next timed restart comes
    // when the old countdown ends, not 115 s after "OK".
    const vx::Millis next = 12000 + vx::Scheduler::kMinTimerPeriodMs + vx::Millis(kRestart);
    advance(100000 - now());
    press("Button1");
    const std::size_t played = sound.count();
    advance(next - 1 - now());
    EXPECT_EQ(sound.count(), played);
    advance(1);
    EXPECT_EQ(sound.count(), played + 1);
}

} // namespace

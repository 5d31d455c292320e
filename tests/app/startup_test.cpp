// Start-up: the three forms in order, the main window's first shape, the
// timers that run from the start, the scaling window's sequence, the end.
#include <gtest/gtest.h>

#include <map>

#include "support/game_fixture.h"

namespace {

using StartupTest = GameFixture;

// Checked straight after start-up, before any game time passes; the hit test at two opposite
// corners and the middle shows that one panel covers the whole 170 by 46 client area.
TEST_F(StartupTest, MainWindowStartsSmallWithTheIntroPanelOnTop)
{
    TForm1& f = f1();
    EXPECT_EQ(f.caption(), "Velorix");
    EXPECT_EQ(f.left(), 5);
    EXPECT_EQ(f.top(), 624);
    EXPECT_EQ(f.borderStyle(), vx::BorderStyle::bsDialog);
    EXPECT_EQ(f.windowState(), vx::WindowState::wsNormal);
    EXPECT_EQ(f.clientWidth(), 170);
    EXPECT_EQ(f.clientHeight(), 46);
    EXPECT_TRUE(f.visible());
    ASSERT_TRUE(f.icon());
    // The whole small client area is the blank Panel17 of the intro panel.
    for (auto [x, y] : {std::pair{0, 0}, {169, 45}, {85, 20}})
        EXPECT_EQ(f.hitTest(x, y), f.Panel17) << x << "," << y;
}

// The second form is reached through the game object while the scaling window comes from the
// fixture's own helper; both are read at game time zero, when the scaling window is still
// minimised and shows the hourglass cursor.
TEST_F(StartupTest, SecondFormHiddenAndScalingWindowMinimised)
{
    EXPECT_FALSE(game->form2().visible());
    EXPECT_EQ(game->form2().caption(), "Form2");
    EXPECT_TRUE(f3().visible());
    EXPECT_EQ(f3().windowState(), vx::WindowState::wsMinimized);
    EXPECT_EQ(f3().caption(), "Scaling");
    EXPECT_EQ(f3().cursor(), vx::Cursor::crHourGlass);
    EXPECT_EQ(f3().color(), vx::clBackground);
}

// The map's operator[] starts each kind at zero, and comparing whole maps means a kind that is
// missing, extra or miscounted fails the test; the expected totals add up to 411 controls on the
// main form.
TEST_F(StartupTest, LayoutTotalsOfTheMainForm)
{
    std::map<vx::Kind, int> count;
    for (vx::Control* c : f1().controls())
        ++count[c->kind()];
    const std::map<vx::Kind, int> expected = {
        {vx::Kind::Image, 298}, {vx::Kind::Label, 27},   {vx::Kind::Panel, 27},      {vx::Kind::BitBtn, 37},
        {vx::Kind::Button, 3},  {vx::Kind::CheckBox, 6}, {vx::Kind::RadioButton, 6}, {vx::Kind::Edit, 4},
        {vx::Kind::Memo, 1},    {vx::Kind::TrackBar, 1}, {vx::Kind::ScrollBar, 1}};
    EXPECT_EQ(count, expected);
    EXPECT_EQ(f1().timers().size(), 37u);
    EXPECT_EQ(f1().menuItems().size(), 6u);
    EXPECT_TRUE(f1().hasMenuBar()) << "the blank item N1 shows";
}

TEST_F(StartupTest, HidingAScreenRevealsTheOneBelow)
{
    // 4000 ms lies past the 3300 ms step at which the scaling sequence maximises, so every point
    // tested below is inside the visible scene.
    advance(4000); // the window is maximised: the whole scene is in view
    TForm1& f = f1();
    // Climbs from the deepest control under the point to the one whose parent is the form itself,
    // so nested buttons or images resolve to the screen that holds them; a point over nothing
    // gives null.
    auto screenAt = [&](int x, int y) {
        vx::Control* c = f.hitTest(x, y);
        while (c && c->parent() != &f)
            c = c->parent();
        return c;
    };
    // At each point the stack from top to bottom is Panel16, then menu, then Panel1; both panels
    // are shown again at the end of each pass so the next point starts from the same stack.
    for (auto [x, y] : {std::pair{100, 300}, {600, 450}, {900, 400}}) {
        EXPECT_EQ(screenAt(x, y), f.Panel16) << x << "," << y;
        f.Panel16->setVisible(false);
        EXPECT_EQ(screenAt(x, y), f.menu);
        f.menu->setVisible(false);
        EXPECT_EQ(screenAt(x, y), f.Panel1);
        f.Panel16->setVisible(true);
        f.menu->setVisible(true);
    }
}

TEST_F(StartupTest, TimersEnabledAtStartAreExactlyTheLayoutOnes)
{
    std::vector<std::string> enabled;
    for (auto& t : f1().timers())
        if (t->enabled()) enabled.push_back(t->name());
    // Vector equality also checks order, so these 17 names must appear in the order the form lists
    // its timers.
    const std::vector<std::string> expected = {"Timer2",  "Timer5", "Timer6",  "Timer10", "Timer11", "Timer12",
                                               "Timer13", "Tfu1",   "Timer15", "Timer17", "Punkte",  "Timer",
                                               "Tman1",   "Tcode",  "Tauto",   "Timer21", "tt1"};
    EXPECT_EQ(enabled, expected);
    // Enabled is not enough to tick: a timer with no handler does nothing when it comes due.
    EXPECT_FALSE(timer("Tfu1").hasHandler()) << "Tfu1 is enabled but never ticks";
    EXPECT_TRUE(f3().Timer1->enabled());
}

TEST_F(StartupTest, CountersStartAtZeroAndTheClockRunsBeforeAnyRace)
{
    for (int c : {int(PointCount), int(PowerCount), int(TurboCount), int(TimeCount), int(TimeCount2)})
        EXPECT_EQ(c, 0);
    // Three seconds of game time give 3 on both clocks, one count per 1000 ms, while no race has
    // begun.
    advance(3000);
    EXPECT_EQ(int(TimeCount), 3);
    EXPECT_EQ(int(TimeCount2), 3);
}

TEST_F(StartupTest, ScalingWindowRunsItsSequenceOnce)
{
    struct Step {
        vx::Millis at;
        vx::WindowState state;
        vx::Color color;
        bool visible;
    };
    // Each change is pinned by a pair one millisecond apart (499 and 500, 1299 and 1300, 3299 and
    // 3300, 4299 and 4300), so a step that fires early or late fails; the 60000 entry shows
    // nothing changes afterwards.
    const Step steps[] = {
        {499, vx::WindowState::wsMinimized, vx::clBackground, true},
        {500, vx::WindowState::wsNormal, vx::clBackground, true},
        {1299, vx::WindowState::wsNormal, vx::clBackground, true},
        {1300, vx::WindowState::wsNormal, vx::clNone, true},
        {3299, vx::WindowState::wsNormal, vx::clNone, true},
        {3300, vx::WindowState::wsMaximized, vx::clNone, true},
        {4299, vx::WindowState::wsMaximized, vx::clNone, true},
        {4300, vx::WindowState::wsMaximized, vx::clNone, false},
        {60000, vx::WindowState::wsMaximized, vx::clNone, false},
    };
    for (const Step& s : steps) {
        // Advances by the gap from the current time, so the steps must be in rising order or the
        // difference would be negative.
        advance(s.at - now());
        EXPECT_EQ(f3().windowState(), s.state) << "at " << s.at;
        EXPECT_EQ(f3().color(), s.color) << "at " << s.at;
        EXPECT_EQ(f3().visible(), s.visible) << "at " << s.at;
    }
    for (vx::Timer* t : {f3().Timer1, f3().Timer2, f3().Timer3, f3().Timer4})
        EXPECT_FALSE(t->enabled());
}

TEST_F(StartupTest, ClosingTheScalingWindowOnlyHidesItAndTheStepsGoOn)
{
    advance(600);
    // Closed at 600 ms, after the window has turned normal at 500 ms but before later steps.
    f3().close();
    EXPECT_FALSE(game->ended());
    EXPECT_FALSE(f3().visible());
    // Moves exactly to 3300 ms, the moment the maximise step is due.
    advance(3300 - now());
    EXPECT_EQ(f3().windowState(), vx::WindowState::wsMaximized);
    EXPECT_FALSE(f3().visible()) << "a state change of a hidden window is only recorded";
}

TEST_F(StartupTest, ClosingTheMainWindowEndsTheProgramWithStatusZero)
{
    advance(1000);
    f1().close();
    EXPECT_TRUE(game->ended());
    EXPECT_EQ(game->exitCode(), 0);
    // The time at the end is kept so the later advance can show the clock stays frozen.
    const vx::Millis at = now();
    advance(5000);
    EXPECT_EQ(now(), at) << "nothing runs after the end";
}

} // namespace

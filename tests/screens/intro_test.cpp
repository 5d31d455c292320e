// The intro: the small covered start window, the window set-up at 4 s, the
// title at 9 s, the menu at 12 s, "Skip Intro", and the intro car.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "screen_helpers.h"
#include "support/game_fixture.h"

namespace {

using screens_test::nameOf;

class IntroTest : public GameFixture {};

// ---- the timeline ----

struct Moment {
    vx::Millis at;
    bool cover;      // Panel17 over the small window
    bool intro;      // Panel16 shown
    bool title;      // Label24 shown
    bool fullScreen; // maximised and frameless
    bool menuMusic;  // Timer1 on
};

TEST_F(IntroTest, TimelineOfTheFirstTwelveSeconds)
{
    const std::vector<Moment> moments = {
        {0, true, true, false, false, false},    {3999, true, true, false, false, false},
        {4000, false, true, false, true, false}, {8999, false, true, false, true, false},
        {9000, false, true, true, true, false},  {11999, false, true, true, true, false},
        {12000, false, false, true, true, true}, {60000, false, false, true, true, true},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE("at " + std::to_string(m.at) + " ms");
        start();
        advance(m.at);
        EXPECT_EQ(f1().Panel17->visible(), m.cover);
        EXPECT_EQ(f1().Panel16->visible(), m.intro);
        EXPECT_EQ(f1().Label24->visible(), m.title);
        EXPECT_EQ(f1().windowState() == vx::WindowState::wsMaximized, m.fullScreen);
        EXPECT_EQ(f1().borderStyle() == vx::BorderStyle::bsNone, m.fullScreen);
        EXPECT_EQ(f1().Timer1->enabled(), m.menuMusic);
        EXPECT_FALSE(game->ended());
    }
}

TEST_F(IntroTest, WindowSetUpAtFourSeconds)
{
    advance(3999);
    const vx::BorderStyle startFrame = f1().borderStyle();
    EXPECT_EQ(f1().windowState(), vx::WindowState::wsNormal);
    EXPECT_NE(startFrame, vx::BorderStyle::bsNone);
    EXPECT_EQ(f1().clientWidth(), f1().normalClientWidth());
    EXPECT_TRUE(timer("Tauto").enabled());
    EXPECT_FALSE(timer("Timer19").enabled());
    EXPECT_FALSE(timer("Timer20").enabled());
    EXPECT_FALSE(timer("Timer22").enabled());

    advance(1);
    EXPECT_EQ(f1().windowState(), vx::WindowState::wsMaximized);
    EXPECT_EQ(f1().borderStyle(), vx::BorderStyle::bsNone);
    EXPECT_EQ(f1().formStyle(), vx::FormStyle::fsMDIForm);
    EXPECT_EQ(f1().position(), vx::FormPosition::poDefault);
    EXPECT_TRUE(f1().autoScroll());
    // Maximised without a frame: the whole screen width is client area.
    EXPECT_EQ(f1().clientWidth(), game->app().screenWidth());
    EXPECT_EQ(f1().clientHeight(), game->app().screenHeight() - f1().frameHeight());
    EXPECT_FALSE(timer("Tauto").enabled());
    EXPECT_TRUE(timer("Timer19").enabled());
    EXPECT_TRUE(timer("Timer20").enabled());
    EXPECT_TRUE(timer("Timer22").enabled());
}

TEST_F(IntroTest, SetUpRunsOnceAndLaterWindowChoicesStay)
{
    skipToMenu();
    advance(1000);
    // The player's own choice on the options panel: "ws Normal", "bs Single".
    ASSERT_EQ(nameOf(click("BitBtn13")), "BitBtn13");
    ASSERT_EQ(nameOf(click("RadioButton5")), "RadioButton5");
    ASSERT_EQ(nameOf(click("CheckBox6")), "CheckBox6");
    ASSERT_EQ(nameOf(click("Button1")), "Button1");
    ASSERT_EQ(f1().windowState(), vx::WindowState::wsNormal);
    ASSERT_EQ(f1().borderStyle(), vx::BorderStyle::bsSingle);
    advance(10 * 60 * 1000);
    EXPECT_EQ(f1().windowState(), vx::WindowState::wsNormal);
    EXPECT_EQ(f1().borderStyle(), vx::BorderStyle::bsSingle);
    EXPECT_FALSE(timer("Tauto").enabled());
}

// ---- "Skip Intro" ----

struct SkipCase {
    vx::Millis at;
    bool reaches; // the click gets to the button
};

TEST_F(IntroTest, SkipIntroOnlyFromFourSeconds)
{
    const std::vector<SkipCase> cases = {
        {0, false}, {1000, false}, {3999, false}, {4000, true}, {6000, true}, {8999, true}, {9500, true}, {11999, true},
    };
    for (const SkipCase& c : cases) {
        SCOPED_TRACE("click at " + std::to_string(c.at) + " ms");
        start();
        advance(c.at);
        vx::Control* hit = click("BitBtn33");
        if (!c.reaches) {
            // The blank cover of the small window takes the click.
            EXPECT_EQ(nameOf(hit), "Panel17");
            EXPECT_TRUE(f1().Panel16->visible());
            EXPECT_FALSE(f1().Timer1->enabled());
            continue;
        }
        EXPECT_EQ(nameOf(hit), "BitBtn33");
        EXPECT_FALSE(f1().Panel16->visible());
        EXPECT_TRUE(f1().Timer1->enabled());
        // The skip ends nothing but the panel: the intro's end is still armed.
        EXPECT_TRUE(timer("Timer19").enabled());
        EXPECT_TRUE(timer("Timer20").enabled());
        EXPECT_EQ(timer("Timer22").enabled(), c.at < 9000);

        advance(12000 - now());
        EXPECT_FALSE(timer("Timer19").enabled());
        EXPECT_FALSE(timer("Timer20").enabled());
        EXPECT_FALSE(timer("Timer22").enabled());
        // The title came on the hidden panel at 9 s all the same.
        EXPECT_TRUE(f1().Label24->visible());
        EXPECT_FALSE(f1().Panel16->visible());
        EXPECT_TRUE(f1().Timer1->enabled());
    }
}

TEST_F(IntroTest, EndOfIntroSwitchesMenuMusicOnAgainAfterASkip)
{
    struct Case {
        vx::Millis skipAt, offAt;
    };
    const std::vector<Case> cases = {{4000, 5000}, {6000, 6500}, {11000, 11999}};
    for (const Case& c : cases) {
        SCOPED_TRACE("skip at " + std::to_string(c.skipAt));
        start();
        advance(c.skipAt);
        ASSERT_EQ(nameOf(click("BitBtn33")), "BitBtn33");
        advance(c.offAt - now());
        // Another screen switches the menu track's timer off meanwhile.
        f1().Timer1->setEnabled(false);
        advance(11999 - now());
        EXPECT_FALSE(f1().Timer1->enabled());
        advance(1);
        EXPECT_TRUE(f1().Timer1->enabled());
    }
}

// ---- the intro car ----

TEST_F(IntroTest, IntroCarMovesOnlyWhileTheWindowIsCovered)
{
    const int startLeft = f1().vx1->left();
    // One step of 5 per second until the set-up.
    for (vx::Millis t : {vx::Millis{0}, vx::Millis{999}, vx::Millis{1000}, vx::Millis{2500}, vx::Millis{3999}}) {
        SCOPED_TRACE("at " + std::to_string(t));
        advance(t - now());
        EXPECT_EQ(f1().vx1->left(), startLeft + 5 * int(t / 1000));
    }
    advance(4000 - now());
    const int standing = f1().vx1->left();
    EXPECT_TRUE(standing == startLeft + 15 || standing == startLeft + 20) << standing;

    // From the set-up to the end of the intro: every 50 ms Timer20 lowers
    // Timer21's interval by 100 (wrapping below zero) and the car stands.
    std::uint32_t expected = timer("Timer21").interval();
    int changes = 0;
    bool wrapped = false;
    while (now() < 12000) {
        advance(50);
        SCOPED_TRACE("at " + std::to_string(now()));
        // At 12 s the end of the intro runs first and switches Timer20 off.
        if (now() < 12000) {
            expected -= std::uint32_t{100};
            ++changes;
        }
        EXPECT_EQ(timer("Timer21").interval(), expected);
        EXPECT_EQ(f1().vx1->left(), standing);
        if (expected > std::uint32_t{1000}) wrapped = true;
    }
    EXPECT_GT(changes, 10);
    EXPECT_TRUE(wrapped);
    // After the intro the wrapped interval stays and the car never moves again.
    EXPECT_FALSE(timer("Timer20").enabled());
    const std::uint32_t left = timer("Timer21").interval();
    advance(30 * 60 * 1000);
    EXPECT_EQ(timer("Timer21").interval(), left);
    EXPECT_EQ(f1().vx1->left(), standing);
}

TEST_F(IntroTest, IntroCarTimerStopsAtZeroThenWraps)
{
    advance(4000);
    const std::uint32_t first = timer("Timer21").interval();
    struct Step {
        int ticks;     // Timer20 ticks since the set-up
        bool counting; // Timer21 still has a countdown
    };
    const std::vector<Step> steps = {{1, true}, {9, true}, {10, false}, {11, true}, {12, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.ticks) + " changes");
        advance(4000 + 50 * vx::Millis(s.ticks) - now());
        const std::uint32_t want = first - std::uint32_t(100 * s.ticks);
        EXPECT_EQ(timer("Timer21").interval(), want);
        EXPECT_EQ(timer("Timer21").counting(), s.counting);
    }
}

} // namespace

// The main menu, the info panel and the buttons that open and close screens:
// what each click shows and hides, which panel covers which buttons, "Exit".
#include <string>
#include <vector>

#include "screen_helpers.h"
#include "support/game_fixture.h"

namespace {

using screens_test::nameOf;
using screens_test::snapshot;
using screens_test::within;

// A step of a test: a user's click on the named control, or kRace, the menu
// hidden the way a race set-up leaves it.
const std::string kRace = "<race under the hidden menu>";

class MenuTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        skipToMenu();
        advance(100);
    }

    // Runs the steps; every click must reach its own control.
    void run(const std::vector<std::string>& steps)
    {
        for (const std::string& s : steps) {
            if (s == kRace) {
                f1().menu->setVisible(false);
                continue;
            }
            ASSERT_EQ(nameOf(click(s)), s) << "the click on " << s << " went elsewhere";
        }
    }
};

struct Screens {
    bool menu, o, i, code, bi, be;
};

void expectScreens(TForm1& f, const Screens& s)
{
    EXPECT_EQ(f.menu->visible(), s.menu);
    EXPECT_EQ(f.o->visible(), s.o);
    EXPECT_EQ(f.i->visible(), s.i);
    EXPECT_EQ(f.code->visible(), s.code);
    EXPECT_EQ(f.bi->visible(), s.bi);
    EXPECT_EQ(f.be->visible(), s.be);
}

struct NavCase {
    const char* title;
    std::vector<std::string> steps;
    Screens after;
};

TEST_F(MenuTest, ScreenTransitions)
{
    //                                                        menu   o      i      code   bi     be
    const std::vector<NavCase> cases = {
        {"menu as the intro leaves it", {}, {true, false, false, false, true, true}},
        {"Option:", {"BitBtn13"}, {true, true, false, false, true, true}},
        {"Info", {"bi"}, {true, false, true, false, true, true}},
        {"Info, OK", {"bi", "BitBtn18"}, {true, false, false, false, true, true}},
        {"Option:, Code", {"BitBtn13", "BitBtn28"}, {true, true, false, true, false, false}},
        {"Option:, Code, Cancel", {"BitBtn13", "BitBtn28", "BitBtn21"}, {true, true, false, false, true, true}},
        {"Option:, Code, Men-res", {"BitBtn13", "BitBtn28", "BitBtn27"}, {true, true, false, true, false, false}},
        {"Option:, Cancel", {"BitBtn13", "BitBtn29"}, {true, false, false, false, true, true}},
        {"Option:, OK", {"BitBtn13", "Button1"}, {true, false, false, false, true, true}},
        {"race, Codes", {kRace, "c"}, {false, false, false, true, false, false}},
        {"race, Codes, Cancel", {kRace, "c", "BitBtn21"}, {false, false, false, false, true, true}},
        {"race, Codes, Men-res", {kRace, "c", "BitBtn27"}, {true, false, false, true, false, false}},
        {"race, Menu", {kRace, "BitBtn2"}, {true, false, false, false, true, true}},
        {"race, Codes, Cancel, Menu", {kRace, "c", "BitBtn21", "BitBtn2"}, {true, false, false, false, true, true}},
    };
    for (const NavCase& c : cases) {
        SCOPED_TRACE(c.title);
        start();
        skipToMenu();
        advance(100);
        run(c.steps);
        expectScreens(f1(), c.after);
    }
}

// With the race set-ups of the menu: the start screen, the top bar's
// "Codes" (shut in levels mode) and "Menu" over the running scene.
struct RaceNavCase {
    const char* title;
    std::vector<std::string> steps;
    bool menu, start, code, codesEnabled;
};

TEST_F(MenuTest, TransitionsWithTheRaceSetUps)
{
    const std::vector<RaceNavCase> cases = {
        {"Start levels", {"BitBtn11"}, false, true, false, false},
        {"Training", {"BitBtn15"}, false, true, false, true},
        {"Start levels, Menu", {"BitBtn11", "BitBtn2"}, true, true, false, false},
        {"Training, Codes", {"BitBtn15", "c"}, false, true, true, true},
        {"Training, Codes, Cancel", {"BitBtn15", "c", "BitBtn21"}, false, true, false, true},
        {"Training, Menu, Start levels", {"BitBtn15", "BitBtn2", "BitBtn11"}, false, true, false, false},
        {"Start levels, Menu, Training", {"BitBtn11", "BitBtn2", "BitBtn15"}, false, true, false, true},
    };
    for (const RaceNavCase& c : cases) {
        SCOPED_TRACE(c.title);
        start();
        skipToMenu();
        advance(100);
        run(c.steps);
        EXPECT_EQ(f1().menu->visible(), c.menu);
        EXPECT_EQ(f1().STR->visible(), c.start);
        EXPECT_EQ(f1().code->visible(), c.code);
        EXPECT_EQ(f1().c->enabled(), c.codesEnabled);
        EXPECT_EQ(f1().bi->visible(), !c.code);
        EXPECT_EQ(f1().be->visible(), !c.code);
    }
}

TEST_F(MenuTest, CodesCannotBePressedInLevelsMode)
{
    run({"BitBtn11"});
    ASSERT_FALSE(f1().menu->visible());
    const std::string before = snapshot(f1());
    // The click reaches the disabled button, which ignores it.
    EXPECT_EQ(nameOf(click("c")), "c");
    EXPECT_EQ(screens_test::changes(before, snapshot(f1())), "");
}

TEST_F(MenuTest, MenuDuringARunKeepsTheRaceGoing)
{
    run({"BitBtn15"});
    advance(3000);
    const int clock = TimeCount;
    const std::size_t played = sound.count();
    run({"BitBtn2"});
    EXPECT_TRUE(f1().menu->visible());
    // Nothing is reset: the counters stay, and the clock goes on.
    EXPECT_EQ(int(TimeCount), clock);
    advance(3000);
    EXPECT_GT(int(TimeCount), clock);
    // The menu track started anew.
    ASSERT_GT(sound.count(), played);
    EXPECT_EQ(sound.call(played).path, "Data/Sound/ZOvovi AG.sd");
}

TEST_F(MenuTest, MenuAndMenResSwitchToTheMenuTrack)
{
    const std::vector<NavCase> cases = {
        {"Menu on the top bar", {kRace, "BitBtn2"}, {}},
        {"Men-res over the menu", {"BitBtn13", "BitBtn28", "BitBtn27"}, {}},
        {"Men-res during a race", {kRace, "c", "BitBtn27"}, {}},
    };
    for (const NavCase& c : cases) {
        SCOPED_TRACE(c.title);
        start();
        skipToMenu();
        advance(1000);
        // As the race track leaves them.
        f1().Timer1->setEnabled(false);
        f1().Timer18->setEnabled(true);
        run(c.steps);
        EXPECT_TRUE(f1().menu->visible());
        EXPECT_FALSE(f1().Timer18->enabled());
        EXPECT_TRUE(f1().Timer1->enabled());
        EXPECT_EQ(f1().Timer1->interval(), 1u);
    }
}

TEST_F(MenuTest, InfoAndOkLeaveEverythingAsBefore)
{
    const std::string before = snapshot(f1());
    ASSERT_EQ(nameOf(click("bi")), "bi");
    EXPECT_NE(snapshot(f1()), before);
    ASSERT_EQ(nameOf(click("BitBtn18")), "BitBtn18");
    EXPECT_EQ(screens_test::changes(before, snapshot(f1())), "");
}

// ---- which panel covers which buttons ----

struct CoverCase {
    const char* title;
    std::vector<std::string> steps;
    std::string target;
    std::string cover; // the panel that takes the click; empty: the target gets it
};

TEST_F(MenuTest, Stacking)
{
    const std::vector<CoverCase> cases = {
        // The menu lies over the top bar.
        {"menu over New", {}, "BitBtn1", "menu"},
        {"menu over Menu", {}, "BitBtn2", "menu"},
        {"menu over Reseting", {}, "BitBtn12", "menu"},
        {"menu over Codes", {}, "c", "menu"},
        {"Codes without the menu", {kRace}, "c", ""},
        {"Menu without the menu", {kRace}, "BitBtn2", ""},
        // The options and info panels over the menu's buttons.
        {"options over Start levels", {"BitBtn13"}, "BitBtn11", "o"},
        {"options over Training", {"BitBtn13"}, "BitBtn15", "o"},
        {"options over Option:", {"BitBtn13"}, "BitBtn13", "o"},
        {"options over Info", {"BitBtn13"}, "bi", "o"},
        {"options over Exit", {"BitBtn13"}, "be", "o"},
        {"info over Start levels", {"bi"}, "BitBtn11", "i"},
        {"info over Exit", {"bi"}, "be", "i"},
        {"info over Option:", {"bi"}, "BitBtn13", "i"},
        // The codes panel over the options and info panels.
        {"codes over - ADD", {"BitBtn13", "BitBtn28"}, "BitBtn30", "code"},
        {"codes over + ADD", {"BitBtn13", "BitBtn28"}, "BitBtn31", "code"},
        {"codes over the music switch", {"BitBtn13", "BitBtn28"}, "TrackBar1", "code"},
        {"codes over bs Single", {"BitBtn13", "BitBtn28"}, "CheckBox6", "code"},
        {"codes over ws Minimized", {"BitBtn13", "BitBtn28"}, "RadioButton4", "code"},
        {"codes over the credits", {"bi", kRace, "c"}, "Memo1", "code"},
        {"options reachable once the codes close", {"BitBtn13", "BitBtn28", "BitBtn21"}, "BitBtn30", ""},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.title);
        start();
        skipToMenu();
        advance(100);
        run(c.steps);
        vx::Control* hit = click(c.target);
        if (c.cover.empty()) {
            EXPECT_EQ(nameOf(hit), c.target);
            continue;
        }
        // The click lands on the covering panel or one of its own controls,
        // so the covered control's handler does not run.
        EXPECT_NE(nameOf(hit), c.target);
        EXPECT_TRUE(within(hit, ctl(c.cover))) << "hit " << nameOf(hit);
    }
}

// ---- "Exit" ----

TEST_F(MenuTest, ExitEndsTheProgramWithStatusZero)
{
    const std::vector<NavCase> cases = {
        {"menu as the intro leaves it", {}, {}},
        {"after Info and OK", {"bi", "BitBtn18"}, {}},
        {"after Option: and Cancel", {"BitBtn13", "BitBtn29"}, {}},
        {"after the codes panel closed", {"BitBtn13", "BitBtn28", "BitBtn21", "BitBtn29"}, {}},
        {"after Menu during a race", {kRace, "BitBtn2"}, {}},
    };
    for (const NavCase& c : cases) {
        SCOPED_TRACE(c.title);
        start();
        skipToMenu();
        advance(500);
        run(c.steps);
        ASSERT_FALSE(game->ended());
        ASSERT_EQ(nameOf(click("be")), "be");
        EXPECT_TRUE(game->ended());
        EXPECT_EQ(game->exitCode(), 0);
        // Nothing runs any more.
        const std::string after = snapshot(f1());
        EXPECT_FALSE(game->advance(clock, 5000));
        EXPECT_EQ(screens_test::changes(after, snapshot(f1())), "");
    }
}

TEST_F(MenuTest, ExitCannotBeReachedWhileTheCodesPanelIsOpen)
{
    run({"BitBtn13", "BitBtn28"});
    vx::Control* hit = click("be");
    EXPECT_NE(nameOf(hit), "be");
    EXPECT_FALSE(game->ended());
    advance(1000);
    EXPECT_FALSE(game->ended());
}

} // namespace

// Whole runs, driven as a player would: clicks on the menu and the start
// screen, then drive keys and waits on the virtual clock. The routes are
// headless runner scripts in tests/race/routes, found by tools/route_finder,
// which lets the game's state decide each press; here they replay as fixed
// scripts, and what follows each route prints the state the test checks.
#include <string>

#include "support/script_run.h"

namespace {

using vx::test::ScriptRun;

std::string routeText(const std::string& name)
{
    return vx::test::scriptFile(std::string(VX_ROUTES_DIR) + "/" + name + ".vxs");
}

// The route, then the test's own lines; the whole script must run to its
// end with every expect held and nothing on standard error.
ScriptRun play(const std::string& route, const std::string& then)
{
    ScriptRun r = vx::test::runScript(route + then);
    EXPECT_EQ(r.status, vx::headless::kStatusOk) << r.err;
    EXPECT_EQ(r.err, "");
    return r;
}

const char kCheckpoints[] =
    "print p1.Visible p2.Visible p3.Visible p4.Visible p5.Visible p6.Visible p7.Visible p8.Visible p9.Visible "
    "p10.Visible\n";

int checkpointsLeft(const ScriptRun& r)
{
    int n = 0;
    for (int i = 1; i <= 10; ++i)
        n += r.on("p" + std::to_string(i) + ".Visible");
    return n;
}

// Lines that show whether the race clock stands: its caption now, and both
// clock labels three seconds later.
const char kClockLater[] = "print LT1.Caption\nwait 3000\nprint LT1.Caption LT.Caption\n";

void expectClockStopped(const ScriptRun& r)
{
    const std::string time = r.value("LT1.Caption");
    EXPECT_EQ(r.value("LT1.Caption", 1), time);
    EXPECT_EQ(r.value("LT.Caption"), time);
}

// ------------------------------------------------------------------ wins

struct WinRun {
    const char* route;
    const char* difficulty; // the radio button checked for the run
    int points;             // what the route collects
};

void PrintTo(const WinRun& r, std::ostream* os)
{
    *os << r.route << " with " << r.difficulty;
}

class WinningRun : public ::testing::TestWithParam<WinRun> {};

TEST_P(WinningRun, ReachesTheGoalPadAndShowsWinner)
{
    const WinRun& w = GetParam();
    const ScriptRun r = play(routeText(w.route), "print " + std::string(w.difficulty) +
                                                     ".Checked win.Visible win.Caption bas.Visible del.Visible "
                                                     "vc1.Visible v1.Left px.Caption\n" +
                                                     kCheckpoints + kClockLater);
    EXPECT_TRUE(r.on(std::string(w.difficulty) + ".Checked"));
    EXPECT_TRUE(r.on("win.Visible")) << "Winner!";
    EXPECT_EQ(r.value("win.Caption"), "Winner!");
    EXPECT_TRUE(r.on("bas.Visible")) << "result panel";
    EXPECT_FALSE(r.on("del.Visible"));
    EXPECT_FALSE(r.on("vc1.Visible"));
    EXPECT_GE(r.number("v1.Left"), 900);
    EXPECT_LE(r.number("v1.Left"), 924);
    EXPECT_EQ(checkpointsLeft(r), 10 - w.points / 10);
    EXPECT_EQ(r.value("px.Caption"), "Point:" + std::to_string(w.points) + "%.");
    expectClockStopped(r);
}

INSTANTIATE_TEST_SUITE_P(Routes, WinningRun,
                         ::testing::Values(WinRun{"level", "RadioButton3", 10},
                                           WinRun{"training_simple", "RadioButton1", 10},
                                           WinRun{"training_normal", "RadioButton2", 10},
                                           WinRun{"training_hard", "RadioButton3", 10},
                                           // Every checkpoint: p2 and p1 from the fountain, p9 off the left
                                           // deck, p3, p4 and p5 in a dive from the lift, p7 and p6 off the
                                           // upper deck, p10 between the rod machine and the flame jets, and
                                           // p8 on the goal pad as the car bounces there after the win.
                                           WinRun{"level_every_checkpoint", "RadioButton3", 100}),
                         [](const ::testing::TestParamInfo<WinRun>& i) { return std::string(i.param.route); });

TEST(RaceRun, SimpleTrainingKeepsThePressesStill)
{
    const ScriptRun r = play(routeText("training_simple"), "print s1.Top s2.Top win.Visible\n");
    EXPECT_EQ(r.number("s1.Top"), 323);
    EXPECT_EQ(r.number("s2.Top"), 164);
    EXPECT_TRUE(r.on("win.Visible"));
}

TEST(RaceRun, ScoreAtTheMomentOfTheWinAndAfterTheBounces)
{
    // The every-checkpoint route up to the goal pad: up to its last wait.
    std::string route = routeText("level_every_checkpoint");
    route.resize(route.rfind("\nwait ") + 1);
    const ScriptRun r =
        play(route, "print win.Visible px.Caption p8.Visible\nwait 5000\nprint p8.Visible px.Caption\n");
    ASSERT_TRUE(r.on("win.Visible"));
    EXPECT_EQ(r.value("px.Caption"), "Point:90%.") << "all but the goal pad's p8";
    EXPECT_TRUE(r.on("p8.Visible"));
    // The car bounces on the pad and catches p8 on the way down within three bounces.
    EXPECT_FALSE(r.on("p8.Visible", 1));
    EXPECT_EQ(r.value("px.Caption", 1), "Point:100%.");
}

// ------------------------------------------------------------------ crashes

struct CrashRun {
    const char* route;
    int leftMin, leftMax; // where the hazard wrecks the car
};

void PrintTo(const CrashRun& r, std::ostream* os)
{
    *os << r.route;
}

class CrashingRun : public ::testing::TestWithParam<CrashRun> {};

TEST_P(CrashingRun, EndsInTheWreckAndShowsDead)
{
    const CrashRun& c = GetParam();
    // After the wreck the drive keys are dead: the car stays where it is.
    const ScriptRun r =
        play(routeText(c.route), std::string("print v1.Visible vc1.Visible del.Visible del.Caption bas.Visible "
                                             "win.Visible v1.Left\n"
                                             "key Insert 5\nkey Ctrl+Insert 5\nkey Delete 5\nprint v1.Left\n") +
                                     kClockLater);
    EXPECT_FALSE(r.on("v1.Visible"));
    EXPECT_TRUE(r.on("vc1.Visible")) << "wreck";
    EXPECT_TRUE(r.on("del.Visible")) << "Dead!";
    EXPECT_EQ(r.value("del.Caption"), "Dead!");
    EXPECT_TRUE(r.on("bas.Visible")) << "result panel";
    EXPECT_FALSE(r.on("win.Visible"));
    EXPECT_GE(r.number("v1.Left"), c.leftMin);
    EXPECT_LE(r.number("v1.Left"), c.leftMax);
    EXPECT_EQ(r.value("v1.Left", 1), r.value("v1.Left"));
    expectClockStopped(r);
}

INSTANTIATE_TEST_SUITE_P(Hazards, CrashingRun,
                         ::testing::Values(CrashRun{"crash_road_press", 160, 208},
                                           CrashRun{"crash_middle_press", 448, 500},
                                           CrashRun{"crash_upper_press", 636, 676},
                                           CrashRun{"crash_rod_machine", 785, 828},
                                           CrashRun{"crash_flame_jets", 836, 884}),
                         [](const ::testing::TestParamInfo<CrashRun>& i) { return std::string(i.param.route); });

} // namespace

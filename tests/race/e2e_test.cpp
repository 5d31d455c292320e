// Whole runs, driven as a player would: clicks on the menu and the start
// screen, then drive keys and waits on the virtual clock. The scripts were
// found by route_finder.cpp, which lets the game's state decide each press;
// here they replay as fixed sequences (see race_driver.h for the notation).
#include <string>

#include "race/race_driver.h"
#include "support/game_fixture.h"

namespace {

using race_test::Driver;

class RaceRun : public GameFixture {
protected:
    void play(const std::string& script)
    {
        Driver d(*game, clock);
        d.play(script);
    }
    int checkpointsLeft()
    {
        int n = 0;
        for (vx::Image* p : {f1().p1, f1().p2, f1().p3, f1().p4, f1().p5, f1().p6, f1().p7, f1().p8, f1().p9, f1().p10})
            n += p->visible();
        return n;
    }
    // The race clock stands once the result panel is up.
    void expectClockStopped()
    {
        const std::string time = f1().LT1->caption();
        advance(3000);
        EXPECT_EQ(f1().LT1->caption(), time);
        EXPECT_EQ(f1().LT->caption(), time);
    }
};

// ------------------------------------------------------------------ wins

struct WinRun {
    const char* name;
    const char* script;
    const char* difficulty; // the radio button checked for the run
    int points;             // what the route collects
};

class WinningRun : public RaceRun, public ::testing::WithParamInterface<WinRun> {};

TEST_P(WinningRun, ReachesTheGoalPadAndShowsWinner)
{
    const WinRun& w = GetParam();
    play(w.script);
    EXPECT_FALSE(game->ended());
    EXPECT_TRUE(as<vx::RadioButton>(w.difficulty).checked());
    EXPECT_TRUE(f1().win->visible()) << "Winner!";
    EXPECT_EQ(f1().win->caption(), "Winner!");
    EXPECT_TRUE(f1().bas->visible()) << "result panel";
    EXPECT_FALSE(f1().del->visible());
    EXPECT_FALSE(f1().vc1->visible());
    EXPECT_GE(f1().v1->left(), 900);
    EXPECT_LE(f1().v1->left(), 924);
    EXPECT_EQ(checkpointsLeft(), 10 - w.points / 10);
    EXPECT_EQ(f1().px->caption(), "Point:" + std::to_string(w.points) + "%.");
    expectClockStopped();
}

INSTANTIATE_TEST_SUITE_P(
    Routes, WinningRun,
    ::testing::Values(WinRun{"level",
                             "w12000 @BitBtn11 @BitBtn17 I/16x65 w464 I/16x67 w1776 I/16x10 w32 I/16x70 w192 "
                             "T/16x21 I/16x27 w2288 I/16x22 w32 T/16x26 T/16x21 w224 I/16x17 w736 T/16x18 w592 "
                             "T/16x24 w1000",
                             "RadioButton3", 10},
                      WinRun{"trainingSimple",
                             "w12000 @BitBtn15 @RadioButton1 @BitBtn17 I/16x65 w464 I/16x67 w1776 I/16x10 w32 "
                             "I/16x70 w192 T/16x21 I/16x27 w2288 I/16x22 w32 T/16x26 T/16x21 w224 I/16x17 T/16x18 "
                             "w1472 T/16x24 w1000",
                             "RadioButton1", 10},
                      WinRun{"trainingNormal",
                             "w12000 @BitBtn15 @RadioButton2 @BitBtn17 I/16x65 w464 I/16x67 w1776 I/16x10 w32 "
                             "I/16x70 w192 T/16x21 I/16x27 w2288 I/16x22 w32 T/16x26 T/16x21 w224 I/16x17 T/16x18 "
                             "w1328 T/16x24 w1000",
                             "RadioButton2", 10},
                      WinRun{"trainingHard",
                             "w12000 @BitBtn15 @RadioButton3 @BitBtn17 I/16x65 w464 I/16x67 w1776 I/16x10 w32 "
                             "I/16x70 w192 T/16x21 I/16x27 w2288 I/16x22 w32 T/16x26 T/16x21 w224 I/16x17 w736 "
                             "T/16x18 w592 T/16x24 w1000",
                             "RadioButton3", 10},
                      // Every checkpoint: p2 and p1 from the fountain, p9 off the left
                      // deck, p3, p4 and p5 in a dive from the lift, p7 and p6 off the
                      // upper deck, p10 between the rod machine and the flame jets, and p8
                      // on the goal pad as the car bounces there after the win.
                      WinRun{"levelEveryCheckpoint",
                             "w12000 @BitBtn11 @BitBtn17 I/16x65 w464 I/16x67 w736 I*2 w704 D/16x4 w2752 I/16x13 "
                             "w400 I/16x52 w1280 D/16x130 w2032 I/16x10 w32 I/16x70 w608 T/16x21 I/16x27 w1328 "
                             "I/16x42 w1120 D/16x361 w2032 I/16x10 w2256 I/16x70 w768 T/16x21 I/16x27 w2288 "
                             "I/16x22 w176 T/16x26 I/16x20 w1488 D/16x439 w2048 I/16x10 w2272 I/16x70 w576 T/16x21 "
                             "I/16x27 w2288 I/16x22 w160 T/16x26 T/16x21 w240 I/16x17 T/16x18 w448 T/16x24 w5000",
                             "RadioButton3", 100}),
    [](const ::testing::TestParamInfo<WinRun>& i) { return std::string(i.param.name); });

TEST_F(RaceRun, SimpleTrainingKeepsThePressesStill)
{
    play("w12000 @BitBtn15 @RadioButton1 @BitBtn17 I/16x65 w464 I/16x67 w1776 I/16x10 w32 "
         "I/16x70 w192 T/16x21 I/16x27 w2288 I/16x22 w32 T/16x26 T/16x21 w224 I/16x17 T/16x18 "
         "w1472 T/16x24 w1000");
    EXPECT_EQ(f1().s1->top(), 323);
    EXPECT_EQ(f1().s2->top(), 164);
    EXPECT_TRUE(f1().win->visible());
}

TEST_F(RaceRun, ScoreAtTheMomentOfTheWinAndAfterTheBounces)
{
    // The every-checkpoint route up to the goal pad, without its last wait.
    std::string route = "w12000 @BitBtn11 @BitBtn17 I/16x65 w464 I/16x67 w736 I*2 w704 D/16x4 w2752 I/16x13 "
                        "w400 I/16x52 w1280 D/16x130 w2032 I/16x10 w32 I/16x70 w608 T/16x21 I/16x27 w1328 "
                        "I/16x42 w1120 D/16x361 w2032 I/16x10 w2256 I/16x70 w768 T/16x21 I/16x27 w2288 "
                        "I/16x22 w176 T/16x26 I/16x20 w1488 D/16x439 w2048 I/16x10 w2272 I/16x70 w576 T/16x21 "
                        "I/16x27 w2288 I/16x22 w160 T/16x26 T/16x21 w240 I/16x17 T/16x18 w448 T/16x24 w5000";
    route = route.substr(0, route.rfind(" w"));
    play(route);
    ASSERT_TRUE(f1().win->visible());
    EXPECT_EQ(f1().px->caption(), "Point:90%.") << "all but the goal pad's p8";
    EXPECT_TRUE(f1().p8->visible());
    // The car bounces on the pad and catches p8 on the way down within three bounces.
    advance(5000);
    EXPECT_FALSE(f1().p8->visible());
    EXPECT_EQ(f1().px->caption(), "Point:100%.");
}

// ------------------------------------------------------------------ crashes

struct CrashRun {
    const char* name;
    const char* script;
    int leftMin, leftMax; // where the hazard wrecks the car
};

class CrashingRun : public RaceRun, public ::testing::WithParamInterface<CrashRun> {};

TEST_P(CrashingRun, EndsInTheWreckAndShowsDead)
{
    const CrashRun& c = GetParam();
    play(c.script);
    EXPECT_FALSE(f1().v1->visible());
    EXPECT_TRUE(f1().vc1->visible()) << "wreck";
    EXPECT_TRUE(f1().del->visible()) << "Dead!";
    EXPECT_EQ(f1().del->caption(), "Dead!");
    EXPECT_TRUE(f1().bas->visible()) << "result panel";
    EXPECT_FALSE(f1().win->visible());
    EXPECT_GE(f1().v1->left(), c.leftMin);
    EXPECT_LE(f1().v1->left(), c.leftMax);
    // The drive keys are dead now.
    const int left = f1().v1->left();
    key("Insert", 5);
    key("Ctrl+Insert", 5);
    key("Delete", 5);
    EXPECT_EQ(f1().v1->left(), left);
    expectClockStopped();
}

INSTANTIATE_TEST_SUITE_P(
    Hazards, CrashingRun,
    ::testing::Values(CrashRun{"roadPress", "w12000 @BitBtn11 @BitBtn17 I/16x65 w464 I/16x19 w2200", 160, 208},
                      CrashRun{"middlePress",
                               "w12000 @BitBtn11 @BitBtn17 I/16x65 w464 I/16x67 w1776 I/16x10 w32 I/16x85 w1560", 448,
                               500},
                      CrashRun{"upperPress",
                               "w12000 @BitBtn11 @BitBtn17 I/16x65 w464 I/16x67 w1776 I/16x10 w32 I/16x70 w192 "
                               "T/16x21 I/16x27 w2288 I/16x22 w32 I/16x25 w1160",
                               636, 676},
                      CrashRun{"rodMachine",
                               "w12000 @BitBtn11 @BitBtn17 I/16x65 w464 I/16x67 w1776 I/16x10 w32 I/16x70 w192 "
                               "T/16x21 I/16x27 w2288 I/16x22 w32 T/16x26 T/16x21 w224 I/16x17 I/16x57 w1784",
                               785, 828},
                      CrashRun{"flameJets",
                               "w12000 @BitBtn11 @BitBtn17 I/16x65 w464 I/16x67 w1776 I/16x10 w32 I/16x70 w192 "
                               "T/16x21 I/16x27 w2288 I/16x22 w32 T/16x26 T/16x21 w224 I/16x17 w736 T/16x18 w64 "
                               "I/16x3 w1000",
                               836, 884}),
    [](const ::testing::TestParamInfo<CrashRun>& i) { return std::string(i.param.name); });

} // namespace

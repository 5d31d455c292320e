// Race set-up and reset: the four set-ups, the start screen, "Reseting" and
// the car-speed boxes.
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "race/race_fixture.h"
#include "ui/scheduler.h"

namespace {

// Adds spoilRun, which puts a used state in place so each set-up action has something to reset.
class SetupTest : public RaceFixture {
protected:
    void spoilRun();
};

// Leaves a training run in a used state: power and turbo spent, seconds on
// the clock, three checkpoints taken, the lift up and running, the presses
// moved, the car wrecked (after a second more: "Dead!", the result panel and
// the drive keys locked).
void SetupTest::spoilRun()
{
    TForm1& f = f1();
    // Three forward and two turbo presses make PowerCount and TurboCount non-zero before the
    // set-up.
    key("Insert", 3);
    key("Ctrl+Insert", 2);
    // Raised by hand to match the three checkpoints hidden below, rather than driving through
    // them.
    PointCount += 30;
    f.p1->setVisible(false);
    f.p5->setVisible(false);
    f.p10->setVisible(false);
    // Moves the lift pair off the rest heights 353 and 337 that every set-up must restore.
    f.a1->setTop(250);
    f.a1b->setTop(234);
    f.s1->setTop(300);
    f.s2->setTop(200);
    // Car, wreck and flame are moved well away from 16/46 and 0/30, so the set-up's placement
    // shows in the checks.
    f.v1->setLeft(600);
    f.vc1->setLeft(600);
    f.t1->setLeft(584);
    // "win" shown, v1 hidden and vc1 shown leave the car wrecked; each set-up must undo all three.
    f.win->setVisible(true);
    f.v1->setVisible(false);
    f.vc1->setVisible(true);
    // Its state is read again before the set-up and must come out unchanged.
    timer("as").setEnabled(true);
}

// Expected Left of car and flame after the set-up, and whether STR shows. The flame stays 16 px
// left of the car in every case: 16 and 0, or 46 and 30 for Restart.
struct SetupCase {
    const char* name;
    // What the player clicks to set up the next run from a spoiled one.
    std::function<void()> run;
    int carLeft;
    int flameLeft;
    bool startScreen;
};

TEST_F(SetupTest, EverySetupStartsAFreshRunFromAUsedOne)
{
    // Only the two mode starts go through the menu (BitBtn2) first, and only they bring up the
    // start screen.
    const std::vector<SetupCase> cases = {
        {"New", [this] { clickOn("BitBtn1"); }, 16, 0, false},
        {"Restart", [this] { clickOn("BitBtn7"); }, 46, 30, false},
        {"Start levels",
         [this] {
             clickOn("BitBtn2");
             clickOn("BitBtn11");
         },
         16, 0, true},
        {"Training",
         [this] {
             clickOn("BitBtn2");
             clickOn("BitBtn15");
         },
         16, 0, true},
    };
    for (const SetupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins from start() and a new training run, so no case sees state left by the
        // previous one.
        start();
        startTraining();
        // 2500 ms puts seconds on both clocks before the spoil.
        advance(2500);
        spoilRun();
        advance(1000); // the drive lock and the "Dead!" banner come up
        ASSERT_TRUE(ctl("bas").visible());
        ASSERT_FALSE(f1().Left1->enabled());
        // A value to watch: the set-up must leave the power panel's text as it is.
        f1().Label4->setCaption("Power :50.");
        // Read before the set-up, because these two are not reset and must match afterwards.
        const bool liftTimerWas = timer("as").enabled();
        const int roadPressTop = f1().o1->top();

        c.run();

        // Every counter returns to zero, whichever of the four set-ups ran.
        EXPECT_EQ(int(PointCount), 0);
        EXPECT_EQ(int(PowerCount), 0);
        EXPECT_EQ(int(TurboCount), 0);
        EXPECT_EQ(int(TimeCount), 0);
        EXPECT_EQ(int(TimeCount2), 0);
        EXPECT_EQ(caption("Label3"), "Turbo Power :0");
        EXPECT_EQ(caption("Label2"), "Power :0");
        EXPECT_EQ(caption("LT"), "Time :0");
        EXPECT_EQ(caption("LT1"), "Time :0");
        // The reset form, without the trailing period of a taken checkpoint.
        EXPECT_EQ(caption("px"), "Point:0%");
        EXPECT_EQ(caption("Label4"), "Power :50.") << "the power panel keeps its text";
        EXPECT_TRUE(f1().Left1->enabled());
        EXPECT_TRUE(f1().Left2->enabled());
        EXPECT_TRUE(f1().Left3->enabled());
        EXPECT_EQ(carLeft(), c.carLeft);
        EXPECT_EQ(f1().vc1->left(), c.carLeft);
        // The Top is 304 in every case, with the flame 16 below at 320.
        EXPECT_EQ(carTop(), 304);
        EXPECT_EQ(f1().vc1->top(), 304);
        EXPECT_EQ(f1().t1->left(), c.flameLeft);
        EXPECT_EQ(f1().t1->top(), 320);
        EXPECT_TRUE(f1().v1->visible());
        EXPECT_FALSE(f1().vc1->visible());
        for (const char* n : {"win", "del", "bas", "s"})
            EXPECT_FALSE(ctl(n).visible()) << n;
        for (const char* n : {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10"})
            EXPECT_TRUE(ctl(n).visible()) << n;
        // Lift rest heights, 16 px apart.
        EXPECT_EQ(f1().a1->top(), 353);
        EXPECT_EQ(f1().a1b->top(), 337);
        // The clock runs again after the result panel had stopped it.
        EXPECT_TRUE(timer("Timer").enabled());
        EXPECT_EQ(ctl("STR").visible(), c.startScreen);
        EXPECT_FALSE(ctl("menu").visible());
        // Left as they were: the road press, the lift's timer.
        EXPECT_EQ(f1().o1->top(), roadPressTop);
        EXPECT_EQ(timer("as").enabled(), liftTimerWas);
    }
}

// Normal is checked; New and Restart re-read it, while the mode starts place the presses at the
// Hard heights.
TEST_F(SetupTest, NewAndRestartReapplyTheDifficultyWhileTheModeStartsPutThePressesHigh)
{
    struct Case {
        const char* name;
        std::function<void()> run;
        int s1Top, s2Top;
    };
    const std::vector<Case> cases = {
        // "Normal" is checked: New and Restart read it again.
        {"New", [this] { clickOn("BitBtn1"); }, 343, 154},
        {"Restart", [this] { clickOn("BitBtn7"); }, 343, 154},
        // The mode starts leave the difficulty to "Start": presses at the "Hard" heights.
        {"Start levels",
         [this] {
             clickOn("BitBtn2");
             clickOn("BitBtn11");
         },
         345, 163},
        {"Training",
         [this] {
             clickOn("BitBtn2");
             clickOn("BitBtn15");
         },
         345, 163},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        // Both presses are moved to 10 and 20, so every case has to put them back.
        startTraining("RadioButton2");
        // Restart (BitBtn7) is clicked from the result panel, so it is shown for every case.
        f1().bas->setVisible(true);
        f1().s1->setTop(10);
        f1().s2->setTop(20);
        c.run();
        EXPECT_EQ(f1().s1->top(), c.s1Top);
        EXPECT_EQ(f1().s2->top(), c.s2Top);
        // The press swing starts over: only its 500 ms hand-over timer runs.
        EXPECT_FALSE(timer("Timer7").enabled());
        EXPECT_FALSE(timer("Timer8").enabled());
        EXPECT_FALSE(timer("Timer9").enabled());
        EXPECT_TRUE(timer("Timer12").enabled());
    }
}

TEST_F(SetupTest, TheChosenDifficultySetsThePressesAndTheHazardTimers)
{
    struct Case {
        const char* radio;
        int s1Top, s2Top;
        // Expected interval of Timer7/8, of Timer14/15 and of Timer16/17. Simple's press interval
        // of 0 goes with presses that stay put, as in UnderSimpleThePressesNeverMove.
        std::uint32_t press, mover, phase;
    };
    const Case cases[] = {
        {"RadioButton1" /* Simple */, 323, 164, 0, 30, 3000},
        {"RadioButton2" /* Normal */, 343, 154, 1, 10, 2000},
        {"RadioButton3" /* Hard */, 345, 163, 1, 1, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        start();
        // Read before the start, to show the difficulty changes only intervals, not whether these
        // timers run.
        const bool t14 = timer("Timer14").enabled(), t15 = timer("Timer15").enabled();
        startTraining(c.radio);
        EXPECT_EQ(f1().s1->top(), c.s1Top);
        EXPECT_EQ(f1().s2->top(), c.s2Top);
        for (const char* t : {"Timer7", "Timer8"})
            EXPECT_EQ(timer(t).interval(), c.press) << t;
        for (const char* t : {"Timer14", "Timer15"})
            EXPECT_EQ(timer(t).interval(), c.mover) << t;
        for (const char* t : {"Timer16", "Timer17"})
            EXPECT_EQ(timer(t).interval(), c.phase) << t;
        EXPECT_EQ(timer("Timer14").enabled(), t14) << "only the intervals change";
        EXPECT_EQ(timer("Timer15").enabled(), t15);
        EXPECT_TRUE(timer("Timer12").enabled());

        // "Reseting" puts the presses at the "Hard" heights and keeps the timing.
        clickOn("BitBtn12");
        EXPECT_EQ(f1().s1->top(), 345);
        EXPECT_EQ(f1().s2->top(), 163);
        // "Reseting" moves the presses but keeps the chosen intervals.
        EXPECT_EQ(timer("Timer7").interval(), c.press);
        EXPECT_EQ(timer("Timer14").interval(), c.mover);
    }
}

TEST_F(SetupTest, EveryPressResetGivesTheSwingAFresh500msWait)
{
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const std::vector<Case> cases = {
        {"Reseting", [this] { clickOn("BitBtn12"); }},
        {"New", [this] { clickOn("BitBtn1"); }},
        {"Restart",
         [this] {
             f1().bas->setVisible(true);
             clickOn("BitBtn7");
         }},
        {"Start levels",
         [this] {
             clickOn("BitBtn2");
             clickOn("BitBtn11");
         }},
        {"Training",
         [this] {
             clickOn("BitBtn2");
             clickOn("BitBtn15");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        startTraining("RadioButton3");
        // The ticks of Timer7 in one 500 ms phase.
        const int travel =
            int(500 / std::max<vx::Millis>(timer("Timer7").interval(), vx::Scheduler::kMinTimerPeriodMs));
        // Halfway through the second swing phase: s1 sinking, Timer12 due in 250 ms.
        advance(1250);
        // The swing must be mid-phase here, so a set-up that failed to restart the wait would show
        // at +499.
        ASSERT_TRUE(timer("Timer8").enabled());
        ASSERT_TRUE(timer("Timer12").enabled());
        ASSERT_NE(f1().s1->top(), 345);
        // Taken just before the set-up click; both checkpoints below are measured from it.
        const vx::Millis resetAt = now();

        c.run();

        // The fresh 500 ms wait has not run out, so both presses are still at the Hard heights.
        advanceTo(resetAt + 499);
        EXPECT_EQ(f1().s1->top(), 345);
        EXPECT_EQ(f1().s2->top(), 163);
        advanceTo(resetAt + 1000); // then a whole phase of s1 rising, s2 sinking
        // Each Timer7 tick moves a press one pixel, s1 up and s2 down, so a whole phase moves each
        // by travel.
        EXPECT_EQ(f1().s1->top(), 345 - travel);
        EXPECT_EQ(f1().s2->top(), 163 + travel);
    }
}

TEST_F(SetupTest, TheLevelStartBringsTheCrowdBackAtTheNextTman2Tick)
{
    // The frames the Tman2 step shows, one per spectator.
    const std::set<int> afterTman2 = {1, 3, 5, 8, 10, 12, 14, 16, 18, 19};
    // tman2Due counts milliseconds from the BitBtn11 click to the crowd step.
    struct Case {
        const char* name;
        std::function<void()> before; // ends on the menu
        vx::Millis tman2Due;          // after the level start
    };
    const std::vector<Case> cases = {
        // Training stopped the crowd: Tman2 starts a fresh 300 ms countdown.
        {"after Training",
         [this] {
             clickOn("BitBtn15");
             clickOn("BitBtn17");
             clickOn("BitBtn2");
         },
         300},
        // A Tman2 already running keeps its countdown.
        {"while Tman2 runs",
         [this] {
             // Steps 1 ms at a time, for at most 1600 ms, until Tman2 runs. The 100 ms more leave
             // 300 - 100 = 200 ms of its countdown.
             for (int ms = 0; ms < 1600 && !timer("Tman2").enabled(); ++ms)
                 advance(1);
             ASSERT_TRUE(timer("Tman2").enabled());
             advance(100);
         },
         200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        skipToMenu();
        c.before();
        // The crowd as it stands before the level start; nothing may change until Tman2 fires.
        std::vector<bool> shown;
        for (int n = 1; n <= 20; ++n)
            shown.push_back(ctl("man" + std::to_string(n)).visible());
        const vx::Millis levelsAt = now();
        clickOn("BitBtn11");
        advanceTo(levelsAt + c.tman2Due - 1);
        for (int n = 1; n <= 20; ++n)
            EXPECT_EQ(ctl("man" + std::to_string(n)).visible(), shown[n - 1]) << "man" << n << " before Tman2";
        advanceTo(levelsAt + c.tman2Due);
        for (int n = 1; n <= 20; ++n)
            EXPECT_EQ(ctl("man" + std::to_string(n)).visible(), afterTman2.count(n) == 1) << "man" << n;
        EXPECT_TRUE(timer("Tman3").enabled());
        EXPECT_FALSE(timer("Tman2").enabled());
    }
}

TEST_F(SetupTest, UnderSimpleThePressesNeverMove)
{
    startTraining("RadioButton1");
    advance(3000);
    // Under Simple the presses hold 323 and 164 for 3 s. After "Reseting" they hold the Hard
    // heights 345 and 163 just as still.
    EXPECT_EQ(f1().s1->top(), 323);
    EXPECT_EQ(f1().s2->top(), 164);
    clickOn("BitBtn12");
    advance(3000);
    EXPECT_EQ(f1().s1->top(), 345);
    EXPECT_EQ(f1().s2->top(), 163);
}

TEST_F(SetupTest, StartStaysUpWithoutACarSpeedButAppliesTheDifficulty)
{
    skipToMenu();
    clickOn("BitBtn15");
    clickOn("RadioButton1");
    clickOn("CheckBox1"); // clears "SP2": no car speed left
    ASSERT_FALSE(checked("CheckBox1") || checked("CheckBox2") || checked("CheckBox3"));
    // With no box checked, Start leaves STR up but has already applied Simple: Timer7's interval
    // is 0 and s1 is at 323.
    clickOn("BitBtn17");
    EXPECT_TRUE(ctl("STR").visible());
    EXPECT_EQ(timer("Timer7").interval(), 0u);
    EXPECT_EQ(f1().s1->top(), 323);
    // A checked speed box lets the second Start close the screen.
    clickOn("CheckBox3");
    clickOn("BitBtn17");
    EXPECT_FALSE(ctl("STR").visible());
}

TEST_F(SetupTest, TheModesSetTheirMarks)
{
    struct Case {
        const char* button;
        const char* label;
        vx::Color panel;
        // The marks each mode start sets, checked one by one after a single click.
        bool landscape, backdrop, carPicture, codesEnabled, raceMusic, crowd;
    };
    const Case cases[] = {
        {"BitBtn11", "Level1", vx::rgb(0, 0, 55), false, true, true, false, true, true},
        {"BitBtn15", "Training", vx::rgb(102, 102, 255), true, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        start();
        skipToMenu();
        clickOn(c.button);
        EXPECT_EQ(caption("Label5"), c.label);
        EXPECT_EQ(ctl("Panel1").color(), c.panel);
        EXPECT_EQ(ctl("Image1").visible(), c.landscape);
        EXPECT_EQ(ctl("Image157").visible(), c.backdrop);
        EXPECT_EQ(ctl("a").visible(), c.carPicture);
        EXPECT_EQ(ctl("c").enabled(), c.codesEnabled);
        // One music timer runs and the other stops; the running one has interval 1.
        EXPECT_EQ(timer("Timer18").enabled(), c.raceMusic);
        EXPECT_EQ(timer("Timer1").enabled(), !c.raceMusic);
        EXPECT_EQ(timer(c.raceMusic ? "Timer18" : "Timer1").interval(), 1u);
        // Tman1, Tman3 and Tman4 are off after either mode; Tman2 runs only after the level start.
        EXPECT_FALSE(timer("Tman1").enabled());
        EXPECT_FALSE(timer("Tman3").enabled());
        EXPECT_FALSE(timer("Tman4").enabled());
        EXPECT_EQ(timer("Tman2").enabled(), c.crowd);
    }
}

TEST_F(SetupTest, LevelsFixHardAndSP2UntilTrainingFreesTheChoice)
{
    skipToMenu();
    clickOn("BitBtn15");
    clickOn("RadioButton1");
    clickOn("CheckBox3");
    clickOn("BitBtn17");
    clickOn("BitBtn2");
    clickOn("BitBtn11"); // "Start levels"
    // The level start forces Hard and SP2 and disables the other choices.
    EXPECT_TRUE(radio("RadioButton3"));
    EXPECT_FALSE(radio("RadioButton1"));
    EXPECT_FALSE(ctl("RadioButton1").enabled());
    EXPECT_FALSE(ctl("RadioButton2").enabled());
    EXPECT_TRUE(checked("CheckBox1"));
    EXPECT_FALSE(checked("CheckBox2"));
    EXPECT_FALSE(checked("CheckBox3"));
    EXPECT_FALSE(ctl("CheckBox3").enabled());
    // Clicks on the disabled choices change nothing, across "Start", "New" and "Menu".
    click("RadioButton1");
    // Neither these clicks nor the Start, New, Restart and Menu that follow re-enable the choices
    // or change what is checked.
    click("CheckBox3");
    EXPECT_TRUE(radio("RadioButton3"));
    EXPECT_FALSE(checked("CheckBox3"));
    clickOn("BitBtn17");
    clickOn("BitBtn1");
    f1().bas->setVisible(true);
    clickOn("BitBtn7"); // "Restart"
    clickOn("BitBtn2");
    for (const char* b : {"RadioButton1", "RadioButton2", "CheckBox3"})
        EXPECT_FALSE(ctl(b).enabled()) << b;
    EXPECT_TRUE(radio("RadioButton3"));
    EXPECT_TRUE(checked("CheckBox1"));

    clickOn("BitBtn15"); // "Training" enables them and keeps what is checked
    EXPECT_TRUE(ctl("RadioButton1").enabled());
    EXPECT_TRUE(ctl("RadioButton2").enabled());
    EXPECT_TRUE(ctl("CheckBox3").enabled());
    EXPECT_TRUE(radio("RadioButton3"));
    EXPECT_TRUE(checked("CheckBox1"));
}

TEST_F(SetupTest, TrainingHidesTheCrowdAndStopsIt)
{
    skipToMenu();
    clickOn("BitBtn15");
    for (int n = 1; n <= 20; ++n)
        EXPECT_FALSE(ctl("man" + std::to_string(n)).visible()) << n;
    clickOn("BitBtn17");
    clickOn("BitBtn1"); // "New" shows none of them
    advance(2000);
    for (int n = 1; n <= 20; ++n)
        EXPECT_FALSE(ctl("man" + std::to_string(n)).visible()) << n;
}

TEST_F(SetupTest, OnlyTheLevelStartReplacesATypedCarSpeedCode)
{
    struct Case {
        const char* text;
        const char* afterLevels;
    };
    // The first four texts are replaced on the level start. "Edit", a text with one extra trailing
    // space and an all-lowercase text stay, so only the exact text counts.
    const Case cases[] = {
        {"Yla Zzdvy = ZB Mmaqqxp", "Car Speed = SP"},
        {"Nfu Jesft = BMc", "Car Speed = SP"},
        {"Xvq Wtlfm = HEnq", "Car Speed = SP"},
        {"Dsv Jobhs = KNomn", "Car Speed = SP"},
        {"Edit", "Edit"},
        {"Xvq Wtlfm = HEnq ", "Xvq Wtlfm = HEnq "},
        {"xvq wtlfm = henq", "xvq wtlfm = henq"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        start();
        skipToMenu();
        type("Edit2", c.text);
        clickOn("BitBtn15"); // "Training" keeps it
        clickOn("BitBtn17");
        clickOn("BitBtn1"); // and so does "New"
        EXPECT_EQ(as<vx::Edit>("Edit2").text(), c.text);
        clickOn("BitBtn2");
        clickOn("BitBtn11");
        EXPECT_EQ(as<vx::Edit>("Edit2").text(), c.afterLevels);
    }
}

TEST_F(SetupTest, TheModesSwitchTheShortcutButtonsOnlyWhenShown)
{
    const char* buttons[] = {"Button2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"};
    skipToMenu();
    clickOn("BitBtn11");
    // The level start leaves hidden shortcut buttons alone.
    for (const char* b : buttons)
        EXPECT_TRUE(ctl(b).enabled()) << b << ": hidden, so left alone";
    for (const char* b : buttons)
        ctl(b).setVisible(true); // as the game code does
    clickOn("BitBtn17");
    clickOn("BitBtn2");
    clickOn("BitBtn11");
    // Once shown, the buttons are disabled by the level start and enabled by Training.
    for (const char* b : buttons)
        EXPECT_FALSE(ctl(b).enabled()) << b;
    clickOn("BitBtn17");
    clickOn("BitBtn2");
    clickOn("BitBtn15");
    for (const char* b : buttons)
        EXPECT_TRUE(ctl(b).enabled()) << b;
}

TEST_F(SetupTest, TheCarSpeedBoxesKeepAChoiceOfAtMostOne)
{
    struct Case {
        std::vector<const char*> clicks;
        std::set<std::string> checkedAfter;
    };
    // The start screen opens with "SP2" (CheckBox1) checked.
    const std::vector<Case> cases = {
        {{"CheckBox2"}, {"CheckBox2"}},
        {{"CheckBox2", "CheckBox2"}, {}},
        {{"CheckBox3"}, {"CheckBox3"}},
        {{"CheckBox1"}, {}},
        {{"CheckBox1", "CheckBox1"}, {"CheckBox1"}},
        {{"CheckBox3", "CheckBox2"}, {"CheckBox2"}},
        {{"CheckBox2", "CheckBox1"}, {"CheckBox1"}},
        {{"CheckBox2", "CheckBox3"}, {"CheckBox3"}},
    };
    for (const Case& c : cases) {
        start();
        skipToMenu();
        clickOn("BitBtn15");
        std::string trace;
        for (const char* b : c.clicks) {
            trace += std::string(b) + " ";
            clickOn(b);
        }
        // Set after the clicks, because the trace holds the whole click sequence.
        SCOPED_TRACE(trace);
        for (const char* b : {"CheckBox1", "CheckBox2", "CheckBox3"})
            EXPECT_EQ(checked(b), c.checkedAfter.count(b) == 1) << b;
    }
}

TEST_F(SetupTest, MenuLeavesTheRunGoing)
{
    startTraining();
    key("Insert", 2);
    advance(2000);
    const int seconds = TimeCount;
    clickOn("BitBtn2");
    // Menu resets nothing: two forward presses at 20 each give 40, and the clock gains its next
    // second.
    EXPECT_EQ(int(PowerCount), 40);
    advance(1000);
    EXPECT_EQ(int(TimeCount), seconds + 1);
}

TEST_F(SetupTest, HiddenLandscapeButtonLoadsThePictureOrReportsTheFailure)
{
    std::vector<std::string> reports;
    // Collects error reports, so the failed load below can be counted and read.
    game->app().setErrorReporter([&](const std::string& m) { reports.push_back(m); });
    const vx::PicturePtr layoutPicture = f1().Image1->picture();

    // From the working directory the load succeeds and replaces the layout picture with a bitmap.
    f1().BitBtn16Click();
    ASSERT_TRUE(reports.empty());
    ASSERT_TRUE(f1().Image1->picture());
    EXPECT_NE(f1().Image1->picture(), layoutPicture);
    EXPECT_EQ(f1().Image1->picture()->kind, vx::PictureKind::Bitmap);
    const vx::PicturePtr loaded = f1().Image1->picture();

    // Somewhere without the Data folder the load fails: reported, picture kept.
    QTemporaryDir empty;
    const QString home = QDir::currentPath();
    // An empty temporary directory has no Data folder, so this load fails.
    ASSERT_TRUE(QDir::setCurrent(empty.path()));
    f1().BitBtn16Click();
    // Restored before the ASSERTs below, because a failing ASSERT returns early and would leave
    // the directory changed.
    QDir::setCurrent(home);
    ASSERT_EQ(reports.size(), 1u);
    // The report names the file that failed to load.
    EXPECT_NE(reports[0].find("Land Card2.bmp"), std::string::npos) << reports[0];
    EXPECT_EQ(f1().Image1->picture(), loaded);
    // The game keeps running after the report.
    EXPECT_FALSE(game->ended());
}

} // namespace

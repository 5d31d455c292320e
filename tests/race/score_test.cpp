// Checkpoints, the race clock and the result panel's "Power" and "Score".
#include <string>
#include <vector>

#include "race/race_fixture.h"

namespace {

class ScoreTest : public RaceFixture {
protected:
    // Holds the car where it is put: no gravity, no track rules. The
    // checkpoint test still runs every period.
    void holdCarStill()
    {
        timer("Timer10").setEnabled(false);
        timer("Timer11").setEnabled(false);
    }
};

// Inclusive bounds on the car's Left and Top. While the car is inside them, a period hides the
// checkpoint and adds 10 points; the spot tests below check both edges of each bound.
struct CheckpointRect {
    const char* name;
    int leftMin, leftMax, topMin, topMax;
};

// Ten rectangles, not in name order. AllTenMakeAHundredPercent places the car at each midpoint,
// for example p2 at ((284 + 316) / 2, (375 + 379) / 2) = (300, 377).
const CheckpointRect kCheckpoints[] = {
    {"p10", 820, 852, 280, 285}, {"p9", 396, 428, 387, 412}, {"p8", 900, 924, 280, 285}, {"p7", 708, 740, 219, 235},
    {"p6", 716, 748, 323, 339},  {"p5", 636, 668, 403, 419}, {"p4", 628, 660, 331, 347}, {"p3", 580, 612, 259, 275},
    {"p1", 300, 332, 171, 187},  {"p2", 284, 316, 375, 379},
};

TEST_F(ScoreTest, EveryCheckpointCatchesTheCarInsideItsRectangleOnly)
{
    holdCarStill();
    for (const CheckpointRect& r : kCheckpoints) {
        struct Spot {
            int left, top;
            bool inside;
        };
        // Four corners inside and four spots one pixel past an edge. For p2 the inside spots are
        // (284,375), (316,379), (284,379) and (316,375); the outside ones are (283,375),
        // (317,379), (284,374) and (316,380).
        const Spot spots[] = {
            {r.leftMin, r.topMin, true},      {r.leftMax, r.topMax, true},      {r.leftMin, r.topMax, true},
            {r.leftMax, r.topMin, true},      {r.leftMin - 1, r.topMin, false}, {r.leftMax + 1, r.topMax, false},
            {r.leftMin, r.topMin - 1, false}, {r.leftMax, r.topMax + 1, false},
        };
        for (const Spot& s : spots) {
            SCOPED_TRACE(std::string(r.name) + " with the car at " + std::to_string(s.left) + "," +
                         std::to_string(s.top));
            // Shown again before every spot, so each inside corner can take the checkpoint anew.
            // PointCount is never reset, so the "Point:" caption shows the running total: p10's
            // first corner gives 10 and its second 20.
            ctl(r.name).setVisible(true);
            const int points = PointCount;
            placeCar(s.left, s.top);
            period();
            // A hidden checkpoint is a taken one.
            EXPECT_EQ(ctl(r.name).visible(), !s.inside);
            EXPECT_EQ(int(PointCount), points + (s.inside ? 10 : 0));
            if (s.inside) {
                EXPECT_EQ(caption("px"), "Point:" + std::to_string(points + 10) + "%.");
            }
        }
    }
}

TEST_F(ScoreTest, ACheckpointCountsOncePerRun)
{
    startTraining();
    holdCarStill();
    // (316,180) lies inside p1 (Left 300..332, Top 171..187). Fifty periods with the car held
    // there still give only 10, because p1 is already hidden.
    placeCar(316, 180);
    period(50);
    EXPECT_EQ(int(PointCount), 10);
    EXPECT_FALSE(ctl("p1").visible());
    EXPECT_EQ(caption("px"), "Point:10%.");

    clickOn("BitBtn1"); // "New": every checkpoint back, the score at its reset text
    EXPECT_TRUE(ctl("p1").visible());
    // The reset text has no trailing period, unlike the "Point:N%." form written when a checkpoint
    // is taken.
    EXPECT_EQ(caption("px"), "Point:0%");
    period(5);
    EXPECT_EQ(caption("px"), "Point:0%") << "kept until the first checkpoint";
    // The same spot scores again only because "New" showed p1 again.
    placeCar(316, 180);
    period();
    EXPECT_EQ(int(PointCount), 10);
}

TEST_F(ScoreTest, AllTenMakeAHundredPercent)
{
    holdCarStill();
    for (const CheckpointRect& r : kCheckpoints) {
        // Integer midpoint, for example p10 at ((820 + 852) / 2, (280 + 285) / 2) = (836, 282).
        placeCar((r.leftMin + r.leftMax) / 2, (r.topMin + r.topMax) / 2);
        period();
    }
    // Ten checkpoints at 10 each.
    EXPECT_EQ(int(PointCount), 100);
    EXPECT_EQ(caption("px"), "Point:100%.");
    for (const CheckpointRect& r : kCheckpoints)
        EXPECT_FALSE(ctl(r.name).visible()) << r.name;
}

TEST_F(ScoreTest, AJumpAcrossARectangleBetweenTwoTestsMissesIt)
{
    holdCarStill();
    // 898 is two pixels short of p8's Left 900..924 while Top 282 is inside its band, so this
    // period takes nothing.
    placeCar(898, 282);
    period();
    type("Edit2", "Yla Zzdvy = ZB Mmaqqxp"); // 30 px per turbo press
    key("Ctrl+Insert");
    period();
    // One press moves the car from 898 to 931, past p8's right edge 924. The per-period test never
    // sees it inside the rectangle.
    EXPECT_EQ(carLeft(), 898 + 30 + 3);
    EXPECT_TRUE(ctl("p8").visible());
    EXPECT_EQ(int(PointCount), 0);
}

TEST_F(ScoreTest, AShortcutPlacementCollectsOnTheWayDown)
{
    startTraining();
    ctl("Button2").setVisible(true);
    clickOn("Button2"); // "Left-Int1": above the left deck, over p1
    // Without holdCarStill, gravity runs during the 1000 ms, and the car falls through p1 on its
    // way down.
    advance(1000);
    EXPECT_FALSE(ctl("p1").visible());
    EXPECT_EQ(caption("px"), "Point:10%.");
}

TEST_F(ScoreTest, TheClockCountsSecondsOnBothLabels)
{
    // No set-up has happened yet, so the count runs from program start.
    advance(1000);
    EXPECT_EQ(int(TimeCount), 1) << "the clock runs from start";
    EXPECT_EQ(caption("LT"), "Time :1s.");
    skipToMenu();
    // Training starts half a second into a clock second. The next tick still falls at 13000, so
    // second s lands at 12000 + s * 1000: the first second shows only 500 ms after the start.
    advanceTo(12500);
    clickOn("BitBtn15");
    EXPECT_EQ(caption("LT"), "Time :0");
    EXPECT_EQ(caption("LT1"), "Time :0");
    // The clock was running, so its next tick keeps its phase: at 13000.
    advanceTo(12999);
    EXPECT_EQ(int(TimeCount), 0);
    for (int s = 1; s <= 12; ++s) {
        advanceTo(12000 + s * 1000);
        EXPECT_EQ(int(TimeCount), s);
        EXPECT_EQ(int(TimeCount2), s);
        EXPECT_EQ(caption("LT"), "Time :" + std::to_string(s) + "s.");
        EXPECT_EQ(caption("LT1"), caption("LT"));
    }
}

TEST_F(ScoreTest, TheResultPanelStopsTheClockAndRestartStartsItAfresh)
{
    startTraining();
    advance(3000);
    // Showing the result panel and letting one period pass is what stops "Timer".
    f1().bas->setVisible(true);
    period();
    EXPECT_FALSE(timer("Timer").enabled());
    const std::string time = caption("LT1");
    advance(5000);
    EXPECT_EQ(caption("LT1"), time);
    const vx::Millis restartAt = now();
    clickOn("BitBtn7");
    // Restart gives the clock a fresh 1000 ms countdown: "Time :0" at +999, "Time :1s." at +1000.
    advanceTo(restartAt + 999);
    EXPECT_EQ(caption("LT"), "Time :0");
    advanceTo(restartAt + 1000);
    EXPECT_EQ(caption("LT1"), "Time :1s.");
}

TEST_F(ScoreTest, PowerAndScoreSwitchTheResultPanelsView)
{
    startTraining();
    f1().bas->setVisible(true);
    struct Step {
        const char* button;
        bool powerShown;
    };
    // Clicking the same button twice keeps the view. BitBtn8 shows "s" and BitBtn9 hides it, while
    // "bas" stays up throughout.
    const Step steps[] = {
        {"BitBtn8", true}, {"BitBtn8", true}, {"BitBtn9", false}, {"BitBtn9", false}, {"BitBtn8", true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        clickOn(s.button); // the power panel never covers the three buttons
        EXPECT_EQ(ctl("s").visible(), s.powerShown);
        EXPECT_TRUE(ctl("bas").visible());
    }
    // Over the score it shows the power words of the drive keys.
    vx::Control& pxLabel = ctl("px");
    // A point 20 px inside the "px" label hits another control, so the power panel lies over the
    // score label.
    EXPECT_NE(f1().hitTest(pxLabel.formLeft() + 20, pxLabel.formTop() + 20), &pxLabel);
    clickOn("BitBtn7"); // "Restart" takes the power panel away
    EXPECT_FALSE(ctl("s").visible());
}

} // namespace

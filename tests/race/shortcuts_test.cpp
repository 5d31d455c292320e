// The five position shortcuts under the race panel.
#include <string>
#include <vector>

#include "race/race_fixture.h"

namespace {

class ShortcutTest : public RaceFixture {
protected:
    // The codes screen's game code shows all five; here they are shown directly.
    void showShortcuts()
    {
        for (const char* b : {"Button2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"})
            ctl(b).setVisible(true);
    }
    // A training run on "Simple" with the hazards out of the way and the shortcuts shown.
    void trainingWithShortcuts()
    {
        startTraining("RadioButton1");
        hazardsHarmless();
        showShortcuts();
    }
};

struct Shortcut {
    const char* button;
    int carLeft;
    int flameLeft;
    bool revives;
    // The deck the car then lands on.
    int bandMin, bandMax;
};

const Shortcut kShortcuts[] = {
    {"Button2", 316, 300, false, 262, 264}, // left deck
    {"BitBtn3", 516, 500, false, 345, 347}, // middle deck
    {"BitBtn4", 596, 580, false, 202, 204}, // upper deck
    {"BitBtn5", 696, 680, true, 202, 204},  // upper deck, near its right end
    {"BitBtn6", 892, 892, true, 281, 284},  // goal deck, just before the pad
};

TEST_F(ShortcutTest, EachPutsTheCarHighAboveItsDeck)
{
    for (const Shortcut& s : kShortcuts) {
        SCOPED_TRACE(s.button);
        start();
        trainingWithShortcuts();
        key("Insert", 4);
        key("Ctrl+Insert");
        const int power = PowerCount, turbo = TurboCount;
        const std::string label4 = caption("Label4"), label3 = caption("Label3");

        clickOn(s.button);
        EXPECT_EQ(f1().v1->left(), s.carLeft);
        EXPECT_EQ(f1().vc1->left(), s.carLeft);
        EXPECT_EQ(f1().t1->left(), s.flameLeft);
        EXPECT_EQ(f1().v1->top(), 104);
        EXPECT_EQ(f1().vc1->top(), 104);
        EXPECT_EQ(f1().t1->top(), 120);
        EXPECT_EQ(int(PowerCount), power);
        EXPECT_EQ(int(TurboCount), turbo);
        EXPECT_EQ(caption("Label4"), label4);
        EXPECT_EQ(caption("Label3"), label3);
        EXPECT_FALSE(f1().t1->visible());

        // It falls onto its deck, which holds it.
        period(100);
        EXPECT_GE(carTop(), s.bandMin - 3);
        EXPECT_LE(carTop(), s.bandMax - 3);
        period(30);
        EXPECT_GE(carTop(), s.bandMin - 3);
        EXPECT_LE(carTop(), s.bandMax - 3);
        EXPECT_EQ(carLeft(), s.carLeft);

        // A second click puts it back up at the same place.
        clickOn(s.button);
        EXPECT_EQ(carTop(), 104);
        EXPECT_EQ(carLeft(), s.carLeft);
        EXPECT_EQ(f1().t1->left(), s.flameLeft);
    }
}

TEST_F(ShortcutTest, AfterACrashOnlyTheLastTwoReviveTheCar)
{
    for (const Shortcut& s : kShortcuts) {
        SCOPED_TRACE(s.button);
        start();
        trainingWithShortcuts();
        placeCar(470, 344);
        setTop("s1", 343);
        advance(1000); // crashed under the middle press: "Dead!", result panel, keys locked
        ASSERT_TRUE(crashed());
        ASSERT_TRUE(ctl("del").visible());
        ASSERT_FALSE(f1().Left1->enabled());
        setTop("s1", 323);

        clickOn(s.button);
        period(2);
        EXPECT_EQ(f1().v1->visible(), s.revives);
        EXPECT_EQ(f1().vc1->visible(), !s.revives);
        EXPECT_EQ(f1().vc1->left(), s.carLeft) << "the wreck moves with the car";
        EXPECT_EQ(f1().Left1->enabled(), s.revives);
        EXPECT_EQ(f1().Left2->enabled(), s.revives);
        EXPECT_FALSE(f1().Left3->enabled()) << "back stays locked until the next set-up";
        EXPECT_TRUE(ctl("del").visible());
        EXPECT_TRUE(ctl("bas").visible());
    }
}

TEST_F(ShortcutTest, TheyActTheSameAfterTheGoal)
{
    trainingWithShortcuts();
    placeForRuleTick(910, 282);
    period();
    ASSERT_TRUE(ctl("win").visible());
    clickOn("BitBtn3");
    EXPECT_EQ(carLeft(), 516);
    EXPECT_EQ(carTop(), 104);
    EXPECT_TRUE(ctl("win").visible());
}

} // namespace

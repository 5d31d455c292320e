// A whole training run on "Simple", driven with the three drive keys only:
// along the road past the road press, up the fountain (with a short detour
// for p2), over p1 onto the left deck, off its end onto the middle deck, onto
// the lift and up to the upper deck.
//
// Checkpoints on this way and how a player gets them:
//  - p2 (Left 284..316, Top 375..379): leave the fountain to the right while
//    the car is at that height, then back 4 px onto the fountain.
//  - p1 (Left 300..332, Top 171..187): climb the fountain above Top 171, then
//    drive right over the left deck while the car comes down onto it.
// The others lie off this way: p9 needs a fall through the gap between the
// left and the middle deck down to the road; p3, p4 and p5 a jump off the
// lift before it reaches the top; p7, p6, p10 and p8 lie beyond the upper
// deck, towards and on the goal deck.
#include <functional>
#include <string>

#include "race/race_fixture.h"

namespace {

class RouteTest : public RaceFixture {
protected:
    // One key press, then one period (a press per gravity and rule tick).
    void press(const char* chord)
    {
        key(chord);
        const std::string c = chord;
        if (c == "Insert")
            ++forward;
        else if (c == "Ctrl+Insert")
            ++turbo;
        else
            ++back;
        period();
    }
    // Presses until the car's Left satisfies pred; fails after 400 presses.
    void driveUntil(const char* chord, const std::function<bool(int)>& pred)
    {
        for (int n = 0; n < 400 && !pred(carLeft()); ++n)
            press(chord);
        ASSERT_TRUE(pred(carLeft())) << chord << " did not get the car there; Left " << carLeft();
        ASSERT_FALSE(crashed()) << "crashed at " << carLeft() << "," << carTop();
    }
    bool resting(int bandMin, int bandMax) { return carTop() >= bandMin - 3 && carTop() <= bandMax - 3; }

    int forward = 0, turbo = 0, back = 0;
};

TEST_F(RouteTest, TrainingOnSimpleFromTheStartToTheUpperDeck)
{
    skipToMenu();
    clickOn("BitBtn15");
    clickOn("RadioButton1");
    clickOn("BitBtn17");
    ASSERT_TRUE(checked("CheckBox1")) << "SP2: 2 px forward, 3 px turbo, 1 px back";

    // Along the road to just before the road press's push zone (151..160).
    driveUntil("Insert", [](int l) { return l >= 140; });
    // The press stamps at 13500 and rises again at 14500; it next comes down
    // at 16000. Pass under it in between, with turbo.
    advanceTo(14512);
    EXPECT_NE(f1().o1->top(), 495);
    driveUntil("Ctrl+Insert", [](int l) { return l >= 248; });
    EXPECT_LT(now(), 16000);
    EXPECT_EQ(carLeft(), 248);

    // Over the fountain to its right end; it lifts the car 2 px per tick pair.
    driveUntil("Insert", [](int l) { return l == 280; });
    EXPECT_TRUE(f1().fu1->visible());
    const int climbFrom = carTop();
    period(10);
    EXPECT_EQ(carTop(), climbFrom - 20);

    // p2: leave the fountain at its height.
    ASSERT_TRUE(periodsUntil([&] { return carTop() <= 373; }, 5000));
    EXPECT_GE(carTop(), 369);
    press("Insert");
    press("Insert");
    EXPECT_EQ(carLeft(), 284);
    EXPECT_FALSE(ctl("p2").visible());
    EXPECT_EQ(caption("px"), "Point:10%.");
    // Back onto the fountain before the car is down.
    for (int i = 0; i < 4; ++i)
        press("Delete");
    EXPECT_EQ(carLeft(), 280);
    EXPECT_LT(carTop(), 500);

    // p1: up above it, then right over the left deck while coming down.
    ASSERT_TRUE(periodsUntil([&] { return carTop() <= 150; }, 5000));
    EXPECT_EQ(f1().a1->top(), 354) << "passing the left deck's height let the lift down a pixel";
    driveUntil("Insert", [](int l) { return l >= 310; });
    EXPECT_FALSE(ctl("p1").visible());
    EXPECT_EQ(caption("px"), "Point:20%.");
    ASSERT_TRUE(periodsUntil([&] { return resting(262, 264); }, 2000)) << "onto the left deck";
    period(30);
    EXPECT_TRUE(resting(262, 264));

    // Along the left deck, off its right end, onto the middle deck.
    driveUntil("Insert", [](int l) { return l >= 416; });
    ASSERT_TRUE(periodsUntil([&] { return resting(345, 347); }, 2000)) << "onto the middle deck";
    EXPECT_TRUE(ctl("p9").visible()) << "the car never fell as far as p9";

    // Under the middle press, which stands high on "Simple", to the lift.
    driveUntil("Insert", [](int l) { return l >= 552; });
    period();
    EXPECT_TRUE(timer("as").enabled());
    press("Insert");
    press("Insert");
    ASSERT_TRUE(periodsUntil([&] { return f1().a1->top() == 209; }, 5000)) << "the lift reaches the top";
    period(10);
    const int hover = carTop();
    EXPECT_LT(hover, 202);
    period(10);
    EXPECT_EQ(carTop(), hover);

    // Off the lift to the right, onto the upper deck, under the high press.
    driveUntil("Insert", [](int l) { return l > 576; });
    ASSERT_TRUE(periodsUntil([&] { return resting(202, 204); }, 1000)) << "onto the upper deck";
    driveUntil("Insert", [](int l) { return l >= 660; });
    period(60);
    EXPECT_TRUE(resting(202, 204));
    EXPECT_FALSE(crashed());
    EXPECT_FALSE(ctl("del").visible());

    // The score, the power used and the clock.
    EXPECT_EQ(int(PointCount), 20);
    for (const char* p : {"p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10"})
        EXPECT_TRUE(ctl(p).visible()) << p;
    EXPECT_EQ(int(PowerCount), forward * 20 + back * 10);
    EXPECT_EQ(int(TurboCount), turbo * 40);
    EXPECT_EQ(caption("Label4"), "Power :" + std::to_string(forward * 20 + back * 10) + ".");
    EXPECT_EQ(int(TimeCount), int((now() - 12000) / 1000));
    EXPECT_EQ(f1().s1->top(), 323);
    EXPECT_EQ(f1().s2->top(), 164);
}

} // namespace

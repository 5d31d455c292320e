// Gravity, the decks, the fountain, the lift, the hazards, the goal and the
// small periodic handlers: status label, turbo flame, "Dead!" and the wrap.
#include <string>
#include <vector>

#include "race/race_fixture.h"

namespace {

using HeightTest = RaceFixture;

// Left 40 is clear of every deck, the fountain and the road press.
constexpr int kOpenRoad = 40;

// Each case is a starting Top, the Top one period later and the Top after 200 more. Above the road
// the car falls 3 px per period and below it rises 3 px, stopping on the first value in 500..502.
// For example, 300 reaches 501 after 67 falls, and 600 reaches 501 after 33 rises. Tops of -3 and
// less jump in one period (-3 becomes 200, -200 becomes 3), while -2 simply falls to 1.
TEST_F(HeightTest, GravityBringsTheCarToRestOnTheRoad)
{
    struct Case {
        int top;
        int afterOneTick;
        int rest;
    };
    const Case cases[] = {
        {497, 500, 500}, {498, 501, 501}, {499, 502, 502}, {500, 500, 500}, {501, 501, 501},
        {502, 502, 502}, {503, 500, 500}, {506, 503, 500}, {600, 597, 501}, {300, 303, 501},
        {1, 4, 502},     {-2, 1, 502},    {-3, 200, 500},  {-4, 199, 502},  {-200, 3, 501},
    };
    hazardsHarmless();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        placeCar(kOpenRoad, c.top);
        period();
        EXPECT_EQ(carTop(), c.afterOneTick);
        EXPECT_EQ(f1().vc1->top(), c.afterOneTick);
        // The flame t1 follows the car's height, always 16 px below its Top.
        EXPECT_EQ(f1().t1->top(), c.afterOneTick + 16);
        period(200);
        EXPECT_EQ(carTop(), c.rest);
        EXPECT_EQ(f1().t1->top(), c.rest + 16);
        EXPECT_EQ(carLeft(), kOpenRoad);
    }
}

// The layout's 504 lies below the road's 500..502, so one 3 px rise gives 501, and the car stays
// there.
TEST_F(HeightTest, TheCarFromTheLayoutSettlesAtTop501)
{
    ASSERT_EQ(carTop(), 504);
    period();
    EXPECT_EQ(carTop(), 501);
    advance(2000);
    EXPECT_EQ(carTop(), 501);
}

// leftMin..leftMax is the span of Left over which the deck carries the car. bandMin..bandMax is
// the span of Top in which one period lifts the car 3 px.
struct Deck {
    const char* name;
    int leftMin, leftMax;
    int bandMin, bandMax;
    int quietLeft; // a place on the deck away from its hazards and the lift
};

// The upper deck's span starts at 576, the same Left that ends the middle deck's span.
const Deck kDecks[] = {
    {"left deck", 281, 408, 262, 264, 300}, // at 280 the fountain lifts the car as well
    {"middle deck", 416, 576, 345, 347, 430},
    {"upper deck", 576, 704, 202, 204, 600},
    {"goal deck", 730, 899, 281, 284, 760}, // from 900 on the goal pad wins
};

// Falling 3 px per period, a drop of 21 lands on bandMin, 20 lands on bandMin+1 and 22 lands on
// bandMin+2, so the three drops reach three different band values.
TEST_F(HeightTest, EachDeckHoldsACarAcrossItsWholeLength)
{
    hazardsHarmless();
    for (const Deck& d : kDecks) {
        for (int left : {d.leftMin, d.leftMax}) {
            for (int drop : {20, 21, 22}) { // every landing height in the band
                SCOPED_TRACE(std::string(d.name) + " at Left " + std::to_string(left) + ", dropped from " +
                             std::to_string(drop) + " px above");
                f1().a1->setTop(300); // the lift away from its bottom: it cannot start
                // The lift is stopped as well: while "as" runs, the car rises with the lift
                // wherever it is, which would hide the deck's own effect.
                timer("as").setEnabled(false);
                placeCar(left, d.bandMin - drop);
                period(60);
                const int resting = carTop();
                // After each tick pair the car stands 3 px above the band value it fell into.
                EXPECT_GE(resting, d.bandMin - 3);
                EXPECT_LE(resting, d.bandMax - 3);
                // A second batch of periods shows the car has settled rather than still sinking or
                // rising.
                period(60);
                EXPECT_EQ(carTop(), resting);
                EXPECT_EQ(carLeft(), left);
                EXPECT_FALSE(crashed());
            }
        }
    }
}

// Only the band edges are probed. On the left deck, Tops 262 and 264 become 259 and 261, while 261
// and 265 stay where they are.
TEST_F(HeightTest, EachDeckLiftsTheCarOnlyWithinItsBand)
{
    hazardsHarmless();
    for (const Deck& d : kDecks) {
        for (int top : {d.bandMin - 1, d.bandMin, d.bandMax, d.bandMax + 1}) {
            SCOPED_TRACE(std::string(d.name) + " at Top " + std::to_string(top));
            const bool inBand = top >= d.bandMin && top <= d.bandMax;
            f1().a1->setTop(300);
            placeForRuleTick(d.quietLeft, top);
            period();
            EXPECT_EQ(carTop(), inBand ? top - 3 : top);
            EXPECT_EQ(f1().t1->top(), (inBand ? top - 3 : top) + 16);
        }
    }
}

// Each Left is one past a deck's span (409 follows 408, 729 precedes 730), or one past the goal
// pad's 900..924. With the lift held at 300, nothing can catch the car, so it ends on the road.
TEST_F(HeightTest, JustPastADeckEndTheCarFallsToTheRoad)
{
    struct Case {
        const char* where;
        int left, top;
    };
    const Case cases[] = {
        {"right of the left deck", 409, 240},   {"left of the middle deck", 415, 320},
        {"right of the middle deck", 577, 320}, {"right of the upper deck", 705, 180},
        {"left of the goal deck", 729, 260},    {"right of the goal pad", 925, 260},
    };
    hazardsHarmless();
    f1().a1->setTop(300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        placeCar(c.left, c.top);
        period(120);
        EXPECT_GE(carTop(), 500);
        EXPECT_LE(carTop(), 502);
    }
}

// In training each Insert press moves the car 2 px right, so two presses take it from 404 to the
// deck's last Left, 408.
TEST_F(HeightTest, ACarOnADeckFallsOnceDrivenOffItsEnd)
{
    startTraining("RadioButton1");
    hazardsHarmless();
    placeCar(404, 240);
    period(30);
    ASSERT_GE(carTop(), 259);
    ASSERT_LE(carTop(), 261);
    key("Insert", 2); // 408: still on the left deck
    period(30);
    EXPECT_LE(carTop(), 261);
    key("Insert"); // 410: over the gap
    period(30);
    EXPECT_GT(carTop(), 300);
}

// The fountain column is Left 248..280. Inside it the car climbs 2 px per period. Outside it the
// car falls 3 px per period, and from 450 it is still clear of the road after 10 periods (450+3+30
// = 483).
TEST_F(HeightTest, TheFountainLiftsTheCar2PxPerTickPairAndShowsTheSpray)
{
    struct Case {
        int left;
        bool climbs;
    };
    const Case cases[] = {{247, false}, {248, true}, {264, true}, {280, true}, {281, false}};
    hazardsHarmless();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        placeCar(c.left, 450);
        period();
        const int first = carTop();
        period(10);
        EXPECT_EQ(carTop(), c.climbs ? first - 20 : first + 30);
        if (c.climbs) {
            EXPECT_TRUE(f1().fu1->visible());
        }
    }
}

TEST_F(HeightTest, TheSprayGoesOutAtTheLatest300msAfterTheCarLeavesTheFountain)
{
    hazardsHarmless();
    placeCar(260, 480);
    period(5);
    ASSERT_TRUE(f1().fu1->visible());
    placeCar(kOpenRoad, 480);
    advance(300);
    EXPECT_FALSE(f1().fu1->visible());
}

// The car climbs 2 px per period to the top edge and then jumps down, which passes 150 but stays
// under 210. This matches the gravity table, where -3 and -4 become 200 and 199.
TEST_F(HeightTest, TheFountainCarriesACarUpToTheTopEdgeWhichThrowsItDown)
{
    hazardsHarmless();
    placeCar(260, 20);
    EXPECT_TRUE(periodsUntil([&] { return carTop() > 150; }, 1000));
    EXPECT_LT(carTop(), 210);
}

// Taken together, the table makes the lift start only for a1 Top 352..354, car Left 552..576 and
// car Top 200..350. Each row steps just inside or just outside one of these limits.
TEST_F(HeightTest, TheLiftStartsOnlyFromItsBottomWithTheCarInItsColumn)
{
    struct Case {
        int a1Top;
        int left;
        int top; // when the track rules test the car
        bool starts;
    };
    const Case cases[] = {
        {351, 560, 300, false}, {352, 560, 300, true},  {353, 560, 300, true}, {354, 560, 300, true},
        {355, 560, 300, false}, {353, 551, 300, false}, {353, 552, 300, true}, {353, 576, 300, true},
        {353, 577, 300, false}, {353, 560, 199, false}, {353, 560, 200, true}, {353, 560, 350, true},
        {353, 560, 351, false},
    };
    hazardsHarmless();
    for (const Case& c : cases) {
        SCOPED_TRACE("a1 " + std::to_string(c.a1Top) + ", car " + std::to_string(c.left) + "," + std::to_string(c.top));
        // Each case stops "as" first, so a start left over from the previous row cannot show up as
        // this row's result.
        timer("as").setEnabled(false);
        f1().a1->setTop(c.a1Top);
        placeForRuleTick(c.left, c.top);
        period();
        EXPECT_EQ(timer("as").enabled(), c.starts);
    }
}

TEST_F(HeightTest, TheLiftCarriesTheCarUpAndStopsAboveTheUpperDeck)
{
    startTraining("RadioButton1");
    hazardsHarmless();
    // Left 540 is on the middle deck but outside the lift column 552..576, so the car settles
    // there without starting the lift.
    placeCar(540, 320);
    period(20);
    ASSERT_FALSE(timer("as").enabled());
    // Ten presses of 2 px take the car from 540 to 560, inside the column.
    key("Insert", 10); // onto the lift at the right end of the middle deck
    ASSERT_EQ(carLeft(), 560);
    period();
    ASSERT_TRUE(timer("as").enabled());
    // These few periods let the start take hold before the climb is measured.
    period(3);
    // Climbing: the lift one pixel per period, the car with it.
    const int a1 = f1().a1->top(), car = carTop();
    period(50);
    EXPECT_EQ(f1().a1->top(), a1 - 50);
    EXPECT_EQ(f1().a1b->top(), f1().a1->top() - 16);
    EXPECT_EQ(carTop(), car - 50);
    // The lift stops with its beam at 209; the car hovers above the upper deck.
    ASSERT_TRUE(periodsUntil([&] { return f1().a1->top() == 209; }, 5000));
    period(30);
    EXPECT_EQ(f1().a1->top(), 209);
    EXPECT_EQ(f1().a1b->top(), 193);
    EXPECT_TRUE(timer("as").enabled());
    const int hover = carTop();
    EXPECT_LT(hover, 202);
    EXPECT_GT(hover, 180);
    period(30);
    EXPECT_EQ(carTop(), hover);
    // Driven right out of the column it drops onto the upper deck, which holds it.
    key("Insert", 9);
    period(60);
    // Nine presses take the car from 560 to 578, past the column's right end at 576 and onto the
    // upper deck. The deck lifts the car out of its band 202..204 to rest at 199..201.
    EXPECT_EQ(carLeft(), 578);
    EXPECT_GE(carTop(), 199);
    EXPECT_LE(carTop(), 201);
}

TEST_F(HeightTest, WhileTheLiftClimbsACarAnywhereRisesWithIt)
{
    hazardsHarmless();
    f1().a1->setTop(300);
    timer("as").setEnabled(true);
    placeCar(kOpenRoad, 100);
    period(20);
    EXPECT_EQ(f1().a1->top(), 280);
    EXPECT_EQ(carTop(), 100 + 20 * (3 - 1)) << "a falling car drops 2 px per tick instead of 3";
}

TEST_F(HeightTest, TheLiftComesBackOnlyWhileTheCarStandsOnTheLeftDeck)
{
    hazardsHarmless();
    // The beam a1b keeps 16 px above a1, as it does during a real climb.
    f1().a1->setTop(250);
    f1().a1b->setTop(234);
    timer("as").setEnabled(true);
    placeCar(kOpenRoad, 501);
    period(10);
    ASSERT_EQ(f1().a1->top(), 240) << "still climbing";

    // Left 300 is the left deck's quiet place, and Top 240 falls into its band. Standing there
    // stops the climb and sends the lift back down.
    placeCar(300, 240);
    ASSERT_TRUE(periodsUntil([&] { return !timer("as").enabled(); }, 500));
    const int a1 = f1().a1->top();
    period(20);
    EXPECT_EQ(f1().a1->top(), a1 + 20) << "one pixel down per tick";
    EXPECT_EQ(f1().a1b->top(), f1().a1->top() - 16);
    ASSERT_TRUE(periodsUntil([&] { return f1().a1->top() == 354; }, 5000));
    period(30);
    EXPECT_EQ(f1().a1->top(), 354) << "it stops one pixel below its layout place";
    EXPECT_EQ(f1().a1b->top(), 338);

    // From there the middle deck's right end calls it again.
    placeCar(560, 320);
    EXPECT_TRUE(periodsUntil([&] { return timer("as").enabled(); }, 500));
}

// At 300 the lift is outside its start range 352..354, so a car in the column at 560 never starts
// it, and the lift stays put.
TEST_F(HeightTest, ALiftLeftHalfwayCannotBeCalled)
{
    hazardsHarmless();
    f1().a1->setTop(300);
    placeCar(560, 320);
    period(60);
    EXPECT_FALSE(timer("as").enabled());
    EXPECT_EQ(f1().a1->top(), 300);
}

// One track-rule tick with a hazard at a given height and the car at a given
// place: does the car crash, or how far is it pushed?
struct HazardCase {
    const char* what;
    const char* sprite;
    // spriteTop is the Top given to the named sprite before the tick. Each hazard harms only at or
    // below a threshold (mov4 crashes at 265 but not at 264).
    int spriteTop;
    int left, top;
    bool crash;
    int pushed; // change of Left
    int lifted; // extra rise from the hazard (rule 6)
};

// The rows bracket every range. Flame jets crash for Left 836..884 and Top 281..284. The rod
// machine pushes back 5 px at exactly 252 for Left 780..783, and crashes from 260 on for Left
// 785..828. The upper press crashes for Left 636..676 and kicks the car up 10 px at Left 158..160.
// The road press pushes only at exactly 495, for Left 151..160, at any car height.
const std::vector<HazardCase> kHazards = {
    {"flame jets low", "mov4", 265, 836, 281, true, 0, 0},
    {"flame jets low", "mov4", 300, 884, 284, true, 0, 0},
    {"flame jets left of range", "mov4", 265, 835, 281, false, 0, 0},
    {"flame jets right of range", "mov4", 265, 885, 281, false, 0, 0},
    {"flame jets above the deck", "mov4", 265, 850, 280, false, 0, 0},
    {"flame jets below the deck", "mov4", 265, 850, 285, false, 0, 0},
    {"flame jets up", "mov4", 264, 850, 282, false, 0, 0},
    {"rod machine low", "mov1", 260, 785, 281, true, 0, 0},
    {"rod machine low", "mov1", 268, 828, 284, true, 0, 0},
    {"rod machine, between push and crash", "mov1", 268, 784, 282, false, 0, 0},
    {"rod machine right of range", "mov1", 268, 829, 282, false, 0, 0},
    {"rod machine above the deck", "mov1", 268, 800, 280, false, 0, 0},
    {"rod machine up", "mov1", 259, 800, 282, false, 0, 0},
    {"rod machine pushes back", "mov1", 252, 780, 281, false, -5, 0},
    {"rod machine pushes back", "mov1", 252, 783, 284, false, -5, 0},
    {"rod machine push, left of range", "mov1", 252, 779, 281, false, 0, 0},
    {"rod machine push, too high", "mov1", 251, 780, 281, false, 0, 0},
    {"rod machine push, below the deck", "mov1", 252, 780, 285, false, 0, 0},
    {"upper press low", "s2", 185, 636, 202, true, 0, 0},
    {"upper press low", "s2", 190, 676, 204, true, 0, 0},
    {"upper press, left of range", "s2", 185, 635, 202, false, 0, 0},
    {"upper press, right of range", "s2", 185, 677, 202, false, 0, 0},
    {"upper press, above the deck", "s2", 185, 650, 201, false, 0, 0},
    {"upper press, below the deck", "s2", 185, 650, 205, false, 0, 0},
    {"upper press up", "s2", 184, 650, 203, false, 0, 0},
    {"upper press kicks beside the road press", "s2", 185, 158, 202, false, 0, 10},
    {"upper press kicks beside the road press", "s2", 185, 160, 204, false, 0, 10},
    {"no kick left of range", "s2", 185, 157, 202, false, 0, 0},
    {"no kick right of range", "s2", 185, 161, 202, false, 0, 0},
    {"no kick with the press up", "s2", 184, 159, 203, false, 0, 0},
    {"no kick below", "s2", 185, 159, 205, false, 0, 0},
    {"middle press low", "s1", 343, 448, 345, true, 0, 0},
    {"middle press low", "s1", 350, 500, 355, true, 0, 0},
    {"middle press, left of range", "s1", 343, 447, 345, false, 0, 0},
    {"middle press, right of range", "s1", 343, 501, 345, false, 0, 0},
    {"middle press, above", "s1", 343, 470, 344, false, 0, 0},
    {"middle press, below", "s1", 343, 470, 356, false, 0, 0},
    {"middle press up", "s1", 342, 470, 346, false, 0, 0},
    {"road press down", "o1", 495, 151, 501, false, -5, 0},
    {"road press down", "o1", 495, 160, 501, false, -5, 0},
    {"road press down, in the air", "o1", 495, 155, 100, false, -5, 0},
    {"road press down, left of range", "o1", 495, 150, 501, false, 0, 0},
    {"road press down, right of range", "o1", 495, 161, 501, false, 0, 0},
    {"road press not down", "o1", 494, 155, 501, false, 0, 0},
    {"road press not down", "o1", 496, 155, 501, false, 0, 0},
};

// Each case runs twice from a fresh start: first with every hazard harmless, then with one sprite
// moved. Comparing the two isolates the hazard's own crash, push and lift from gravity and deck
// lifting.
TEST_F(HeightTest, EveryHazardAtTheEdgesOfItsRanges)
{
    for (const HazardCase& c : kHazards) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.sprite + " at " + std::to_string(c.spriteTop) + ", car at " +
                     std::to_string(c.left) + "," + std::to_string(c.top));
        // The same tick with every hazard harmless, for comparison.
        start();
        hazardsHarmless();
        placeForRuleTick(c.left, c.top);
        period();
        const int safeTop = carTop();
        const int safeLeft = carLeft();
        ASSERT_FALSE(crashed());

        start();
        hazardsHarmless();
        setTop(c.sprite, c.spriteTop);
        placeForRuleTick(c.left, c.top);
        period();
        EXPECT_EQ(crashed(), c.crash);
        EXPECT_EQ(carLeft(), safeLeft + c.pushed);
        EXPECT_EQ(f1().vc1->left(), safeLeft + c.pushed);
        // A push moves the car, its shadow vc1 and the flame together, so the flame stays 16 px
        // left of the car.
        EXPECT_EQ(f1().t1->left(), safeLeft - 16 + c.pushed);
        EXPECT_EQ(carTop(), safeTop - c.lifted);
    }
}

// The car settles on the middle deck, and then s1 comes down onto it. A crash happens only for
// Left 448..500, the same range as the table's middle-press rows, and the later periods show the
// outcome does not change.
TEST_F(HeightTest, ACarRestingUnderTheMiddlePressCrashesWhenItComesDown)
{
    struct Case {
        int left;
        bool crashes;
    };
    for (const Case& c : {Case{500, true}, Case{501, false}, Case{448, true}, Case{447, false}}) {
        SCOPED_TRACE(c.left);
        start();
        hazardsHarmless();
        placeCar(c.left, 320);
        period(30);
        ASSERT_FALSE(crashed());
        setTop("s1", 343);
        period();
        EXPECT_EQ(crashed(), c.crashes);
        period(60);
        EXPECT_EQ(crashed(), c.crashes);
    }
}

// The goal pad is Left 900..924 and Top 281..284. A win throws the car 200 px up in the same tick,
// so 282 becomes 82.
TEST_F(HeightTest, TheGoalPadWinsAtOnce)
{
    struct Case {
        int left, top;
        bool wins;
    };
    const Case cases[] = {
        {900, 281, true},  {924, 284, true},  {912, 282, true},  {899, 281, false},
        {925, 281, false}, {900, 280, false}, {900, 285, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top));
        start();
        hazardsHarmless();
        placeForRuleTick(c.left, c.top);
        period();
        EXPECT_EQ(ctl("win").visible(), c.wins);
        EXPECT_EQ(ctl("bas").visible(), c.wins);
        if (c.wins) {
            EXPECT_EQ(carTop(), c.top - 200);
            EXPECT_EQ(f1().t1->top(), c.top - 200 + 16);
        }
        EXPECT_FALSE(crashed());
    }
}

TEST_F(HeightTest, ACarOnTheGoalPadKeepsBouncingAndTheClockStays)
{
    startTraining("RadioButton1");
    hazardsHarmless();
    advance(2000);
    placeForRuleTick(910, 282);
    period();
    ASSERT_TRUE(ctl("win").visible());
    const std::string time = caption("LT1");
    period();
    EXPECT_FALSE(timer("Timer").enabled()) << "the result panel stops the clock";
    for (int bounce = 0; bounce < 3; ++bounce) {
        // After each win the car falls back onto the pad (Top 278 or more) and wins again, going
        // back under 100, while the panel and the clock caption stay as they were.
        ASSERT_TRUE(periodsUntil([&] { return carTop() >= 278; }, 2000)) << "falls back";
        ASSERT_TRUE(periodsUntil([&] { return carTop() < 100; }, 200)) << "and wins again";
    }
    EXPECT_TRUE(ctl("win").visible());
    EXPECT_EQ(caption("LT1"), time);
    EXPECT_EQ(carLeft(), 910);
}

TEST_F(HeightTest, AWreckedCarStillWins)
{
    hazardsHarmless();
    crashCar();
    placeForRuleTick(910, 282);
    period();
    EXPECT_TRUE(ctl("win").visible());
}

// A crash shows "Dead!" and the panel only at Timer6's next whole second.
TEST_F(HeightTest, DeadAndTheResultPanelFollowACrashAtTheNextSecond)
{
    // Timer6 ticks at whole seconds from start.
    for (int crashAt : {12016, 12496, 12992, 13008}) {
        SCOPED_TRACE(crashAt);
        start();
        startTraining("RadioButton1");
        hazardsHarmless();
        // Left 470 lies inside the middle press's crash range 448..500, so lowering s1 16 ms
        // before crashAt wrecks the car by crashAt.
        placeCar(470, 344); // on the middle deck from the next tick on
        advanceTo(crashAt - 16);
        setTop("s1", 343);
        advanceTo(crashAt);
        ASSERT_TRUE(crashed());
        // crashAt 12016 and 12992 both give 13000, and 13008 gives 14000.
        const vx::Millis second = (crashAt / 1000 + 1) * 1000;
        advanceTo(second - 1);
        EXPECT_FALSE(ctl("del").visible());
        EXPECT_FALSE(ctl("bas").visible());
        advanceTo(second);
        EXPECT_TRUE(ctl("del").visible());
        EXPECT_TRUE(ctl("bas").visible());
        EXPECT_FALSE(ctl("win").visible());
        const std::string time = caption("LT1");
        advance(3000);
        EXPECT_FALSE(timer("Timer").enabled());
        EXPECT_EQ(caption("LT1"), time);
    }
}

// The wrap is checked at whole seconds. A Left of 1000 or more becomes -50, the flame becomes -66,
// and the heights do not change.
TEST_F(HeightTest, TheCarWrapsFromTheRightEdgeAtTheNextSecond)
{
    struct Case {
        int left;
        bool wraps;
    };
    hazardsHarmless();
    for (const Case& c : {Case{999, false}, Case{1000, true}, Case{1500, true}}) {
        SCOPED_TRACE(c.left);
        placeCar(c.left, 501);
        period(2);
        // The target is 1 ms before the next whole second. For example, now() at 12034 gives
        // 12999.
        advanceTo((now() / 1000 + 1) * 1000 - 1);
        ASSERT_EQ(carLeft(), c.left);
        const int top = carTop(), flameTop = f1().t1->top();
        advance(1);
        EXPECT_EQ(carLeft(), c.wraps ? -50 : c.left);
        EXPECT_EQ(f1().vc1->left(), c.wraps ? -50 : c.left);
        EXPECT_EQ(f1().t1->left(), c.wraps ? -66 : c.left - 16);
        EXPECT_EQ(carTop(), top);
        EXPECT_EQ(f1().t1->top(), flameTop);
    }
}

TEST_F(HeightTest, TheTurboFlameFlashesOnlyForTheExactStatusWord)
{
    // Timer5 clears the status label at multiples of 300 ms, Timer6 looks at
    // it at whole seconds; a word written at 12910 is still there at 13000.
    struct Case {
        const char* key;   // a drive key, or none
        const char* label; // else a status text written directly
        bool flame;
    };
    // Ctrl+Insert leads to a flame and Insert does not. A written label flashes the flame only for
    // the exact "Turbo Power"; a lower-case, trailing-space or shortened word does not.
    const Case cases[] = {
        {"Ctrl+Insert", nullptr, true},  {"Insert", nullptr, false},       {nullptr, "Turbo Power", true},
        {nullptr, "turbo power", false}, {nullptr, "Turbo Power ", false}, {nullptr, "Turbo", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key ? c.key : c.label);
        start();
        skipToMenu();
        hazardsHarmless();
        advanceTo(12910);
        if (c.key)
            key(c.key);
        else
            f1().Label2->setCaption(c.label);
        advanceTo(12999);
        EXPECT_FALSE(f1().t1->visible());
        advanceTo(13000);
        EXPECT_EQ(f1().t1->visible(), c.flame);
        advanceTo(13200);
        // 13200 is a multiple of 300, so Timer5's clear there empties the label and hides the
        // flame again.
        EXPECT_FALSE(f1().t1->visible()) << "out again at the next status clear";
        EXPECT_EQ(caption("Label2"), "");
    }
}

TEST_F(HeightTest, AWordWrittenJustBeforeTheStatusClearShowsNoFlame)
{
    skipToMenu();
    advanceTo(14950); // at 15000 Timer5 clears the label just before Timer6 looks
    key("Ctrl+Insert");
    advanceTo(15000);
    EXPECT_FALSE(f1().t1->visible());
}

} // namespace

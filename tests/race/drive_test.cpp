// The drive commands (Insert, Ctrl+Insert, Delete) and the drive lock.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "race/race_fixture.h"

namespace {

using DriveTest = RaceFixture;

// Which car-speed boxes a row checks: sp1 goes to CheckBox2, sp2 to CheckBox1 and sp3 to
// CheckBox3.
struct Boxes {
    bool sp1, sp2, sp3;
};

struct DriveCase {
    const char* code; // the text of Edit2
    Boxes boxes;
    // The key pressed once for the row: "Insert", "Ctrl+Insert" or "Delete".
    const char* key;
    int car;         // pixels v1, vc1 and t1 move
    int practiceCar; // pixels v2 moves
    int power;       // added to PowerCount
    int turbo;       // added to TurboCount
};

constexpr Boxes kNone{false, false, false};
constexpr Boxes kSP1{true, false, false};
constexpr Boxes kSP2{false, true, false};
constexpr Boxes kSP3{false, false, true};
// Two or more boxes add their amounts: SP1 Insert moves the car 1 and SP3 Insert moves it 3, so
// both together move it 4.
constexpr Boxes kSP1andSP3{true, false, true};
constexpr Boxes kAll{true, true, true};

// A text that matches none of the codes, so only the boxes decide the move.
const char* const kEdit = "Edit";
// The codes count only when Edit2 holds exactly one of these texts; the last rows of the table
// show that padding or a change of case turns a code off.
const char* const kTurboOnly = "Nfu Jesft = BMc";
const char* const kSlow = "Xvq Wtlfm = HEnq";
const char* const kMedium = "Dsv Jobhs = KNomn";
const char* const kFast = "Yla Zzdvy = ZB Mmaqqxp";

// Row example: kFast with SP3 and Insert moves the car 10 for the code plus 3 for the box, 13 in
// all; the practice car v2 moves only by the box's 2. Delete gives -5 plus -2, which is -7.
const std::vector<DriveCase> kDriveCases = {
    // The car-speed boxes alone.
    {kEdit, kSP2, "Insert", 2, 1, 20, 0},
    {kEdit, kSP2, "Ctrl+Insert", 3, 3, 0, 40},
    {kEdit, kSP2, "Delete", -1, -1, 10, 0},
    {kEdit, kSP1, "Insert", 1, 1, 10, 0},
    {kEdit, kSP1, "Ctrl+Insert", 3, 2, 0, 30},
    {kEdit, kSP1, "Delete", -1, -1, 10, 0},
    {kEdit, kSP3, "Insert", 3, 2, 30, 0},
    {kEdit, kSP3, "Ctrl+Insert", 5, 4, 0, 50},
    {kEdit, kSP3, "Delete", -2, -2, 20, 0},
    {kEdit, kNone, "Insert", 0, 0, 0, 0},
    {kEdit, kNone, "Ctrl+Insert", 0, 0, 0, 0},
    {kEdit, kNone, "Delete", 0, 0, 0, 0},
    // Boxes add up when more than one is checked.
    {kEdit, kSP1andSP3, "Insert", 4, 3, 40, 0},
    {kEdit, kSP1andSP3, "Ctrl+Insert", 8, 6, 0, 80},
    {kEdit, kSP1andSP3, "Delete", -3, -3, 30, 0},
    {kEdit, kAll, "Insert", 6, 4, 60, 0},
    {kEdit, kAll, "Ctrl+Insert", 11, 9, 0, 120},
    {kEdit, kAll, "Delete", -4, -4, 40, 0},
    // The codes alone move only the car.
    {kTurboOnly, kNone, "Insert", 0, 0, 0, 0},
    {kTurboOnly, kNone, "Ctrl+Insert", 1, 0, 0, 0},
    {kTurboOnly, kNone, "Delete", 0, 0, 0, 0},
    {kSlow, kNone, "Insert", 1, 0, 0, 0},
    {kSlow, kNone, "Ctrl+Insert", 3, 0, 0, 0},
    {kSlow, kNone, "Delete", -1, 0, 0, 0},
    {kMedium, kNone, "Insert", 3, 0, 0, 0},
    {kMedium, kNone, "Ctrl+Insert", 6, 0, 0, 0},
    {kMedium, kNone, "Delete", -2, 0, 0, 0},
    {kFast, kNone, "Insert", 10, 0, 0, 0},
    {kFast, kNone, "Ctrl+Insert", 30, 0, 0, 0},
    {kFast, kNone, "Delete", -5, 0, 0, 0},
    // A code and a box together.
    {kFast, kSP3, "Insert", 13, 2, 30, 0},
    {kFast, kSP3, "Ctrl+Insert", 35, 4, 0, 50},
    {kFast, kSP3, "Delete", -7, -2, 20, 0},
    {kTurboOnly, kSP2, "Ctrl+Insert", 4, 3, 0, 40},
    {kTurboOnly, kSP2, "Insert", 2, 1, 20, 0},
    // Only the whole text, byte for byte, is a code.
    {"Xvq Wtlfm = HEnq ", kNone, "Insert", 0, 0, 0, 0},
    {" Yla Zzdvy = ZB Mmaqqxp", kNone, "Ctrl+Insert", 0, 0, 0, 0},
    {"xvq wtlfm = henq", kNone, "Insert", 0, 0, 0, 0},
    {"DSV JOBHS = KNOMN", kNone, "Delete", 0, 0, 0, 0},
    {"Car Speed = SP", kNone, "Ctrl+Insert", 0, 0, 0, 0},
    {"Car Speed = SP", kSP2, "Insert", 2, 1, 20, 0},
};

TEST_F(DriveTest, EveryRowAndCode)
{
    for (const DriveCase& c : kDriveCases) {
        SCOPED_TRACE(std::string(c.key) + " with \"" + c.code + "\" SP1=" + std::to_string(c.boxes.sp1) +
                     " SP2=" + std::to_string(c.boxes.sp2) + " SP3=" + std::to_string(c.boxes.sp3));
        // Each row restarts the game, so no row sees the moves or totals of the row before it.
        start();
        type("Edit2", c.code);
        // Two boxes at once cannot be clicked together; set them as they are.
        as<vx::CheckBox>("CheckBox2").initChecked(c.boxes.sp1);
        as<vx::CheckBox>("CheckBox1").initChecked(c.boxes.sp2);
        as<vx::CheckBox>("CheckBox3").initChecked(c.boxes.sp3);
        // t1 is expected at 284 and 216, so it sits 16 to the left of v1 and 16 below it, and it
        // moves by the same amount as the car.
        placeCar(300, 200);
        // The expected totals are 70 plus the row's amount, so the counters must be zero after
        // start(); SP2 with Insert must then show "Power :90.".
        PowerCount += 70; // the labels show the running totals
        TurboCount += 90;
        // The practice car is never placed, so only how far it moves is checked.
        const int v2 = f1().v2->left();
        // Saved so that a row which adds nothing can be checked to leave the labels as they were.
        const std::string label2 = caption("Label2"), label3 = caption("Label3"), label4 = caption("Label4");

        key(c.key);

        EXPECT_EQ(f1().v1->left(), 300 + c.car);
        EXPECT_EQ(f1().vc1->left(), 300 + c.car);
        EXPECT_EQ(f1().t1->left(), 284 + c.car);
        EXPECT_EQ(f1().v1->top(), 200) << "a press never changes the height";
        EXPECT_EQ(f1().t1->top(), 216);
        EXPECT_EQ(f1().v2->left(), v2 + c.practiceCar);
        EXPECT_EQ(int(PowerCount), 70 + c.power);
        EXPECT_EQ(int(TurboCount), 90 + c.turbo);
        EXPECT_EQ(caption("Label4"), c.power ? "Power :" + std::to_string(70 + c.power) + "." : label4);
        EXPECT_EQ(caption("Label3"), c.turbo ? "Turbo Power :" + std::to_string(90 + c.turbo) + "." : label3);
        // Label2 names the counter that grew. No row adds to both counters, so the choice is never
        // ambiguous.
        const std::string word = c.power ? "Power" : c.turbo ? "Turbo Power" : label2;
        EXPECT_EQ(caption("Label2"), word);
        EXPECT_EQ(as<vx::Edit>("Edit2").text(), c.code) << "the field is only read";
    }
}

// With no boxes set up, each press adds the same as the SP2-only row: 6 × 20 = 120 power, 4 × 40 =
// 160 turbo, and 3 Delete presses add 10 each, 120 + 30 = 150.
TEST_F(DriveTest, CountersKeepGrowingPastAHundred)
{
    key("Insert", 6);
    EXPECT_EQ(caption("Label4"), "Power :120.");
    key("Ctrl+Insert", 4);
    EXPECT_EQ(caption("Label3"), "Turbo Power :160.");
    key("Delete", 3);
    EXPECT_EQ(caption("Label4"), "Power :150.") << "back counts power like forward";
}

TEST_F(DriveTest, DrivingBackPastTheLeftEdgeGoesNegative)
{
    // Three Delete presses at -1 each take the car from 1 to -2, and t1, 16 to its left, from -15
    // to -18.
    placeCar(1, 502);
    key("Delete", 3);
    EXPECT_EQ(carLeft(), -2);
    EXPECT_EQ(f1().t1->left(), -18);
}

TEST_F(DriveTest, DrivingBackForEverStopsAtTheEndOfTheRangeInsteadOfOverflowing)
{
    type("Edit2", kFast); // -5 from the code and -1 from "SP2" per press
    // Each Delete asks -6. The first press reaches INT_MIN + 1, and the later presses stay at
    // INT_MIN rather than wrapping. Insert then adds 10 + 2 = 12.
    f1().v1->setLeft(INT_MIN + 7);
    f1().vc1->setLeft(INT_MIN + 7);
    f1().t1->setLeft(INT_MIN + 3);
    key("Delete", 3);
    EXPECT_EQ(f1().v1->left(), INT_MIN);
    EXPECT_EQ(f1().vc1->left(), INT_MIN);
    EXPECT_EQ(f1().t1->left(), INT_MIN);
    key("Insert");
    EXPECT_EQ(f1().v1->left(), INT_MIN + 12) << "and drives forward again from there";
}

TEST_F(DriveTest, TheKeysStillDriveWhileTypingInTheCarCodeField)
{
    type("Edit2", "Edit");
    placeCar(100, 502);
    key("Delete");
    EXPECT_EQ(as<vx::Edit>("Edit2").text(), "Edit") << "Delete never reaches the field";
    EXPECT_EQ(carLeft(), 99);
    // After the wreck and one tick the key is locked, so the car stays at 99 and the field still
    // gets nothing.
    crashCar();
    period();
    key("Delete");
    EXPECT_EQ(as<vx::Edit>("Edit2").text(), "Edit") << "not even while the key is locked";
    EXPECT_EQ(carLeft(), 99);
}

TEST_F(DriveTest, AWreckLocksAllThreeKeysWithinATick)
{
    startTraining();
    placeCar(100, 502);
    crashCar();
    // The press before the tick still moves the car 2, from 100 to 102.
    key("Insert"); // the lock has not ticked yet
    EXPECT_EQ(carLeft(), 102);
    period();
    EXPECT_FALSE(f1().Left1->enabled());
    EXPECT_FALSE(f1().Left2->enabled());
    EXPECT_FALSE(f1().Left3->enabled());
    const int power = PowerCount, turbo = TurboCount;
    key("Insert");
    key("Ctrl+Insert");
    key("Delete");
    EXPECT_EQ(carLeft(), 102);
    EXPECT_EQ(int(PowerCount), power);
    EXPECT_EQ(int(TurboCount), turbo);
}

TEST_F(DriveTest, TheLockNeverEnablesAnything)
{
    // Five ticks while the car is whole leave a hand-disabled key disabled, which shows that the
    // lock only ever disables.
    f1().Left2->setEnabled(false);
    period(5);
    EXPECT_FALSE(f1().Left2->enabled());
    EXPECT_TRUE(f1().Left1->enabled()) << "nothing is locked while the car is whole";
}

TEST_F(DriveTest, WhatBringsWhichKeyBack)
{
    struct Case {
        const char* button;
        bool forward, turbo, back;
    };
    // Each case names a button to click after the wreck and which of the forward, turbo and back
    // keys the click enables again.
    const Case cases[] = {
        {"BitBtn1" /* New */, true, true, true},          {"BitBtn7" /* Restart */, true, true, true},
        {"BitBtn5" /* Left-Int4 */, true, true, false},   {"BitBtn6" /* Left-Int5 */, true, true, false},
        {"Button2" /* Left-Int1 */, false, false, false}, {"BitBtn3" /* Left-Int2 */, false, false, false},
        {"BitBtn4" /* Left-Int3 */, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        start();
        startTraining();
        // All five are shown so that each case can click its own button.
        for (const char* b : {"Button2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"})
            ctl(b).setVisible(true);
        placeCar(100, 502);
        crashCar();
        advance(1000); // locked, and "Dead!" with the result panel up
        ASSERT_TRUE(ctl("bas").visible());
        clickOn(c.button);
        // The lock needs a tick after the click before the enabled states are checked.
        period(3); // the lock ticks again
        EXPECT_EQ(f1().Left1->enabled(), c.forward);
        EXPECT_EQ(f1().Left2->enabled(), c.turbo);
        EXPECT_EQ(f1().Left3->enabled(), c.back);
        const int left = carLeft();
        key("Insert");
        key("Ctrl+Insert");
        key("Delete");
        // The SP2 amounts apply: forward +2, turbo +3 and back -1. BitBtn5, for example, gives +5
        // because Delete stays locked.
        EXPECT_EQ(carLeft(), left + (c.forward ? 2 : 0) + (c.turbo ? 3 : 0) - (c.back ? 1 : 0));
    }
}

} // namespace

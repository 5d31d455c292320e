// The three drive commands (Insert, Ctrl+Insert, Delete on the invisible Car
// menu) and the drive lock. A press runs its command's rows from top to
// bottom: first the car-speed code rows, of which at most one matches the
// whole text of Edit2, then the car-speed box rows, which add up when more
// than one box is checked. Nothing here looks at where the car is.
#include <span>

#include "app/form1.h"
#include "race/car_group.h"
#include "race/car_speed_codes.h"

namespace {

// A checked car-speed box: the car's step, the practice car's step and what
// the press adds to its power counter.
struct BoxRow {
    vx::CheckBox* TForm1::*box;
    int step;
    int practiceStep;
    int power;
};

constexpr BoxRow kForwardBoxes[] = {
    {&TForm1::CheckBox2 /* SP1 */, 1, 1, 10},
    {&TForm1::CheckBox3 /* SP3 */, 3, 2, 30},
    {&TForm1::CheckBox1 /* SP2 */, 2, 1, 20},
};

constexpr BoxRow kTurboBoxes[] = {
    {&TForm1::CheckBox2 /* SP1 */, 3, 2, 30},
    {&TForm1::CheckBox1 /* SP2 */, 3, 3, 40},
    {&TForm1::CheckBox3 /* SP3 */, 5, 4, 50},
};

constexpr BoxRow kBackBoxes[] = {
    {&TForm1::CheckBox2 /* SP1 */, -1, -1, 10},
    {&TForm1::CheckBox1 /* SP2 */, -1, -1, 10},
    {&TForm1::CheckBox3 /* SP3 */, -2, -2, 20},
};

// The code row of a command (step: its column of the code table) moves only
// the car group: no counter, no label, no practice car.
void applyCodeRows(TForm1& f, int vx::race::CarSpeedCode::*step)
{
    for (const vx::race::CarSpeedCode& code : vx::race::kCarSpeedCodes) {
        const int dx = code.*step;
        if (dx == 0 || f.Edit2->text() != code.text) continue;
        f.t1->setLeft(vx::saturatingAdd(f.t1->left(), dx));
        f.vc1->setLeft(vx::saturatingAdd(f.vc1->left(), dx));
        f.v1->setLeft(vx::saturatingAdd(f.v1->left(), dx));
    }
}

// Forward and back: each checked box moves the practice car and the car
// group and counts its power.
void applyPowerRows(TForm1& f, std::span<const BoxRow> rows)
{
    for (const BoxRow& row : rows) {
        if (!(f.*row.box)->checked()) continue;
        f.v2->setLeft(vx::saturatingAdd(f.v2->left(), row.practiceStep));
        vx::race::moveCarGroupLeft(f, row.step);
        f.Label2->setCaption("Power");
        PowerCount += row.power;
        f.Label4->setCaption("Power :" + PowerCount.str() + ".");
    }
}

// Turbo: the counter first, then the moves.
void applyTurboRows(TForm1& f, std::span<const BoxRow> rows)
{
    for (const BoxRow& row : rows) {
        if (!(f.*row.box)->checked()) continue;
        TurboCount += row.power;
        f.Label3->setCaption("Turbo Power :" + TurboCount.str() + ".");
        f.v2->setLeft(vx::saturatingAdd(f.v2->left(), row.practiceStep));
        f.t1->setLeft(vx::saturatingAdd(f.t1->left(), row.step));
        f.v1->setLeft(vx::saturatingAdd(f.v1->left(), row.step));
        f.vc1->setLeft(vx::saturatingAdd(f.vc1->left(), row.step));
        f.Label2->setCaption("Turbo Power");
    }
}

} // namespace

// Forward (Insert).
void TForm1::Left1Click()
{
    applyCodeRows(*this, &vx::race::CarSpeedCode::forward);
    applyPowerRows(*this, kForwardBoxes);
}

// Turbo (Ctrl+Insert).
void TForm1::Left2Click()
{
    applyCodeRows(*this, &vx::race::CarSpeedCode::turbo);
    applyTurboRows(*this, kTurboBoxes);
}

// Back (Delete). It counts power like forward: presses, not distance.
void TForm1::Left3Click()
{
    applyCodeRows(*this, &vx::race::CarSpeedCode::back);
    applyPowerRows(*this, kBackBoxes);
}

// The drive lock: while the wreck shows, the three keys are dead. It never
// switches them back on; the set-ups and two position shortcuts do.
void TForm1::Timer13Timer()
{
    if (vc1->visible()) {
        Left1->setEnabled(false);
        Left2->setEnabled(false);
        Left3->setEnabled(false);
    }
}

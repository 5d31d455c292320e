// Checkpoints, the race clock and the result panel's two views.
#include <array>

#include "app/form1.h"
#include "race/car_group.h"

namespace {

// A checkpoint catches the car when its top-left corner lies in the ranges
// (inclusive) while the checkpoint still shows. The ranges are fixed; the
// sprites only mark the places.
struct Checkpoint {
    vx::Image* TForm1::*sprite;
    int leftMin, leftMax;
    int topMin, topMax;
};

// In the order each tick tests them.
constexpr std::array<Checkpoint, 10> kCheckpoints{{
    {&TForm1::p10, 820, 852, 280, 285},
    {&TForm1::p9, 396, 428, 387, 412},
    {&TForm1::p8, 900, 924, 280, 285},
    {&TForm1::p7, 708, 740, 219, 235},
    {&TForm1::p6, 716, 748, 323, 339},
    {&TForm1::p5, 636, 668, 403, 419},
    {&TForm1::p4, 628, 660, 331, 347},
    {&TForm1::p3, 580, 612, 259, 275},
    {&TForm1::p1, 300, 332, 171, 187},
    {&TForm1::p2, 284, 316, 375, 379},
}};

} // namespace

// Each checkpoint counts once per run: 10 points, shown as a percentage.
void TForm1::PunkteTimer()
{
    for (const Checkpoint& cp : kCheckpoints) {
        vx::Image* p = this->*cp.sprite;
        if (vx::race::within(v1->left(), cp.leftMin, cp.leftMax) && vx::race::within(v1->top(), cp.topMin, cp.topMax) &&
            p->visible()) {
            p->setVisible(false);
            PointCount += 10;
            px->setCaption("Point:" + PointCount.str() + "%.");
        }
    }
}

// The race clock: one second per tick, on the race panel and the result panel.
void TForm1::TimerTimer()
{
    TimeCount += 1;
    LT->setCaption("Time :" + TimeCount.str() + "s.");
    TimeCount2 += 1;
    LT1->setCaption("Time :" + TimeCount2.str() + "s.");
}

// "Power": the power panel over the score.
void TForm1::BitBtn8Click()
{
    s->setVisible(true);
}

// "Score": the score again.
void TForm1::BitBtn9Click()
{
    s->setVisible(false);
}

#include "app/form1.h"
#include "ui/timer_ring.h"

// The mover swing: the rod machine (mov1..mov3) and the flame jets (mov4,
// mov5) over the goal deck, and the intro's machine parts (cl1..cl4, clx),
// step by a pixel per tick. Timer15 runs the downward phase of mov1, Timer14
// the upward one; Timer17 and Timer16 hand over between them. Only mov1 is
// looked at: it keeps every sprite of the swing within its travel.

namespace {

struct Mover {
    vx::Image* TForm1::*sprite;
    int down; // +1: moves down with mov1 in Timer15's phase; -1: the other way
};

// The order in which every tick moves them.
constexpr Mover kMovers[] = {
    {&TForm1::clx, +1},  {&TForm1::cl4, -1},  {&TForm1::cl3, +1},  {&TForm1::cl2, -1},  {&TForm1::cl1, +1},
    {&TForm1::mov1, +1}, {&TForm1::mov2, +1}, {&TForm1::mov3, -1}, {&TForm1::mov4, -1}, {&TForm1::mov5, -1},
};

// mov1's travel: the downward phase moves while mov1.Top is at most the
// first, the upward phase while it is at least the second.
constexpr int kMov1LowestStart = 267;
constexpr int kMov1HighestStart = 247;

void stepMovers(TForm1& form, int direction)
{
    for (const Mover& m : kMovers) {
        vx::Image* sprite = form.*m.sprite;
        sprite->setTop(sprite->top() + direction * m.down);
    }
}

} // namespace

void TForm1::Timer15Timer()
{
    if (mov1->top() <= kMov1LowestStart) stepMovers(*this, +1);
}

void TForm1::Timer14Timer()
{
    if (mov1->top() >= kMov1HighestStart) stepMovers(*this, -1);
}

void TForm1::Timer17Timer()
{
    vx::handOver(*Timer15, *Timer14);
    vx::handOver(*Timer17, *Timer16);
}

void TForm1::Timer16Timer()
{
    vx::handOver(*Timer14, *Timer15);
    vx::handOver(*Timer16, *Timer17);
}

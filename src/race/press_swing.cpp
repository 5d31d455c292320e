#include "app/form1.h"
#include "ui/timer_ring.h"

// The press swing: Timer7 lifts the middle press s1 and lowers the upper
// press s2 by a pixel per tick, Timer8 does the reverse. Timer12 and Timer9
// hand over between the two every 500 ms and sway eight spectator frames by
// a pixel to and fro. The presses have no bounds of their own: how far they
// travel is the number of ticks a phase holds, so an interval of 0 (the
// "Simple" difficulty) leaves them standing while the crowd still sways.

namespace {

struct Sway {
    vx::Image* TForm1::*frame;
    int step; // pixels added to Left by Timer12; Timer9 takes them back
};

// In the order Timer12 moves them.
constexpr Sway kSwayOut[] = {
    {&TForm1::man3, +1},  {&TForm1::man4, +1},  {&TForm1::man5, -1},  {&TForm1::man6, -1},
    {&TForm1::man13, -1}, {&TForm1::man14, -1}, {&TForm1::man17, +1}, {&TForm1::man18, +1},
};

// In the order Timer9 moves them back.
constexpr Sway kSwayBack[] = {
    {&TForm1::man17, +1}, {&TForm1::man18, +1}, {&TForm1::man3, +1},  {&TForm1::man4, +1},
    {&TForm1::man5, -1},  {&TForm1::man6, -1},  {&TForm1::man13, -1}, {&TForm1::man14, -1},
};

} // namespace

void TForm1::Timer7Timer()
{
    s1->setTop(s1->top() - 1);
    s2->setTop(s2->top() + 1);
}

void TForm1::Timer8Timer()
{
    s1->setTop(s1->top() + 1);
    s2->setTop(s2->top() - 1);
}

void TForm1::Timer12Timer()
{
    for (const Sway& s : kSwayOut) {
        vx::Image* frame = this->*s.frame;
        frame->setLeft(frame->left() + s.step);
    }
    vx::handOver(*Timer8, *Timer7);
    vx::handOver(*Timer12, *Timer9);
}

void TForm1::Timer9Timer()
{
    for (const Sway& s : kSwayBack) {
        vx::Image* frame = this->*s.frame;
        frame->setLeft(frame->left() - s.step);
    }
    vx::handOver(*Timer7, *Timer8);
    vx::handOver(*Timer9, *Timer12);
}

#include "app/form1.h"
#include "ui/timer_ring.h"

// The spectators: ten of them, each drawn by a pair of frames on the same
// spot (man1/man2, man3/man4, ..., man19/man20). Four timers in a ring each
// show one frame of every pair and hide the other, so the picture after a
// step never depends on what was shown before, then hand over to the next.

namespace {

struct Pair {
    vx::Image* TForm1::*odd;  // man1, man3, ...
    vx::Image* TForm1::*even; // man2, man4, ...
};

constexpr Pair kPairs[10] = {
    {&TForm1::man1, &TForm1::man2},   {&TForm1::man3, &TForm1::man4},   {&TForm1::man5, &TForm1::man6},
    {&TForm1::man7, &TForm1::man8},   {&TForm1::man9, &TForm1::man10},  {&TForm1::man11, &TForm1::man12},
    {&TForm1::man13, &TForm1::man14}, {&TForm1::man15, &TForm1::man16}, {&TForm1::man17, &TForm1::man18},
    {&TForm1::man19, &TForm1::man20},
};

enum Frame : char { O, E }; // which frame of a pair is shown: odd or even

// One row per step of the ring (Tman1..Tman4), one column per pair.
constexpr Frame kFrames[4][10] = {
    /* Tman1 */ {E, E, E, E, O, O, O, O, O, E},
    /* Tman2 */ {O, O, O, E, E, E, E, E, E, O},
    /* Tman3 */ {E, E, E, O, O, O, O, O, O, E},
    /* Tman4 */ {O, O, O, E, E, E, E, E, E, O},
};

void showFrames(TForm1& form, int step)
{
    for (int i = 0; i < 10; ++i) {
        vx::Image* odd = form.*kPairs[i].odd;
        vx::Image* even = form.*kPairs[i].even;
        const bool showOdd = kFrames[step][i] == O;
        (showOdd ? even : odd)->setVisible(false);
        (showOdd ? odd : even)->setVisible(true);
    }
}

} // namespace

void TForm1::Tman1Timer()
{
    showFrames(*this, 0);
    vx::handOver(*Tman1, *Tman2);
}

void TForm1::Tman2Timer()
{
    showFrames(*this, 1);
    vx::handOver(*Tman2, *Tman3);
}

void TForm1::Tman3Timer()
{
    showFrames(*this, 2);
    vx::handOver(*Tman3, *Tman4);
}

void TForm1::Tman4Timer()
{
    showFrames(*this, 3);
    vx::handOver(*Tman4, *Tman1);
}

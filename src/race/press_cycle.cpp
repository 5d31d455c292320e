#include "app/form1.h"
#include "race/car_group.h"
#include "ui/timer_ring.h"

// The road press o1: a ring of three timers, each setting the press to its
// next height, then handing over to the next timer. The last step is the
// stamp: a car under the press at that moment is wrecked. While the press
// stays down the track rules only push a car back (track_rules.cpp).

namespace {

// Left range of the car that the stamp crushes, inclusive; the car's height
// does not matter.
constexpr int kStampLeftMin = 160;
constexpr int kStampLeftMax = 208;

} // namespace

void TForm1::Timer2Timer()
{
    o1->setTop(475);
    vx::handOver(*Timer2, *Timer3);
}

void TForm1::Timer3Timer()
{
    o1->setTop(485);
    vx::handOver(*Timer3, *Timer4);
}

void TForm1::Timer4Timer()
{
    o1->setTop(495);
    vx::handOver(*Timer4, *Timer2);
    if (vx::race::within(v1->left(), kStampLeftMin, kStampLeftMax)) vx::race::crash(*this);
}

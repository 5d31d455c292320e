// Gravity: every tick the car drops 3 px until it rests on the road (Top 500
// to 502); a car below the road rises back to it, and a car thrown to the top
// edge of the panel or above it comes back 200 px lower. The decks, the
// fountain and the lift hold or lift the car against this in the track rules.
#include "app/form1.h"
#include "race/car_group.h"

void TForm1::Timer10Timer()
{
    if (v1->top() <= 501) vx::race::moveCarGroupTop(*this, 3);
    if (v1->top() >= 503) vx::race::moveCarGroupTop(*this, -3);
    if (v1->top() <= 0) vx::race::moveCarGroupTop(*this, 200);
}

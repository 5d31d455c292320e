// The five position shortcuts under the race panel put the car high above a
// deck, from where it falls onto it. The last two also bring a wrecked car
// back, with forward and turbo; back stays locked until the next set-up.
#include "app/form1.h"

namespace {

// The car and its wreck at (carLeft, 104), the flame at (flameLeft, 120).
void placeCarGroup(TForm1& f, int carLeft, int flameLeft)
{
    f.v1->setLeft(carLeft);
    f.vc1->setLeft(carLeft);
    f.t1->setLeft(flameLeft);
    f.t1->setTop(120);
    f.v1->setTop(104);
    f.vc1->setTop(104);
}

void reviveCar(TForm1& f)
{
    f.Left1->setEnabled(true);
    f.Left2->setEnabled(true);
    f.vc1->setVisible(false);
    f.v1->setVisible(true);
}

} // namespace

// "Left-Int1": above the left deck.
void TForm1::Button2Click()
{
    placeCarGroup(*this, 316, 300);
}

// "Left-Int2": above the middle deck.
void TForm1::BitBtn3Click()
{
    placeCarGroup(*this, 516, 500);
}

// "Left-Int3": above the upper deck.
void TForm1::BitBtn4Click()
{
    placeCarGroup(*this, 596, 580);
}

// "Left-Int4": above the right end of the upper deck, car revived.
void TForm1::BitBtn5Click()
{
    reviveCar(*this);
    placeCarGroup(*this, 696, 680);
}

// "Left-Int5": above the goal deck just before the pad, car revived. The
// flame gets the car's own Left here.
void TForm1::BitBtn6Click()
{
    reviveCar(*this);
    placeCarGroup(*this, 892, 892);
}

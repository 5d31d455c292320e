// The track rules, the lift, the status label and the end banner. Every rule
// tests fixed ranges of the car's top-left corner (v1, visible or not) and,
// for the hazards and the lift, the Tops of the moving sprites. The rules run
// in a fixed order each tick, each seeing what the earlier ones left.
#include "app/form1.h"
#include "race/car_group.h"
#include "race/decks.h"

using vx::race::crash;
using vx::race::kGoalDeck;
using vx::race::kLeftDeck;
using vx::race::kMiddleDeck;
using vx::race::kUpperDeck;
using vx::race::moveCarGroupLeft;
using vx::race::moveCarGroupTop;
using vx::race::within;

void TForm1::Timer11Timer()
{
    // 0: the result panel is up, so the race clock stays stopped.
    if (bas->visible()) Timer->setEnabled(false);

    // 1: the goal pad. The car is thrown up and bounces here while it stays.
    if (within(v1->left(), 900, 924) && kGoalDeck.atHeight(v1->top())) {
        win->setVisible(true);
        bas->setVisible(true);
        moveCarGroupTop(*this, -200);
    }
    // 2: the flame jets over the goal deck, while low.
    if (within(v1->left(), 836, 884) && kGoalDeck.atHeight(v1->top()) && mov4->top() >= 265) crash(*this);
    // 3: the rod machine, while low.
    if (within(v1->left(), 785, 828) && kGoalDeck.atHeight(v1->top()) && mov1->top() >= 260) crash(*this);
    // 4: just in front of the rod machine it pushes the car back.
    if (within(v1->left(), 780, 783) && kGoalDeck.atHeight(v1->top()) && mov1->top() >= 252)
        moveCarGroupLeft(*this, -5);
    // 5: the goal deck holds the car.
    if (kGoalDeck.holds(v1->left(), v1->top())) moveCarGroupTop(*this, -3);
    // 6: beside the road press, at the upper deck's height (only in the air),
    // the low upper press kicks the car up.
    if (within(v1->left(), 158, 160) && s2->top() >= 185 && kUpperDeck.atHeight(v1->top())) moveCarGroupTop(*this, -10);
    // 7: the upper press, while low.
    if (within(v1->left(), 636, 676) && s2->top() >= 185 && kUpperDeck.atHeight(v1->top())) crash(*this);
    // 8: the middle press, while low.
    if (within(v1->left(), 448, 500) && s1->top() >= 343 && within(v1->top(), 345, 355)) crash(*this);
    // 9: the road press, while down, pushes the car back.
    if (within(v1->left(), 151, 160) && o1->top() == 495) moveCarGroupLeft(*this, -5);
    // 10: the upper deck holds the car.
    if (kUpperDeck.holds(v1->left(), v1->top())) moveCarGroupTop(*this, -3);
    // 11: the car at the right end of the middle deck calls the lift, if the
    // lift is at the bottom.
    if (within(v1->left(), 552, 576) && within(v1->top(), 200, 350) && within(a1->top(), 352, 354))
        as->setEnabled(true);
    // 12: the middle deck holds the car.
    if (kMiddleDeck.holds(v1->left(), v1->top())) moveCarGroupTop(*this, -3);
    // 13: the left deck holds the car; while the car stands there a lift
    // above the bottom comes down one pixel per tick and stops its timer.
    if (kLeftDeck.holds(v1->left(), v1->top())) {
        if (a1->top() <= 353) {
            a1b->setTop(a1b->top() + 1);
            a1->setTop(a1->top() + 1);
            as->setEnabled(false);
        }
        moveCarGroupTop(*this, -3);
    }
    // 14: the fountain lifts the car 5 px per tick, 2 more than gravity takes.
    if (within(v1->left(), 248, 280)) {
        moveCarGroupTop(*this, -5);
        fu1->setVisible(true);
    }
}

// The lift: it carries a car in its column 3 px per tick against gravity and
// climbs one pixel per tick, taking whatever car there is one pixel with it,
// until its beam is at Top 209.
void TForm1::asTimer()
{
    if (within(v1->left(), 552, 576)) moveCarGroupTop(*this, -3);
    if (a1->top() >= 210) {
        a1b->setTop(a1b->top() - 1);
        a1->setTop(a1->top() - 1);
        moveCarGroupTop(*this, -1);
    }
}

// Every 300 ms: the status label clears, the flame and the spray go out.
void TForm1::Timer5Timer()
{
    Label2->setCaption("");
    t1->setVisible(false);
    fu1->setVisible(false);
}

// Every second: "Dead!" and the result panel after a crash, the turbo flame
// while the status label says so, and the wrap from the right edge.
void TForm1::Timer6Timer()
{
    if (vc1->visible()) {
        del->setVisible(true);
        bas->setVisible(true);
    }
    if (Label2->caption() == "Turbo Power") t1->setVisible(true);
    if (v1->left() >= 1000) {
        v1->setLeft(-50);
        vc1->setLeft(-50);
        t1->setLeft(-66);
    }
}

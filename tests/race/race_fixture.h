#pragma once
// Helpers for the race tests: the car group, the 16 ms period in which
// gravity and then the track rules tick, and the hazards held still.
#include <initializer_list>
#include <string>

#include "support/game_fixture.h"
#include "ui/scheduler.h"

class RaceFixture : public GameFixture {
protected:
    static constexpr vx::Millis kPeriod = vx::Scheduler::kMinTimerPeriodMs; // the 1 ms timers run at this

    // Runs the next n periods: in each, gravity ticks, then the track rules,
    // then the lift, the drive lock and the checkpoint test (creation order).
    void period(int n = 1)
    {
        for (int k = 0; k < n; ++k)
            advance(kPeriod - now() % kPeriod);
    }
    void advanceTo(vx::Millis t)
    {
        if (t > now()) advance(t - now());
    }
    // Runs periods until pred holds; false if it never did within limitMs.
    template <class Pred>
    bool periodsUntil(Pred pred, vx::Millis limitMs)
    {
        const vx::Millis end = now() + limitMs;
        while (!pred()) {
            if (now() >= end) return false;
            period();
        }
        return true;
    }

    // The car and its wreck at (left, top), the flame 16 px left of and below
    // them, as the layout has it.
    void placeCar(int left, int top)
    {
        f1().v1->setLeft(left);
        f1().v1->setTop(top);
        f1().vc1->setLeft(left);
        f1().vc1->setTop(top);
        f1().t1->setLeft(left - 16);
        f1().t1->setTop(top + 16);
    }
    // Places the car so that after the next gravity tick, when the track rules
    // test it, it stands at (left, top). Only for tops gravity lowers by 3.
    void placeForRuleTick(int left, int top) { placeCar(left, top - 3); }

    int carLeft() { return f1().v1->left(); }
    int carTop() { return f1().v1->top(); }
    bool crashed() { return f1().vc1->visible() && !f1().v1->visible(); }
    void crashCar()
    {
        f1().v1->setVisible(false);
        f1().vc1->setVisible(true);
    }

    // Stops every ring of the moving obstacles, so a test can put o1, s1, s2,
    // mov1 and mov4 where it needs them.
    void freezeHazards()
    {
        for (const char* t : {"Timer2", "Timer3", "Timer4", "Timer7", "Timer8", "Timer9", "Timer12", "Timer14",
                              "Timer15", "Timer16", "Timer17"})
            timer(t).setEnabled(false);
    }
    // The hazards where none of them can hurt the car.
    void hazardsHarmless()
    {
        freezeHazards();
        f1().o1->setTop(472);
        f1().s1->setTop(323);
        f1().s2->setTop(164);
        f1().mov1->setTop(246);
        f1().mov4->setTop(251);
    }
    void setTop(const std::string& name, int top) { ctl(name).setTop(top); }

    bool checked(const std::string& name) { return as<vx::CheckBox>(name).checked(); }
    bool radio(const std::string& name) { return as<vx::RadioButton>(name).checked(); }
    const std::string& caption(const std::string& name) { return ctl(name).caption(); }

    // A click that must reach the named control itself.
    void clickOn(const std::string& name)
    {
        vx::Control* hit = click(name);
        ASSERT_EQ(hit, &ctl(name)) << name << " is covered, hidden or outside the window";
    }
    // From the menu: "Training", the given difficulty, "Start".
    void startTraining(const std::string& difficulty = "RadioButton2")
    {
        skipToMenu();
        clickOn("BitBtn15");
        clickOn(difficulty);
        clickOn("BitBtn17");
        ASSERT_FALSE(ctl("STR").visible());
    }
};

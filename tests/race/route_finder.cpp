// Finds the drive scripts of the end-to-end race tests: drives whole runs
// with the game's own state deciding each key press (race_driver.h), and
// prints the scripts they produced. Not a test; run it from the game folder
// when the track or its hazards change, and paste the scripts into
// e2e_test.cpp.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <QGuiApplication>

#include "race/race_driver.h"
#include "ui/recording_sound.h"

using race_test::Driver;

namespace {

struct Run {
    vx::VirtualClock clock;
    vx::RecordingSound sound;
    std::unique_ptr<vx::Game> game = std::make_unique<vx::Game>(clock, sound, 1u);
    Driver d{*game, clock};

    TForm1& f() { return d.f1(); }
    int L() { return f().v1->left(); }
    int T() { return f().v1->top(); }

    // Until the car stops falling: on the road, or resting on a deck.
    void settle()
    {
        int prev = T();
        for (int i = 0; i < 400; ++i) {
            d.wait(race_test::kTick);
            if (T() <= prev && i > 0) break;
            prev = T();
        }
    }
    // From the start on the road to the fountain's right edge, past the
    // road press while it is up.
    void roadToFountain()
    {
        d.pressUntil('I', [&] { return L() >= 146; });
        d.waitUntil([&] { return f().o1->top() == 475; });
        d.pressUntil('I', [&] { return L() >= 280; });
    }
    void backTo(int left)
    {
        d.pressUntil('D', [&] { return L() <= left; });
    }
    // Climb the fountain, then on to the left deck.
    void upToLeftDeck(int extraTicks)
    {
        d.waitUntil([&] { return T() <= 240; });
        d.wait(race_test::kTick * extraTicks);
        d.pressUntil('I', [&] { return L() >= 300; });
        settle();
    }
    void lowerLift()
    {
        d.waitUntil([&] { return f().a1->top() >= 354; });
    }
    // Onto the middle deck, past its press while it is up.
    void crossMiddle()
    {
        d.pressUntil('I', [&] { return L() >= 440; });
        settle();
        d.waitUntil([&] { return f().Timer7->enabled() && f().s1->top() <= 340; });
        d.pressUntil('T', [&] { return L() >= 502; });
    }
    void rideLift()
    {
        d.pressUntil('I', [&] { return L() >= 556; });
        d.waitUntil([&] { return f().as->enabled(); });
    }
    void toUpperDeck()
    {
        d.waitUntil([&] { return f().a1->top() <= 209; });
        d.pressUntil('I', [&] { return L() >= 600; });
        settle();
    }
    void crossUpper()
    {
        d.waitUntil([&] { return f().s2->top() < 185 && f().Timer8->enabled(); });
        d.pressUntil('T', [&] { return L() >= 679; });
    }
    void toGoalDeck()
    {
        d.pressUntil('T', [&] { return L() >= 740; });
        settle();
        d.pressUntil('I', [&] { return L() >= 776; });
    }
    void pastRodMachine()
    {
        d.waitUntil([&] { return f().Timer14->enabled() && f().mov1->top() <= 251; });
        d.pressUntil('T', [&] { return L() >= 829; });
        d.wait(4 * race_test::kTick);
    }
    void pastJetsToGoal()
    {
        d.waitUntil([&] { return f().Timer15->enabled() && f().mov1->top() >= 256; });
        d.pressUntil('T', [&] { return L() >= 900 || f().win->visible(); });
    }
    void report(const char* name)
    {
        d.finish();
        std::printf("// %s: L=%d T=%d win=%d dead=%d px=%s at %lld ms\n", name, L(), T(), f().win->visible(),
                    f().del->visible(), f().px->caption().c_str(), (long long)d.now());
        std::printf("\"%s\"\n\n", d.script().c_str());
    }
};

// Every checkpoint: p2 and p1 from the fountain, p9 off the left deck, p3,
// p4, p5 in a dive from the lift, p7 and p6 off the upper deck, p10 between
// the rod machine and the flame jets, p8 on the goal pad.
void levelAllCheckpoints()
{
    Run r;
    r.d.wait(12000);
    r.d.click("BitBtn11");
    r.d.click("BitBtn17");
    r.roadToFountain();
    r.d.waitUntil([&] { return r.T() <= 374; }); // p2 just right of the fountain
    r.d.press('I', 2);
    r.d.wait(race_test::kTick);
    r.settle();
    r.backTo(280);
    r.d.waitUntil([&] { return r.T() <= 150; }); // p1 above the left deck
    r.d.pressUntil('I', [&] { return r.L() >= 306; });
    r.settle();
    r.d.pressUntil('I', [&] { return r.L() >= 410; }); // p9 in the gap
    r.settle();
    r.backTo(280);
    r.upToLeftDeck(0);
    r.crossMiddle();
    r.rideLift();
    r.d.waitUntil([&] { return r.T() <= 256; }); // p3, p4, p5: dive from the lift
    r.d.pressUntil('I', [&] { return r.L() >= 640; });
    r.settle();
    r.backTo(280);
    r.upToLeftDeck(0);
    r.lowerLift();
    r.crossMiddle();
    r.rideLift();
    r.toUpperDeck();
    r.crossUpper();
    r.d.pressUntil('I', [&] { return r.L() >= 718; }); // p7, p6 off the upper deck
    r.settle();
    r.backTo(280);
    r.upToLeftDeck(2); // two ticks more climbing: the goal deck's p10 needs that height
    r.lowerLift();
    r.crossMiddle();
    r.rideLift();
    r.toUpperDeck();
    r.crossUpper();
    r.toGoalDeck();
    r.pastRodMachine();
    r.pastJetsToGoal();
    r.d.wait(5000);
    r.report("level, every checkpoint");
}

// The short way: fountain, left and middle deck, lift, upper and goal deck.
void straightRun(const char* modeButton, const char* difficulty, const char* name)
{
    Run r;
    r.d.wait(12000);
    r.d.click(modeButton);
    if (difficulty) r.d.click(difficulty);
    r.d.click("BitBtn17");
    r.roadToFountain();
    r.upToLeftDeck(0);
    r.crossMiddle();
    r.rideLift();
    r.toUpperDeck();
    r.crossUpper();
    r.toGoalDeck();
    r.pastRodMachine();
    r.pastJetsToGoal();
    r.d.wait(1000);
    r.report(name);
}

// Runs that end at a hazard, in a level run.
void crashAt(const char* hazard)
{
    Run r;
    r.d.wait(12000);
    r.d.click("BitBtn11");
    r.d.click("BitBtn17");
    const std::string h = hazard;
    if (h == "road press") {
        r.d.pressUntil('I', [&] { return r.L() >= 146; });
        r.d.waitUntil([&] { return r.f().o1->top() == 475; });
        r.d.pressUntil('I', [&] { return r.L() >= 184; });
        r.d.waitUntil([&] { return r.f().vc1->visible(); });
    } else {
        r.roadToFountain();
        r.upToLeftDeck(0);
        if (h == "middle press") {
            r.d.pressUntil('I', [&] { return r.L() >= 470 || r.f().vc1->visible(); });
        } else {
            r.crossMiddle();
            r.rideLift();
            r.toUpperDeck();
            if (h == "upper press") {
                r.d.pressUntil('I', [&] { return r.L() >= 650 || r.f().vc1->visible(); });
            } else {
                r.crossUpper();
                r.toGoalDeck();
                if (h == "rod machine") {
                    r.d.pressUntil('I', [&] { return r.L() >= 800 || r.f().vc1->visible(); });
                } else {
                    r.pastRodMachine();
                    r.d.pressUntil('I', [&] { return r.L() >= 850 || r.f().vc1->visible(); });
                }
            }
        }
        r.d.waitUntil([&] { return r.f().vc1->visible(); });
    }
    r.d.wait(1000);
    r.report(hazard);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    levelAllCheckpoints();
    straightRun("BitBtn11", nullptr, "level");
    straightRun("BitBtn15", "RadioButton1", "training Simple");
    straightRun("BitBtn15", "RadioButton2", "training Normal");
    straightRun("BitBtn15", "RadioButton3", "training Hard");
    for (const char* h : {"road press", "middle press", "upper press", "rod machine", "flame jets"})
        crashAt(h);
    return 0;
}

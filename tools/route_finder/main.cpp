// vx_route_finder: finds whole runs through a race with the game's own state
// deciding each key press, and prints each as a headless runner script.
//   vx_route_finder          the names of the routes, one a line
//   vx_route_finder NAME     the script of route NAME on standard output
// Run it when the track or its hazards change, and keep the scripts in
// tests/race/routes/NAME.vxs, where the end-to-end race tests load them:
//   cd build/game && for r in $(../tools/route_finder/vx_route_finder); do
//     ../tools/route_finder/vx_route_finder $r > ../../tests/race/routes/$r.vxs; done
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include <QDir>
#include <QGuiApplication>

#include "app/runtime_dir.h"
#include "route_driver.h"
#include "ui/recording_sound.h"

using vx::route::Driver;
using vx::route::kTick;

namespace {

// Every route runs with this seed, as the tests run it.
constexpr std::uint32_t kSeed = 1;

struct Run {
    vx::VirtualClock clock;
    vx::RecordingSound sound;
    std::unique_ptr<vx::Game> game = std::make_unique<vx::Game>(clock, sound, kSeed);
    Driver d{*game, clock};

    TForm1& f() { return d.f1(); }
    int L() { return f().v1->left(); }
    int T() { return f().v1->top(); }

    void start(const char* modeButton, const char* difficulty = nullptr)
    {
        d.wait(12000);
        d.click(modeButton);
        if (difficulty) d.click(difficulty);
        d.click("BitBtn17");
    }
    // Until the car stops falling: on the road, or resting on a deck.
    void settle()
    {
        int prev = T();
        for (int i = 0; i < 400; ++i) {
            d.wait(kTick);
            if (T() <= prev && i > 0) break;
            prev = T();
        }
    }
    // From the start on the road to the fountain's right edge, past the
    // road press while it is up.
    void roadToFountain()
    {
        d.pressUntil("Insert", [&] { return L() >= 146; });
        d.waitUntil([&] { return f().o1->top() == 475; });
        d.pressUntil("Insert", [&] { return L() >= 280; });
    }
    void backTo(int left)
    {
        d.pressUntil("Delete", [&] { return L() <= left; });
    }
    // Climb the fountain, then on to the left deck.
    void upToLeftDeck(int extraTicks)
    {
        d.waitUntil([&] { return T() <= 240; });
        d.wait(kTick * extraTicks);
        d.pressUntil("Insert", [&] { return L() >= 300; });
        settle();
    }
    void lowerLift()
    {
        d.waitUntil([&] { return f().a1->top() >= 354; });
    }
    // Onto the middle deck, past its press while it is up.
    void crossMiddle()
    {
        d.pressUntil("Insert", [&] { return L() >= 440; });
        settle();
        d.waitUntil([&] { return f().Timer7->enabled() && f().s1->top() <= 340; });
        d.pressUntil("Ctrl+Insert", [&] { return L() >= 502; });
    }
    void rideLift()
    {
        d.pressUntil("Insert", [&] { return L() >= 556; });
        d.waitUntil([&] { return f().as->enabled(); });
    }
    void toUpperDeck()
    {
        d.waitUntil([&] { return f().a1->top() <= 209; });
        d.pressUntil("Insert", [&] { return L() >= 600; });
        settle();
    }
    void crossUpper()
    {
        d.waitUntil([&] { return f().s2->top() < 185 && f().Timer8->enabled(); });
        d.pressUntil("Ctrl+Insert", [&] { return L() >= 679; });
    }
    void toGoalDeck()
    {
        d.pressUntil("Ctrl+Insert", [&] { return L() >= 740; });
        settle();
        d.pressUntil("Insert", [&] { return L() >= 776; });
    }
    void pastRodMachine()
    {
        d.waitUntil([&] { return f().Timer14->enabled() && f().mov1->top() <= 251; });
        d.pressUntil("Ctrl+Insert", [&] { return L() >= 829; });
        d.wait(4 * kTick);
    }
    void pastJetsToGoal()
    {
        d.waitUntil([&] { return f().Timer15->enabled() && f().mov1->top() >= 256; });
        d.pressUntil("Ctrl+Insert", [&] { return L() >= 900 || f().win->visible(); });
    }
    // The end the route reached, as expect lines: a run of the script by
    // hand exits with 0 exactly when it still gets there.
    void expectEnd()
    {
        d.finish();
        if (f().win->visible()) {
            d.line("# \"Winner!\", the result panel, and the checkpoints taken.");
            d.line("expect win.Visible == true");
            d.line("expect win.Caption == \"Winner!\"");
        } else {
            d.line("# The wreck, \"Dead!\" and the result panel.");
            d.line("expect vc1.Visible == true");
            d.line("expect del.Visible == true");
        }
        d.line("expect bas.Visible == true");
        d.line("expect px.Caption == \"" + f().px->caption() + "\"");
        d.line("expect PointCount == " + std::to_string(int(PointCount)));
        d.line("print time v1.Left PointCount LT.Caption");
    }
};

// The stretches of the way most routes share.
void roadToLeftDeck(Run& r)
{
    r.roadToFountain();
    r.upToLeftDeck(0);
}
void leftToUpperDeck(Run& r)
{
    r.crossMiddle();
    r.rideLift();
    r.toUpperDeck();
}
void upperDeckToGoal(Run& r)
{
    r.crossUpper();
    r.toGoalDeck();
    r.pastRodMachine();
    r.pastJetsToGoal();
}

// Every checkpoint: p2 and p1 from the fountain, p9 off the left deck, p3,
// p4, p5 in a dive from the lift, p7 and p6 off the upper deck, p10 between
// the rod machine and the flame jets, p8 on the goal pad.
void levelEveryCheckpoint(Run& r)
{
    r.start("BitBtn11");
    r.roadToFountain();
    r.d.waitUntil([&] { return r.T() <= 374; }); // p2 just right of the fountain
    r.d.press("Insert", 2);
    r.d.wait(kTick);
    r.settle();
    r.backTo(280);
    r.d.waitUntil([&] { return r.T() <= 150; }); // p1 above the left deck
    r.d.pressUntil("Insert", [&] { return r.L() >= 306; });
    r.settle();
    r.d.pressUntil("Insert", [&] { return r.L() >= 410; }); // p9 in the gap
    r.settle();
    r.backTo(280);
    r.upToLeftDeck(0);
    r.crossMiddle();
    r.rideLift();
    r.d.waitUntil([&] { return r.T() <= 256; }); // p3, p4, p5: dive from the lift
    r.d.pressUntil("Insert", [&] { return r.L() >= 640; });
    r.settle();
    r.backTo(280);
    r.upToLeftDeck(0);
    r.lowerLift();
    leftToUpperDeck(r);
    r.crossUpper();
    r.d.pressUntil("Insert", [&] { return r.L() >= 718; }); // p7, p6 off the upper deck
    r.settle();
    r.backTo(280);
    r.upToLeftDeck(2); // two ticks more climbing: the goal deck's p10 needs that height
    r.lowerLift();
    leftToUpperDeck(r);
    upperDeckToGoal(r);
    // The car bounces on the goal pad and catches p8 on the way down.
    r.d.wait(5000);
}

// The short way: fountain, left and middle deck, lift, upper and goal deck.
void straightRun(Run& r)
{
    roadToLeftDeck(r);
    leftToUpperDeck(r);
    upperDeckToGoal(r);
    r.d.wait(1000);
}

// A level run that goes `wayThere`, into a hazard, and ends in its wreck.
void crashRun(Run& r, const std::function<void(Run&)>& wayThere)
{
    r.start("BitBtn11");
    wayThere(r);
    r.d.waitUntil([&] { return r.f().vc1->visible(); });
    r.d.wait(1000);
}

void toUpperDeck(Run& r)
{
    roadToLeftDeck(r);
    leftToUpperDeck(r);
}
void toGoalDeck(Run& r)
{
    toUpperDeck(r);
    r.crossUpper();
    r.toGoalDeck();
}
// Drives on with Insert until the car is at `left` or wrecked.
void insertTo(Run& r, int left)
{
    r.d.pressUntil("Insert", [&] { return r.L() >= left || r.f().vc1->visible(); });
}

struct Route {
    const char* name;
    const char* about;
    std::function<void(Run&)> drive;
};

// clang-format off
const Route kRoutes[] = {
    {"level_every_checkpoint", "A winning level run that takes every checkpoint, back and up again four times.",
     levelEveryCheckpoint},
    {"level", "A winning level run the short way: fountain, decks, lift, rod machine, flame jets.",
     [](Run& r) { r.start("BitBtn11"); straightRun(r); }},
    {"training_simple", "The short way in a training run on \"Simple\".",
     [](Run& r) { r.start("BitBtn15", "RadioButton1"); straightRun(r); }},
    {"training_normal", "The short way in a training run on \"Normal\".",
     [](Run& r) { r.start("BitBtn15", "RadioButton2"); straightRun(r); }},
    {"training_hard", "The short way in a training run on \"Hard\".",
     [](Run& r) { r.start("BitBtn15", "RadioButton3"); straightRun(r); }},
    {"crash_road_press", "A level run wrecked by the road press.",
     [](Run& r) { crashRun(r, [](Run& r) {
         r.d.pressUntil("Insert", [&] { return r.L() >= 146; });
         r.d.waitUntil([&] { return r.f().o1->top() == 475; });
         r.d.pressUntil("Insert", [&] { return r.L() >= 184; });
     }); }},
    {"crash_middle_press", "A level run wrecked by the middle deck's press.",
     [](Run& r) { crashRun(r, [](Run& r) { roadToLeftDeck(r); insertTo(r, 470); }); }},
    {"crash_upper_press", "A level run wrecked by the upper deck's press.",
     [](Run& r) { crashRun(r, [](Run& r) { toUpperDeck(r); insertTo(r, 650); }); }},
    {"crash_rod_machine", "A level run wrecked by the rod machine.",
     [](Run& r) { crashRun(r, [](Run& r) { toGoalDeck(r); insertTo(r, 800); }); }},
    {"crash_flame_jets", "A level run wrecked by the flame jets.",
     [](Run& r) { crashRun(r, [](Run& r) { toGoalDeck(r); r.pastRodMachine(); insertTo(r, 850); }); }},
};
// clang-format on

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a session's runtime folder (CI, a server) Qt would warn on stderr.
    const vx::RuntimeDir runtimeDir(QDir::tempPath().toStdString());
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        for (const Route& route : kRoutes)
            std::printf("%s\n", route.name);
        return 0;
    }
    for (const Route& route : kRoutes) {
        if (argv[1] != std::string(route.name)) continue;
        Run r;
        r.d.line(std::string("# ") + route.about);
        r.d.line("# Made by tools/route_finder (vx_route_finder " + std::string(route.name) + "); from build/game:");
        r.d.line("#   ./velorix --headless --seed " + std::to_string(kSeed) + " --script ../../tests/race/routes/" +
                 route.name + ".vxs");
        route.drive(r);
        r.expectEnd();
        std::fputs(r.d.finish().c_str(), stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    std::fprintf(stderr, "vx_route_finder: no route \"%s\" (run it without arguments for the list)\n", argv[1]);
    return 2;
}

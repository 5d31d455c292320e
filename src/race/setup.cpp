// Race set-up and reset: the two modes of the main menu, the start screen,
// "New", "Restart" and "Reseting". A run is nothing but the state of the race
// panel, so every set-up is a fixed list of writes built from the steps below.
// The run's choices (difficulty, car speed, car-speed code) stay in their
// controls and are read from there.
#include <array>
#include <cstdint>
#include <string_view>

#include "app/form1.h"
#include "race/car_group.h"
#include "race/car_speed_codes.h"
#include "scene/colors.h"
#include "ui/application.h"
#include "ui/picture.h"

namespace {

// The presses back at their "Hard" heights; the swing starts over with a
// fresh 500 ms wait.
void moverReset(TForm1& f)
{
    f.Timer7->setEnabled(false);
    f.Timer8->setEnabled(false);
    f.Timer9->setEnabled(false);
    f.Timer12->setEnabled(false);
    f.s1->setTop(345);
    f.s2->setTop(163);
    f.Timer12->setEnabled(true);
}

// The four drive and clock counters back to 0.
void zeroRunCounters(TForm1&)
{
    PowerCount = 0;
    TurboCount = 0;
    TimeCount = 0;
    TimeCount2 = 0;
}

// The reset texts, then the score. "Power :0" goes to the status label; the
// power panel's Label4 keeps its text until the next drive command.
void showResetTexts(TForm1& f)
{
    f.Label3->setCaption("Turbo Power :0");
    f.Label2->setCaption("Power :0");
    f.LT->setCaption("Time :0");
    f.LT1->setCaption("Time :0");
    f.px->setCaption("Point:0%");
    PointCount = 0;
}

void counterReset(TForm1& f)
{
    zeroRunCounters(f);
    showResetTexts(f);
}

void driveKeysOn(TForm1& f)
{
    f.Left1->setEnabled(true);
    f.Left2->setEnabled(true);
    f.Left3->setEnabled(true);
}

// The car at the start on the far left, the flame 16 px left of and below it.
void carPlacement(TForm1& f)
{
    f.v1->setLeft(16);
    f.vc1->setLeft(16);
    f.t1->setLeft(0);
    f.t1->setTop(320);
    f.v1->setTop(304);
    f.vc1->setTop(304);
}

void endMarksOff(TForm1& f)
{
    f.del->setVisible(false);
    f.win->setVisible(false);
    f.bas->setVisible(false);
    f.vc1->setVisible(false);
    f.v1->setVisible(true);
}

void checkpointsOn(TForm1& f)
{
    for (vx::Image* p : {f.p1, f.p2, f.p3, f.p4, f.p5, f.p6, f.p7, f.p8, f.p9, f.p10})
        p->setVisible(true);
}

// The lift at the bottom of its column, beside the middle deck.
void liftReset(TForm1& f)
{
    f.a1b->setTop(337);
    f.a1->setTop(353);
}

void clockOn(TForm1& f)
{
    f.Timer->setEnabled(true);
}

// What each difficulty does to the hazards: the presses' start heights, the
// presses' step period (0: they stand still), the movers' step period and
// the length of the movers' phases.
struct DifficultyTiming {
    vx::RadioButton* TForm1::*button;
    int s1Top;
    int s2Top;
    std::uint32_t pressStepMs;  // Timer7, Timer8
    std::uint32_t moverStepMs;  // Timer14, Timer15
    std::uint32_t moverPhaseMs; // Timer16, Timer17
};

// Tested in this order; the start screen keeps exactly one of them checked.
constexpr std::array<DifficultyTiming, 3> kDifficultyTimings{{
    {&TForm1::RadioButton3 /* Hard */, 345, 163, 1, 1, 1000},
    {&TForm1::RadioButton2 /* Normal */, 343, 154, 1, 10, 2000},
    {&TForm1::RadioButton1 /* Simple */, 323, 164, 0, 30, 3000},
}};

void difficultyTiming(TForm1& f)
{
    for (const DifficultyTiming& row : kDifficultyTimings) {
        if (!(f.*row.button)->checked()) continue;
        f.Timer7->setEnabled(false);
        f.Timer8->setEnabled(false);
        f.Timer9->setEnabled(false);
        f.Timer12->setEnabled(false);
        f.s1->setTop(row.s1Top);
        f.s2->setTop(row.s2Top);
        f.Timer12->setEnabled(true);
        f.Timer7->setInterval(row.pressStepMs);
        f.Timer8->setInterval(row.pressStepMs);
        f.Timer14->setInterval(row.moverStepMs);
        f.Timer15->setInterval(row.moverStepMs);
        f.Timer16->setInterval(row.moverPhaseMs);
        f.Timer17->setInterval(row.moverPhaseMs);
    }
}

void setShortcutButtonsEnabled(TForm1& f, bool on)
{
    if (f.Button2->visible()) f.Button2->setEnabled(on);
    if (f.BitBtn3->visible()) {
        f.BitBtn3->setEnabled(on);
        f.BitBtn4->setEnabled(on);
        f.BitBtn5->setEnabled(on);
        f.BitBtn6->setEnabled(on);
    }
}

// The end of both mode starts: a fresh run on the race panel, the menu gone
// so that the start screen lies over the running scene.
void freshRunUnderTheStartScreen(TForm1& f)
{
    checkpointsOn(f);
    liftReset(f);
    clockOn(f);
    counterReset(f);
    driveKeysOn(f);
    carPlacement(f);
    endMarksOff(f);
    f.menu->setVisible(false);
    moverReset(f);
}

} // namespace

// "New" on the top bar: a fresh run in the current mode, no start screen.
void TForm1::BitBtn1Click()
{
    moverReset(*this);
    counterReset(*this);
    driveKeysOn(*this);
    carPlacement(*this);
    endMarksOff(*this);
    checkpointsOn(*this);
    liftReset(*this);
    clockOn(*this);
    difficultyTiming(*this);
}

// "Restart" on the result panel. The car starts 30 px further right than
// after the other set-ups.
void TForm1::BitBtn7Click()
{
    moverReset(*this);
    s->setVisible(false);
    zeroRunCounters(*this);
    liftReset(*this);
    showResetTexts(*this);
    driveKeysOn(*this);
    carPlacement(*this);
    endMarksOff(*this);
    del->setVisible(false);
    win->setVisible(false);
    bas->setVisible(false);
    vx::race::moveCarGroupLeft(*this, 30);
    checkpointsOn(*this);
    clockOn(*this);
    difficultyTiming(*this);
}

// "Start levels" on the menu (and "Levels" on the codes panel).
void TForm1::BitBtn11Click()
{
    // A car-speed code the player typed does not carry into the levels.
    for (const vx::race::CarSpeedCode& code : vx::race::kCarSpeedCodes) {
        if (Edit2->text() == code.text) Edit2->setText(std::string(vx::race::kCarSpeedCodeGone));
    }
    setShortcutButtonsEnabled(*this, false);
    Tman4->setEnabled(false);
    Tman3->setEnabled(false);
    Tman1->setEnabled(false);
    Tman2->setEnabled(true);
    a->setVisible(true);
    c->setEnabled(false);
    CheckBox2->setChecked(false);
    CheckBox3->setChecked(false);
    CheckBox3->setEnabled(false);
    CheckBox1->setChecked(true);
    RadioButton3->setChecked(true);
    RadioButton1->setEnabled(false);
    RadioButton2->setEnabled(false);
    STR->setVisible(true);
    Panel1->setColor(vx::scene::clRaceSky);
    Label5->setCaption("Level1");
    Image157->setVisible(true);
    Image1->setVisible(false);
    Timer1->setEnabled(false);
    Timer18->setEnabled(true);
    Timer18->setInterval(1);
    freshRunUnderTheStartScreen(*this);
}

// "Training" on the menu (and "New" on the codes panel).
void TForm1::BitBtn15Click()
{
    setShortcutButtonsEnabled(*this, true);
    c->setEnabled(true);
    Tman4->setEnabled(false);
    Tman3->setEnabled(false);
    Tman1->setEnabled(false);
    Tman2->setEnabled(false);
    a->setVisible(false);
    for (vx::Image* m : {man19, man20, man18, man17, man16, man15, man14, man13, man12, man11,
                         man10, man9,  man7,  man8,  man5,  man6,  man3,  man4,  man1,  man2})
        m->setVisible(false);
    CheckBox3->setEnabled(true);
    RadioButton1->setEnabled(true);
    RadioButton2->setEnabled(true);
    STR->setVisible(true);
    Label5->setCaption("Training");
    Panel1->setColor(vx::scene::clTrainingSky);
    Image1->setVisible(true);
    Image157->setVisible(false);
    Timer18->setEnabled(false);
    Timer1->setEnabled(true);
    Timer1->setInterval(1);
    freshRunUnderTheStartScreen(*this);
}

// "Start" on the start screen: it stays up until a car speed is chosen; the
// difficulty applies either way.
void TForm1::BitBtn17Click()
{
    STR->setVisible(false);
    if (!CheckBox2->checked() && !CheckBox1->checked() && !CheckBox3->checked()) STR->setVisible(true);
    difficultyTiming(*this);
}

// "Reseting" on the top bar: only the presses go back.
void TForm1::BitBtn12Click()
{
    moverReset(*this);
}

// The car-speed boxes keep a choice of at most one. Unchecking another box
// runs its handler too, which finds its box unchecked and does nothing.
void TForm1::CheckBox2Click()
{
    if (CheckBox2->checked()) {
        CheckBox1->setChecked(false);
        CheckBox3->setChecked(false);
    }
}

void TForm1::CheckBox1Click()
{
    if (CheckBox1->checked()) {
        CheckBox2->setChecked(false);
        CheckBox3->setChecked(false);
    }
}

void TForm1::CheckBox3Click()
{
    if (CheckBox3->checked()) {
        CheckBox1->setChecked(false);
        CheckBox2->setChecked(false);
    }
}

// The menu's never-shown picture button: another landscape for Image1. A
// failed load goes to the program's default error report; the image keeps
// its picture and the game goes on.
void TForm1::BitBtn16Click()
{
    try {
        Image1->loadFromFile("Data/Land Card/Land Card2.bmp");
    } catch (const vx::PictureError& e) {
        app().reportError(e.what());
    }
}

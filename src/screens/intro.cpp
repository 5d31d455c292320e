// The intro: the small start window turns into the full-screen game window at
// 4 s, the title shows at 9 s and the intro panel gives way to the menu at
// 12 s (or at once on "Skip Intro").
#include <cstdint>

#include "app/form1.h"

// One shot at 4 s: arm the rest of the intro, uncover it and set the window up.
void TForm1::TautoTimer()
{
    Timer22->setEnabled(true);
    Timer20->setEnabled(true);
    Panel17->setVisible(false);
    Tauto->setEnabled(false);
    Timer19->setEnabled(true);
    Form1->setWindowState(vx::WindowState::wsMaximized);
    Form1->setAutoScroll(true);
    Form1->setFormStyle(vx::FormStyle::fsMDIForm);
    Form1->setBorderStyle(vx::BorderStyle::bsNone);
    Form1->setPosition(vx::FormPosition::poDefault);
}

// The intro car rolls 5 pixels per tick.
void TForm1::Timer21Timer()
{
    vx1->setLeft(vx1->left() + 5);
}

// Shortens the intro car's period by 100 ms per tick. The interval is an
// unsigned number: below zero it wraps to values that never run out.
void TForm1::Timer20Timer()
{
    Timer21->setInterval(Timer21->interval() - std::uint32_t{100});
}

// One shot at 9 s: the title.
void TForm1::Timer22Timer()
{
    Timer22->setEnabled(false);
    Label24->setVisible(true);
}

// One shot at 12 s: the end of the intro, the menu music comes on.
void TForm1::Timer19Timer()
{
    Timer20->setEnabled(false);
    Timer19->setEnabled(false);
    Timer1->setEnabled(true);
    Panel16->setVisible(false);
}

// "Skip Intro": the intro's own timers keep running to their end.
void TForm1::BitBtn33Click()
{
    Timer1->setEnabled(true);
    Panel16->setVisible(false);
}

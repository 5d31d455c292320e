// The options panel: window frame and state, the music switch and the menu
// track's restart interval.
#include "app/form1.h"
#include "sound/music.h"
#include "ui/application.h"

// "OK": the window settings, then an immediate start or stop of the music.
// The menu track's timer is left alone.
void TForm1::Button1Click()
{
    if (CheckBox6->checked()) Form1->setBorderStyle(vx::BorderStyle::bsSingle);
    if (CheckBox5->checked()) Form1->setBorderStyle(vx::BorderStyle::bsNone);
    if (CheckBox4->checked()) Form1->setBorderStyle(vx::BorderStyle::bsToolWindow);
    if (RadioButton4->checked()) Form1->setWindowState(vx::WindowState::wsMinimized);
    if (RadioButton5->checked()) Form1->setWindowState(vx::WindowState::wsNormal);
    if (RadioButton6->checked()) Form1->setWindowState(vx::WindowState::wsMaximized);
    o->setVisible(false);
    if (TrackBar1->position() == 0) vx::sndPlaySoundA(vx::kMenuTrack, 1);
    // A file that plays nothing still stops what is playing.
    if (TrackBar1->position() == 2) vx::sndPlaySoundA("Data/Sound/x", 1);
}

// "Cancel": undoes the interval shift only.
void TForm1::BitBtn29Click()
{
    o->setVisible(false);
    ScrollBar1->setPosition(50);
    Timer1->setInterval(vx::kMusicRestartMs);
}

// "- ADD": the bar starts over from the middle once it reaches its end; the
// interval wraps modulo 2^32.
void TForm1::BitBtn30Click()
{
    if (ScrollBar1->position() == 0) ScrollBar1->setPosition(50);
    ScrollBar1->setPosition(ScrollBar1->position() - 5);
    Timer1->setInterval(Timer1->interval() - vx::kMusicShiftMs);
}

// "+ ADD"
void TForm1::BitBtn31Click()
{
    if (ScrollBar1->position() == 100) ScrollBar1->setPosition(50);
    ScrollBar1->setPosition(ScrollBar1->position() + 5);
    Timer1->setInterval(Timer1->interval() + vx::kMusicShiftMs);
}

// "Reset" in the music group.
void TForm1::BitBtn32Click()
{
    ScrollBar1->setPosition(50);
    Timer1->setInterval(vx::kMusicRestartMs);
}

// The three border-style boxes act as a choice of one. Unchecking another
// box runs its handler, which does nothing because that box is unchecked.
void TForm1::CheckBox6Click()
{
    if (!CheckBox6->checked()) return;
    CheckBox5->setChecked(false);
    CheckBox4->setChecked(false);
}

void TForm1::CheckBox5Click()
{
    if (!CheckBox5->checked()) return;
    CheckBox4->setChecked(false);
    CheckBox6->setChecked(false);
}

void TForm1::CheckBox4Click()
{
    if (!CheckBox4->checked()) return;
    CheckBox5->setChecked(false);
    CheckBox6->setChecked(false);
}

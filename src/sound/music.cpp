// The two music tracks and the sound button. A track does not loop by
// itself: its timer starts it and then starts it again every 115 s, while the
// music switch stands at its first stop.
#include "sound/music.h"

#include "app/form1.h"
#include "ui/application.h"

namespace {

// One music tick: the switch is read afresh each time; away from 0 the tick
// plays nothing and leaves the interval as it was.
void musicTick(vx::RangeControl& musicSwitch, vx::Timer& ticking, const char* track)
{
    if (musicSwitch.position() != 0) return;
    vx::sndPlaySoundA(track, 1);
    ticking.setInterval(vx::kMusicRestartMs);
}
} // namespace

// The menu track.
void TForm1::Timer1Timer()
{
    musicTick(*TrackBar1, *Timer1, vx::kMenuTrack);
}

// The race track.
void TForm1::Timer18Timer()
{
    musicTick(*TrackBar1, *Timer18, vx::kRaceTrack);
}

// "Sound": the effect replaces whatever music plays.
void TForm1::Button5Click()
{
    vx::sndPlaySoundA("td.wav", 1);
}

// The two music tracks and the sound button, in virtual time: when each
// track starts and restarts, what the music switch holds back, and how the
// screens switch from one track to the other.
#include <cstdint>
#include <string>
#include <vector>

#include "screens/screen_helpers.h"
#include "support/game_fixture.h"

namespace {

constexpr vx::Millis kRestart = 115000;
constexpr vx::Millis kMin = vx::Scheduler::kMinTimerPeriodMs;
const std::string kMenuTrack = "Data/Sound/ZOvovi AG.sd";
const std::string kRaceTrack = "Data/Sound/Machine Track.sd";

class MusicTest : public GameFixture {
protected:
    std::string name(vx::Control* c) { return c ? c->name() : "(nothing)"; }
    void press(const std::string& n) { ASSERT_EQ(name(click(n)), n); }

    // The next sound call comes exactly at `at` and plays `path`.
    void expectCallAt(vx::Millis at, const std::string& path)
    {
        SCOPED_TRACE("call expected at " + std::to_string(at) + " ms");
        ASSERT_GT(at, now());
        const std::size_t before = sound.count();
        advance(at - 1 - now());
        ASSERT_EQ(sound.count(), before) << "early: " << sound.last().path;
        advance(1);
        ASSERT_EQ(sound.count(), before + 1);
        EXPECT_EQ(sound.last().path, path);
        EXPECT_EQ(sound.last().flags, 1u);
    }
    // No sound call until `until`.
    void expectSilenceUntil(vx::Millis until)
    {
        const std::size_t before = sound.count();
        advance(until - now());
        EXPECT_EQ(sound.count(), before);
    }
    // Switches the race track on as the level start does (the screen's own
    // handler is tested separately below).
    void raceTrackOn()
    {
        f1().Timer1->setEnabled(false);
        f1().Timer18->setEnabled(true);
        f1().Timer18->setInterval(1);
    }
};

TEST_F(MusicTest, MenuTrackFromTheEndOfTheIntroEvery115Seconds)
{
    expectSilenceUntil(12000);
    EXPECT_EQ(sound.count(), 0u);
    vx::Millis at = 12000 + kMin;
    expectCallAt(at, kMenuTrack);
    for (int k = 1; k <= 4; ++k) {
        at += kRestart;
        expectCallAt(at, kMenuTrack);
        EXPECT_EQ(f1().Timer1->interval(), std::uint32_t(kRestart));
    }
}

struct SwitchCase {
    const char* title;
    bool race;    // the race track instead of the menu track
    int position; // the music switch after the first start
};

TEST_F(MusicTest, SwitchAwayFromZeroHoldsTheRestartsBack)
{
    const std::vector<SwitchCase> cases = {
        {"menu, One", false, 0}, {"menu, Adj", false, 1}, {"menu, Off", false, 2},
        {"race, One", true, 0},  {"race, Adj", true, 1},  {"race, Off", true, 2},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.title);
        start();
        skipToMenu();
        const std::string& track = c.race ? kRaceTrack : kMenuTrack;
        vx::Timer& ticking = c.race ? *f1().Timer18 : *f1().Timer1;
        if (c.race) raceTrackOn();
        vx::Millis first = now() + kMin;
        expectCallAt(first, track);
        advance(1000);
        f1().TrackBar1->setPosition(c.position);
        if (c.position == 0) {
            expectCallAt(first + kRestart, track);
            expectCallAt(first + 2 * kRestart, track);
            continue;
        }
        // Two restarts pass silently and the interval stays.
        expectSilenceUntil(first + 2 * kRestart + 1000);
        EXPECT_EQ(ticking.interval(), std::uint32_t(kRestart));
        EXPECT_TRUE(ticking.enabled());
        // Back at 0: the track comes at the next tick, up to 115 s later.
        f1().TrackBar1->setPosition(0);
        expectCallAt(first + 3 * kRestart, track);
    }
}

TEST_F(MusicTest, TrackHeldBackBeforeItsFirstStartComesAtTheNextTick)
{
    for (int position : {1, 2}) {
        SCOPED_TRACE("switch at " + std::to_string(position));
        start();
        advance(5000);
        press("BitBtn33");
        f1().TrackBar1->setPosition(position);
        expectSilenceUntil(9000);
        // Still ticking at the shortest period with interval 1.
        EXPECT_EQ(f1().Timer1->interval(), 1u);
        EXPECT_TRUE(f1().Timer1->enabled());
        const vx::Millis back = 9005;
        advance(back - now());
        f1().TrackBar1->setPosition(0);
        const std::size_t before = sound.count();
        advance(kMin);
        ASSERT_EQ(sound.count(), before + 1);
        EXPECT_EQ(sound.last().path, kMenuTrack);
        EXPECT_EQ(f1().Timer1->interval(), std::uint32_t(kRestart));
    }
}

// "Menu" on the top bar or "Men-res" on the codes panel: the menu track
// starts again from its beginning, every time.
TEST_F(MusicTest, MenuRestartsTheMenuTrack)
{
    skipToMenu();
    expectCallAt(12000 + kMin, kMenuTrack);
    advance(20000);
    // Men-res, twice, from the codes panel opened over the options.
    press("BitBtn13");
    press("BitBtn28");
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE("Men-res #" + std::to_string(k + 1));
        press("BitBtn27");
        const vx::Millis at = now() + kMin;
        expectCallAt(at, kMenuTrack);
        advance(3000);
    }
    // "Menu" on the top bar during a race with the race track on.
    press("BitBtn21");
    press("BitBtn29");
    f1().menu->setVisible(false); // as a race set-up leaves it
    raceTrackOn();
    expectCallAt(now() + kMin, kRaceTrack);
    advance(5000);
    press("BitBtn2");
    EXPECT_FALSE(f1().Timer18->enabled());
    const vx::Millis menuAt = now() + kMin;
    expectCallAt(menuAt, kMenuTrack);
    // From then on only the menu track, every 115 s.
    expectCallAt(menuAt + kRestart, kMenuTrack);
    expectCallAt(menuAt + 2 * kRestart, kMenuTrack);
}

TEST_F(MusicTest, StartLevelsSwitchesToTheRaceTrack)
{
    skipToMenu();
    expectCallAt(12000 + kMin, kMenuTrack);
    advance(30000);
    press("BitBtn11");
    EXPECT_FALSE(f1().Timer1->enabled());
    EXPECT_TRUE(f1().Timer18->enabled());
    const vx::Millis raceAt = now() + kMin;
    expectCallAt(raceAt, kRaceTrack);
    for (int k = 1; k <= 3; ++k)
        expectCallAt(raceAt + k * kRestart, kRaceTrack);
}

TEST_F(MusicTest, MenuAndTrainingAfterLevelsSwitchBack)
{
    skipToMenu();
    advance(1000);
    press("BitBtn11");
    expectCallAt(now() + kMin, kRaceTrack);
    advance(2000);
    press("BitBtn2"); // "Menu" from the start screen
    EXPECT_FALSE(f1().Timer18->enabled());
    expectCallAt(now() + kMin, kMenuTrack);
    advance(2000);
    press("BitBtn15"); // "Training"
    EXPECT_FALSE(f1().Timer18->enabled());
    EXPECT_TRUE(f1().Timer1->enabled());
    const vx::Millis at = now() + kMin;
    expectCallAt(at, kMenuTrack);
    expectCallAt(at + kRestart, kMenuTrack);
}

// Skipping the intro and starting a level before 12 s: the end of the intro
// turns the menu track's timer on again beside the race track's, and from
// then on each restarts its own track every 115 s, cutting off the other.
TEST_F(MusicTest, SkipThenLevelBeforeTheIntroEnds)
{
    struct Case {
        vx::Millis skipAt, levelAt;
    };
    const std::vector<Case> cases = {{6000, 7000}, {4000, 11000}, {9000, 9500}};
    for (const Case& c : cases) {
        SCOPED_TRACE("skip at " + std::to_string(c.skipAt) + ", level at " + std::to_string(c.levelAt));
        start();
        advance(c.skipAt);
        press("BitBtn33");
        expectCallAt(c.skipAt + kMin, kMenuTrack);
        advance(c.levelAt - now());
        press("BitBtn11");
        const vx::Millis raceAt = c.levelAt + kMin;
        expectCallAt(raceAt, kRaceTrack);
        advance(12000 - now());
        EXPECT_TRUE(f1().Timer1->enabled());
        EXPECT_TRUE(f1().Timer18->enabled());
        // Timer1 kept the 115 s of its first start; the end of the intro
        // started a fresh countdown of it.
        const vx::Millis menuAt = 12000 + kRestart;
        for (int k = 0; k < 3; ++k) {
            const vx::Millis r = raceAt + (k + 1) * kRestart;
            const vx::Millis m = menuAt + k * kRestart;
            if (r < m) {
                expectCallAt(r, kRaceTrack);
                expectCallAt(m, kMenuTrack);
            } else {
                expectCallAt(m, kMenuTrack);
                expectCallAt(r, kRaceTrack);
            }
        }
    }
}

// The sound button plays its effect over the music and changes nothing else.
TEST_F(MusicTest, SoundButtonEffect)
{
    skipToMenu();
    const vx::Millis first = 12000 + kMin;
    expectCallAt(first, kMenuTrack);
    advance(5000);
    for (int k = 0; k < 3; ++k) {
        const std::size_t before = sound.count();
        // The button as the layout binds it.
        ASSERT_TRUE(f1().Button5->onClick);
        const std::string state = screens_test::snapshot(f1());
        f1().Button5->onClick();
        EXPECT_EQ(screens_test::changes(state, screens_test::snapshot(f1())), "");
        ASSERT_EQ(sound.count(), before + 1);
        EXPECT_EQ(sound.last().path, "td.wav");
        EXPECT_EQ(sound.last().flags, 1u);
        advance(1000);
    }
    // The music comes back only at its own next restart.
    expectCallAt(first + kRestart, kMenuTrack);
}

} // namespace

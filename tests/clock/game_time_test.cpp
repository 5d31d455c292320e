// The window's game clock on a wall clock the test moves: ticks at their due
// game times (no drift), real stalls, pause, and the frame grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/form.h"
#include "ui/game_time.h"
#include "ui/recording_sound.h"

namespace {

// Counts what the application asks of the sound output on pause.
struct PauseSound : vx::SoundOutput {
    void play(const std::string&, unsigned) override {}
    void setPaused(bool on) override { calls.push_back(on); }
    std::vector<bool> calls;
};

struct GameTimeTest : ::testing::Test {
    vx::VirtualClock game;
    vx::VirtualClock wall;
    PauseSound sound;
    vx::Application app{game, sound};
    vx::Form form{app, "F"};
    vx::GameTime time{app, game, wall};
    std::vector<vx::Millis> waits, stalls;
    std::vector<std::string> log;

    void SetUp() override
    {
        time.onWait = [this](vx::Millis ms) { waits.push_back(ms); };
        time.onStall = [this](vx::Millis ms) { stalls.push_back(ms); };
    }
    vx::Timer* make(const std::string& name, std::uint32_t interval)
    {
        vx::Timer* t = form.addTimer(name, interval, true);
        t->setHandler([this, name] { log.push_back(name + "@" + std::to_string(game.now())); });
        return t;
    }
    // The wall clock moves in frames of `step` ms, catching up after each.
    void run(vx::Millis until, vx::Millis step)
    {
        while (wall.now() < until) {
            wall.set(std::min(until, wall.now() + step));
            time.catchUp();
        }
    }
};

// Late frames (17 ms apart, or jittery) never shift the schedule: a timer
// ticks at every multiple of its period, so the race clock keeps the wall
// clock's pace over ten minutes.
TEST_F(GameTimeTest, TicksKeepTheirPhaseWhateverTheFrameTimes)
{
    for (vx::Millis step : {16, 17, 23, 41, 240}) {
        SCOPED_TRACE(step);
        log.clear();
        vx::Timer* t = make("second", 1000);
        const vx::Millis start = wall.now();
        run(start + 600'000, step);
        ASSERT_EQ(log.size(), 600u);
        EXPECT_EQ(log.back(), "second@" + std::to_string(start + 600'000));
        EXPECT_EQ(game.now(), wall.now()) << "the game clock stands at the wall clock after each frame";
        EXPECT_TRUE(stalls.empty());
        t->setEnabled(false);
    }
}

TEST_F(GameTimeTest, ARealStallRunsEachOverdueTimerOnceAndCarriesOnFromThere)
{
    make("a", 16);
    make("b", 100);
    run(32, 16);
    log.clear();
    wall.set(32 + 1000); // the program was busy for a second
    time.catchUp();
    EXPECT_EQ(stalls, std::vector<vx::Millis>{1000});
    EXPECT_EQ(log, (std::vector<std::string>{"a@1032", "b@1032"}));
    log.clear();
    run(1032 + 100, 100);
    EXPECT_EQ(log.front(), "a@1048") << "the next countdown starts at the stall's end";
    EXPECT_EQ(log.back(), "b@1132");
}

TEST_F(GameTimeTest, ALagUpToTheStallLimitIsCaughtUpTickByTick)
{
    make("a", 16);
    wall.set(vx::GameTime::kStallMs);
    time.catchUp();
    EXPECT_TRUE(stalls.empty());
    EXPECT_EQ(log.size(), std::size_t(vx::GameTime::kStallMs / 16));
    EXPECT_EQ(waits, std::vector<vx::Millis>{vx::GameTime::kStallMs});
}

TEST_F(GameTimeTest, PauseStopsTheGameClockAndKeepsEveryCountdown)
{
    make("t", 1000);
    run(600, 16);
    app.setPaused(true);
    app.setPaused(true);
    EXPECT_EQ(time.msToNextFrame(), -1) << "no wake-up for ticks while paused";
    run(60'600, 1000);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(game.now(), 600);
    app.setPaused(false);
    time.msToNextFrame(); // the loop re-arms at once after the input that resumed
    run(60'600 + 399, 1);
    EXPECT_TRUE(log.empty());
    run(60'600 + 400, 1);
    EXPECT_EQ(log, std::vector<std::string>{"t@1000"}) << "the 400 ms left when paused";
    EXPECT_TRUE(stalls.empty()) << "a pause is no stall";
    EXPECT_EQ(sound.calls, (std::vector<bool>{true, false})) << "the music falls silent once, comes back once";
}

TEST_F(GameTimeTest, TheLoopWakesOnTheFrameGridOnlyWhenATickFallsDue)
{
    EXPECT_EQ(time.msToNextFrame(), -1) << "no timer counts";
    make("a", 100);
    EXPECT_EQ(time.msToNextFrame(), 112) << "the first frame at or after 100 ms";
    wall.set(5);
    EXPECT_EQ(time.msToNextFrame(), 107);
    make("b", 16); // created at game time 0
    EXPECT_EQ(time.msToNextFrame(), 11);
}

// A replay's inputs run at their game times, between the ticks, and one
// due while paused still runs (a replayed resume).
TEST_F(GameTimeTest, TimedInputsRunAtTheirGameTimesEvenWhilePaused)
{
    struct Script : vx::GameTime::Inputs {
        GameTimeTest& t;
        std::vector<vx::Millis> at{40, 40, 100};
        std::size_t next = 0;
        explicit Script(GameTimeTest& test) : t(test) {}
        vx::Millis nextTime() const override { return next < at.size() ? at[next] : -1; }
        void runNext() override
        {
            t.log.push_back("input@" + std::to_string(t.game.now()));
            t.app.setPaused(!t.app.paused());
            ++next;
        }
    } script(*this);
    time.setInputs(&script);
    make("a", 16);
    EXPECT_EQ(time.msToNextFrame(), 16);
    wall.set(1000); // a replay never stalls by itself
    time.catchUp();
    EXPECT_TRUE(stalls.empty());
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 5),
              (std::vector<std::string>{"a@16", "a@32", "input@40", "input@40", "a@48"}));
    EXPECT_TRUE(app.paused()) << "the third input paused again";
    EXPECT_EQ(game.now(), 100) << "and the game clock stands there";
}

} // namespace

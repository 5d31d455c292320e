// Recording and replay without a window: the game on a game clock that
// follows a wall clock the test moves, inputs written as the window's view
// hands them over, and the recording run headless.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/best_runs.h"
#include "app/game.h"
#include "app/headless.h"
#include "app/recorder.h"
#include "app/replay.h"
#include "clock/recorded_session.h"
#include "ui/data_folder.h"
#include "ui/game_time.h"
#include "ui/player_keys.h"
#include "ui/recording_sound.h"
#include "ui/user_input.h"
#include "ui/widgets.h"

using vx::BestRuns;
using vx::KeptRun;
using vx::Recorder;
using vx::Replay;

namespace {

using K = vx::UserInput::Kind;

using Session = vx::test::RecordedSession;
using vx::test::runHeadless;

// A played session (menu, training, driving with turbo, a real stall, the
// music switch, typing a code, closing) run headless from its recording
// lands in exactly the same state: every expect holds.
std::string playedSession()
{
    Session s;
    s.play(4100);
    s.click("BitBtn33"); // skip the intro
    s.play(8000);
    s.click("BitBtn15"); // training
    s.play(500);
    s.click("RadioButton2");
    s.click("BitBtn17"); // start
    EXPECT_FALSE(s.ctl("STR")->visible());
    for (int i = 0; i < 40; ++i) {
        s.key(i % 5 ? "Insert" : "Ctrl+Insert");
        s.play(45);
    }
    s.stall(700);
    auto* music = dynamic_cast<vx::RangeControl*>(s.ctl("TrackBar1"));
    s.input({.kind = K::Position, .form = music->form(), .control = music, .value = 1});
    s.play(3000);
    s.input({.kind = K::Close, .form = &s.g.form1()});
    EXPECT_TRUE(s.g.ended());
    s.rec.finish();
    return s.rec.text();
}

TEST(Recording, AHeadlessRunOfARecordingReproducesTheSession)
{
    const std::string script = playedSession(); // one game at a time
    EXPECT_NE(script.find("\nseed 42\nscreen 1280 1024\n"), std::string::npos);
    EXPECT_NE(script.find("\nstall 700\n"), std::string::npos);
    EXPECT_NE(script.find("\nkey Ctrl+Insert\n"), std::string::npos);
    const auto expects = script.find("expect v1.Left == ");
    ASSERT_NE(expects, std::string::npos);
    EXPECT_TRUE(script.ends_with("\nclose\n")) << "the expectations come before the line that ends the program";
    std::string err;
    EXPECT_EQ(runHeadless(script, &err), 0) << err << script;

    // A recording that no longer matches what the game does is caught.
    std::string changed = script;
    for (auto at = changed.find("key Insert"); at != std::string::npos; at = changed.find("key Insert"))
        changed.replace(at, 10, "key Delete");
    EXPECT_EQ(runHeadless(changed), vx::headless::kStatusExpectFailed);
}

// Each line is on disk as soon as it happens: a crash (no finish) leaves
// a recording that runs to the moment of the last line.
TEST(Recording, TheFileIsFlushedAsItGoes)
{
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/run.vxs").toStdString();
    std::string onDisk;
    vx::Millis end = 0, pending = 0;
    {
        Session s(path);
        s.play(4100);
        s.click("BitBtn33");
        s.play(2500);
        std::ifstream in(path);
        onDisk.assign(std::istreambuf_iterator<char>(in), {});
        end = s.game.now();
        const std::string all = s.rec.text(); // with the game time not yet written out
        EXPECT_EQ(all.substr(0, onDisk.size()), onDisk);
        const std::string rest = all.substr(onDisk.size());
        ASSERT_TRUE(rest.starts_with("wait ")) << rest;
        pending = std::stoll(rest.substr(5));
        EXPECT_LT(pending, Recorder::kWaitChunkMs);
    }
    EXPECT_NE(onDisk.find("click BitBtn33"), std::string::npos);
    EXPECT_EQ(runHeadless(onDisk + "expect time == " + std::to_string(end - pending) + "\n"), 0)
        << "a crash loses at most the last second";
}

// The recording's lines in order, the waits between two other lines added
// up (their chunks depend on the frames) and checks and comments left out.
std::vector<std::string> timeline(const std::string& script)
{
    std::vector<std::string> out;
    long wait = 0;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || line.starts_with("expect ") || line.starts_with("seed ") ||
            line.starts_with("screen "))
            continue;
        if (line.starts_with("wait ")) {
            wait += std::stol(line.substr(5));
            continue;
        }
        if (wait) out.push_back("wait " + std::to_string(wait));
        wait = 0;
        out.push_back(line);
    }
    if (wait) out.push_back("wait " + std::to_string(wait));
    return out;
}

// Waits, stalls and inputs are written in the order they happened, each
// wait with the game time that really went by before the next line, so a
// headless run ticks the timers at the times the window did.
TEST(Recording, LinesKeepTheOrderAndTheTimesOfWhatHappened)
{
    std::string script;
    {
        Session s;
        s.play(300);
        s.stall(700); // the game time before it is written before it
        s.play(100);
        s.key("Insert");
        s.play(2500);
        s.stall(400);
        s.key("Delete");
        s.play(260);
        s.rec.finish();
        script = s.rec.text();
    }
    const std::vector<std::string> expected = {"wait 300",  "stall 700", "wait 100",   "key Insert",
                                               "wait 2500", "stall 400", "key Delete", "wait 260"};
    EXPECT_EQ(timeline(script), expected) << script;
    std::string err;
    EXPECT_EQ(runHeadless(script, &err), 0) << err << script;
}

// A program that ends by itself (here a fountain picture that cannot be
// loaded) during a wait: the recording keeps that wait to the end, so its
// headless run ends the same way, with the program's status.
TEST(Recording, TheLastWaitIsKeptWhenTheProgramEndsDuringIt)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    std::filesystem::copy("Data", data.path().toStdString() + "/Data", std::filesystem::copy_options::recursive);
    std::ofstream(data.path().toStdString() + "/Data/fushb2.ico", std::ios::trunc) << "not an icon";
    const std::string before = vx::dataFolder();
    vx::setDataFolder(data.path().toStdString());
    std::string script;
    vx::Millis end = 0;
    {
        testing::internal::CaptureStderr(); // the game names the broken picture
        Session s;
        for (int i = 0; i < 400 && !s.g.ended(); ++i)
            s.play(50);
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(s.g.ended());
        s.rec.finish();
        script = s.rec.text();
        end = s.game.now();
    }
    long recorded = 0;
    for (const std::string& line : timeline(script))
        if (line.starts_with("wait ") || line.starts_with("stall ")) recorded += std::stol(line.substr(line.find(' ')));
    EXPECT_EQ(recorded, end) << script;
    EXPECT_NE(script.find("# The program ended during the wait above."), std::string::npos) << script;
    std::string err;
    EXPECT_EQ(runHeadless(script, &err), 1) << "the run ends where the session did, with its status\n" << err;
    vx::setDataFolder(before);
}

TEST(Recording, InputsBecomeScriptLines)
{
    Session s;
    auto* memo = s.ctl("Memo1");
    auto* edit = s.ctl("Edit2");
    const struct {
        vx::UserInput in;
        std::string line;
    } cases[] = {
        {{.kind = K::Key, .form = &s.g.form1(), .key = {Qt::Key_Insert, Qt::ControlModifier}}, "key Ctrl+Insert"},
        {{.kind = K::Key, .form = &s.g.form1(), .key = {Qt::Key_Shift, Qt::ShiftModifier}}, ""},
        {{.kind = K::Key, .form = &s.g.form1(), .key = {Qt::Key_Pause, Qt::NoModifier}}, "key Pause"},
        {{.kind = K::Key, .form = &s.g.form3(), .key = {Qt::Key_Insert, Qt::NoModifier}}, ""},
        {{.kind = K::Text, .form = memo->form(), .control = memo, .text = "two\nlines"}, "text Memo1 \"two\\nlines\""},
        {{.kind = K::Text, .form = edit->form(), .control = edit, .text = "Qez Tyci"}, "type Edit2 Qez Tyci"},
        {{.kind = K::Text, .form = edit->form(), .control = edit, .text = "end "}, "text Edit2 \"end \""},
        {{.kind = K::Close, .form = &s.g.form1()}, "close"},
        {{.kind = K::Close, .form = &s.g.form3()}, "closeform Form3"},
        {{.kind = K::WindowState, .form = &s.g.form3(), .state = vx::WindowState::wsNormal},
         "windowstate Form3 wsNormal"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s.rec.lineFor(c.in), c.line);
}

// The lines a recording adds to the runner's language.
TEST(Recording, TheRunnerCarriesOutTheRecordingLines)
{
    struct Case {
        const char* script;
        int status;
    } cases[] = {
        {"seed 5\nscreen 1280 1024\nwait 5000\nexpect Form1.ClientWidth > 1100\n", 0},
        {"wait 5000\nexpect Form1.ClientWidth <= 1024\n", 0},
        {"wait 10\nseed 5\n", vx::headless::kStatusBadScript}, // start lines come first
        {"stall 1000\nexpect time == 1000\n", 0},
        {"stall -1\n", vx::headless::kStatusBadScript},
        {"text Memo1 \"a\\nb\"\nexpect Memo1.Text == \"a\\nb\"\n", 0},
        {"text Memo1 a\n", vx::headless::kStatusBadScript},
        {"windowstate Form3 wsNormal\nexpect Form3.WindowState == wsNormal\n", 0},
        {"windowstate v1 wsNormal\n", vx::headless::kStatusBadScript},
        {"closeform Form3\nexpect Form3.Visible == false\n", 0},
        {"wait 12000\nclick Form1 10 10\nclick BitBtn15 2 2\nexpect STR.Visible == true\n", 0},
        {"click Form1 10\n", vx::headless::kStatusBadScript},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(runHeadless(c.script, &err), c.status) << c.script << err;
    }
}

// The runner's game clock stands still while paused: a wait passes with
// no tick, and the game goes on from where it stood, as if never paused.
TEST(Pause, AWaitWhilePausedLeavesTheGameWhereItStood)
{
    auto play = [](bool pause) {
        vx::VirtualClock clock;
        vx::RecordingSound sound;
        vx::Game g(clock, sound, 1u);
        std::vector<std::string> seen;
        auto note = [&] {
            seen.push_back(std::to_string(clock.now()) + " " + std::to_string(sound.count()) + " " +
                           vx::toString(g.form3().windowState()) + " " + std::to_string(g.form1().clientWidth()));
        };
        g.advance(clock, 3900);
        note();
        if (pause) {
            g.app().setPaused(true);
            g.advance(clock, 60'000);
            note();
            seen.pop_back();
            EXPECT_EQ(clock.now(), 3900) << "the wait while paused moved nothing";
            g.app().setPaused(false);
        }
        for (int i = 0; i < 4; ++i) {
            g.advance(clock, 2000);
            note();
        }
        return seen;
    };
    EXPECT_EQ(play(true), play(false));
}

TEST(BestRuns, TheFastestRunOfEachModeAndDifficultyIsKept)
{
    QTemporaryDir dir;
    const BestRuns runs(dir.path().toStdString() + "/best-runs");
    auto run = [](const char* mode, long time, long score) {
        return KeptRun{mode, "hard", time, score, "2026-12-12T20:00:00Z"};
    };
    std::string error;
    EXPECT_TRUE(runs.offer(run("training", 40, 80), "wait 1\n", error));
    EXPECT_FALSE(runs.offer(run("training", 41, 100), "wait 2\n", error)) << "slower";
    EXPECT_FALSE(runs.offer(run("training", 40, 80), "wait 3\n", error)) << "a tie on both";
    EXPECT_TRUE(runs.offer(run("training", 40, 90), "wait 4\n", error)) << "a tie on time, a higher score";
    EXPECT_TRUE(runs.offer(run("levels", 50, 10), "wait 5\n", error)) << "another mode";
    EXPECT_TRUE(error.empty());
    const auto kept = runs.list();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].name(), "training-hard");
    EXPECT_EQ(kept[1].score, 90);
    std::ifstream in(*runs.find("training-hard"));
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(first, kept[1].header());
    EXPECT_EQ(second, "wait 4");
    EXPECT_FALSE(KeptRun::fromHeader("# best run: mode=levels time=x"));
}

// A replay gives the recorded inputs back at their game times and checks
// the expectations at the end.
TEST(Replay, PlaysARecordingBackAndChecksIt)
{
    std::string script;
    {
        Session s;
        s.play(4100);
        s.click("BitBtn33");
        s.play(8000);
        s.click("BitBtn15");
        s.play(300);
        s.rec.finish();
        script = s.rec.text();
    }
    for (bool tamper : {false, true}) {
        std::string text = script;
        if (tamper) text.replace(text.find("click BitBtn15"), 14, "# (left out)");
        vx::test::WindowReplay r(vx::test::scriptLines(text));
        for (int i = 0; i < 2000 && !r.replay.done(); ++i)
            r.frame();
        EXPECT_TRUE(r.replay.done());
        EXPECT_GT(r.replay.expectations(), 10);
        EXPECT_EQ(r.replay.failures().empty(), !tamper);
    }
}

// After a stall the replay's next wait counts from the end of the stall, as
// the runner's does; and a stall does not hold the window up: the wall clock
// goes on from the jump (a day's stall passes at once).
TEST(Replay, AStallJumpsTheClockAndTheNextWaitCountsFromItsEnd)
{
    const std::string script = "wait 500\nstall 86400000\nwait 100\nexpect time == 86400600\n"
                               "stall 700\nwait 50\nexpect time == 86401350\n";
    std::string err;
    ASSERT_EQ(runHeadless(script, &err), 0) << err;
    vx::test::WindowReplay r(vx::test::scriptLines(script));
    r.time.start();
    while (!r.replay.done() && r.wall.now() < 10'000)
        r.frame();
    EXPECT_TRUE(r.replay.done());
    EXPECT_LE(r.wall.now(), 500 + 100 + 50 + 3 * 16) << "the window waited for the stall";
    EXPECT_EQ(r.replay.failures(), std::vector<std::string>{});
    EXPECT_EQ(r.replay.expectations(), 2);
}

// A line whose name does not fit fails once, worded as the headless check
// words it, and the replay goes on with the next line.
TEST(Replay, ReportsEachLineThatCannotBeCarriedOut)
{
    std::istringstream in("type nosuch text\ntype BitBtn33 text\nmenu BitBtn33\nexpect time == 0\n");
    auto lines = std::get<std::vector<vx::headless::ScriptLine>>(vx::headless::parseScript(in));
    vx::VirtualClock game;
    vx::RecordingSound sound;
    vx::Game g(game, sound, 42u, 1280, 1024);
    Replay replay(g, game, lines);
    while (!replay.done())
        replay.runNext();
    const std::vector<std::string> expected = {
        "line 1: unknown name \"nosuch\"",
        "line 2: BitBtn33 is a bitbtn, not an edit",
        "line 3: BitBtn33 is a bitbtn, not a menu item",
    };
    EXPECT_EQ(replay.failures(), expected);
    EXPECT_EQ(replay.expectations(), 1);
}

} // namespace

namespace {

// `velorix --records` runs each kept run headless: one that no longer
// reproduces is marked, and the status says so.
TEST(BestRuns, RecordsMarksAKeptRunThatNoLongerReproduces)
{
    QTemporaryDir home;
    const QString dir = home.path() + "/Velorix/best-runs";
    ASSERT_TRUE(QDir().mkpath(dir));
    auto keep = [&](const char* name, const char* mode, const char* expectTime) {
        std::ofstream(QString(dir + "/" + name).toStdString())
            << "# best run: mode=" << mode << " difficulty=hard time=30 score=100 date=2026-12-12T20:00:00Z\n"
            << "seed 1\nwait 100\nexpect time == " << expectTime << "\n";
    };
    keep("training-hard.vxs", "training", "100");
    keep("levels-hard.vxs", "levels", "99"); // the rules changed since it was kept
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home.path());
    p.setProcessEnvironment(env);
    p.start(VX_BINARY, {"--records"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 1) << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression("levels-hard +levels +hard +30s +100 .*DOES NOT REPRODUCE")))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression("training-hard +training .* reproduces\\n"))) << out.toStdString();
}

} // namespace

namespace {

// `velorix --replay` in a window (offscreen), each recording ending as a
// session does: a day's stall passes at once, the end says whether the
// recording held, and a replay the program leaves before its last line says
// where it stopped, with status 3.
TEST(Replay, AWindowedReplayJumpsOverStallsAndSaysWhenItWasStopped)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    struct Case {
        const char* script;
        int status;
        const char* says;
    } cases[] = {
        {"stall 86400000\nwait 50\nexpect time == 86400050\nclose\n", 0,
         "reproduced the recording (1 expectations held)"},
        {"wait 50\nexpect time == 51\nclose\n", 1, "line 2: expect time == 51 (actual: 50)"},
        {"close\nwait 1000\nexpect time == 1000\n", 3, "stopped at line 3, before its end"},
    };
    for (const Case& c : cases) {
        const QString path = home.path() + "/run.vxs";
        std::ofstream(path.toStdString(), std::ios::trunc) << c.script;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        for (const char* var : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            env.insert(var, home.path() + "/" + var);
        p.setProcessEnvironment(env);
        p.start(VX_BINARY, {"--replay", path});
        ASSERT_TRUE(p.waitForFinished(60000)) << c.script << "(still running: the window waited for the stall)";
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), c.status) << c.script << err.toStdString();
        EXPECT_TRUE(err.contains(c.says)) << c.script << err.toStdString();
    }
}

} // namespace

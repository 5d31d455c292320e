// Recordings as files: a replay and a kept run take only the lines a
// recording holds, within bounds; a recording goes only to a regular file;
// and a write that fails (a full disk) leaves a file of whole lines that a
// headless run reads, while the game plays on.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game.h"
#include "app/headless.h"
#include "app/recorder.h"
#include "app/recording_check.h"
#include "app/replay.h"
#include "clock/recorded_session.h"
#include "ui/game_time.h"
#include "ui/recording_sound.h"
#include "ui/user_input.h"

#include "support/run_program.h"

namespace {

TEST(RecordingCheck, ARecordingHoldsOnlyTheLinesTheRecorderWrites)
{
    const struct {
        std::string script;
        std::string error; // a piece of it; empty for a recording
    } cases[] = {
        {"# velorix recording\nseed 1\nscreen 1280 1024\nwait 100\nclick BitBtn33\nclick Panel1 3 4\nkey Insert\n"
         "type Edit2 a b\ntext Memo1 \"x\\ny\"\ndrag TrackBar1 1\nstall 5\nwindowstate Form3 wsNormal\nmenu N1\n"
         "closeform Form3\nexpect time == 5\nclose\n",
         ""},
        {"wait 1\nscreenshot /tmp/x.png\n",
         "line 2: a recording holds no print, dump or screenshot lines (screenshot /tmp/x.png)"},
        {"wait 1\nprint time\n", "line 2: a recording holds no print, dump or screenshot lines"},
        {"dump\n", "line 1: a recording holds no print, dump or screenshot lines"},
        {"key Insert 5\n", "line 1: a recording presses a key once a line"},
        {"expect time >= 5\n", "line 1: a recording expects with == only"},
        {"wait 86400000\n", "line 1: more than 6 hours of waits"},
        {"wait 21600000\nwait 1\n", "line 2: more than 6 hours of waits"},
        // A stall is one tick of each overdue timer, however long: a
        // machine that slept for a day still leaves a recording.
        {"seed 1\nstall 86400000\nwait 21600000\nclose\n", ""},
        {"# a comment\nseed 1\nscreen 1280 1024\n", "it holds no recorded session"},
        {"", "it holds no recorded session"},
        {"wait x\n", "line 1: malformed wait line"},
        {"wait 1\nseed 1\n", "line 2: seed and screen must come before every other command"},
        {std::string(vx::kMaxRecordingBytes + 1, '#'), "larger than 8 MiB"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto r = vx::parseRecording(c.script, error);
        EXPECT_EQ(r.has_value(), c.error.empty()) << c.script.substr(0, 200);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // The lines are counted as they are read: memory stays bounded.
    std::string many;
    for (std::size_t i = 0; i <= vx::kMaxRecordingLines; ++i)
        many += "wait 0\n";
    std::string error;
    EXPECT_FALSE(vx::parseRecording(many, error));
    EXPECT_NE(error.find("line 300001: more than 300000 command lines"), std::string::npos) << error;
}

using vx::test::runHeadless;

// The kernel's file size limit fails a write past it as a full disk does: a
// part of it is written, then the next fails. Wherever the limit falls (in
// the header, among the inputs, in the closing expectations), the error is
// said once, the session goes on, and the file holds whole lines only.
TEST(RecordingFile, AWriteThatFailsLeavesWholeLinesAndTheGamePlaysOn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the program
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    std::size_t fullSize = 0;
    for (rlim_t limit : {rlim_t(0), rlim_t(100), rlim_t(400), rlim_t(1500)}) { // 0: no limit
        SCOPED_TRACE(limit);
        const std::string path = (dir.path() + "/run" + QString::number(limit) + ".vxs").toStdString();
        std::string inMemory;
        std::vector<std::string> errors;
        {
            rlimit small = saved;
            if (limit) small.rlim_cur = limit;
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
            vx::test::RecordedSession s(path);
            s.play(4100);
            for (int i = 0; i < 30; ++i) {
                s.key("Insert");
                s.play(40);
            }
            s.close();
            s.rec.finish();
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
            inMemory = s.rec.text();
            errors = s.writeErrors;
        }
        std::ifstream in(path, std::ios::binary);
        const std::string onDisk((std::istreambuf_iterator<char>(in)), {});
        EXPECT_TRUE(inMemory.ends_with("\nclose\n")) << "the session went on to its end";
        if (!limit) {
            fullSize = onDisk.size();
            EXPECT_EQ(onDisk, inMemory);
            EXPECT_TRUE(errors.empty());
            std::string why;
            EXPECT_TRUE(vx::parseRecording(onDisk, why)) << "what the recorder writes is a recording: " << why;
            continue;
        }
        ASSERT_GT(fullSize, 1500u) << "each limit falls inside the recording";
        ASSERT_EQ(errors.size(), 1u) << "said once";
        EXPECT_NE(errors[0].find("cannot write the recording \"" + path + "\": File too large"), std::string::npos)
            << errors[0];
        EXPECT_LE(onDisk.size(), limit);
        EXPECT_EQ(onDisk.find('\0'), std::string::npos) << "no NUL bytes";
        EXPECT_TRUE(onDisk.empty() || onDisk.ends_with("\n")) << "ends at a whole line";
        EXPECT_EQ(inMemory.substr(0, onDisk.size()), onDisk) << "the lines it could write";
        std::string err;
        if (!onDisk.empty()) {
            EXPECT_EQ(runHeadless(onDisk, &err), 0) << err << onDisk;
        }
    }
}

// What a replay says of a line that failed shows the file's bytes escaped:
// a recording cannot send terminal sequences.
TEST(RecordingCheck, AReplayShowsTheFilesBytesEscaped)
{
    std::string error;
    auto recording = vx::parseRecording("wait 10\nexpect time == \x1b]0;x\x07\n", error);
    ASSERT_TRUE(recording) << error;
    vx::VirtualClock clock;
    vx::RecordingSound sound;
    vx::Game g(clock, sound, 42u, 1280, 1024);
    vx::Replay replay(g, clock, recording->lines);
    while (!replay.done())
        replay.runNext();
    ASSERT_EQ(replay.failures().size(), 1u);
    EXPECT_EQ(replay.failures()[0], "line 2: expect time == \\x1B]0;x\\x07 (actual: 0)");
}

// The program, in the game folder, on the offscreen platform.
vx::test::ProgramResult velorix(const QStringList& args, const QString& home)
{
    QProcess p;
    p.setProgram(VX_BINARY);
    p.setArguments(args);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home + "/data");
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    return vx::test::finishProgram(p, "");
}

// A recording goes only to a regular file: anything else is refused before
// the window opens (a FIFO would freeze it), and so is a replay of anything
// that is not a recording, whatever it holds.
TEST(RecordingFile, RecordAndReplayTakeOnlyRegularFilesAndRecordings)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath("fifo"), empty = dir.filePath("empty.vxs"), shot = dir.filePath("shot.vxs"),
                  victim = dir.filePath("victim.txt"), longer = dir.filePath("long.vxs");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    std::ofstream(empty.toStdString());
    std::ofstream(victim.toStdString()) << "the player's own text\n";
    std::ofstream(shot.toStdString()) << "seed 1\nwait 5000\nscreenshot " << victim.toStdString() << "\n";
    std::ofstream(longer.toStdString()) << "wait 86400000\n";
    const std::string keptDir = dir.path().toStdString() + "/data/Velorix/best-runs";
    std::filesystem::create_directories(keptDir);
    std::filesystem::create_symlink("/dev/zero", keptDir + "/levels-simple.vxs");
    const struct {
        QStringList args;
        std::string err;
    } cases[] = {
        {{"--record", fifo}, "cannot write the recording \"" + fifo.toStdString() + "\": it is not a regular file"},
        {{"--record", "/dev/full"}, "cannot write the recording \"/dev/full\": it is not a regular file"},
        {{"--record", dir.path()}, "it is not a regular file"},
        {{"--replay", empty}, "the recording \"" + empty.toStdString() + "\" is empty"},
        {{"--replay", "/dev/null"}, "the recording \"/dev/null\" is not a regular file"},
        {{"--replay", "/dev/zero"}, "the recording \"/dev/zero\" is not a regular file"},
        {{"--replay", fifo}, "is not a regular file"},
        {{"--replay", dir.path()}, "is a folder, not a regular file"},
        {{"--replay", shot}, "line 3: a recording holds no print, dump or screenshot lines"},
        {{"--replay", longer}, "line 1: more than 6 hours of waits"},
        {{"--replay", "no-such-run"}, "does not exist (nor is it a kept run: velorix --records)"},
        {{"--replay", "levels-simple"}, "the recording \"" + keptDir + "/levels-simple.vxs\" is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const auto r = velorix(c.args, dir.path());
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(r.err.starts_with("velorix: ")) << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    std::ifstream in(victim.toStdString());
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "the player's own text\n");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

} // namespace

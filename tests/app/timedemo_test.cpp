// --timedemo: a recording played like --script, its print and dump output
// dropped, one line of timing on standard output, the script's status.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include <regex>
#include <sstream>
#include <string>

#include "app/headless.h"
#include "app/headless_timedemo.h"

#include "support/run_program.h"

namespace {

using Result = vx::test::ProgramResult;

// Starts the built program as its own process in the current folder (the game folder), writes
// `input` to its standard input and collects exit status, standard output and standard error
// through finishProgram.
Result velorix(const QStringList& args, const std::string& input = {})
{
    QProcess p;
    p.setProgram(QStringLiteral(VX_BINARY));
    p.setArguments(args);
    p.setWorkingDirectory(QDir::currentPath()); // the game folder
    return vx::test::finishProgram(p, input);
}

bool contains(const std::string& haystack, const std::string& needle)
{
    return haystack.find(needle) != std::string::npos;
}

// The one line, with the game time it must report.
bool isTimedLine(const std::string& out, long long gameMs)
{
    // regex_match must cover the whole output, so any extra text, such as print or dump output, or
    // a second line, makes the check fail; wall time has one decimal and the ratio is a whole
    // number.
    static const std::regex line(R"(timed (\d+) ms of game time in \d+\.\d ms of wall time: \d+x\n)");
    std::smatch m;
    // The captured game time is compared as a number, so only the wall time and ratio are free to
    // vary between runs.
    return std::regex_match(out, m, line) && std::stoll(m[1]) == gameMs;
}

struct Case {
    const char* what;
    QStringList args;
    std::string script; // on standard input when the args name "-"
    int status;
    long long gameMs; // -1: no timed line, nothing on standard output
    std::string err;  // expected in standard error
};

TEST(Timedemo, PlaysLikeAScriptAndPrintsOnlyItsTiming)
{
    const QStringList td{"--headless", "--timedemo", "-"};
    // Status 1 is a failed expectation and 2 a usage or parse error; a malformed line fails before
    // any play, so no timed line is printed, while an unknown name is only found when its line is
    // reached, after 10 ms have already been timed.
    const Case cases[] = {
        {"print and dump are dropped", td, "wait 1500\nprint time PointCount\ndump\n", 0, 1500, ""},
        {"an empty recording", td, "", 0, 0, ""},
        {"with a seed, = form", {"--headless", "--seed", "3", "--timedemo=-"}, "wait 20\n", 0, 20, ""},
        {"a failed expect stops the play", td, "wait 300\nexpect time == 1\nwait 5000\n", 1, 300,
         "velorix: script line 2: expectation failed: expect time == 1 (actual: time=300)"},
        {"the program ending", td, "wait 4000\nclose\nwait 100\n", 0, 4000,
         "velorix: the program ended at line 2 (time 4000 ms) with status 0"},
        {"an unknown name when reached", td, "wait 10\nprint nothing.Left\n", 2, 10,
         "script line 2: unknown name \"nothing\""},
        {"a malformed line: nothing played", td, "wait 10\nfly away\n", 2, -1, "script line 2: "},
        {"a missing recording",
         {"--headless", "--timedemo", "/nonexistent/run.vxs"},
         "",
         2,
         -1,
         "the script \"/nonexistent/run.vxs\" does not exist"},
        {"without --headless", {"--timedemo", "-"}, "", 2, -1, "--timedemo needs --headless"},
        {"with --script as well",
         {"--headless", "--script", "-", "--timedemo", "-"},
         "",
         2,
         -1,
         "give --script or --timedemo, not both"},
        {"no file", {"--headless", "--timedemo"}, "", 2, -1, "option --timedemo needs a value"},
        {"an empty file name", {"--headless", "--timedemo="}, "", 2, -1, "option --timedemo needs a file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = velorix(c.args, c.script);
        EXPECT_EQ(r.status, c.status) << r.err;
        if (c.gameMs < 0)
            EXPECT_EQ(r.out, "");
        else
            EXPECT_TRUE(isTimedLine(r.out, c.gameMs)) << r.out;
        // An empty expectation means standard error must be exactly empty; otherwise only the
        // given text has to appear somewhere in it.
        if (c.err.empty())
            EXPECT_EQ(r.err, "");
        else
            EXPECT_TRUE(contains(r.err, c.err)) << r.err;
    }
}

TEST(Timedemo, HelpNamesTheOption)
{
    const Result r = velorix({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(contains(r.out, "velorix --headless --timedemo FILE")) << r.out;
    // --headless on its own is refused with a message that names both modes.
    EXPECT_TRUE(contains(velorix({"--headless"}).err, "--headless needs --script FILE or --timedemo FILE"));
}

TEST(Timedemo, TheLineGivesGameTimeWallTimeAndTheirRatio)
{
    using namespace std::chrono;
    struct LineCase {
        long long gameMs;
        nanoseconds wall;
        std::string line;
    };
    // The ratio is truncated, not rounded: 600000 / 31.2 is about 19230.8, printed as 19230x, and
    // 1000 / 3000 gives 0x; 50 µs is 0.05 ms and prints as 0.1 ms.
    const LineCase cases[] = {
        {600000, microseconds(31200), "timed 600000 ms of game time in 31.2 ms of wall time: 19230x"},
        {1000, milliseconds(1000), "timed 1000 ms of game time in 1000.0 ms of wall time: 1x"},
        {1000, milliseconds(3000), "timed 1000 ms of game time in 3000.0 ms of wall time: 0x"},
        {0, microseconds(50), "timed 0 ms of game time in 0.1 ms of wall time: 0x"},
        // Too short for the clock: it counts as one nanosecond, never a division by zero.
        {5, nanoseconds(0), "timed 5 ms of game time in 0.0 ms of wall time: 5000000x"},
    };
    for (const LineCase& c : cases) {
        vx::headless::PlayTiming t;
        // Only record and timedemoLine are used, so the formatting is tested without running any
        // script.
        t.record(c.gameMs, c.wall);
        EXPECT_EQ(vx::headless::timedemoLine(t), c.line);
    }
}

TEST(Timedemo, TheWinningRecordingReachesTheGoal)
{
    // The benchmark's recording: its own expects check "Winner!" and every checkpoint.
    std::ostringstream out, err;
    // runTimedemo fills this through the pointer in options; `played` and gameMs are read back
    // after the run.
    vx::headless::PlayTiming timing;
    vx::headless::RunOptions options;
    // Seed 1 fixes the randomness so that the recording's expectations and the 73544 ms total
    // repeat exactly.
    options.seed = 1u;
    options.timing = &timing;
    EXPECT_EQ(vx::headless::runTimedemo(VX_WINNING_RUN, out, err, options), vx::headless::kStatusOk) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(timing.played);
    EXPECT_EQ(timing.gameMs, 73544);
    // The printed line must report the same game time as the timing record, so the two cannot
    // drift apart.
    EXPECT_TRUE(isTimedLine(out.str(), 73544)) << out.str();
}

} // namespace

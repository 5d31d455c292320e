// The fountain spray: four pictures per cycle, read from the Data folder
// every time, and the end of the program when one cannot be read.
#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_fixture.h"
#include "ui/picture.h"

namespace fs = std::filesystem;

namespace {

class FountainTest : public GameFixture {
protected:
    void advanceTo(vx::Millis t)
    {
        ASSERT_GE(t, now());
        advance(t - now());
    }
    std::string spraySource()
    {
        const auto& p = f1().fu1->picture();
        return p ? p->source : std::string("none");
    }
};

// The spray ring: each timer loads its file, and the picture stays for the
// interval of the next timer.
struct SprayStep {
    const char* timer;
    const char* file;
};
constexpr SprayStep kRing[] = {
    {"tt1", "Data/fushb.ico"},
    {"tt2", "Data/fushb2.ico"},
    {"tt3", "Data/fushb.ico"},
    {"tt4", "Data/fushb4.ico"},
};

TEST_F(FountainTest, LoadsTheFourPicturesInOrderEveryCycle)
{
    const std::string layoutSource = spraySource();
    // When each step happens, from the ring's own intervals.
    std::vector<std::pair<vx::Millis, std::string>> loads;
    vx::Millis t = 0;
    for (int i = 0; i < 4 * 5; ++i) {
        t += timer(kRing[i % 4].timer).interval();
        loads.emplace_back(t, kRing[i % 4].file);
    }
    ASSERT_EQ(loads[0].first, 300);
    ASSERT_EQ(loads[4].first - loads[0].first, 1100) << "one cycle";

    std::size_t next = 0;
    std::string expected = layoutSource;
    for (vx::Millis ms = 0; ms < loads.back().first + 200; ++ms) {
        if (ms > now()) advance(ms - now());
        while (next < loads.size() && loads[next].first <= ms)
            expected = loads[next++].second;
        ASSERT_EQ(spraySource(), expected) << "at " << ms << " ms";
    }
    EXPECT_FALSE(game->ended());
    EXPECT_EQ(game->exitCode(), 0);
}

TEST_F(FountainTest, EveryPhaseReadsItsFileAgain)
{
    advanceTo(300);
    const vx::PicturePtr first = f1().fu1->picture();
    ASSERT_EQ(first->source, "Data/fushb.ico");
    advanceTo(800); // tt3 loads the same file
    const vx::PicturePtr third = f1().fu1->picture();
    ASSERT_EQ(third->source, "Data/fushb.ico");
    EXPECT_NE(first.get(), third.get());
    EXPECT_EQ(first->kind, vx::PictureKind::Icon);
    EXPECT_FALSE(first->image.isNull());
}

TEST_F(FountainTest, RingRunsWhetherTheSprayIsShownOrNot)
{
    f1().fu1->setVisible(false);
    advanceTo(700);
    EXPECT_EQ(spraySource(), "Data/fushb2.ico");
    EXPECT_FALSE(f1().fu1->visible()) << "the ring changes only the picture";
}

// ------------------------------------------------------------- failures

// A copy of the game's Data folder to run in, with one picture missing or
// broken. The test changes into it and back.
class SprayFailure : public FountainTest {
protected:
    void SetUp() override
    {
        home_ = fs::current_path();
        ASSERT_TRUE(tmp_.isValid());
        dir_ = tmp_.path().toStdString();
        fs::copy(home_ / "Data", dir_ / "Data", fs::copy_options::recursive);
        fs::current_path(dir_);
    }
    void TearDown() override
    {
        stderrLines(); // ends a capture an early failure left running
        game.reset();
        fs::current_path(home_);
    }
    // Starts the game in the prepared folder and records standard error
    // until the end of the test's run.
    void startCapturing()
    {
        start();
        ::testing::internal::CaptureStderr();
        capturing_ = true;
    }
    std::vector<std::string> stderrLines()
    {
        std::vector<std::string> lines;
        if (!capturing_) return lines;
        capturing_ = false;
        std::istringstream in(::testing::internal::GetCapturedStderr());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // What the picture loader says about a file it cannot read.
    static std::string loadError(const std::string& path)
    {
        try {
            vx::loadPictureFile(path);
        } catch (const vx::PictureError& e) {
            return e.what();
        }
        return "(loaded)";
    }

    QTemporaryDir tmp_{QDir::tempPath() + "/velorix-spray-XXXXXX"}; // removed with the fixture
    fs::path home_, dir_;
    bool capturing_ = false;
};

struct FailureCase {
    const char* file;      // the file spoilt
    bool broken;           // true: unreadable contents; false: removed
    const char* lastTimer; // the ring step that fails
    const char* nextTimer; // switched on all the same
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.file << (c.broken ? " broken" : " removed") << ", fails in " << c.lastTimer;
}

class SprayFailureCase : public SprayFailure, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SprayFailureCase, EndsTheProgramWithAMessageAndAFailureStatus)
{
    const FailureCase c = GetParam();
    const std::string path = std::string("Data/") + c.file;
    if (c.broken)
        std::ofstream(path, std::ios::binary | std::ios::trunc) << "not a picture at all";
    else
        fs::remove(path);

    startCapturing();
    // When the failing step is due: the ring's intervals up to it, and the
    // picture the spray has just before it.
    vx::Millis due = 0;
    std::string before = spraySource();
    for (const SprayStep& s : kRing) {
        due += timer(s.timer).interval();
        if (std::string(s.timer) == c.lastTimer) break;
        before = s.file;
    }

    advanceTo(due - 1);
    ASSERT_FALSE(game->ended()) << "still running 1 ms before " << c.lastTimer;
    EXPECT_EQ(spraySource(), before);
    advance(1);
    EXPECT_TRUE(game->ended());
    EXPECT_EQ(now(), due) << "ends at the step that needs the file";
    EXPECT_NE(game->exitCode(), 0);
    EXPECT_EQ(spraySource(), before) << "the spray keeps its last picture";
    EXPECT_FALSE(timer(c.lastTimer).enabled());
    EXPECT_TRUE(timer(c.nextTimer).enabled());

    std::vector<std::string> ours;
    for (const std::string& line : stderrLines())
        if (line.rfind("velorix", 0) == 0) ours.push_back(line);
    ASSERT_EQ(ours.size(), 1u) << "one line on standard error";
    EXPECT_EQ(ours[0], "velorix: " + loadError(path));
    EXPECT_NE(ours[0].find(path), std::string::npos) << ours[0];

    // An ended program runs nothing more.
    const vx::Millis at = now();
    EXPECT_FALSE(game->advance(clock, 5000));
    EXPECT_EQ(now(), at);
}

INSTANTIATE_TEST_SUITE_P(Files, SprayFailureCase,
                         ::testing::Values(FailureCase{"fushb.ico", false, "tt1", "tt2"},
                                           FailureCase{"fushb2.ico", false, "tt2", "tt3"},
                                           FailureCase{"fushb4.ico", false, "tt4", "tt1"},
                                           FailureCase{"fushb2.ico", true, "tt2", "tt3"},
                                           FailureCase{"fushb4.ico", true, "tt4", "tt1"}));

TEST_F(SprayFailure, CompleteDataFolderRunsOnWithoutAWord)
{
    startCapturing();
    advance(10000);
    EXPECT_FALSE(game->ended());
    EXPECT_EQ(game->exitCode(), 0);
    for (const std::string& line : stderrLines())
        EXPECT_EQ(line.rfind("velorix", 0), std::string::npos) << line;
}

TEST_F(SprayFailure, FileRemovedWhileRunningEndsAtItsNextLoad)
{
    startCapturing();
    vx::Millis cycle = 0;
    for (const SprayStep& s : kRing)
        cycle += timer(s.timer).interval();
    const vx::Millis firstTt2 = timer("tt1").interval() + timer("tt2").interval();
    advanceTo(firstTt2 + cycle + 100); // every file read at least once
    ASSERT_FALSE(game->ended());
    fs::remove("Data/fushb2.ico");
    advance(10 * cycle);
    EXPECT_TRUE(game->ended());
    EXPECT_EQ(now(), firstTt2 + 2 * cycle) << "the next tt2 step";
    EXPECT_NE(game->exitCode(), 0);
    EXPECT_EQ(spraySource(), "Data/fushb.ico");
    int ours = 0;
    for (const std::string& line : stderrLines())
        ours += line.rfind("velorix", 0) == 0;
    EXPECT_EQ(ours, 1);
}

} // namespace

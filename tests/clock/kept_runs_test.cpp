// The kept best runs as files: keeping one is atomic against other games, a
// link at its name is replaced and never written through, a kept run that
// cannot be read is left alone and named; and `--records` checks each one
// without side effects, within bounds of size, game time and wall time.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include "app/best_runs.h"
#include "app/best_runs_check.h"
#include "app/headless.h"

namespace fs = std::filesystem;
using vx::BestRuns;
using vx::KeptRun;

namespace {

// A kept run of the training mode at hard level with the given time; header() turns it into the
// file's first line, and tests compare whole files against header plus body.
KeptRun trainingHard(long time, long score = 100, std::string date = "2026-12-12T20:00:00Z")
{
    return KeptRun{"training", "hard", time, score, std::move(date)};
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(KeptRuns, ALinkAtTheNameIsReplacedNeverWrittenThrough)
{
    QTemporaryDir home;
    const std::string dir = home.path().toStdString() + "/best-runs", outside = home.path().toStdString() + "/mine.vxs";
    fs::create_directories(dir);
    // A run of time 50 placed outside the folder, which an offer of time 40 beats.
    const std::string slower = trainingHard(50).header() + "\nwait 1\n";
    std::ofstream(outside) << slower;
    fs::create_symlink(outside, dir + "/training-hard.vxs");
    const BestRuns runs(dir);
    std::string error;
    // The faster offer succeeds, and the link at the name is replaced by a regular file, leaving
    // the file it pointed to as it was.
    EXPECT_TRUE(runs.offer(trainingHard(40), "wait 2\n", error)) << error;
    EXPECT_FALSE(fs::is_symlink(dir + "/training-hard.vxs"));
    EXPECT_EQ(readAll(dir + "/training-hard.vxs"), trainingHard(40).header() + "\nwait 2\n");
    EXPECT_EQ(readAll(outside), slower) << "what the link pointed to is untouched";

    // A link to nothing holds no run: it is replaced too.
    fs::remove(dir + "/training-hard.vxs");
    fs::create_symlink(home.path().toStdString() + "/gone.vxs", dir + "/training-hard.vxs");
    // A link to nothing is not listed as a kept file, unlike the unreadable entries of the next
    // test, which are listed with a problem.
    EXPECT_TRUE(runs.files().empty());
    EXPECT_TRUE(runs.offer(trainingHard(45), "wait 3\n", error)) << error;
    EXPECT_FALSE(fs::is_symlink(dir + "/training-hard.vxs"));
    // Replacing the dangling link does not create the file it named.
    EXPECT_FALSE(fs::exists(home.path().toStdString() + "/gone.vxs"));
}

// A kept run that cannot be read may be faster than any win: it stays, and
// the message names it.
TEST(KeptRuns, AKeptRunThatCannotBeReadIsLeftAloneAndNamed)
{
    QTemporaryDir home;
    const std::string dir = home.path().toStdString() + "/best-runs", path = dir + "/training-hard.vxs";
    // Each case builds one kind of entry at the kept run's name and gives the phrase that both the
    // refusal and the file listing must use for it.
    const struct {
        const char* what;
        std::function<void()> make;
        std::string says;
    } cases[] = {
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", path); }, "is not a regular file"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "is not a regular file"},
        {"a folder", [&] { fs::create_directory(path); }, "is a folder, not a regular file"},
        {"no kept run's first line", [&] { std::ofstream(path) << "wait 1\n"; },
         "does not start with the line of a kept training-hard run"},
        {"another run's first line",
         [&] { std::ofstream(path) << trainingHard(50).header().replace(17, 8, "levels") << "\n"; },
         "does not start with the line of a kept training-hard run"},
        {"too large",
         [&] {
             // An empty file grown to (8 << 20) + 1 = 8,388,609 bytes, one byte over the 8 MiB
             // that the message names.
             std::ofstream{path};
             fs::resize_file(path, (8u << 20) + 1);
         },
         "is larger than 8 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, so the entry left by the previous case cannot change the
        // result.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make();
        // symlink_status does not follow links, so for the link case this compares the link
        // itself, showing the entry was neither replaced nor altered.
        const auto before = fs::symlink_status(path).type();
        std::string error;
        // A time of 1 would beat any readable run, so the refusal can only come from the entry
        // being unreadable.
        EXPECT_FALSE(BestRuns(dir).offer(trainingHard(1), "wait 1\n", error));
        EXPECT_NE(error.find("the kept run \"" + path + "\" " + c.says + "; it is left alone and this run is not kept"),
                  std::string::npos)
            << error;
        EXPECT_EQ(fs::symlink_status(path).type(), before);
        const auto files = BestRuns(dir).files();
        ASSERT_EQ(files.size(), 1u);
        // The listed file has no run but carries the same problem text as the refusal message.
        EXPECT_FALSE(files[0].run);
        EXPECT_EQ(files[0].problem, c.says);
    }
}

TEST(KeptRuns, OnlyARecordingIsKept)
{
    QTemporaryDir home;
    const BestRuns runs(home.path().toStdString() + "/best-runs");
    std::string error;
    EXPECT_FALSE(runs.offer(trainingHard(40), "wait 1\nscreenshot x.png\n", error));
    EXPECT_NE(error.find("the run is not kept: line 3: a recording holds no print, dump or screenshot lines"),
              std::string::npos)
        << error;
    EXPECT_TRUE(runs.list().empty());
}

// Games that win at the same moment each compare and replace under the
// folder's lock: the fastest run is the one kept, whatever the order.
TEST(KeptRuns, GamesWinningAtOnceKeepTheFastestRun)
{
    QTemporaryDir home;
    const std::string dir = home.path().toStdString() + "/best-runs";
    // Six threads each offer 15 runs, each from a fresh BestRuns, so every offer has to go through
    // the folder's lock rather than shared memory.
    constexpr int kGames = 6, kWins = 15;
    std::vector<std::thread> games;
    std::vector<long> fastest(kGames, 1'000'000);
    for (int g = 0; g < kGames; ++g)
        games.emplace_back([&, g] {
            // Seeding each thread with its index gives different times in every thread but the
            // same ones on every run of the test.
            std::mt19937 random{unsigned(g)};
            for (int i = 0; i < kWins; ++i) {
                const long time = 10 + long(random() % 5000);
                // Each thread writes only its own slot, so the per-thread minimums need no
                // locking; the overall minimum is taken after the joins.
                fastest[std::size_t(g)] = std::min(fastest[std::size_t(g)], time);
                std::string error;
                BestRuns(dir).offer(trainingHard(time), "wait " + std::to_string(time) + "\n", error);
                // A losing offer may return false but must still leave error empty: being slower
                // is not an error.
                EXPECT_EQ(error, "");
            }
        });
    for (auto& t : games)
        t.join();
    const long best = *std::min_element(fastest.begin(), fastest.end());
    const auto kept = BestRuns(dir).list();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].time, best);
    // The body's wait line carries the same time as the header, so this shows the kept header and
    // body came from the same offer.
    EXPECT_TRUE(readAll(dir + "/training-hard.vxs").ends_with("\nwait " + std::to_string(best) + "\n"));
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir))
        ++files;
    // Exactly one entry remains, so no temporary file from any of the 90 offers is left behind.
    EXPECT_EQ(files, 1) << "no file left half-made";
}

// --- velorix --records ----------------------------------------------------

struct Checked {
    int status;
    std::string out, err;
};

// Runs the records check on a fresh BestRuns over `dir`, capturing both streams; the default
// limits are the ones the program uses.
Checked check(const std::string& dir, const vx::RecordsCheck& limits = {})
{
    std::ostringstream out, err;
    const int status = vx::checkKeptRuns(BestRuns(dir), dir, out, err, limits);
    return {status, out.str(), err.str()};
}

void keep(const std::string& dir, const std::string& name, const std::string& header, const std::string& body)
{
    fs::create_directories(dir);
    // Writes the file directly instead of offering it, so the check also meets files that an offer
    // would refuse.
    std::ofstream(dir + "/" + name + ".vxs") << header << "\n" << body;
}

// A kept run is checked for what it is, a recording: one that holds a
// screenshot, dump or print line, or waits for days, does not reproduce, and
// none of its lines runs. A date with terminal escapes is shown escaped.
TEST(KeptRunsCheck, WritesNothingAndNamesWhatIsNotARecording)
{
    QTemporaryDir home;
    const std::string dir = home.path().toStdString() + "/best-runs", victim = home.path().toStdString() + "/notes.txt";
    std::ofstream(victim) << "the player's notes\n";
    std::string days, dumps;
    for (int i = 0; i < 25; ++i)
        days += "wait 86400000\n";
    for (int i = 0; i < 5000; ++i)
        dumps += "dump\n";
    // A date holding raw escape bytes; the expected verdict shows them written out as \x1B and
    // \x07 text.
    keep(dir, "training-hard", KeptRun{"training", "hard", 30, 100, "2026\x1b]0;owned\x07"}.header(),
         "seed 1\nwait 100\nexpect time == 100\n");
    keep(dir, "training-simple", KeptRun{"training", "simple", 30, 100, "x"}.header(),
         "seed 1\nwait 100\nscreenshot " + victim + "\n");
    keep(dir, "levels-hard", KeptRun{"levels", "hard", 30, 100, "x"}.header(), days);
    keep(dir, "levels-normal", KeptRun{"levels", "normal", 30, 100, "x"}.header(), dumps);
    // A link to a device, which the check reports as not a regular file instead of reading from
    // it.
    fs::create_symlink("/dev/zero", dir + "/levels-simple.vxs");
    const Checked c = check(dir);
    // Status 1 because at least one kept run fails the check.
    EXPECT_EQ(c.status, 1);
    // Each run's line: its name first, its check last.
    auto lineOf = [&](const std::string& name) {
        for (std::size_t at = 0; at < c.out.size();) {
            const std::size_t end = c.out.find('\n', at);
            const std::string line = c.out.substr(at, end - at);
            // The trailing space keeps a name from matching a longer name that starts with it.
            if (line.starts_with(name + " ")) return line;
            at = end + 1;
        }
        return std::string("(no line for " + name + ")");
    };
    const std::pair<std::string, std::string> expected[] = {
        {"levels-simple", "CANNOT BE READ: the file is not a regular file"},
        {"levels-normal",
         "DOES NOT REPRODUCE (not a recording: the recording \"" + dir +
             "/levels-normal.vxs\": line 2: a recording holds no print, dump or screenshot lines (dump))"},
        {"levels-hard", "DOES NOT REPRODUCE (not a recording: the recording \"" + dir +
                            "/levels-hard.vxs\": line 2: more than 6 hours of waits, longer than a recording)"},
        {"training-simple", "DOES NOT REPRODUCE (not a recording: the recording \"" + dir +
                                "/training-simple.vxs\": line 4: a recording holds no print, dump or screenshot lines "
                                "(screenshot " +
                                victim + "))"},
        {"training-hard", " 2026\\x1B]0;owned\\x07 reproduces"},
    };
    for (const auto& [name, verdict] : expected)
        EXPECT_TRUE(lineOf(name).ends_with(verdict)) << lineOf(name) << "\nnot ending in\n" << verdict;
    // No raw escape byte reaches the output anywhere, not only in the training-hard line.
    EXPECT_EQ(c.out.find('\x1b'), std::string::npos);
    // The notes file is unchanged, so the screenshot line was refused and never run.
    EXPECT_EQ(readAll(victim), "the player's notes\n");
}

// A check that takes too long is stopped and says so; while it runs long it
// names the run it checks; a signal stops every check.
TEST(KeptRunsCheck, EachCheckIsBoundedInWallTimeAndSaysWhatItChecks)
{
    QTemporaryDir home;
    const std::string dir = home.path().toStdString() + "/best-runs";
    keep(dir, "training-hard", trainingHard(30).header(), "seed 1\nwait 5000\nexpect time == 5000\n");
    vx::RecordsCheck limits;
    // A wall limit of zero stops the check straight away, and a zero delay makes the
    // still-checking message appear on standard error at once.
    limits.wallLimit = std::chrono::milliseconds(0);
    limits.sayAfter = std::chrono::milliseconds(0);
    Checked c = check(dir, limits);
    EXPECT_EQ(c.status, 1);
    EXPECT_NE(c.out.find("DOES NOT REPRODUCE (status 3: script line "), std::string::npos) << c.out;
    EXPECT_NE(c.out.find("stopped: the check took longer than 0 s)"), std::string::npos) << c.out;
    EXPECT_NE(c.err.find("velorix: still checking training-hard ("), std::string::npos) << c.err;

    limits = {};
    // Limits are reset first, so only the stop callback is in effect; with it every run is
    // reported as not checked and the overall status is kStatusStopped.
    limits.stop = [] { return std::string("stopped by signal 15"); };
    c = check(dir, limits);
    EXPECT_EQ(c.status, vx::headless::kStatusStopped);
    EXPECT_NE(c.out.find("2026-12-12T20:00:00Z NOT CHECKED (stopped)"), std::string::npos) << c.out;

    // With default limits the same file reproduces: after 5000 ms of waiting its expectation
    // holds, and nothing is written to standard error.
    c = check(dir);
    EXPECT_EQ(c.status, 0) << c.out << c.err;
    EXPECT_EQ(c.err, "");
}

} // namespace

// The playing-comfort options of the program: --zoom and --platform on the command line, and
// the added keys in a headless script (the same key path as the window).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "app/headless.h"
#include "ui/zoom.h"

namespace {

struct ZoomCase {
    std::vector<std::string> args;
    // The zoom the parse must yield, or kError when the parse must fail.
    int zoom;          // kError: a usage error
    // A substring the error must contain; it is not checked for cases that succeed.
    const char* error; // a piece of the message
};

// -1 lies outside kZoomFit and 1 to 4, so it cannot clash with any valid expectation.
constexpr int kError = -1;

TEST(ZoomOption, TakesAWholeNumberFrom1To4OrFitForTheWindowOnly)
{
    const ZoomCase cases[] = {
        {{"--zoom", "fit"}, vx::kZoomFit, ""},
        {{"--zoom=fit"}, vx::kZoomFit, ""},
        {{"--zoom", "Fit"}, kError, "from 1 to 4 or fit, not \"Fit\""},
        {{"--zoom", "1"}, 1, ""},
        {{"--zoom", "4"}, 4, ""},
        {{"--zoom=2", "--seed", "3"}, 2, ""},
        {{"--zoom", "0"}, kError, "option --zoom needs a whole number from 1 to 4 or fit, not \"0\""},
        {{"--zoom", "5"}, kError, "not \"5\""},
        {{"--zoom", "2.5"}, kError, "not \"2.5\""},
        {{"--zoom", "-1"}, kError, "not \"-1\""},
        {{"--zoom", "12"}, kError, "not \"12\""},
        {{"--zoom="}, kError, "not \"\""},
        {{"--zoom"}, kError, "option --zoom needs a value"},
        {{"--headless", "--script", "-", "--zoom", "2"}, kError, "--zoom is for the game window"},
    };
    for (const ZoomCase& c : cases) {
        const vx::cli::ParseResult r = vx::cli::parse(c.args);
        // The last argument is enough to tell most cases apart in a failure report.
        SCOPED_TRACE(c.args.back());
        if (c.zoom != kError) {
            ASSERT_TRUE(r.ok()) << r.error;
            EXPECT_EQ(r.options.zoom, c.zoom);
        } else {
            EXPECT_FALSE(r.ok());
            // Uses find, not equality, so the full message may carry more text around the expected
            // piece.
            EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        }
    }
    // Without --zoom the parsed zoom must test false; it is set only when asked for.
    EXPECT_FALSE(vx::cli::parse(std::vector<std::string>{}).options.zoom) << "no zoom unless asked";
    EXPECT_NE(vx::cli::helpText().find("--zoom N"), std::string::npos);
}

TEST(PlatformOption, NamesTheWindowsPlatformForTheWindowOnly)
{
    auto r = vx::cli::parse(std::vector<std::string>{"--platform", "wayland"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.platform, "wayland");
    // An empty platform name means no platform was named.
    EXPECT_EQ(vx::cli::parse(std::vector<std::string>{}).options.platform, "") << "the game's own choice unless asked";
    r = vx::cli::parse(std::vector<std::string>{"--platform="});
    EXPECT_NE(r.error.find("--platform needs a platform name"), std::string::npos) << r.error;
    r = vx::cli::parse(std::vector<std::string>{"--headless", "--script", "-", "--platform", "xcb"});
    EXPECT_NE(r.error.find("--platform is for the game window"), std::string::npos) << r.error;
}

// Runs a headless script with seed 1 and returns standard output followed by standard error; the
// exit status comes back through `status`.
std::string run(const std::string& script, int& status)
{
    std::istringstream in(script);
    std::ostringstream out, err;
    status = vx::headless::run(in, out, err, {.seed = 1});
    return out.str() + err.str();
}

TEST(ScriptKeys, LaptopAndPauseKeysTakeThePlayersKeyPath)
{
    int status = -1;
    // SP2 is checked at start: Right adds 20 power like Insert, Ctrl+Right 40 turbo.
    EXPECT_EQ(run("key Right 2\nkey Ctrl+Right\nkey Left\nprint PowerCount TurboCount\n", status),
              "PowerCount=50\nTurboCount=40\n");
    EXPECT_EQ(status, 0);
    // Paused, the drive keys move nothing; P resumes.
    EXPECT_EQ(run("key Pause\nkey Insert 3\nkey Right\nprint PowerCount\nkey P\nkey Right\nprint PowerCount\n", status),
              "PowerCount=0\nPowerCount=20\n");
    EXPECT_EQ(status, 0);
}

} // namespace

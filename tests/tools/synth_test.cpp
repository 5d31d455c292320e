// vx_synth: score parsing, rendering and the WAV files it writes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "../support/temp_dir.h"
#include "synth.h"

namespace fs = std::filesystem;
using namespace vx::synth;

namespace {

// Every test in this program shares one folder. It is made on the first call and, being a static,
// removed at exit together with every WAV the tests wrote.
fs::path workDir()
{
    static const vx::test::TempDir d("vx_synth_test_");
    return d.path();
}

// Reads the whole file as bytes. A file that cannot be opened yields an empty string.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string scorePath(const std::string& name)
{
    return std::string(VX_SCORES_DIR) + "/" + name;
}

// Runs the vx_synth program; returns its exit code and what it printed.
int runTool(const std::string& score, const std::string& out, std::string* output)
{
    // Each path is wrapped in single quotes so that a path with spaces, such as "no such dir",
    // reaches the tool as one argument. 2>&1 sends the tool's error messages into the captured
    // text.
    const std::string cmd = "'" + std::string(VX_SYNTH_EXE) + "' '" + score + "' '" + out + "' 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[512];
    output->clear();
    while (size_t n = std::fread(buf, 1, sizeof buf, p))
        output->append(buf, n);
    int status = ::pclose(p);
    // A tool killed by a signal returns -1, the same value as a failed popen, so a test that
    // expects 0 or 1 fails in either case.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads four bytes as a little-endian number. Each byte goes through uint8_t first so that bytes
// of 0x80 and above do not sign-extend; for example, 2C 00 00 00 reads as 44.
std::uint32_t le32(const std::string& s, size_t at)
{
    return std::uint32_t(std::uint8_t(s[at])) | std::uint32_t(std::uint8_t(s[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(s[at + 2])) << 16 | std::uint32_t(std::uint8_t(s[at + 3])) << 24;
}
unsigned le16(const std::string& s, size_t at)
{
    return std::uint8_t(s[at]) | std::uint8_t(s[at + 1]) << 8;
}

// The score file name and the range, in seconds, that its rendered length must fall within.
struct Track {
    const char* score;
    double minSeconds, maxSeconds;
};

// Lets gtest print a failing parameter as its score name.
void PrintTo(const Track& t, std::ostream* os)
{
    *os << t.score;
}

class GameTrack : public ::testing::TestWithParam<Track> {};

// The shipped scores: the tool writes a correct header, the length the game
// wants, and the same bytes on every run.
TEST_P(GameTrack, RendersDeterministicWave)
{
    const Track& t = GetParam();
    const fs::path a = workDir() / (std::string(t.score) + ".a.wav");
    const fs::path b = workDir() / (std::string(t.score) + ".b.wav");
    std::string msg;
    ASSERT_EQ(runTool(scorePath(t.score), a.string(), &msg), 0) << msg;
    ASSERT_EQ(runTool(scorePath(t.score), b.string(), &msg), 0) << msg;
    const std::string wav = readFile(a);
    EXPECT_EQ(wav, readFile(b));

    const Score score = parseScore(readFile(scorePath(t.score)));
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size excludes its own eight bytes, the "RIFF" tag and this field. A 1046-byte file
    // must hold 1038 here.
    EXPECT_EQ(le32(wav, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le32(wav, 16), 16u);
    EXPECT_EQ(le16(wav, 20), 1u); // PCM
    EXPECT_EQ(le16(wav, 22), 1u); // mono
    EXPECT_EQ(le32(wav, 24), unsigned(score.rate));
    // Bytes per second for one channel: rate times bytes per sample. At 11025 Hz and 16 bits that
    // is 11025 × 2 = 22050.
    EXPECT_EQ(le32(wav, 28), unsigned(score.rate * score.bits / 8));
    EXPECT_EQ(le16(wav, 32), unsigned(score.bits / 8));
    EXPECT_EQ(le16(wav, 34), unsigned(score.bits));
    EXPECT_EQ(wav.substr(36, 4), "data");
    const std::uint32_t dataLen = le32(wav, 40);
    // A data chunk of odd length is followed by one pad byte. With dataLen 101, the file must be
    // 44 + 101 + 1 = 146 bytes.
    EXPECT_EQ(dataLen + 44 + (dataLen & 1u), wav.size());

    // Length in seconds is data bytes divided by bytes per second. 44100 data bytes at 22050 bytes
    // per second make 2.0 s.
    const double seconds = double(dataLen) / (score.rate * score.bits / 8);
    EXPECT_GE(seconds, t.minSeconds);
    EXPECT_LE(seconds, t.maxSeconds);
    // The rendering in-process gives exactly the tool's bytes.
    const std::vector<std::uint8_t> again = encodeWav(render(score));
    EXPECT_EQ(std::string(again.begin(), again.end()), wav);
}

INSTANTIATE_TEST_SUITE_P(Scores, GameTrack,
                         ::testing::Values(Track{"menu.score", 110, 120}, Track{"race.score", 110, 120},
                                           Track{"effect.score", 0.1, 1.0}),
                         [](const auto& info) {
                             // Names each instance by the score name up to its first dot, so
                             // "menu.score" becomes "menu". gtest does not accept a dot in a
                             // parameter name.
                             std::string n = info.param.score;
                             return n.substr(0, n.find('.'));
                         });

// Lengths follow tempo, durations, repeats and the arrangement.
struct LengthCase {
    const char* body;
    double beats;
};

void PrintTo(const LengthCase& c, std::ostream* os)
{
    *os << c.beats << " beats";
}

class Length : public ::testing::TestWithParam<LengthCase> {};

TEST_P(Length, FollowsTheScore)
{
    // Tempo 120 makes a beat last 0.5 s. The envelope has no attack or release, so the sample
    // count is exactly the notes' length with no tail.
    const std::string text = std::string("tempo 120\nrate 11025\nbits 16\n"
                                         "instrument t wave=triangle attack=0 decay=0 sustain=1 release=0\n") +
                             GetParam().body;
    const Pcm pcm = render(parseScore(text));
    // For 4 beats, this expects lround(4 × 0.5 × 11025) = 22050 samples.
    EXPECT_EQ(pcm.samples.size(), size_t(std::lround(GetParam().beats * 0.5 * 11025)));
}

// The shown cases follow from a 1/4 note being one beat. 1/4+1/4+1/2 makes 4 beats. Lines of one
// voice follow each other, and a dotted 1/4 is 1.5, giving 4+1.5. The nested group (1/8 + 2 ×
// 1/16) repeated three times gives 3. Voices t and t.2 run together for 3 beats, and s*2 s plays
// that three times, giving 9. The play lines a b and then a give 2+4+2 = 8.
INSTANTIATE_TEST_SUITE_P(
    Scores, Length,
    ::testing::Values(LengthCase{"section s\n t: C4 1/4 D4 1/4 E4 1/2\nend\nplay s\n", 4},
                      LengthCase{"section s\n t: C4 1\n t: r 1/4.\nend\nplay s\n", 5.5},
                      LengthCase{"section s\n t: [ C4 1/8 [ r 1/16 ]x2 ]x3\nend\nplay s\n", 3},
                      LengthCase{"section s\n t: C4 1/4\n t.2: E4 3/4\nend\nplay s*2 s\n", 9},
                      LengthCase{"section a\n t: C4 1/2\nend\nsection b\n t: C4 1\nend\nplay a b\nplay a\n", 8}));

// A held note has the pitch it names: count rising zero crossings over one second.
struct PitchCase {
    const char* note;
    double hz;
};

void PrintTo(const PitchCase& c, std::ostream* os)
{
    *os << c.note;
}

class Pitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(Pitch, MatchesTheNoteName)
{
    // At tempo 60, a 1/4 note lasts one second, which is 22050 samples at this rate.
    const std::string text = std::string("tempo 60\nrate 22050\nbits 16\n"
                                         "instrument s wave=square attack=0 decay=0 sustain=1 release=0 volume=0.5\n"
                                         "section s\n s: ") +
                             GetParam().note + " 1/4\nend\nplay s\n";
    const Pcm pcm = render(parseScore(text));
    ASSERT_EQ(pcm.samples.size(), 22050u);
    // A square wave crosses from non-positive to positive once per period, so the count over one
    // second approximates the frequency. The ±1.5 tolerance covers fractional pitches such as
    // 523.25 and a partial cycle at either end.
    int rising = 0;
    for (size_t i = 1; i < pcm.samples.size(); ++i)
        if (pcm.samples[i - 1] <= 0 && pcm.samples[i] > 0) ++rising;
    EXPECT_NEAR(rising, GetParam().hz, 1.5);
}

INSTANTIATE_TEST_SUITE_P(Notes, Pitch,
                         ::testing::Values(PitchCase{"A4", 440.0}, PitchCase{"A3", 220.0}, PitchCase{"C5", 523.25},
                                           PitchCase{"F#3", 185.0}, PitchCase{"Bb2", 116.54}));

// Malformed scores name the line at fault.
struct BadCase {
    const char* text;
    int line;
    const char* message;
};

void PrintTo(const BadCase& c, std::ostream* os)
{
    *os << "line " << c.line << ": " << c.message;
}

class Malformed : public ::testing::TestWithParam<BadCase> {};

TEST_P(Malformed, ReportsLine)
{
    // parseScore must throw. Reaching FAIL means the bad text was accepted.
    try {
        parseScore(GetParam().text);
        FAIL() << "accepted: " << GetParam().text;
    } catch (const ScoreError& e) {
        EXPECT_EQ(e.line(), GetParam().line);
        EXPECT_NE(e.message().find(GetParam().message), std::string::npos) << e.message();
    }
}

// A one-line instrument used to build the score file in the tool test below.
constexpr const char* kIns = "instrument t wave=square\n";

INSTANTIATE_TEST_SUITE_P(
    Scores, Malformed,
    ::testing::Values(BadCase{"tempo fast\n", 1, "not a number"}, BadCase{"# c\ntempo 1000\n", 2, "tempo"},
                      BadCase{"bits 12\n", 1, "bits"}, BadCase{"rate 8000\n", 1, "rate"},
                      BadCase{"\n\nloudness 3\n", 3, "unknown keyword"},
                      BadCase{"instrument t wave=sine\n", 1, "unknown wave"},
                      BadCase{"instrument t sustain=2\n", 1, "out of range"},
                      BadCase{"instrument t colour=red\n", 1, "unknown instrument setting"},
                      BadCase{"instrument t wave\n", 1, "key=value"},
                      BadCase{"instrument t\ninstrument t\n", 2, "twice"},
                      BadCase{"instrument t\nsection s\n t: H4 1/4\nend\nplay s\n", 3, "not a pitch"},
                      BadCase{"instrument t\nsection s\n t: C4\nend\nplay s\n", 3, "needs a duration"},
                      BadCase{"instrument t\nsection s\n t: C4 1/0\nend\nplay s\n", 3, "needs a duration"},
                      BadCase{"instrument t\nsection s\n t: [ C4 1/4\nend\nplay s\n", 3, "without matching"},
                      BadCase{"instrument t\nsection s\n t: C4 1/4 ]x2\nend\nplay s\n", 3, "without matching"},
                      BadCase{"instrument t\nsection s\n t: [ C4 1/4 ]x0\nend\nplay s\n", 3, "whole number"},
                      BadCase{"instrument t\nsection s\n u: C4 1/4\nend\nplay s\n", 3, "unknown instrument"},
                      BadCase{"instrument t\nsection s\n C4 1/4\nend\nplay s\n", 3, "expected 'voice: notes"},
                      BadCase{"instrument t\n\nsection s\n t: C4 1/4\n", 3, "missing its 'end'"},
                      BadCase{"instrument t\nsection s\nend\n", 3, "no notes"},
                      BadCase{"instrument t\nsection s\n t: C4 1/4\nend\nplay s x\n", 5, "unknown section"},
                      BadCase{"instrument t\nsection s\n t: C4 1/4\nend\nplay s*0\n", 5, "repeat count"},
                      BadCase{"instrument t\nsection s\n t: C4@2 1/4\nend\nplay s\n", 3, "velocity"},
                      BadCase{"instrument t\nsection s\n t: C4 1/4\nend\n", 4, "no 'play'"}));

TEST(SynthTool, MalformedScoreGivesFileAndLine)
{
    const fs::path score = workDir() / "bad.score";
    std::ofstream(score) << "tempo 100\n" << kIns << "section s\n t: C4 1/4 Q9 1/4\nend\nplay s\n";
    const fs::path out = workDir() / "bad.wav";
    std::string msg;
    EXPECT_EQ(runTool(score.string(), out.string(), &msg), 1);
    EXPECT_NE(msg.find(score.string() + ":4: error:"), std::string::npos) << msg;
    EXPECT_NE(msg.find("Q9"), std::string::npos) << msg;
    // A score that fails to parse leaves no output file behind.
    EXPECT_FALSE(fs::exists(out));
}

TEST(SynthTool, ReportsFilesItCannotUse)
{
    struct Case {
        std::string score, out, message;
    };
    // A missing score, an output in a folder that does not exist, and an output path that is
    // itself a folder. Each must give a nonzero exit and the matching message.
    const std::vector<Case> cases = {
        {(workDir() / "nowhere.score").string(), (workDir() / "x.wav").string(), "cannot read score"},
        {scorePath("effect.score"), (workDir() / "no such dir" / "x.wav").string(), "cannot write"},
        {scorePath("effect.score"), workDir().string(), "cannot write"},
    };
    for (const Case& c : cases) {
        std::string msg;
        EXPECT_NE(runTool(c.score, c.out, &msg), 0) << c.out;
        EXPECT_NE(msg.find(c.message), std::string::npos) << msg;
    }
    std::string msg;
    // With no arguments at all, the tool must exit with a nonzero status and print its usage.
    const std::string cmd = "'" + std::string(VX_SYNTH_EXE) + "' 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[256];
    while (size_t n = std::fread(buf, 1, sizeof buf, p))
        msg.append(buf, n);
    const int status = ::pclose(p);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
    EXPECT_NE(msg.find("usage"), std::string::npos) << msg;
}

} // namespace

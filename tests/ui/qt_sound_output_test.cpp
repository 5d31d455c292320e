// QtSoundOutput on a machine that may have no sound device: the game's own
// tracks play, broken files stop the sound and never reach Qt, and
// tearing everything down returns promptly.
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMediaDevices>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "app/runtime_dir.h"
#include "synth.h"
#include "ui/qt/sound/qt_sound_output.h"
#include "ui/wav_check.h"

namespace fs = std::filesystem;
using vx::QtSoundOutput;

namespace vx {
void PrintTo(QtSoundOutput::DeviceCheck c, std::ostream* os)
{
    *os << (c == QtSoundOutput::DeviceCheck::Probe ? "Probe" : "Skip");
}
} // namespace vx

namespace {

// A stuck effect hangs for good; anything far beyond normal teardown counts as
// a hang, with room for a loaded machine.
constexpr auto kNoHang = std::chrono::seconds(15);

fs::path workDir()
{
    static const vx::test::TempDir d("vx_sound_output_");
    return d.path();
}

// The game's three sounds, rendered from the real scores into the temp dir.
const std::vector<std::string>& gameSounds()
{
    static const std::vector<std::string> files = [] {
        std::vector<std::string> out;
        const std::pair<const char*, const char*> scores[] = {
            {"menu.score", "ZOvovi AG.sd"}, {"race.score", "Machine Track.sd"}, {"effect.score", "td.wav"}};
        for (const auto& [score, name] : scores) {
            const std::string path = (workDir() / name).string();
            std::string err;
            if (vx::synth::runSynth(std::string(VX_SCORES_DIR) + "/" + score, path, &err) != 0) {
                ADD_FAILURE() << err;
                continue;
            }
            out.push_back(path);
        }
        return out;
    }();
    return files;
}

std::string writeFile(const std::string& name, const std::string& bytes)
{
    const std::string path = (workDir() / name).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The game's effect with a header that claims 4 GB of samples.
std::string claimsFourGigabytes(std::string wav)
{
    const size_t data = wav.find("data");
    if (data != std::string::npos) wav.replace(data + 4, 4, "\xff\xff\xff\xff");
    return wav;
}

// The game's effect with `n` empty unknown chunks before its samples.
std::string junkChunksBeforeData(const std::string& wav, int n)
{
    const size_t data = wav.find("data");
    std::string junk;
    for (int i = 0; i < n; ++i)
        junk += std::string("junk\0\0\0\0", 8);
    return wav.substr(0, data) + junk + wav.substr(data);
}

// The game's effect followed by zeros up to one byte more than the player takes.
std::string tooLargeFile()
{
    const std::string path = writeFile("too large.wav", readFile(gameSounds().at(2)));
    fs::resize_file(path, vx::kMaxSoundFileBytes + 1); // sparse: costs no disk
    return path;
}

// Files that must never reach QSoundEffect.
std::vector<std::string> brokenFiles()
{
    const std::string good = readFile(gameSounds().at(2));
    fs::create_directories(workDir() / "a folder.wav");
    return {
        tooLargeFile(),
        writeFile("4 GB of samples.wav", claimsFourGigabytes(good)),
        writeFile("junk chunks.wav", junkChunksBeforeData(good, 1000)),
        (workDir() / "missing.wav").string(),
        writeFile("empty.wav", ""),
        writeFile("truncated header.wav", good.substr(0, 30)),
        writeFile("truncated data.wav", good.substr(0, good.size() / 2)),
        writeFile("garbage.wav", std::string(3000, 'x')),
        (workDir() / "a folder.wav").string(),
    };
}

void spinEvents(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool haveDevice()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

TEST(QtSoundOutput, GameSoundsAreValidWaves)
{
    ASSERT_EQ(gameSounds().size(), 3u);
    for (const std::string& f : gameSounds()) {
        std::string why;
        EXPECT_TRUE(vx::isPlayableWav(f, &why)) << f << ": " << why;
    }
}

// Both ways of running: the game's (look for a device first) and one that
// always hands files to QSoundEffect, so Qt's side is exercised even here.
class EachMode : public ::testing::TestWithParam<QtSoundOutput::DeviceCheck> {};

TEST_P(EachMode, BrokenFilesStopTheCurrentSound)
{
    const bool qtUsed = GetParam() == QtSoundOutput::DeviceCheck::Skip || haveDevice();
    QtSoundOutput out(GetParam());
    for (const std::string& good : gameSounds()) {
        for (const std::string& bad : brokenFiles()) {
            SCOPED_TRACE(good + " then " + bad);
            out.play(good, 1);
            EXPECT_EQ(out.current(), good);
            EXPECT_EQ(out.hasEffect(), qtUsed);
            spinEvents(30);
            out.play(bad, 1);
            EXPECT_EQ(out.current(), "");
            EXPECT_FALSE(out.hasEffect());
            EXPECT_NE(out.refusal(), "");
            spinEvents(10);
        }
    }
}

// A refused file is named on stderr once with the reason; a missing one (the
// game plays one on purpose to silence the music) never.
TEST_P(EachMode, RefusalsAreNamedOnceAndMissingFilesNever)
{
    QtSoundOutput out(GetParam());
    const std::string tooLarge = tooLargeFile();
    const std::string missing = (workDir() / "x").string();
    ::testing::internal::CaptureStderr();
    for (int round = 0; round < 3; ++round) {
        out.play(tooLarge, 1);
        EXPECT_NE(out.refusal().find("too large"), std::string::npos) << out.refusal();
        out.play(missing, 1);
        EXPECT_EQ(out.refusal(), "file not found");
        out.play(gameSounds().front(), 1);
        EXPECT_EQ(out.refusal(), "");
    }
    std::vector<std::string> notes;
    std::istringstream err(::testing::internal::GetCapturedStderr());
    for (std::string line; std::getline(err, line);)
        if (line.find("not playing") != std::string::npos) notes.push_back(line);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("velorix: not playing \"" + tooLarge + "\": too large"), std::string::npos) << notes[0];
}

TEST_P(EachMode, EachPlayReplacesThePrevious)
{
    QtSoundOutput out(GetParam());
    for (int round = 0; round < 5; ++round) {
        for (const std::string& f : gameSounds()) {
            out.play(f, 1);
            EXPECT_EQ(out.current(), f);
        }
    }
    spinEvents(100);
    EXPECT_EQ(out.current(), gameSounds().back());
}

TEST_P(EachMode, DestroyingWhilePlayingReturnsPromptly)
{
    for (const std::string& f : gameSounds()) {
        auto out = std::make_unique<QtSoundOutput>(GetParam());
        out->play(f, 1);
        spinEvents(50);
        const auto start = std::chrono::steady_clock::now();
        out.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - start, kNoHang) << f;
    }
    // And right after play(), before Qt had any chance to load the file.
    auto out = std::make_unique<QtSoundOutput>(GetParam());
    out->play(gameSounds().front(), 1);
    const auto start = std::chrono::steady_clock::now();
    out.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, kNoHang);
}

// Pausing the game silences it; a sound the game starts while paused (an
// input's effect) is heard on resume, and a broken one stays silent.
TEST_P(EachMode, PauseSilencesAndResumeStartsWhatTheGameLastPlayed)
{
    const bool qtUsed = GetParam() == QtSoundOutput::DeviceCheck::Skip || haveDevice();
    QtSoundOutput out(GetParam());
    out.play(gameSounds().front(), 1);
    out.setPaused(true);
    EXPECT_FALSE(out.hasEffect());
    EXPECT_EQ(out.current(), "");
    out.play(gameSounds().back(), 1);
    EXPECT_FALSE(out.hasEffect()) << "nothing is heard while paused";
    out.setPaused(false);
    EXPECT_EQ(out.current(), gameSounds().back());
    EXPECT_EQ(out.hasEffect(), qtUsed);

    out.setPaused(true);
    out.play(brokenFiles().front(), 1);
    out.setPaused(false);
    EXPECT_EQ(out.current(), "");
    EXPECT_FALSE(out.hasEffect());
    spinEvents(10);
}

INSTANTIATE_TEST_SUITE_P(Modes, EachMode,
                         ::testing::Values(QtSoundOutput::DeviceCheck::Probe, QtSoundOutput::DeviceCheck::Skip),
                         [](const auto& info) {
                             return info.param == QtSoundOutput::DeviceCheck::Probe ? std::string("Probe")
                                                                                    : std::string("Skip");
                         });

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const vx::RuntimeDir runtimeDir(fs::temp_directory_path().string());
    ::testing::InitGoogleTest(&argc, argv);
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    int rc = RUN_ALL_TESTS();
    // Tearing down Qt Multimedia must not hang on anything still loading.
    const auto start = std::chrono::steady_clock::now();
    app.reset();
    const auto took = std::chrono::steady_clock::now() - start;
    if (took > kNoHang) {
        std::fprintf(stderr, "destroying the application took %lld ms\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
        rc = 1;
    }
    return rc;
}

// The player's settings file: key bindings and zoom, and one warning line
// naming each broken, unknown or repeated line by its number while the
// default stands for it and every good line counts.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "ui/player_settings.h"

namespace {

struct SettingsCase {
    const char* name;
    const char* file;
    int zoom;
    std::vector<const char*> forward; // the keys bound to forward afterwards
    std::vector<const char*> pause;
    std::vector<const char*> warnings; // a piece of each warning line, in order
};

void PrintTo(const SettingsCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::vector<SettingsCase> kCases = {
    {"empty file", "", vx::kZoomFit, {"Right"}, {"Pause", "P"}, {}},
    {"everything set",
     "zoom=3\n[keys]\nforward=D, Up\nturbo=Ctrl+D\nback=A\npause=Space\n",
     3,
     {"D", "Up"},
     {"Space"},
     {}},
    {"empty entry unbinds", "[keys]\nforward=\n", vx::kZoomFit, {}, {"Pause", "P"}, {}},
    {"zoom out of range", "zoom=5\n", vx::kZoomFit, {"Right"}, {"Pause", "P"}, {"zoom = 5"}},
    {"zoom fit", "zoom = fit\n", vx::kZoomFit, {"Right"}, {"Pause", "P"}, {}},
    {"zoom 1 is kept", "zoom=1\n", 1, {"Right"}, {"Pause", "P"}, {}},
    {"zoom 0 is no zoom", "zoom=0\n", vx::kZoomFit, {"Right"}, {"Pause", "P"}, {"zoom = 0"}},
    {"zoom not a number", "zoom=big\n", vx::kZoomFit, {"Right"}, {"Pause", "P"}, {"zoom = big"}},
    {"unknown key name",
     "[keys]\nforward=Right, Wheee\npause=Q\n",
     vx::kZoomFit,
     {"Right"},
     {"Q"},
     {"\"Wheee\" is not a key"}},
    {"unknown entry",
     "colour=red\n[keys]\nfly=F\n",
     vx::kZoomFit,
     {"Right"},
     {"Pause", "P"},
     {"\"colour\"", "\"keys/fly\""}},
    {"key shared by two commands",
     "[keys]\nforward=P\n",
     vx::kZoomFit,
     {"Right"},
     {"Pause", "P"},
     {"line 2: keys/forward: P already does pause"}},
    // One broken line costs that line only: the good ones around it count.
    {"a line that is no entry",
     "zoom = 2\nthis is not an entry\n[keys]\nforward = D\n",
     2,
     {"D"},
     {"Pause", "P"},
     {"line 2: \"this is not an entry\" is not an entry"}},
    {"an entry set twice",
     "[keys]\nforward = D\npause = Q\nforward = Up\n",
     vx::kZoomFit,
     {"D"},
     {"Q"},
     {"line 4: keys/forward is set twice (first on line 2)"}},
    {"zoom set twice", "zoom = 2\nzoom = 3\n", 2, {"Right"}, {"Pause", "P"}, {"line 2: zoom is set twice"}},
    {"comments, blanks and a [General] section",
     "; mine\n# also mine\n\n[General]\nzoom = 3 ; bigger\n[keys]\r\npause = Q\r\n",
     3,
     {"Right"},
     {"Q"},
     {}},
    {"an unknown section",
     "[mouse]\nzoom = 4\n[keys]\nforward = D\n",
     vx::kZoomFit,
     {"D"},
     {"Pause", "P"},
     {"line 1: unknown section \"[mouse]\""}},
    // Bytes from the file are shown escaped: no terminal sequence gets out.
    {"control bytes in a line", "\x1b[31mred=1\n", vx::kZoomFit, {"Right"}, {"Pause", "P"}, {"\"\\x1B[31mred\""}},
};

class PlayerSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(PlayerSettingsTest, ReadsBindingsAndZoomAndNamesEveryBadEntry)
{
    const SettingsCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("velorix.ini");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.file);
    f.close();

    std::vector<std::string> warnings;
    const vx::PlayerSettings s = vx::loadPlayerSettings(path, [&](const std::string& w) { warnings.push_back(w); });
    EXPECT_EQ(s.zoom, c.zoom);
    std::vector<vx::KeyChord> forward, pause;
    for (const char* k : c.forward)
        forward.push_back(*vx::parseKeyChord(k));
    for (const char* k : c.pause)
        pause.push_back(*vx::parseKeyChord(k));
    EXPECT_EQ(s.keys.keys(vx::KeyAction::Forward), forward);
    EXPECT_EQ(s.keys.keys(vx::KeyAction::Pause), pause);
    ASSERT_EQ(warnings.size(), c.warnings.size());
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        EXPECT_NE(warnings[i].find(c.warnings[i]), std::string::npos) << warnings[i];
        EXPECT_NE(warnings[i].find(path.toStdString()), std::string::npos) << "names the file";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, PlayerSettingsTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(PlayerSettingsFileTest, AMissingFileGivesTheDefaultsSilently)
{
    QTemporaryDir dir;
    int warnings = 0;
    const vx::PlayerSettings s =
        vx::loadPlayerSettings(dir.filePath("none.ini"), [&](const std::string&) { ++warnings; });
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(s.zoom, vx::kZoomFit);
    EXPECT_EQ(s.keys.keys(vx::KeyAction::Back), vx::KeyBindings().keys(vx::KeyAction::Back));
}

// A FIFO, a folder or a file too large is named in one short warning and
// the defaults stand: nothing hangs, nothing is read whole.
TEST(PlayerSettingsFileTest, OnlyARegularFileOfBoundedSizeIsRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath("fifo.ini"), big = dir.filePath("big.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    {
        // One line of 1 MiB, as a file full of one value.
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("zoom = " + QByteArray(1 << 20, '7') + "\n");
    }
    const struct {
        QString path;
        const char* says;
    } cases[] = {
        {fifo, "is not a regular file"},
        {dir.path(), "is a folder"},
        {big, "is larger than 64 KiB"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> warnings;
        const vx::PlayerSettings s =
            vx::loadPlayerSettings(c.path, [&](const std::string& w) { warnings.push_back(w); });
        EXPECT_EQ(s.zoom, vx::kZoomFit);
        ASSERT_EQ(warnings.size(), 1u) << c.says;
        EXPECT_NE(warnings[0].find(c.says), std::string::npos) << warnings[0];
        EXPECT_LT(warnings[0].size(), 400u);
    }
}

// A file full of faults gives a bounded number of warnings, each short,
// and the count of the rest; its good lines still count.
TEST(PlayerSettingsFileTest, AFileFullOfFaultsGivesABoundedNumberOfWarnings)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("velorix.ini");
    QByteArray text = "zoom = 2\n";
    for (int i = 0; i < 1000; ++i)
        text += "broken " + QByteArray(50, 'x') + "\n";
    text += "[keys]\npause = " + QByteArray(5000, 'Q') + "\n";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    std::vector<std::string> warnings;
    const vx::PlayerSettings s = vx::loadPlayerSettings(path, [&](const std::string& w) { warnings.push_back(w); });
    EXPECT_EQ(s.zoom, 2);
    ASSERT_EQ(warnings.size(), 21u);
    EXPECT_NE(warnings[0].find("line 2: "), std::string::npos) << warnings[0];
    EXPECT_NE(warnings.back().find("981 more problems are not shown"), std::string::npos) << warnings.back();
    for (const std::string& w : warnings)
        EXPECT_LT(w.size(), 400u) << w;
}

TEST(PlayerSettingsFileTest, LivesInTheUsersConfigurationFolder)
{
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    EXPECT_EQ(vx::playerSettingsPath(), dir.path() + "/Velorix/velorix.ini");
}

} // namespace

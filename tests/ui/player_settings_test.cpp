// The player's settings file: key bindings and zoom, and one warning line
// naming each broken or unknown entry while the default stands for it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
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
     {"keys/forward: P already does pause"}},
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

TEST(PlayerSettingsFileTest, LivesInTheUsersConfigurationFolder)
{
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    EXPECT_EQ(vx::playerSettingsPath(), dir.path() + "/Velorix/velorix.ini");
}

} // namespace

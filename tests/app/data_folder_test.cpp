// The game's data folder: where it is looked for, what a player is told when
// there is none, and that the game's own names load from it while the
// working folder stays the player's.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sstream>

#include "app/cli.h"
#include "support/game_fixture.h"
#include "ui/data_folder.h"

namespace {

// A scratch folder with a data folder ("game/Data") and an empty one ("empty").
class DataFolders : public ::testing::Test {
protected:
    // Builds a build-style folder with Data directly inside, an install-style tree where the data
    // sits in share beside bin, and an empty folder.
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(QDir(tmp.path()).mkpath("game/Data"));
        ASSERT_TRUE(QDir(tmp.path()).mkpath("inst/bin"));
        ASSERT_TRUE(QDir(tmp.path()).mkpath("inst/share/velorix/Data"));
        ASSERT_TRUE(QDir(tmp.path()).mkpath("empty"));
    }
    // An absolute path under the scratch folder, so expected strings match what the search
    // reports.
    std::string path(const char* rel) const { return QDir(tmp.path()).filePath(rel).toStdString(); }
    QTemporaryDir tmp;
};

TEST_F(DataFolders, TheFirstPlaceInTheSearchOrderThatHoldsDataWins)
{
    struct Case {
        const char* name;
        // The fields are tried in the order the case names give: the --data value, the environment
        // value, the executable's folder, then a path relative to that folder.
        vx::DataSearch search;
        std::string folder; // empty: none found
        // Every folder that was looked in, in order.
        std::vector<std::string> searched;
    };
    const std::string game = path("game"), empty = path("empty"), bin = path("inst/bin"),
                      installed = path("inst/share/velorix");
    // A folder named by the option or the environment is the only one searched, even when it is
    // wrong and later fields would hold data. The relative path resolves against the executable's
    // folder: bin with "../share/velorix" gives inst/share/velorix, and empty with it gives
    // share/velorix at the scratch root. With no executable folder, nothing is searched.
    const Case cases[] = {
        {"--data first", {game, empty, bin, "../share/velorix"}, game, {game}},
        {"--data alone, even when wrong", {empty, game, game, ""}, "", {empty}},
        {"VELORIX_DATA next", {"", game, bin, "../share/velorix"}, game, {game}},
        {"VELORIX_DATA alone, even when wrong", {"", empty, game, ""}, "", {empty}},
        {"beside the executable (a build)", {"", "", game, "../share/velorix"}, game, {game}},
        {"installed, relative to the executable", {"", "", bin, "../share/velorix"}, installed, {bin, installed}},
        {"nowhere", {"", "", empty, "../share/velorix"}, "", {empty, path("share/velorix")}},
        {"executable unknown", {"", "", "", "../share/velorix"}, "", {}},
        {"a folder given with dots", {path("empty/../game/."), "", "", ""}, game, {game}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vx::DataFolderResult r = vx::findDataFolder(c.search);
        EXPECT_EQ(r.folder, c.folder);
        EXPECT_EQ(r.searched, c.searched);
        // There is an error exactly when no folder was found.
        EXPECT_EQ(r.error.empty(), !c.folder.empty()) << r.error;
        // The player's one line names every folder looked at.
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
        if (c.folder.empty()) {
            // When nothing is found, each searched folder must appear in the message.
            for (const std::string& s : r.searched)
                EXPECT_NE(r.error.find(s), std::string::npos) << s;
        }
    }
}

TEST_F(DataFolders, TheMessageSaysWhatToDo)
{
    // Covers three messages: nothing found by the search, a named folder without Data, and a named
    // folder that does not exist.
    const auto none = vx::findDataFolder({"", "", path("empty"), "../share/velorix"});
    EXPECT_EQ(none.error, "cannot find the game data (a folder holding Data); looked in " + path("empty") + ", " +
                              path("share/velorix") + "; name it with --data DIR or VELORIX_DATA");
    const auto named = vx::findDataFolder({"", path("empty"), "", ""});
    EXPECT_EQ(named.error, "no game data in " + path("empty") + " (named by VELORIX_DATA): it holds no Data folder");
    const auto missing = vx::findDataFolder({path("gone"), "", "", ""});
    EXPECT_EQ(missing.error, "no game data in " + path("gone") + " (named by --data): no such folder");
    // A name from the environment is shown escaped and cut short: no
    // terminal sequence gets out.
    const auto odd = vx::findDataFolder({"", path("\x1b]0;x\x07") + std::string(500, 'd'), "", ""});
    EXPECT_EQ(odd.error.find('\x1b'), std::string::npos) << odd.error;
    EXPECT_NE(odd.error.find("\\x1B]0;x\\x07ddd"), std::string::npos) << odd.error;
    EXPECT_LT(odd.error.size(), 400u) << odd.error;
}

TEST(DataFile, GameNamesResolveAgainstTheFolderOthersStay)
{
    struct Case {
        const char* folder;
        const char* name;
        const char* file;
    };
    // Relative names, with or without Data, are joined to the folder; absolute names and the empty
    // name stay as they are; with no folder every name stays as it is.
    const Case cases[] = {
        {"", "Data/fushb.ico", "Data/fushb.ico"}, // no folder: the working folder, as tests run
        {"/opt/vx", "Data/fushb.ico", "/opt/vx/Data/fushb.ico"},
        {"/opt/vx", "Data/Land Card/Land Card2.bmp", "/opt/vx/Data/Land Card/Land Card2.bmp"},
        {"/opt/vx", "td.wav", "/opt/vx/td.wav"},
        {"/opt/vx", "/tmp/own.wav", "/tmp/own.wav"},
        {"/opt/vx", "", ""},
    };
    for (const Case& c : cases) {
        vx::setDataFolder(c.folder);
        EXPECT_EQ(vx::dataFile(c.name), c.file) << c.folder << " " << c.name;
    }
    // The data folder is process-wide state, so it is reset for the tests that follow.
    vx::setDataFolder("");
}

TEST(DataFile, TheRealSoundOutputGetsTheFileTheHandlersKeepTheirName)
{
    // DataFolderSound passes each play to the RecordingSound with the path resolved and the flags
    // unchanged.
    vx::RecordingSound files;
    vx::DataFolderSound sound(files);
    vx::setDataFolder("/usr/share/velorix");
    sound.play("Data/Sound/x", 1);
    sound.play("td.wav", 1);
    // Reset before the assertions, so a failing ASSERT that returns early does not leave the
    // folder set.
    vx::setDataFolder("");
    ASSERT_EQ(files.count(), 2u);
    EXPECT_EQ(files.call(0).path, "/usr/share/velorix/Data/Sound/x");
    EXPECT_EQ(files.call(1).path, "/usr/share/velorix/td.wav");
    EXPECT_EQ(files.call(1).flags, 1u);
}

TEST(DataOption, TheCommandLineNamesTheDataFolder)
{
    struct Case {
        std::vector<std::string> args;
        std::string dataDir, error;
    };
    // An empty value after '=' gets its own message, different from a missing value.
    const Case cases[] = {
        {{"--data", "/opt/vx"}, "/opt/vx", ""},
        {{"--data=/opt/vx", "--seed", "3"}, "/opt/vx", ""},
        {{"--headless", "--script", "a.vxs", "--data", "d"}, "d", ""},
        {{"--data"}, "", "option --data needs a value"},
        {{"--data="}, "", "option --data needs a folder name"},
    };
    for (const Case& c : cases) {
        const auto r = vx::cli::parse(c.args);
        EXPECT_EQ(r.error, c.error) << c.args[0];
        if (r.ok()) {
            EXPECT_EQ(r.options.dataDir, c.dataDir);
        }
    }
    const std::string help = vx::cli::helpText();
    // The help must name each place the search looks.
    for (const char* word : {"--data DIR", "$VELORIX_DATA", "beside the executable", "share/velorix"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
}

// The fountain's pictures come from the data folder, not the working folder
// (which holds the build's complete Data/): a data folder that lacks the
// second spray frame ends the game when that frame is due, and the message
// names the file where it was looked for.
class FountainFromDataFolder : public GameFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // Copies only these two pictures from the working folder's Data, so the second spray frame
        // is missing from the scratch data folder.
        ASSERT_TRUE(QDir(tmp.path()).mkpath("Data"));
        for (const char* name : {"Data/fushb.ico", "Data/fushb4.ico"})
            ASSERT_TRUE(QFile::copy(name, QDir(tmp.path()).filePath(name)));
        // Set before the fixture starts the game, so every picture load goes to the scratch
        // folder; TearDown resets it only after the game is torn down.
        vx::setDataFolder(tmp.path().toStdString());
        GameFixture::SetUp();
    }
    void TearDown() override
    {
        GameFixture::TearDown();
        vx::setDataFolder("");
    }
    QTemporaryDir tmp;
};

TEST_F(FountainFromDataFolder, LoadsFromThereAndKeepsTheGameName)
{
    std::ostringstream err;
    // Captures std::cerr to read the game's message, and restores it before the expectations so
    // failures print normally.
    auto* old = std::cerr.rdbuf(err.rdbuf());
    advance(300);
    const bool firstLoaded = !game->ended();
    // Reads the name held by the picture, which must be the game's relative name, not the scratch
    // path.
    const std::string source = f1().fu1->picture() ? f1().fu1->picture()->source : "";
    advance(400);
    std::cerr.rdbuf(old);

    EXPECT_TRUE(firstLoaded);
    EXPECT_EQ(source, "Data/fushb.ico");
    // The failure ends the game with exit code 1, and the message names the resolved path in the
    // scratch folder.
    EXPECT_TRUE(game->ended()) << "fushb2.ico is missing from the data folder";
    EXPECT_EQ(game->exitCode(), 1);
    EXPECT_EQ(err.str(),
              "velorix: cannot load picture \"" + tmp.filePath("Data/fushb2.ico").toStdString() + "\": no such file\n");
}

} // namespace

// The runtime folder a session without XDG_RUNTIME_DIR gets: fresh, private,
// never a name someone could have planted, and gone when the program ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

#include "../support/temp_dir.h"
#include "app/runtime_dir.h"

namespace fs = std::filesystem;

namespace {

// Each test starts without XDG_RUNTIME_DIR and gets back what it had.
class RuntimeDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(root_.path().empty());
        if (const char* v = std::getenv("XDG_RUNTIME_DIR")) saved_ = v;
        ::unsetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override
    {
        if (saved_)
            ::setenv("XDG_RUNTIME_DIR", saved_->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }
    std::string root() const { return root_.path().string(); }
    static std::string env()
    {
        const char* v = std::getenv("XDG_RUNTIME_DIR");
        return v ? v : "(unset)";
    }
    bool rootIsEmpty() const { return fs::is_empty(root_.path()); }

    vx::test::TempDir root_{"vx_runtime_dir_test_"};
    std::optional<std::string> saved_;
};

TEST_F(RuntimeDirTest, MakesAFreshPrivateFolderAndRemovesItWithItsContents)
{
    const fs::path outside = root_.path() / "outside.txt";
    std::ofstream(outside) << "not the game's";
    std::string made;
    {
        const vx::RuntimeDir dir(root());
        made = dir.path();
        ASSERT_FALSE(made.empty()) << dir.error();
        EXPECT_EQ(dir.error(), "");
        EXPECT_EQ(fs::path(made).parent_path(), root_.path());
        EXPECT_EQ(fs::path(made).filename().string().rfind("velorix-runtime-", 0), 0u) << made;
        EXPECT_EQ(env(), made);

        struct stat st {};
        ASSERT_EQ(::lstat(made.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode)) << "a real folder, not a link";
        EXPECT_EQ(st.st_uid, ::getuid());
        EXPECT_EQ(st.st_mode & 07777, 0700u);

        // What Qt and the sound system may leave there, a link out included.
        fs::create_directories(fs::path(made) / "pulse");
        std::ofstream(fs::path(made) / "pulse" / "pid") << "1";
        fs::create_symlink(outside, fs::path(made) / "link");
    }
    EXPECT_FALSE(fs::exists(made));
    EXPECT_EQ(env(), "(unset)");
    EXPECT_TRUE(fs::exists(outside)) << "a link inside is removed, not what it points to";
}

TEST_F(RuntimeDirTest, TwoRunsAtOnceGetTwoFolders)
{
    const vx::RuntimeDir first(root());
    ::unsetenv("XDG_RUNTIME_DIR"); // as in a second program started alongside
    const vx::RuntimeDir second(root());
    ASSERT_FALSE(first.path().empty());
    ASSERT_FALSE(second.path().empty());
    EXPECT_NE(first.path(), second.path());
}

TEST_F(RuntimeDirTest, ASessionFolderIsLeftAlone)
{
    ::setenv("XDG_RUNTIME_DIR", "/run/user/4242", 1);
    {
        const vx::RuntimeDir dir(root());
        EXPECT_EQ(dir.path(), "");
        EXPECT_EQ(env(), "/run/user/4242");
    }
    EXPECT_EQ(env(), "/run/user/4242");
    EXPECT_TRUE(rootIsEmpty());
}

TEST_F(RuntimeDirTest, NoPlaceForAFolderSaysWhyAndSetsNothing)
{
    const std::string nowhere = root() + "/no such folder";
    const vx::RuntimeDir dir(nowhere);
    EXPECT_EQ(dir.path(), "");
    EXPECT_NE(dir.error().find(nowhere), std::string::npos) << dir.error();
    EXPECT_EQ(env(), "(unset)");
}

// The real program, headless, in a session without a runtime folder, with
// `root` as its temporary folder; returns its exit status and what it wrote
// on stderr.
std::pair<int, std::string> runGame(const std::string& root, const fs::path& errFile)
{
    const std::string command =
        "cd '" + std::string(VX_GAME_DIR) + "' && printf 'wait 5000\\n' | env -u XDG_RUNTIME_DIR TMPDIR='" + root +
        "' QT_QPA_PLATFORM=offscreen '" + VX_BINARY + "' --headless --script - >/dev/null 2>'" + errFile.string() + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(errFile);
    std::string messages((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(errFile);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, messages};
}

// Nothing stays behind in the temporary folder, Qt has nothing to warn about,
// and a link planted at the name the game once used is neither followed nor
// touched.
TEST_F(RuntimeDirTest, TheProgramLeavesNothingBehindAndFollowsNoPlantedLink)
{
    const fs::path errFile = root_.path() / "stderr.txt"; // removed by runGame
    auto [status, messages] = runGame(root(), errFile);
    EXPECT_EQ(status, 0) << messages;
    EXPECT_EQ(messages.find("XDG_RUNTIME_DIR"), std::string::npos) << messages;
    EXPECT_TRUE(rootIsEmpty());

    const fs::path victim = root_.path() / "victim";
    fs::create_directories(victim);
    fs::permissions(victim, fs::perms(0755));
    const fs::path planted = root_.path() / ("velorix-runtime-" + std::to_string(::getuid()));
    fs::create_directory_symlink(victim, planted);
    std::tie(status, messages) = runGame(root(), errFile);
    EXPECT_EQ(status, 0) << messages;
    EXPECT_TRUE(fs::is_symlink(planted));
    EXPECT_TRUE(fs::is_empty(victim));
    EXPECT_EQ(fs::status(victim).permissions(), fs::perms(0755));
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(root_.path()))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{planted.filename().string(), "victim"}));
}

} // namespace

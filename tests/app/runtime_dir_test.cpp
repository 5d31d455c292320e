// The runtime folder a session without XDG_RUNTIME_DIR gets: fresh, private,
// never a name someone could have planted, and gone when the program ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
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

// The real program started in the game folder with `args`, in a session
// without a runtime folder and with `tmp` as its temporary folder; standard
// error goes to `errFile`.
pid_t startGame(const std::vector<std::string>& args, const std::string& tmp, const fs::path& home,
                const fs::path& errFile, int input = -1)
{
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    if (input >= 0 && ::dup2(input, 0) < 0) ::_exit(126);
    if (::chdir(VX_GAME_DIR) != 0) ::_exit(126);
    ::unsetenv("XDG_RUNTIME_DIR");
    ::setenv("TMPDIR", tmp.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    if (!std::freopen(errFile.c_str(), "w", stderr) || !std::freopen("/dev/null", "w", stdout)) ::_exit(126);
    std::vector<char*> argv{const_cast<char*>(VX_BINARY)};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(VX_BINARY, argv.data());
    ::_exit(127);
}

// The exit status of `pid` once it ends within `seconds`; -1 if it ended
// by a signal, -2 if it had to be killed.
int waitForGame(pid_t pid, int seconds)
{
    int status = 0;
    for (int i = 0; i < seconds * 20; ++i) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ::usleep(50'000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -2;
}

std::string fileText(const fs::path& path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// SIGTERM and SIGINT end a headless run between its steps (a long wait is
// cut short) and the program by its usual way out: the runtime folder goes.
TEST_F(RuntimeDirTest, AStopSignalEndsAHeadlessRunAndLeavesNothingBehind)
{
    const fs::path tmp = root_.path() / "tmp", script = root_.path() / "long.vxs", err = root_.path() / "err.txt";
    fs::create_directories(tmp);
    std::ofstream(script) << "wait 86400000\nwait 86400000\nexpect time == 0\n"; // minutes of ticks
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const pid_t game = startGame({"--headless", "--script", script.string()}, tmp.string(), root_.path(), err);
        ASSERT_GT(game, 0);
        ::usleep(700'000);
        ::kill(game, signal);
        EXPECT_EQ(waitForGame(game, 20), 128 + signal);
        const std::string messages = fileText(err);
        EXPECT_NE(messages.find("script line 1 (time "), std::string::npos) << messages;
        EXPECT_NE(messages.find("stopped: stopped by signal " + std::to_string(signal)), std::string::npos) << messages;
        EXPECT_TRUE(fs::is_empty(tmp)) << "the runtime folder is removed";
    }
    // A script read from a terminal or pipe that sends nothing yet: Ctrl+C
    // still ends the program.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t waiting = startGame({"--headless", "--script", "-"}, tmp.string(), root_.path(), err, pipeEnds[0]);
    ::close(pipeEnds[0]);
    ::usleep(700'000);
    ::kill(waiting, SIGINT);
    EXPECT_EQ(waitForGame(waiting, 20), 128 + SIGINT) << fileText(err);
    ::close(pipeEnds[1]);
    EXPECT_TRUE(fs::is_empty(tmp));
}

// In the window a stop signal closes the game as the player would: the
// recording ends with its expectations and the close, and a headless run
// of it reproduces the session.
TEST_F(RuntimeDirTest, AStopSignalClosesTheWindowedGameAsThePlayerWould)
{
    const fs::path tmp = root_.path() / "tmp", record = root_.path() / "run.vxs", err = root_.path() / "err.txt";
    fs::create_directories(tmp);
    const pid_t game = startGame({"--seed", "7", "--record", record.string()}, tmp.string(), root_.path(), err);
    ASSERT_GT(game, 0);
    // Until the game has run for a while: its recording holds game time.
    for (int i = 0; i < 200 && fileText(record).find("\nwait ") == std::string::npos; ++i)
        ::usleep(50'000);
    ::kill(game, SIGTERM);
    EXPECT_EQ(waitForGame(game, 30), 0) << fileText(err);
    const std::string recording = fileText(record);
    EXPECT_NE(recording.find("\nexpect time == "), std::string::npos) << recording;
    EXPECT_TRUE(recording.ends_with("\nclose\n")) << recording;
    EXPECT_TRUE(fs::is_empty(tmp)) << "the runtime folder is removed";

    const pid_t check = startGame({"--headless", "--script", record.string()}, tmp.string(), root_.path(), err);
    EXPECT_EQ(waitForGame(check, 60), 0) << fileText(err) << recording;
}
} // namespace

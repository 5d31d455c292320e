// The platform the game window opens on: X11 wherever an X server answers
// (XWayland on a Wayland desktop), unless the player named one; native
// Wayland only without one. What counts as an X server answering, and the
// clear word instead of Qt's abort where the window cannot open.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <optional>

#include <string>

#include "ui/qt/platform_choice.h"

namespace {

bool answers(const std::string& display)
{
    return display == ":0";
}

TEST(PlatformChoice, PrefersAReachableXServerUnlessThePlayerNamedAPlatform)
{
    struct Case {
        const char* asked;
        const char* display;
        const char* wayland;
        const char* chosen;
    };
    const Case cases[] = {
        {"", ":0", "wayland-0", "xcb"},     // a Wayland desktop with XWayland
        {"", ":0", "", "xcb"},              // X11
        {"", ":7", "wayland-0", "wayland"}, // DISPLAY set, nobody there
        {"", "", "wayland-0", "wayland"},   // native Wayland only
        {"wayland", ":0", "wayland-0", ""}, // the player's choice stands
        {"offscreen", "", "", ""},          // so does the tests' one
        {"", "", "", ""},                   // no display at all: Qt says so
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.asked) + "|" + c.display + "|" + c.wayland);
        EXPECT_EQ(vx::qt::choosePlatform({c.asked, c.display, c.wayland}, answers), c.chosen);
    }
}

TEST(PlatformChoice, AnXServerAnswersWhereSomethingAcceptsAConnection)
{
    // A TCP display is port 6000 + N on its host: a listening socket on a
    // free port stands for the server.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof addr;
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), size), 0);
    ASSERT_EQ(listen(fd, 4), 0);
    ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size), 0);
    const int port = ntohs(addr.sin_port);
    ASSERT_GT(port, 6000) << "the system hands out ports above 6000";
    const std::string display = "127.0.0.1:" + std::to_string(port - 6000);
    EXPECT_TRUE(vx::qt::xServerReachable(display));
    EXPECT_TRUE(vx::qt::xServerReachable(display + ".0")) << "the screen number is not part of the port";
    close(fd);
    EXPECT_FALSE(vx::qt::xServerReachable(display)) << "nobody listens any more";
    for (const char* bad : {"", "0", ":", ":x", "localhost:", ":1234567"})
        EXPECT_FALSE(vx::qt::xServerReachable(bad)) << bad;
}

// Sets an environment variable for the life of the object.
class EnvFor {
public:
    EnvFor(const char* name, const QByteArray& value) : name_(name)
    {
        if (qEnvironmentVariableIsSet(name)) old_ = qgetenv(name);
        qputenv(name, value);
    }
    ~EnvFor()
    {
        if (old_)
            qputenv(name_, *old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    std::optional<QByteArray> old_;
};

TEST(PlatformProblem, NamesWhatKeepsTheWindowFromOpening)
{
    const std::vector<std::string> known{"xcb", "wayland", "offscreen"};
    EXPECT_EQ(vx::qt::platformProblem("offscreen", known), "");
    EXPECT_EQ(vx::qt::platformProblem("wayland;xcb", known), "") << "a list is Qt's to try";
    EXPECT_EQ(vx::qt::platformProblem("nosuch", known),
              "there is no Qt platform \"nosuch\" here (there are: xcb, wayland, offscreen)");
    EXPECT_EQ(vx::qt::platformProblem("offscreen:size=800x600", known), "") << "options after the name";
    {
        EnvFor display("DISPLAY", ":65000");
        EXPECT_EQ(vx::qt::platformProblem("xcb", known), "no X server answers at DISPLAY=:65000");
    }
    // A compositor is a listening socket in the runtime folder.
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    EnvFor folder("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    EnvFor socketName("WAYLAND_DISPLAY", "wl-test");
    const std::string path = runtime.filePath("wl-test").toStdString();
    EXPECT_EQ(vx::qt::platformProblem("wayland", known), "no Wayland compositor answers at " + path);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, path.c_str(), path.size());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(fd, 4), 0);
    EXPECT_EQ(vx::qt::platformProblem("wayland", known), "");
    close(fd);
}

TEST(PlatformProblem, KnowsThePlatformsByTheirPluginsKeys)
{
    // Qt's own plugins: the Wayland one is named by its key, not its file.
    const auto known = vx::qt::knownPlatforms({QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()});
    for (const char* key : {"offscreen", "xcb", "wayland"})
        EXPECT_NE(std::find(known.begin(), known.end(), key), known.end()) << key;
    // A folder of files that are no plugins knows none.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid() && QDir(dir.path()).mkdir("platforms"));
    QFile fake(dir.filePath("platforms/libqfake.so"));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("not a library");
    fake.close();
    EXPECT_TRUE(vx::qt::knownPlatforms({dir.path().toStdString(), dir.filePath("missing").toStdString()}).empty());
}

} // namespace

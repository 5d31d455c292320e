// The platform the game window opens on: X11 wherever an X server answers
// (XWayland on a Wayland desktop), unless the player named one; native
// Wayland only without one. And what counts as an X server answering.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

} // namespace

/*
 * Decides which Qt platform plugin to ask for, and checks before Qt starts that a window can open
 * on it. choosePlatform prefers xcb when an X server answers at DISPLAY and otherwise falls back
 * to wayland. xServerReachable parses DISPLAY and probes the local socket or a TCP port.
 * platformProblem checks a name against the plugin keys that knownPlatforms reads from plugin
 * metadata, then probes X or Wayland. Each probe opens a socket, connects with a one-second bound
 * and closes it again.
 */
#include "ui/qt/platform_choice.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace vx::qt {

namespace {

// How long a remote X server (an ssh forward, a host) may take to answer.
constexpr int kConnectTimeoutMs = 1000;

// Connects without blocking longer than the timeout; true when it is accepted.
bool connects(int fd, const sockaddr* addr, socklen_t len)
{
    const int flags = fcntl(fd, F_GETFL);
    // A non-blocking socket makes connect return at once with EINPROGRESS, so poll can bound the
    // wait.
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    if (connect(fd, addr, len) == 0) return true;
    if (errno != EINPROGRESS) return false;
    pollfd p{fd, POLLOUT, 0};
    // Both a timeout (0) and a poll error (-1) count as no answer.
    if (poll(&p, 1, kConnectTimeoutMs) != 1) return false;
    int error = 0;
    socklen_t size = sizeof error;
    // POLLOUT only says the attempt has ended; SO_ERROR tells whether it was accepted or refused,
    // for example with ECONNREFUSED.
    return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool unixConnects(const std::string& path, bool abstract)
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0; // an abstract name starts with a NUL byte
    // The name plus any leading NUL must fit in sun_path; a longer path is rejected rather than
    // cut short.
    if (path.size() + offset >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path + offset, path.data(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // The length counts only the bytes used, with no trailing NUL, because an abstract name is
    // matched byte for byte.
    const socklen_t len = socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size());
    const bool ok = connects(fd, reinterpret_cast<const sockaddr*>(&addr), len);
    close(fd);
    return ok;
}

bool tcpConnects(const std::string& host, int port)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    bool ok = false;
    // Each resolved address is tried in turn until one accepts.
    for (addrinfo* a = found; a && !ok; a = a->ai_next) {
        const int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        ok = connects(fd, a->ai_addr, a->ai_addrlen);
        close(fd);
    }
    freeaddrinfo(found);
    return ok;
}

} // namespace

std::string choosePlatform(const PlatformSession& session, bool (*reachable)(const std::string& display))
{
    // A platform the player asked for is never overridden.
    if (!session.asked.empty()) return "";
    // xcb wins over wayland whenever both are set and the X server answers.
    if (!session.display.empty() && reachable(session.display)) return "xcb";
    if (!session.waylandDisplay.empty()) return "wayland";
    return "";
}

bool xServerReachable(const std::string& display)
{
    // [host]:number[.screen], the host "unix" or none for the local socket.
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos) return false;
    // The split is at the last colon: for "host:10.0" the host is "host", the rest is "10.0", the
    // number is "10", and the port becomes 6010.
    const std::string host = display.substr(0, colon);
    const std::string rest = display.substr(colon + 1);
    const std::string number = rest.substr(0, rest.find('.'));
    // Allowing only one to five digits keeps std::stoi from throwing, and rejects ":" alone or
    // ":x".
    if (number.empty() || number.size() > 5 || number.find_first_not_of("0123456789") != std::string::npos)
        return false;
    if (host.empty() || host == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + number;
        // The abstract socket is tried first, then the socket file under /tmp/.X11-unix.
        return unixConnects(path, true) || unixConnects(path, false);
    }
    return tcpConnects(host, 6000 + std::stoi(number));
}

std::string platformProblem(const std::string& platform, const std::vector<std::string>& known)
{
    // Qt tries each platform in a list such as "wayland;xcb" by itself, so a list is not checked
    // here.
    if (platform.find(';') != std::string::npos) return "";
    // Options after the colon are dropped, so "vnc:size=800x600" is looked up as "vnc".
    const std::string name = platform.substr(0, platform.find(':')); // "vnc:size=800x600"
    if (std::find(known.begin(), known.end(), name) == known.end()) {
        std::string list;
        for (const std::string& k : known)
            list += (list.empty() ? "" : ", ") + k;
        return "there is no Qt platform \"" + name.substr(0, 80) + "\" here" +
               (list.empty() ? std::string() : " (there are: " + list + ")");
    }
    auto env = [](const char* variable) {
        const char* v = std::getenv(variable);
        return std::string(v ? v : "");
    };
    if (name == "xcb" && !xServerReachable(env("DISPLAY")))
        return "no X server answers at DISPLAY=" + env("DISPLAY").substr(0, 80);
    // A prefix match covers every plugin whose key begins with "wayland".
    if (name.starts_with("wayland")) {
        std::string socket = env("WAYLAND_DISPLAY");
        // An unset WAYLAND_DISPLAY means "wayland-0", and a relative name is looked up in
        // XDG_RUNTIME_DIR.
        if (socket.empty()) socket = "wayland-0";
        if (!socket.starts_with("/")) socket = env("XDG_RUNTIME_DIR") + "/" + socket;
        if (!unixConnects(socket, false)) return "no Wayland compositor answers at " + socket.substr(0, 120);
    }
    return "";
}

std::vector<std::string> knownPlatforms(const std::vector<std::string>& pluginDirs)
{
    std::vector<std::string> keys;
    for (const std::string& dir : pluginDirs) {
        const QDir platforms(QString::fromStdString(dir) + "/platforms");
        for (const QString& file : platforms.entryList(QDir::Files)) {
            // The metadata is read from the file; the library is not loaded.
            const QJsonObject meta = QPluginLoader(platforms.filePath(file)).metaData();
            // Keys are gathered in directory order without duplicates, so a platform found in
            // several plugin directories is listed once.
            for (const QJsonValue& key : meta.value("MetaData").toObject().value("Keys").toArray())
                if (key.isString() && std::find(keys.begin(), keys.end(), key.toString().toStdString()) == keys.end())
                    keys.push_back(key.toString().toStdString());
        }
    }
    return keys;
}

} // namespace vx::qt

#include "ui/qt/player_setup.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <cstdio>

#include "ui/qt/platform_choice.h"
#include "ui/zoom.h"

namespace vx::qt {

namespace {

// False, said on standard error, where the window cannot open on the
// platform asked for or chosen (Qt would abort).
bool choosePlatform(const std::string& option)
{
    if (!option.empty()) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(option));
    const PlatformSession session{qEnvironmentVariable("QT_QPA_PLATFORM").toStdString(),
                                  qEnvironmentVariable("DISPLAY").toStdString(),
                                  qEnvironmentVariable("WAYLAND_DISPLAY").toStdString()};
    const std::string chosen = choosePlatform(session, xServerReachable);
    if (!chosen.empty()) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(chosen));
    const std::string platform = chosen.empty() ? session.asked : chosen;
    if (platform.empty()) {
        if (session.display.empty()) return true; // Qt's own choice
        std::fprintf(stderr, "velorix: no X server answers at DISPLAY=%.80s, and there is no Wayland display\n",
                     session.display.c_str());
        return false;
    }
    std::vector<std::string> pluginDirs{QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()};
    for (const QString& dir : qEnvironmentVariable("QT_PLUGIN_PATH").split(':', Qt::SkipEmptyParts))
        pluginDirs.push_back(dir.toStdString());
    if (const std::string problem = platformProblem(platform, knownPlatforms(pluginDirs)); !problem.empty()) {
        std::fprintf(stderr, "velorix: the game window cannot open: %s\n", problem.c_str());
        return false;
    }
    return true;
}

// The primary screen's usable area in the desktop's pixels, from a short-lived
// application: the zoom must be set before the game's own one starts.
QSize usableScreen()
{
    int argc = 1;
    char name[] = "velorix";
    char* argv[] = {name, nullptr};
    QGuiApplication probe(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

} // namespace

std::optional<PlayerSettings> preparePlay(std::optional<int> zoomOption, const std::string& platform)
{
    PlayerSettings settings = loadPlayerSettings(
        playerSettingsPath(), [](const std::string& line) { std::fprintf(stderr, "velorix: %s\n", line.c_str()); });
    if (zoomOption) settings.zoom = *zoomOption;
    if (!choosePlatform(platform)) return std::nullopt;
    const QSize screen = usableScreen();
    const ZoomChoice zoom = chooseZoom(settings.zoom, screen.width(), screen.height());
    if (!zoom.note.empty()) std::fprintf(stderr, "velorix: %s\n", zoom.note.c_str());
    if (zoom.factor != 1) {
        // Qt scales widgets, pictures and input together; pictures drawn
        // without smoothing keep their pixels sharp when enlarged, and are
        // smoothed when scaled down (container_widget.cpp).
        bool ok = false;
        double desktop = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        if (!ok || desktop <= 0) desktop = 1;
        qputenv("QT_SCALE_FACTOR", QByteArray::number(desktop * zoom.factor, 'g', 10));
    }
    return settings;
}

} // namespace vx::qt

#include "ui/qt/player_setup.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

#include "ui/qt/platform_choice.h"
#include "ui/zoom.h"

namespace vx::qt {

namespace {

void choosePlatform(const std::string& option)
{
    if (!option.empty()) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(option));
        return;
    }
    const PlatformSession session{qEnvironmentVariable("QT_QPA_PLATFORM").toStdString(),
                                  qEnvironmentVariable("DISPLAY").toStdString(),
                                  qEnvironmentVariable("WAYLAND_DISPLAY").toStdString()};
    const std::string chosen = choosePlatform(session, xServerReachable);
    if (!chosen.empty()) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(chosen));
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

PlayerSettings preparePlay(std::optional<int> zoomOption, const std::string& platform)
{
    PlayerSettings settings = loadPlayerSettings(
        playerSettingsPath(), [](const std::string& line) { std::fprintf(stderr, "velorix: %s\n", line.c_str()); });
    if (zoomOption) settings.zoom = *zoomOption;
    choosePlatform(platform);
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

#include "ui/qt/player_setup.h"

#include <QByteArray>
#include <cstdio>

namespace vx::qt {

PlayerSettings preparePlay(std::optional<int> zoomOption)
{
    PlayerSettings settings = loadPlayerSettings(
        playerSettingsPath(), [](const std::string& line) { std::fprintf(stderr, "velorix: %s\n", line.c_str()); });
    if (zoomOption) settings.zoom = *zoomOption;
    if (settings.zoom != 1) {
        // Qt scales widgets, pictures and input together; pictures drawn
        // without smoothing keep their pixels sharp.
        bool ok = false;
        double desktop = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        if (!ok || desktop <= 0) desktop = 1;
        qputenv("QT_SCALE_FACTOR", QByteArray::number(desktop * settings.zoom));
    }
    return settings;
}

} // namespace vx::qt

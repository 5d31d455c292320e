#include "app/play.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "app/game.h"
#include "sound/qt_sound_output.h"
#include "ui/clock.h"
#include "ui/data_folder.h"
#include "ui/qt/loop.h"
#include "ui/qt/player_setup.h"
#include "ui/qt/view.h"

int runWindowed(int& argc, char** argv, std::optional<std::uint32_t> seed, std::optional<int> zoom)
{
    const vx::PlayerSettings settings = vx::qt::preparePlay(zoom);  // before Qt starts
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("Velorix");
    // Desktops match the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName("io.github.velorix.Velorix");
    // Windows come and go as the model says; only the end of the program ends the loop.
    QApplication::setQuitOnLastWindowClosed(false);

    int screenW = 1024, screenH = 768;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        screenW = screen->geometry().width();
        screenH = screen->geometry().height();
    }

    vx::SteadyClock clock;
    vx::QtSoundOutput files;
    vx::DataFolderSound sound(files);  // the sound files come from the data folder
    Game game(clock, sound, seed, screenW, screenH);
    game.app().setErrorReporter([](const std::string& message) {
        QMessageBox::critical(nullptr, QStringLiteral("Velorix"), QString::fromStdString(message));
    });

    vx::qt::View view(game.app(), game.forms(), vx::qt::View::Options{.keys = settings.keys});
    vx::qt::QtLoop loop(game.app(), view);
    return loop.exec();
}

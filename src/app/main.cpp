// Program entry: play in a window, or run a script headless.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "app/cli.h"
#include "app/headless.h"
#include "app/play.h"

namespace {

// Qt warns on every start when the session has no runtime folder (as in CI
// and on servers); the game gives it a private one instead.
void quietRuntimeDir()
{
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) return;
    const QString dir = QDir::tempPath() + "/velorix-runtime-" + QString::number(getuid());
    if (!QDir().mkpath(dir)) return;
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
}

// Qt aborts without a word of ours when it finds no display; say why first.
bool haveDisplay()
{
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv)
{
    const vx::cli::ParseResult cmd = vx::cli::parse(argc, argv);
    if (!cmd.ok()) {
        std::fprintf(stderr, "velorix: %s\nTry 'velorix --help' for more information.\n", cmd.error.c_str());
        return vx::cli::kUsageStatus;
    }
    const vx::cli::Options& o = cmd.options;
    if (o.help) {
        std::fputs(vx::cli::helpText().c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::fputs(vx::cli::versionText().c_str(), stdout);
        return 0;
    }
    quietRuntimeDir();
    // The kept best runs, each checked by a headless run (no display needed).
    if (o.records) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        int qtArgc = 1;
        QApplication app(qtArgc, argv);
        QApplication::setApplicationName("Velorix");
        return listRecords(stdout);
    }
    if (!o.headless) {
        if (!haveDisplay()) {
            std::fputs("velorix: there is no display to open the game window on (DISPLAY is not set).\n"
                       "Run it in a desktop session, or headless: velorix --headless --script FILE\n",
                       stderr);
            return 1;
        }
        return runWindowed(argc, argv, {o.seed, o.record, o.replay});
    }

    // No display is needed: the offscreen platform serves fonts, pictures
    // and screenshots.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    std::ios::sync_with_stdio(false);
    return vx::headless::runFile(o.script, std::cout, std::cerr, {o.seed});
}

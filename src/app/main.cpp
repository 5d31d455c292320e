// Program entry: play in a window, or run a script headless.
#include <QApplication>
#include <QDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/cli.h"
#include "app/headless.h"
#include "app/headless_timedemo.h"
#include "app/play.h"
#include "app/runtime_dir.h"
#include "ui/data_folder.h"
#include "ui/printable.h"
#include "ui/stop_signals.h"

namespace {

// Qt aborts without a word of ours when it finds no display; say why first.
bool haveDisplay(const vx::cli::Options& o)
{
    return !o.platform.empty() || qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
           qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// --help and --version. Output to a full disk or a closed pipe is a failure,
// not a success.
int printInfo(const vx::cli::Options& o)
{
    std::fputs((o.help ? vx::cli::helpText() : vx::cli::versionText()).c_str(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::perror("velorix: cannot write the output");
        return vx::cli::kUsageStatus;
    }
    return 0;
}

// The game's own files come from its data folder, wherever the program was
// started; without one there is nothing to play.
bool useDataFolder(const vx::cli::Options& o, const char* argv0)
{
    const char* env = std::getenv("VELORIX_DATA");
    const vx::DataFolderResult data =
        vx::findDataFolder({o.dataDir, env ? env : "", vx::executableDir(argv0), VX_DATA_REL});
    if (data.folder.empty()) {
        std::fprintf(stderr, "velorix: %s\n", data.error.c_str());
        return false;
    }
    vx::setDataFolder(data.folder);
    return true;
}

// A headless run or check asks this between its steps: a SIGTERM or SIGINT
// ends it there, so that the program ends as usual.
std::string stopRequested()
{
    const int signal = vx::stopSignal();
    return signal ? "stopped by signal " + std::to_string(signal) : "";
}

// What a run ended by a signal exits with, as the shell reports a signal.
int statusAfterStop(int status)
{
    return vx::stopSignal() ? 128 + vx::stopSignal() : status;
}

// The kept best runs, each checked by a headless run. A recording draws
// nothing, so no Qt application (no display, no fonts) is needed; the name
// finds the player's folder.
int listKeptRuns()
{
    QCoreApplication::setApplicationName("Velorix");
    return statusAfterStop(vx::listRecords(stopRequested));
}

int playInWindow(int& argc, char** argv, const vx::cli::Options& o)
{
    if (!haveDisplay(o)) {
        std::fputs("velorix: there is no display to open the game window on (DISPLAY is not set).\n"
                   "Run it in a desktop session, or headless: velorix --headless --script FILE\n",
                   stderr);
        return 1;
    }
    return vx::runWindowed(argc, argv, {o.seed, o.record, o.replay, o.zoom, o.platform});
}

int runHeadless(char** argv, const vx::cli::Options& o)
{
    // No display is needed: the offscreen platform serves fonts, pictures
    // and screenshots.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application is made at the first screenshot: a run that draws
    // nothing then never loads the fonts (most of a short run's cost).
    int qtArgc = 1;
    std::unique_ptr<QApplication> app;
    vx::headless::RunOptions run;
    run.seed = o.seed;
    run.startGui = [&] { app = std::make_unique<QApplication>(qtArgc, argv); };
    run.stop = stopRequested;
    std::ios::sync_with_stdio(false);
    if (o.timedemo) return statusAfterStop(vx::headless::runTimedemo(o.script, std::cout, std::cerr, run));
    return statusAfterStop(vx::headless::runFile(o.script, std::cout, std::cerr, run));
}

} // namespace

int main(int argc, char** argv)
{
    const vx::cli::ParseResult cmd = vx::cli::parse(argc, argv);
    if (!cmd.ok()) {
        // Arguments may hold any bytes: shown escaped and cut short.
        std::fprintf(stderr, "velorix: %s\nTry 'velorix --help' for more information.\n",
                     vx::printable(cmd.error, 1000).c_str());
        return vx::cli::kUsageStatus;
    }
    const vx::cli::Options& o = cmd.options;
    if (o.help || o.version) return printInfo(o);
    // From here on SIGTERM and SIGINT end the program by its usual way out
    // (the runtime folder below is removed), and a file size limit is a
    // write error the game reports, not the end of the program.
    vx::catchStopSignals();
    std::signal(SIGXFSZ, SIG_IGN);
    if (!useDataFolder(o, argv[0])) return 1;
    // Qt warns on every start when the session has no runtime folder (as in
    // CI and on servers); the game makes a private one and removes it at the end.
    const vx::RuntimeDir runtimeDir(QDir::tempPath().toStdString());
    if (o.records) return listKeptRuns();
    if (!o.headless) return playInWindow(argc, argv, o);
    return runHeadless(argv, o);
}

#include "app/play.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>

#include "app/best_runs.h"
#include "app/game.h"
#include "app/headless_script.h"
#include "app/recorder.h"
#include "app/recording_check.h"
#include "app/recording_file.h"
#include "app/replay.h"
#include "ui/clock.h"
#include "ui/data_folder.h"
#include "ui/player_keys.h"
#include "ui/qt/loop.h"
#include "ui/qt/player_setup.h"
#include "ui/qt/sound/qt_sound_output.h"
#include "ui/qt/stop_notifier.h"
#include "ui/qt/view.h"
#include "ui/user_input.h"

namespace vx {

namespace {

// A recording to play back: a file, or the name of a kept run. Read whole
// and checked before the window opens: only a recording (no print, dump or
// screenshot), within its bounds.
std::optional<Recording> loadReplay(const std::string& what)
{
    std::string path = what;
    struct stat st {};
    bool missing = ::stat(path.c_str(), &st) != 0 && errno == ENOENT;
    if (missing)
        if (auto kept = BestRuns(bestRunsDir()).find(what)) path = *kept, missing = false;
    std::string error;
    auto recording = readRecording(path, error);
    if (!recording)
        std::fprintf(stderr, "velorix: %s%s\n", error.c_str(),
                     missing ? " (nor is it a kept run: velorix --records)" : "");
    return recording;
}

// The player's Pause and P keys, and closing the main window, are the only
// inputs a replay takes.
bool replayTakes(vx::Application& app, const vx::UserInput& in)
{
    using K = vx::UserInput::Kind;
    if (in.kind == K::Close) return in.form == app.mainForm();
    if (in.kind == K::Key && in.key.mods == Qt::NoModifier && (in.key.key == Qt::Key_Pause || in.key.key == Qt::Key_P))
        app.setPaused(!app.paused());
    return false;
}

// A key the player bound in the settings file is written as the key it stands
// for, so that the recording runs headless, where only the default keys work;
// a key the game does not use with the player's keys is not written (a
// default key the player unbound would act headless).
vx::UserInput asDefaultKey(vx::UserInput in, const vx::KeyBindings& keys)
{
    if (in.kind != vx::UserInput::Kind::Key || !in.form) return in;
    in.key = vx::scriptKeyFor(*in.form, in.key, keys).value_or(vx::KeyChord{0, Qt::NoModifier});
    return in;
}

} // namespace

int runWindowed(int& argc, char** argv, const PlayOptions& options)
{
    // On X11 Qt hands repaints over in shared memory, and the X server
    // answers each with an event that wakes the program once more per frame;
    // the game's few changed rectangles a frame go as well the plain way.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    // The player's folders are named after the game, before Qt starts too.
    QApplication::setApplicationName("Velorix");
    // A recording goes to a regular file only, and a replay must be one:
    // both are refused before any window shows.
    std::optional<Recording> replayed;
    std::unique_ptr<RecordingFile> recordFile;
    if (!options.replay.empty() && !(replayed = loadReplay(options.replay))) return 2;
    if (!options.record.empty()) {
        std::string error;
        if (!(recordFile = RecordingFile::create(options.record, error))) {
            std::fprintf(stderr, "velorix: %s\n", error.c_str());
            return 2;
        }
    }
    const std::optional<vx::PlayerSettings> prepared = vx::qt::preparePlay(options.zoom, options.platform);
    if (!prepared) return 1; // before Qt starts, which would abort
    const vx::PlayerSettings& settings = *prepared;
    QApplication qapp(argc, argv);
    // Desktops match the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName("io.github.velorix.Velorix");
    // Windows come and go as the model says; only the end of the program ends the loop.
    QApplication::setQuitOnLastWindowClosed(false);

    int screenW = vx::kMinScreenWidth, screenH = vx::kMinScreenHeight;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        screenW = screen->geometry().width();
        screenH = screen->geometry().height();
    }

    // A session always runs on a known seed, so that its recording repeats it.
    std::optional<std::uint32_t> seed = options.seed;
    if (replayed) {
        // The recording's own seed and screen, so that it plays as it was made.
        if (replayed->start.seed) seed = replayed->start.seed;
        screenW = replayed->start.width, screenH = replayed->start.height;
    }
    if (!seed) seed = std::random_device{}();

    vx::VirtualClock clock; // the game clock; the loop makes it follow the wall clock
    vx::QtSoundOutput files;
    vx::DataFolderSound sound(files); // the sound files come from the data folder
    vx::Game game(clock, sound, seed, screenW, screenH);
    game.app().setErrorReporter([](const std::string& message) {
        QMessageBox::critical(nullptr, QStringLiteral("Velorix"), QString::fromStdString(message));
    });

    vx::qt::View view(game.app(), game.forms(), vx::qt::View::Options{.keys = settings.keys});
    vx::qt::QtLoop loop(game.app(), view, clock);

    std::unique_ptr<Replay> replay;
    std::unique_ptr<Recorder> recorder;
    bool won = false;
    // SIGTERM and SIGINT close the main window as the player would.
    vx::qt::StopNotifier stopSignals([&](int) {
        if (game.app().terminated()) return;
        vx::Form& main = *game.app().mainForm();
        view.runInput({.kind = vx::UserInput::Kind::Close, .form = &main});
    });
    if (replayed) {
        replay = std::make_unique<Replay>(game, clock, std::move(replayed->lines));
        loop.gameTime().setInputs(replay.get());
        loop.onInput = [&game](const vx::UserInput& in) { return replayTakes(game.app(), in); };
    } else {
        // Every windowed session records, so that a win can be kept.
        recorder = std::make_unique<Recorder>(game, clock);
        recorder->onWriteError = [](const std::string& why) { std::fprintf(stderr, "velorix: %s\n", why.c_str()); };
        recorder->open(std::move(recordFile), *seed);
        auto keepWin = [&] {
            const bool now = game.form1().win->visible();
            if (now && !won) {
                const KeptRun run = BestRuns::describe(game.form1());
                std::string script = recorder->text() + recorder->expectations(), why;
                if (BestRuns(bestRunsDir()).offer(run, script, why))
                    std::fprintf(stderr, "velorix: a new best run is kept: %s (%ld s, %ld points)\n",
                                 run.name().c_str(), run.time, run.score);
                else if (!why.empty())
                    std::fprintf(stderr, "velorix: %s\n", why.c_str());
            }
            won = now;
        };
        // keepWin lives in this block only: the hooks keep their own copy.
        loop.gameTime().onWait = [&, keepWin](vx::Millis ms) {
            recorder->waited(ms);
            keepWin();
        };
        loop.gameTime().onStall = [&, keepWin](vx::Millis ms) {
            recorder->stalled(ms);
            keepWin();
        };
        loop.onInput = [&](const vx::UserInput& in) {
            recorder->input(asDefaultKey(in, settings.keys));
            return true;
        };
    }

    const int code = loop.exec();
    if (recorder) recorder->finish();
    if (replay) {
        if (!replay->failures().empty()) {
            std::fprintf(stderr, "velorix: the replay did not reproduce the recording:\n");
            for (const auto& f : replay->failures())
                std::fprintf(stderr, "  %s\n", f.c_str());
            return 1;
        }
        if (!replay->done()) {
            // Closed by the player, or the program ended before the recording did.
            std::fprintf(stderr,
                         "velorix: the replay was stopped at line %d, before its end: its expectations were not "
                         "checked\n",
                         replay->nextLine());
            return kStatusReplayStopped;
        }
        std::fprintf(stderr, "velorix: the replay reproduced the recording (%d expectations held)\n",
                     replay->expectations());
    }
    return code;
}

} // namespace vx

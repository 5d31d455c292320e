#include "ui/qt/sound/qt_sound_output.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <cstdio>

#include "ui/printable.h"
#include "ui/wav_check.h"

namespace vx {
namespace {

// While looking for a device, Qt's audio backends complain on stderr when
// there is no sound server; the game reports that in its own single line.
QtMessageHandler g_previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtCriticalMsg && type != QtFatalMsg) return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Whether the machine has an audio output: -1 not looked yet, 0 none, 1 yes.
// Looked up once per run, so the missing-device note is printed once.
int g_device = -1;

// How long the destructor waits for Qt to finish loading replaced effects.
// A load of the game's own files takes milliseconds; this is for a stalled disk.
constexpr int kLoadWaitMs = 5000;

bool loading(const QSoundEffect& e)
{
    return e.status() == QSoundEffect::Loading;
}

} // namespace

QtSoundOutput::QtSoundOutput(DeviceCheck check) : check_(check) {}

QtSoundOutput::~QtSoundOutput()
{
    stop();
    // Only Qt's own events are left to run here: the game and its timers end first.
    QElapsedTimer waited;
    waited.start();
    auto stillLoading = [this] {
        return std::any_of(loading_.begin(), loading_.end(), [](const auto& e) { return loading(*e); });
    };
    while (stillLoading() && waited.elapsed() < kLoadWaitMs) {
        QCoreApplication::processEvents(); // the loader reports on this thread
        QThread::msleep(2);
    }
}

bool QtSoundOutput::deviceAvailable()
{
    if (check_ == DeviceCheck::Skip) return true;
    if (g_device < 0) {
        g_previousHandler = qInstallMessageHandler(quietHandler);
        const bool found = !QMediaDevices::defaultAudioOutput().isNull();
        qInstallMessageHandler(g_previousHandler);
        g_previousHandler = nullptr;
        g_device = found ? 1 : 0;
        if (!found) std::fprintf(stderr, "velorix: no audio output device, playing without sound\n");
    }
    return g_device == 1;
}

void QtSoundOutput::stop()
{
    // Stopping the effect ends its playback; a fresh one is made per file,
    // so play() never waits for an old effect to finish loading.
    if (effect_) {
        effect_->stop();
        retire(std::move(effect_));
    }
    current_.clear();
}

void QtSoundOutput::retire(std::unique_ptr<QSoundEffect> effect)
{
    // Those whose load has ended since are safe to destroy now.
    std::erase_if(loading_, [](const auto& e) { return !loading(*e); });
    if (loading(*effect)) loading_.push_back(std::move(effect));
}

void QtSoundOutput::setPaused(bool on)
{
    if (on == paused_) return;
    paused_ = on;
    if (on) {
        const bool playing = effect_ && (effect_->isPlaying() || loading(*effect_));
        resumeWith_ = playing || (!effect_ && !current_.empty()) ? current_ : std::string();
        stop();
        return;
    }
    const std::string again = std::move(resumeWith_);
    resumeWith_.clear();
    if (!again.empty()) play(again, 1);
}

void QtSoundOutput::play(const std::string& path, unsigned /*flags: always asynchronous*/)
{
    stop();
    refusal_.clear();
    if (!isPlayableWav(path, &refusal_)) {
        const std::string note = "velorix: not playing \"" + printable(path, 200) + "\": " + refusal_;
        if (refusal_ != "file not found" && noted_.insert(note).second) std::fprintf(stderr, "%s\n", note.c_str());
        if (paused_) resumeWith_.clear();
        return;
    }
    if (paused_) {
        // A sound the game starts while paused is heard on resume.
        resumeWith_ = path;
        return;
    }
    current_ = path;
    if (!deviceAvailable()) return;
    const QString absolute = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(absolute));
    effect_->play();
}

} // namespace vx

#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ui/sound.h"

class QSoundEffect;

namespace vx {

// The game's sound output on Qt Multimedia. Each play() stops what plays
// and starts the new file on a fresh QSoundEffect, but only if the file
// passes isPlayableWav: a broken wave file can leave QSoundEffect loading
// forever, and QSoundEffect keeps the whole file in memory, so such files
// never reach Qt and the output simply stays quiet. A file that is there
// but refused is named on stderr once, with the reason; a missing one (the
// game plays "Data/Sound/x" to silence the music) is not.
// Without an audio output device the game plays on silently, with one
// note on stderr. Use on the GUI thread, with a Q(Gui)Application alive.
//
// Qt loads a file on a thread of its own, and an effect destroyed while
// that load runs leaves the loader working on: if the application then
// ends, the loader reads Qt's freed plugin tables. So an effect replaced
// while still loading is kept, silent, until its load ends, and the
// destructor (run after the game and its timers are gone) waits for those.
class QtSoundOutput : public SoundOutput {
public:
    enum class DeviceCheck {
        Probe, // look for an output device on the first play; none -> silent
        Skip,  // always hand files to QSoundEffect (tests on machines without sound)
    };

    explicit QtSoundOutput(DeviceCheck check = DeviceCheck::Probe);
    ~QtSoundOutput() override;
    QtSoundOutput(const QtSoundOutput&) = delete;
    QtSoundOutput& operator=(const QtSoundOutput&) = delete;

    void play(const std::string& path, unsigned flags) override;
    // Pausing stops what plays. QSoundEffect cannot seek, so on resume a
    // sound that was still playing when the game paused starts again from
    // its beginning; one that had ended stays ended. The music timers keep
    // their countdowns, so the track restarts when its timer next ticks.
    void setPaused(bool on) override;
    bool paused() const { return paused_; }

    // The file the last play() accepted (heard only when there is a device);
    // empty when that file was not playable.
    const std::string& current() const { return current_; }
    // Whether a QSoundEffect is holding the current file (false when silent).
    bool hasEffect() const { return effect_ != nullptr; }
    // Why the last play() refused its file; empty when it was accepted.
    const std::string& refusal() const { return refusal_; }

private:
    void stop();
    void retire(std::unique_ptr<QSoundEffect> effect);
    bool deviceAvailable();

    DeviceCheck check_;
    std::unique_ptr<QSoundEffect> effect_;
    std::vector<std::unique_ptr<QSoundEffect>> loading_; // replaced, still loading
    std::string current_;
    std::string refusal_;
    std::set<std::string> noted_; // refusals already written to stderr (the game plays four paths)
    bool paused_ = false;
    std::string resumeWith_; // what was playing when the game paused
};

} // namespace vx

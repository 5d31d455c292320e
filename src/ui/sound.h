#pragma once
#include <string>
namespace vx {
// The one sound call of the game: play a wave file in the background,
// replacing whatever plays. flags is always 1 (asynchronous) in the game.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(const std::string& path, unsigned flags) = 0;
    // The game paused (silence) or resumed. An output that plays nothing
    // has nothing to do.
    virtual void setPaused(bool) {}
};
} // namespace vx

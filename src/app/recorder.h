#pragma once
// `velorix --record FILE`: writes the session as a script of the headless
// runner, flushed line by line, so a crash leaves a valid recording of all
// up to it. The header fixes the seed and the screen; then every input at
// its game time (wait/stall lines between them); at the end `expect` lines
// for the final state, written before the input that ended the program (the
// runner stops at that line), so a headless run of the recording checks
// itself: status 0 means the session was reproduced exactly. Along the way,
// before an input that comes a second of game time or more after the last
// check, the values that changed since are expected too, so a run that
// parts from the session stops within a second of where it did.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/recording_file.h"
#include "ui/clock.h"
#include "ui/recording_sound.h"

namespace vx {
class Game;
}

namespace vx {
struct UserInput;
namespace headless {
class Items;
}
} // namespace vx
namespace vx {

class Recorder {
public:
    // Game time is written in wait lines of about this much, so a crash loses
    // no more of the time since the last input.
    static constexpr vx::Millis kWaitChunkMs = 1000;
    // At most one check along the way per this much game time.
    static constexpr vx::Millis kCheckEveryMs = 1000;

    Recorder(vx::Game& game, const vx::VirtualClock& clock);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Writes the header; with a path, also to that file (created or
    // replaced), false and `error` when it cannot be.
    bool open(const std::string& path, std::uint32_t seed, std::string& error);
    // The same with a file opened already (or none).
    void open(std::unique_ptr<vx::RecordingFile> file, std::uint32_t seed);
    // Called once when the file can no longer be written (a full disk): the
    // recording in memory goes on, the file ends at its last whole line.
    std::function<void(const std::string&)> onWriteError;
    // The recording so far, with the game time since the last line written out.
    const std::string& text()
    {
        flushWait();
        return text_;
    }

    void waited(vx::Millis ms);
    void stalled(vx::Millis ms);
    void input(const vx::UserInput& in);
    // The session is over: the expect lines of the final state.
    void finish();

    // The script line for an input (empty for one that changes nothing, as a
    // bare modifier key).
    std::string lineFor(const vx::UserInput& in) const;
    // The expect lines of the state now.
    std::string expectations() const { return expectations(state()); }

private:
    void flushWait();
    void write(const std::string& text);
    void fileFailed();

    vx::Game& game_;
    const vx::VirtualClock& clock_;
    vx::RecordingSound noSound_; // the items need one; sound.* is never expected
    std::unique_ptr<vx::headless::Items> items_;
    // The expect lines' items, each found once with the way to read it:
    // every input takes a copy of the state, and the panels never change.
    struct Expected {
        std::string name;
        std::function<std::optional<std::string>()> value;
    };
    Expected expected(std::string name) const;
    std::vector<Expected> expected_;
    // The values of `expected_` now (nullopt for one that has none), and
    // their expect lines.
    using State = std::vector<std::optional<std::string>>;
    State state() const;
    std::string expectations(const State& state) const;
    std::unique_ptr<vx::RecordingFile> file_;
    // The expect lines of the values in `now` that differ from `before`.
    std::string changes(const State& before, const State& now) const;
    std::string text_;
    vx::Millis pendingWait_ = 0;
    bool timeSinceInput_ = true; // no input yet, or game time went by after it
    long lastInputAt_ = -1;      // offset of the last input line in the text (and the file)
    std::string lastInput_;      // that line
    State stateBeforeLastInput_;
    State checked_;            // the values as of the last check
    vx::Millis checkedAt_ = 0; // its game time
    bool finished_ = false;
    bool writeErrorSaid_ = false;
};

} // namespace vx

#pragma once
// A recorded session on a game clock that follows a wall clock the test
// moves, as in the window (17 ms frames, a real stall now and then), and a
// replay on such a clock: the fixtures of the recording and replay tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/headless.h"
#include "app/recorder.h"
#include "app/replay.h"
#include "ui/game_time.h"
#include "ui/player_keys.h"
#include "ui/recording_sound.h"
#include "ui/user_input.h"

namespace vx::test {

struct RecordedSession {
    using K = vx::UserInput::Kind;
    vx::VirtualClock game, wall;
    vx::RecordingSound sound;
    vx::Game g{game, sound, 42u, 1280, 1024};
    vx::GameTime time{g.app(), game, wall};
    vx::Recorder rec{g, game};
    vx::KeyBindings keys;
    std::vector<std::string> writeErrors;

    // Recorded to `path`, or in memory only when it is empty.
    explicit RecordedSession(const std::string& path = {})
    {
        rec.onWriteError = [this](const std::string& m) { writeErrors.push_back(m); };
        std::string error;
        EXPECT_TRUE(rec.open(path, 42, error)) << error;
        time.onWait = [this](vx::Millis ms) { rec.waited(ms); };
        time.onStall = [this](vx::Millis ms) { rec.stalled(ms); };
    }
    vx::Control* ctl(const std::string& name)
    {
        for (vx::Form* f : g.forms())
            for (vx::Control* c : f->controls())
                if (c->name() == name) return c;
        return nullptr;
    }
    void play(vx::Millis ms)
    {
        const vx::Millis until = wall.now() + ms;
        while (wall.now() < until) {
            wall.set(std::min(until, wall.now() + 17));
            time.catchUp();
        }
    }
    void stall(vx::Millis ms)
    {
        wall.set(wall.now() + ms);
        time.catchUp();
    }
    // What the view does with an input: catch up, hand it over, apply it.
    void input(const vx::UserInput& in)
    {
        time.catchUp();
        rec.input(in);
        vx::applyInput(in, keys);
    }
    // A click at the centre of a control, as the window hands it over.
    void click(const std::string& name)
    {
        vx::Control* c = ctl(name);
        input({.kind = K::ClickAt,
               .form = c->form(),
               .x = c->formLeft() + c->width() / 2,
               .y = c->formTop() + c->height() / 2});
    }
    void key(const char* chord) { input({.kind = K::Key, .form = &g.form1(), .key = *vx::parseKeyChord(chord)}); }
    void close() { input({.kind = K::Close, .form = &g.form1()}); }
};

// A replay of `lines` on a game clock that follows a wall clock the test
// moves in 16 ms frames, as the window's does.
struct WindowReplay {
    vx::VirtualClock game, wall;
    vx::RecordingSound sound;
    vx::Game g{game, sound, 42u, 1280, 1024};
    vx::Replay replay;
    vx::GameTime time{g.app(), game, wall};

    explicit WindowReplay(std::vector<vx::headless::ScriptLine> lines) : replay(g, game, std::move(lines))
    {
        time.setInputs(&replay);
    }
    void frame()
    {
        wall.set(wall.now() + 16);
        time.catchUp();
    }
};

// The script's lines, which must parse.
inline std::vector<vx::headless::ScriptLine> scriptLines(const std::string& script)
{
    std::istringstream in(script);
    return std::get<std::vector<vx::headless::ScriptLine>>(vx::headless::parseScript(in));
}

// A headless run of `script`: its status, and what it said in `err`.
inline int runHeadless(const std::string& script, std::string* err = nullptr)
{
    std::istringstream in(script);
    std::ostringstream out, errors;
    const int status = vx::headless::run(in, out, errors);
    if (err) *err = errors.str();
    return status;
}

} // namespace vx::test

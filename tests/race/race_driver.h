#pragma once
// Drives a whole game as a player would, on the virtual clock, and writes
// down what it did as a script that replays exactly:
//
//   "@BitBtn11"   a click at the centre of the named control
//   "I*3"         Insert three times (auto-repeat); "T" is Ctrl+Insert, "D" Delete
//   "w160"        wait 160 ms
//   "I/16x40"     forty times: Insert, then wait 16 ms (one press a tick)
//
// The route-finding helpers (pressUntil, waitUntil) decide from the game's
// state what to press next; the tests replay the scripts they produced.
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/game.h"
#include "ui/keys.h"

namespace race_test {

// One tick of the 1 ms timers (gravity, track rules, checkpoints).
constexpr vx::Millis kTick = 16;

class Driver {
public:
    Driver(vx::Game& game, vx::VirtualClock& clock) : game_(game), clock_(clock) {}

    TForm1& f1() { return game_.form1(); }
    vx::Millis now() const { return clock_.now(); }
    const std::string& script() const { return script_; }

    void wait(vx::Millis ms)
    {
        if (ms <= 0) return;
        game_.advance(clock_, ms);
        pendingWait_ += ms;
    }

    void press(char key, int n = 1)
    {
        flushWait();
        for (int i = 0; i < n; ++i)
            pressOnce(key);
        if (n > 0) append(std::string(1, key) + (n > 1 ? "*" + std::to_string(n) : ""));
    }

    void click(const std::string& name)
    {
        flushWait();
        vx::Control* c = nullptr;
        for (vx::Form* f : game_.forms())
            if ((c = f->find(name))) break;
        if (!c) throw std::invalid_argument("no control " + name);
        c->form()->clickAt(c->formLeft() + c->width() / 2, c->formTop() + c->height() / 2);
        append("@" + name);
    }

    // Presses `key` once a tick until `done` holds (checked before each
    // press); false if it still does not after maxTicks.
    bool pressUntil(char key, const std::function<bool()>& done, int maxTicks = 2000)
    {
        int n = 0;
        for (; n < maxTicks && !done(); ++n) {
            pressOnce(key);
            game_.advance(clock_, kTick);
        }
        if (n > 0) {
            flushWait();
            append(std::string(1, key) + "/" + std::to_string(kTick) + "x" + std::to_string(n));
        }
        return done();
    }

    bool waitUntil(const std::function<bool()>& done, int maxTicks = 2000)
    {
        for (int i = 0; i < maxTicks; ++i) {
            if (done()) return true;
            wait(kTick);
        }
        return done();
    }

    // Replays a script written by a driver.
    void play(const std::string& script)
    {
        std::istringstream in(script);
        for (std::string tok; in >> tok;) {
            if (tok[0] == '@')
                click(tok.substr(1));
            else if (tok[0] == 'w')
                wait(std::stoll(tok.substr(1)));
            else if (const auto slash = tok.find('/'); slash != std::string::npos) {
                const auto x = tok.find('x', slash);
                const vx::Millis gap = std::stoll(tok.substr(slash + 1, x - slash - 1));
                const int n = std::stoi(tok.substr(x + 1));
                flushWait();
                for (int i = 0; i < n; ++i) {
                    pressOnce(tok[0]);
                    game_.advance(clock_, gap);
                }
                append(tok);
            } else {
                const auto star = tok.find('*');
                press(tok[0], star == std::string::npos ? 1 : std::stoi(tok.substr(star + 1)));
            }
        }
    }

    std::string finish()
    {
        flushWait();
        return script_;
    }

private:
    static std::string chordOf(char key)
    {
        switch (key) {
        case 'I':
            return "Insert";
        case 'T':
            return "Ctrl+Insert";
        case 'D':
            return "Delete";
        }
        throw std::invalid_argument(std::string("no drive key ") + key);
    }
    void pressOnce(char key)
    {
        const auto chord = vx::parseKeyChord(chordOf(key));
        f1().keyPress(*chord);
    }
    void flushWait()
    {
        if (pendingWait_ > 0) append("w" + std::to_string(pendingWait_));
        pendingWait_ = 0;
    }
    void append(const std::string& tok)
    {
        if (!script_.empty()) script_ += ' ';
        script_ += tok;
    }

    vx::Game& game_;
    vx::VirtualClock& clock_;
    std::string script_;
    vx::Millis pendingWait_ = 0;
};

} // namespace race_test

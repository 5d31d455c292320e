#pragma once
// Drives a whole game as a player would, on the virtual clock, and writes
// down what it did as a headless runner script (docs/headless.md) that
// replays it exactly: `click NAME`, `key KEY [N]`, `wait MS`.
//
// pressUntil and waitUntil decide from the game's state what to press next;
// the script they leave holds only the presses and waits themselves.
#include <functional>
#include <stdexcept>
#include <string>

#include "app/game.h"
#include "ui/keys.h"
#include "ui/scheduler.h"

namespace vx::route {

// One tick of the 1 ms timers (gravity, track rules, checkpoints).
constexpr Millis kTick = Scheduler::kMinTimerPeriodMs;

class Driver {
public:
    Driver(Game& game, VirtualClock& clock) : game_(game), clock_(clock) {}

    TForm1& f1() { return game_.form1(); }
    Millis now() const { return clock_.now(); }

    void wait(Millis ms)
    {
        if (ms <= 0) return;
        game_.advance(clock_, ms);
        pendingWait_ += ms;
    }

    // n presses at once (auto-repeat). `key` is a chord such as "Insert".
    void press(const std::string& key, int n = 1)
    {
        flushWait();
        for (int i = 0; i < n; ++i)
            pressOnce(key);
        if (n > 0) line("key " + key + (n > 1 ? " " + std::to_string(n) : ""));
    }

    void click(const std::string& name)
    {
        flushWait();
        Control* c = nullptr;
        for (Form* f : game_.forms())
            if ((c = f->find(name))) break;
        if (!c) throw std::invalid_argument("no control " + name);
        c->form()->clickAt(c->formLeft() + c->width() / 2, c->formTop() + c->height() / 2);
        line("click " + name);
    }

    // Presses `key` once a tick until `done` holds (checked before each
    // press); false if it still does not after maxTicks.
    bool pressUntil(const std::string& key, const std::function<bool()>& done, int maxTicks = 2000)
    {
        for (int n = 0; n < maxTicks && !done(); ++n) {
            if (n == 0) flushWait();
            pressOnce(key);
            game_.advance(clock_, kTick);
            line("key " + key);
            line("wait " + std::to_string(kTick));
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

    // A line of its own: a comment, an expect or a print.
    void line(const std::string& text)
    {
        script_ += text;
        script_ += '\n';
    }

    // The script so far, ending with the waits not yet written.
    const std::string& finish()
    {
        flushWait();
        return script_;
    }

private:
    void pressOnce(const std::string& key)
    {
        const auto chord = parseKeyChord(key);
        if (!chord) throw std::invalid_argument("no key " + key);
        f1().keyPress(*chord);
    }
    void flushWait()
    {
        if (pendingWait_ > 0) line("wait " + std::to_string(pendingWait_));
        pendingWait_ = 0;
    }

    Game& game_;
    VirtualClock& clock_;
    std::string script_;
    Millis pendingWait_ = 0;
};

} // namespace vx::route

#pragma once
// The inputs of a script carried out on the game: the one place where the
// headless runner and a replay in the window turn click, key, type, text,
// drag, close, closeform, windowstate, menu and stall lines into model calls,
// and where an expect line's comparison is made.
#include <exception>
#include <string>

#include "app/headless_script.h"
#include "ui/clock.h"
#include "ui/player_keys.h"

namespace vx {
class Control;
class Game;
struct UserInput;
} // namespace vx

namespace vx::headless {

class Items;
struct Object;

// A line that cannot be carried out: an unknown name or property, or a
// control of the wrong kind.
struct LineError {
    std::string message;
};

// Whether `actual` stands in relation `op` to the expected value: as numbers
// when both are decimal numbers and the value is not quoted, else as text.
bool compare(const std::string& actual, CompareOp op, const ExpectedValue& expected);

class Actions {
public:
    Actions(Game& game, VirtualClock& clock, const Items& items);

    // Carries `cmd` out when it is one of the inputs above; false when it is
    // another command. Throws LineError when a name does not fit.
    bool run(const Command& cmd);

    // Runs game code as the message loop would: an error that no handler
    // catches goes to the program's error report and the game goes on.
    template <class F>
    void guarded(F&& f)
    {
        try {
            f();
        } catch (const LineError&) {
            throw;
        } catch (const std::exception& e) {
            report(e);
        }
    }

private:
    Object need(const std::string& name) const;
    template <class T>
    T* needControl(const std::string& name, const char* what) const;
    void report(const std::exception& e);
    void apply(const UserInput& in);

    void exec(const ClickCmd& c);
    void exec(const KeyCmd& k);
    void exec(const TypeCmd& t);
    void exec(const TextCmd& t);
    void exec(const DragCmd& d);
    void exec(const CloseCmd&);
    void exec(const CloseFormCmd& c);
    void exec(const WindowStateCmd& w);
    void exec(const MenuCmd& m);
    void exec(const StallCmd& s);

    Game& game_;
    VirtualClock& clock_;
    const Items& items_;
    KeyBindings keys_; // the defaults: scripts and recordings never use the player's settings
};

} // namespace vx::headless

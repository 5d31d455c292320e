#pragma once
// One input a player gives in the window, as the model receives it: what a
// recording writes, a replay gives back and a script line stands for. Both
// the window and the headless runner carry every input out with
// applyInput, so that they cannot disagree on what an input hits or does.
#include <string>

#include "ui/keys.h"
#include "ui/types.h"

namespace vx {

class Control;
class Form;
class KeyBindings;
class MenuItem;

struct UserInput {
    enum class Kind {
        ClickAt,     // a left click at (x, y) of `form`'s client area
        Key,         // a key press `key`; the game's keys are the main form's (`form`)
        Text,        // `control` (an edit or memo) now holds `text`, typed into it
        Position,    // `control` (a track bar or scroll bar) moved to `value`
        Close,       // the frame's close control of `form`
        WindowState, // the player minimised, maximised or restored `form`
        Menu,        // the player chose the menu item `item`
    };
    Kind kind;
    Form* form = nullptr;
    Control* control = nullptr;
    int x = 0, y = 0, value = 0;
    KeyChord key{};
    std::string text{};
    WindowState state = WindowState::wsNormal;
    MenuItem* item = nullptr;
};

// Carries the input out on the model: a click reaches what Form::clickAt
// finds at its point, a key takes the path of pressKey, typed text gives its
// box the focus. Returns false for a key the model did not use (the focused
// text box may have it), true otherwise. A handler's error is thrown on.
bool applyInput(const UserInput& in, const KeyBindings& keys);

} // namespace vx

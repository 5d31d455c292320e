#pragma once
// One input a player gives in the window, as the model receives it: what a
// recording writes and a replay gives back.
#include <string>

#include "ui/keys.h"
#include "ui/types.h"

namespace vx {

class Control;
class Form;
class MenuItem;

struct UserInput {
    enum class Kind {
        ClickAt,     // a click at (x, y) of `control` (a form or panel face)
        Click,       // a click on `control` itself (button, box, edit)
        Key,         // a key press `key` on `form`
        Text,        // `control` (an edit or memo) now holds `text`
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

} // namespace vx

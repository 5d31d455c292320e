#pragma once
// What a script can name: every control, timer and menu item of the three
// forms by its layout name, the forms themselves, the five counters, the
// virtual time and the record of sound calls.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/clock.h"

namespace vx {
class Game;
}

namespace vx {
class Control;
class Form;
class MenuItem;
class RecordingSound;
class Timer;
} // namespace vx

namespace vx::headless {

// One named thing of a form. Exactly one of the pointers is set.
struct Object {
    Form* form = nullptr; // the form it belongs to
    Control* control = nullptr;
    Timer* timer = nullptr;
    MenuItem* menuItem = nullptr;
    explicit operator bool() const { return control || timer || menuItem; }
    const std::string& name() const;
    // One word, as dump writes it: "image", "timer", "menuitem" ...
    const char* kindName() const;
    // For messages: "an image", "a timer", "a menu item" ...
    std::string kindPhrase() const;
};

using Property = std::pair<std::string, std::string>;

class Items {
public:
    Items(Game& game, const VirtualClock& clock, const RecordingSound& sound);

    // A bare name is looked up in Form1, Form2 and Form3 in turn, each
    // form's controls first, then its timers, then its menu items; a name
    // qualified by its form ("Form3.Timer1") looks in that form only.
    Object find(std::string_view name) const;
    // The name that finds `o` again: bare when that is enough, else qualified.
    std::string nameOf(const Object& o) const;

    // Every property of `o`, formatted as print and dump write them.
    std::vector<Property> properties(const Object& o) const;
    // The name of the thing `o` belongs to: parent control, parent menu item
    // or form; "-" for a form.
    std::string parentOf(const Object& o) const;

    // The value of an ITEM, or nullopt with `error` saying what is unknown.
    std::optional<std::string> value(const std::string& item, std::string& error) const;

    // Every form with its controls in layout order, then its timers and menu items.
    void forEach(const std::function<void(const Object&)>& visit) const;

private:
    Object findIn(Form& form, std::string_view name) const;

    Game& game_;
    const VirtualClock& clock_;
    const RecordingSound& sound_;
};

} // namespace vx::headless

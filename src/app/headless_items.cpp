/*
 * Resolves script names and items against the game's forms. An Object holds its form and one of a
 * control, timer or menu item; a form is its own control. find looks through the forms in order,
 * or in one form for FORM.NAME, and nameOf gives back the bare name only when find would resolve
 * it to the same object. value evaluates a print or expect item: time, a counter, sound.count,
 * sound.last, sound.lastflags or NAME.PROPERTY, with properties taken from the control's describe
 * or from fixed lists for timers and menu items. forEach walks every object of every form.
 */
#include "app/headless_items.h"

#include "ui/printable.h"

#include "app/counters.h"
#include "app/game.h"
#include "ui/recording_sound.h"

namespace vx::headless {

namespace {

struct CounterName {
    const char* name;
    const GameCounter* counter;
};
// Counter names are matched exactly, before any NAME.PROPERTY split.
const CounterName kCounters[] = {
    {"PointCount", &PointCount}, {"PowerCount", &PowerCount}, {"TurboCount", &TurboCount},
    {"TimeCount", &TimeCount},   {"TimeCount2", &TimeCount2},
};

std::string joinNames(const std::vector<Property>& props)
{
    std::string out;
    for (const auto& [name, value] : props)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

} // namespace

const std::string& Object::name() const
{
    if (control) return control->name();
    if (timer) return timer->name();
    // With no control and no timer, the Object is taken to hold a menu item.
    return menuItem->name();
}

const char* Object::kindName() const
{
    if (control) return toString(control->kind());
    if (timer) return "timer";
    return "menuitem";
}

std::string Object::kindPhrase() const
{
    // Handled before kindName, whose "menuitem" would otherwise read "a menuitem".
    if (menuItem) return "a menu item";
    const std::string kind = kindName();
    // The article follows the first letter of the kind name: "timer" gives "a timer", while a kind
    // starting with a vowel gets "an".
    return (std::string("aeiou").find(kind[0]) != std::string::npos ? "an " : "a ") + kind;
}

Items::Items(Game& game, const VirtualClock& clock, const RecordingSound& sound)
    : game_(game), clock_(clock), sound_(sound)
{
}

Object Items::findIn(Form& form, std::string_view name) const
{
    // A control is looked for first, then a timer, then a menu item, so within one form a control
    // hides a timer or menu item of the same name.
    if (Control* c = form.find(name)) return {&form, c, nullptr, nullptr};
    if (Timer* t = form.timer(name)) return {&form, nullptr, t, nullptr};
    if (MenuItem* m = form.menuItem(name)) return {&form, nullptr, nullptr, m};
    return {};
}

Object Items::find(std::string_view name) const
{
    // The name is split at its first dot and only the form with that name is searched. For
    // example, "Form2.Timer1" finds Timer1 only on Form2, and an unknown form gives an empty
    // Object.
    if (auto dot = name.find('.'); dot != std::string_view::npos) {
        for (Form* f : game_.forms())
            if (f->name() == name.substr(0, dot)) return findIn(*f, name.substr(dot + 1));
        return {};
    }
    // For a bare name, the first form in game_.forms() that has it wins.
    for (Form* f : game_.forms())
        if (Object o = findIn(*f, name)) return o;
    return {};
}

std::string Items::nameOf(const Object& o) const
{
    const Object bare = find(o.name());
    // The bare name is kept only when it resolves back to this very object. For example, if
    // Button1 exists on Form1 and Form2, the one on Form2 is named "Form2.Button1".
    if (bare.control == o.control && bare.timer == o.timer && bare.menuItem == o.menuItem) return o.name();
    return o.form->name() + "." + o.name();
}

std::string Items::parentOf(const Object& o) const
{
    if (o.control) {
        // A form has no parent and shows "-". A timer, or a menu item with no parent menu item,
        // shows its form's name.
        if (o.control->kind() == Kind::Form) return "-";
        return nameOf({o.form, o.control->parent(), nullptr, nullptr});
    }
    if (o.menuItem && o.menuItem->parent()) return nameOf({o.form, nullptr, nullptr, o.menuItem->parent()});
    return o.form->name();
}

std::vector<Property> Items::properties(const Object& o) const
{
    std::vector<Property> props;
    if (o.control) {
        // Properties keep the order in which describe reports them; that order shows in the "it
        // has" list of errors.
        o.control->describe(
            [&](std::string_view name, const std::string& value) { props.emplace_back(std::string(name), value); });
    } else if (o.timer) {
        props.emplace_back("Enabled", formatBool(o.timer->enabled()));
        props.emplace_back("Interval", std::to_string(o.timer->interval()));
        props.emplace_back("Handler", formatBool(o.timer->hasHandler()));
    } else if (o.menuItem) {
        props.emplace_back("Caption", o.menuItem->caption());
        props.emplace_back("Enabled", formatBool(o.menuItem->enabled()));
        props.emplace_back("Visible", formatBool(o.menuItem->visible()));
        // "none" when the item has no shortcut.
        props.emplace_back("ShortCut", o.menuItem->shortCut() ? toString(*o.menuItem->shortCut()) : "none");
    }
    return props;
}

std::optional<std::string> Items::value(const std::string& item, std::string& error) const
{
    if (item == "time") return std::to_string(clock_.now());
    for (const auto& c : kCounters)
        if (item == c.name) return c.counter->str();
    if (item.starts_with("sound.")) {
        const std::string prop = item.substr(6);
        const bool none = sound_.count() == 0;
        if (prop == "count") return std::to_string(sound_.count());
        // Before any sound, last and lastflags are empty strings rather than an error.
        if (prop == "last") return none ? std::string() : sound_.last().path;
        if (prop == "lastflags") return none ? std::string() : std::to_string(sound_.last().flags);
        error = "unknown item \"" + printable(item) + "\" (sound has count, last and lastflags)";
        return std::nullopt;
    }

    // The last dot splits the item. For example, "Form2.Edit1.Text" gives name "Form2.Edit1" and
    // property "Text". A dot at either end counts as no property.
    const auto dot = item.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == item.size()) {
        // Tells a known name written without a property from a name that is not known at all.
        if (find(item))
            error = "\"" + printable(item) + "\" names no property; write " + printable(item) + ".PROPERTY";
        else
            error = "unknown item \"" + printable(item) + "\" (write NAME.PROPERTY, a counter, time or sound.count)";
        return std::nullopt;
    }
    const std::string name = item.substr(0, dot);
    const std::string prop = item.substr(dot + 1);
    const Object o = find(name);
    if (!o) {
        error = "unknown name \"" + printable(name) + "\"";
        return std::nullopt;
    }
    const auto props = properties(o);
    for (const auto& [n, v] : props)
        if (n == prop) return v;
    std::string kind = o.kindPhrase();
    // Drops the article: "a timer" becomes "timer".
    kind = kind.substr(kind.find(' ') + 1);
    error = "unknown property \"" + printable(prop) + "\" of the " + kind + " " + nameOf(o) + " (it has " +
            joinNames(props) + ")";
    return std::nullopt;
}

void Items::forEach(const std::function<void(const Object&)>& visit) const
{
    for (Form* f : game_.forms()) {
        // Each form is visited first, then its controls, timers and menu items.
        visit({f, f, nullptr, nullptr});
        for (Control* c : f->controls())
            visit({f, c, nullptr, nullptr});
        for (const auto& t : f->timers())
            visit({f, nullptr, t.get(), nullptr});
        for (const auto& m : f->menuItems())
            visit({f, nullptr, nullptr, m.get()});
    }
}

} // namespace vx::headless

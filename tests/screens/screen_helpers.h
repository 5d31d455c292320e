#pragma once
// Small helpers shared by the screen tests.
#include <string>

#include "ui/control.h"
#include "ui/form.h"

namespace screens_test {

// Every property of the form and of each of its controls, one line each: two
// equal snapshots mean a click changed nothing a player could see or use.
inline std::string snapshot(const vx::Form& form)
{
    std::string out;
    auto put = [&out](const vx::Control& c) {
        c.describe([&](std::string_view name, const std::string& value) {
            out += c.name();
            out += '.';
            out += name;
            out += '=';
            out += value;
            out += '\n';
        });
    };
    put(form);
    for (const vx::Control* c : form.controls()) put(*c);
    for (const auto& t : form.timers())
        out += t->name() + (t->enabled() ? " on " : " off ") + std::to_string(t->interval()) + '\n';
    return out;
}

// True when c is `ancestor` or lies inside it.
inline bool within(const vx::Control* c, const vx::Control& ancestor)
{
    for (; c; c = c->parent())
        if (c == &ancestor) return true;
    return false;
}

inline std::string nameOf(const vx::Control* c) { return c ? c->name() : std::string("(nothing)"); }

} // namespace screens_test

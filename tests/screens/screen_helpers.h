#pragma once
// Small helpers shared by the screen tests.
#include <algorithm>
#include <string>
#include <vector>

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
    for (const vx::Control* c : form.controls())
        put(*c);
    for (const auto& t : form.timers())
        out += t->name() + (t->enabled() ? " on " : " off ") + std::to_string(t->interval()) + '\n';
    return out;
}

// The lines in which two snapshots differ, "" when they are equal.
inline std::string changes(const std::string& before, const std::string& after)
{
    auto lines = [](const std::string& s) {
        std::vector<std::string> out;
        std::size_t pos = 0;
        while (pos < s.size()) {
            const std::size_t end = s.find('\n', pos);
            out.push_back(s.substr(pos, end - pos));
            pos = end + 1;
        }
        return out;
    };
    const auto a = lines(before), b = lines(after);
    std::string out;
    for (std::size_t k = 0; k < std::max(a.size(), b.size()); ++k) {
        const std::string x = k < a.size() ? a[k] : "", y = k < b.size() ? b[k] : "";
        if (x != y) out += x + " -> " + y + "\n";
    }
    return out;
}

// True when c is `ancestor` or lies inside it.
inline bool within(const vx::Control* c, const vx::Control& ancestor)
{
    for (; c; c = c->parent())
        if (c == &ancestor) return true;
    return false;
}

inline std::string nameOf(const vx::Control* c)
{
    return c ? c->name() : std::string("(nothing)");
}

} // namespace screens_test

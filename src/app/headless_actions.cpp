/*
 * Carries a script's input lines out on the game. run hands a Command to the exec overload for its
 * type, and returns false for any type that has none, so the caller deals with it. Each exec finds
 * its name through Items, checks the object's kind (throwing LineError with the kind phrase when
 * it does not fit), builds a UserInput and passes it to apply. apply feeds it to applyInput with
 * the default key bindings inside guarded: game errors are reported and the run goes on, while a
 * LineError reaches the caller. compare does the test of an expect line.
 */
#include "app/headless_actions.h"

#include <exception>

#include "app/game.h"
#include "app/headless_items.h"
#include "ui/menu_item.h"
#include "ui/printable.h"
#include "ui/user_input.h"

namespace vx::headless {

bool compare(const std::string& actual, CompareOp op, const ExpectedValue& expected)
{
    // Both kinds of comparison are first reduced to a three-way order, so every operator is
    // decided by one switch. For example, actual "10" against unquoted 9 is compared as numbers,
    // giving order 1, so > holds. As text "10" sorts before "9". A quoted "9" forces the text
    // comparison.
    int order; // <0, 0, >0 like actual <=> expected
    double a, e;
    if (!expected.quoted && parseNumber(actual, a) && parseNumber(expected.text, e)) {
        order = a < e ? -1 : (a > e ? 1 : 0);
    } else {
        const int c = actual.compare(expected.text);
        order = c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    switch (op) {
    case CompareOp::Equal:
        return order == 0;
    case CompareOp::NotEqual:
        return order != 0;
    case CompareOp::Less:
        return order < 0;
    case CompareOp::LessEqual:
        return order <= 0;
    case CompareOp::Greater:
        return order > 0;
    case CompareOp::GreaterEqual:
        return order >= 0;
    }
    // Reached only when op holds no listed enumerator.
    return false;
}

Actions::Actions(Game& game, VirtualClock& clock, const Items& items) : game_(game), clock_(clock), items_(items) {}

bool Actions::run(const Command& cmd)
{
    return std::visit(
        [this](const auto& c) {
            // Decided at compile time for each alternative: those with no exec overload here
            // (wait, print, expect, dump, screenshot, seed, screen) make run return false.
            if constexpr (requires { exec(c); }) {
                exec(c);
                return true;
            } else {
                return false;
            }
        },
        cmd);
}

void Actions::report(const std::exception& e)
{
    game_.app().reportError(e.what());
}

Object Actions::need(const std::string& name) const
{
    // find takes a bare name or FORM.NAME; an empty Object means nothing matched.
    Object o = items_.find(name);
    if (!o) throw LineError{"unknown name \"" + printable(name) + "\""};
    return o;
}

template <class T>
T* Actions::needControl(const std::string& name, const char* what) const
{
    Object o = need(name);
    // Timers and menu items have no control, so they fail here and the message names their kind.
    T* c = o.control ? dynamic_cast<T*>(o.control) : nullptr;
    if (!c) throw LineError{printable(name) + " is " + o.kindPhrase() + ", not " + what};
    return c;
}

// Every input goes through applyInput, as the window's do.
void Actions::apply(const UserInput& in)
{
    // guarded rethrows LineError, so a wrong name still stops the line; other exceptions from game
    // code go to the error report.
    guarded([&] { applyInput(in, keys_); });
}

void Actions::exec(const ClickCmd& c)
{
    Control* ctl = needControl<Control>(c.name, "a control");
    Form& form = *ctl->form();
    // A form is clicked in its client area, a control from its own corner.
    const bool isForm = ctl == &form;
    const int left = isForm ? 0 : ctl->formLeft(), top = isForm ? 0 : ctl->formTop();
    // For example, with no X Y, a control at formLeft 40, formTop 10, 80 wide and 20 high is
    // clicked at (80, 20). With "5 3" it is clicked at (45, 13). A form is clicked at the centre
    // of its client area.
    const int x = left + (c.at ? c.at->first : (isForm ? form.clientWidth() : ctl->width()) / 2);
    const int y = top + (c.at ? c.at->second : (isForm ? form.clientHeight() : ctl->height()) / 2);
    apply({.kind = UserInput::Kind::ClickAt, .form = &form, .x = x, .y = y});
}

void Actions::exec(const KeyCmd& k)
{
    // Presses stop once the game has ended, so a count larger than needed sends no keys after the
    // one that ends it.
    for (int i = 0; i < k.count && !game_.ended(); ++i)
        apply({.kind = UserInput::Kind::Key, .form = &game_.form1(), .key = k.key});
}

void Actions::exec(const TypeCmd& t)
{
    Control* c = need(t.name).control;
    // dynamic_cast of a null control (a timer or menu item) gives null, so those land in this
    // error as well.
    if (!dynamic_cast<Edit*>(c) && !dynamic_cast<Memo*>(c))
        throw LineError{printable(t.name) + " is " + need(t.name).kindPhrase() + ", not an edit"};
    apply({.kind = UserInput::Kind::Text, .form = c->form(), .control = c, .text = t.text});
}

// A recording's text line: typed, line ends and all.
void Actions::exec(const TextCmd& t)
{
    // The text was unquoted when the line was read, so it goes in exactly as a type line's text
    // would.
    exec(TypeCmd{t.name, t.text});
}

void Actions::exec(const DragCmd& d)
{
    auto* r = needControl<RangeControl>(d.name, "a track bar or scroll bar");
    apply({.kind = UserInput::Kind::Position, .form = r->form(), .control = r, .value = d.value});
}

void Actions::exec(const CloseCmd&)
{
    apply({.kind = UserInput::Kind::Close, .form = &game_.form1()});
}

void Actions::exec(const CloseFormCmd& c)
{
    // Only a form passes; a control, timer or menu item with this name throws.
    Form* form = dynamic_cast<Form*>(need(c.name).control);
    if (!form) throw LineError{c.name + " is " + need(c.name).kindPhrase() + ", not a form"};
    apply({.kind = UserInput::Kind::Close, .form = form});
}

void Actions::exec(const WindowStateCmd& w)
{
    Form* f = dynamic_cast<Form*>(need(w.name).control);
    if (!f) throw LineError{w.name + " is " + need(w.name).kindPhrase() + ", not a form"};
    apply({.kind = UserInput::Kind::WindowState, .form = f, .state = w.state});
}

void Actions::exec(const MenuCmd& m)
{
    // Only a menu item passes; controls and timers throw.
    MenuItem* item = need(m.name).menuItem;
    if (!item) throw LineError{m.name + " is " + need(m.name).kindPhrase() + ", not a menu item"};
    apply({.kind = UserInput::Kind::Menu, .item = item});
}

void Actions::exec(const StallCmd& s)
{
    // While paused the game clock stands still: a stall changes nothing.
    Application& app = game_.app();
    // Paused is checked before the clock is touched, so a paused game sees no time pass at all.
    if (app.paused()) return;
    Millis jump = s.ms;
    auto keepGoing = [&] { return !game_.ended() && !app.paused(); };
    // Only the first call carries s.ms. If stall returns false, or an error reported by guarded
    // leaves done false, the loop calls it again with a jump of 0. It stops when stall returns
    // true or when the game ends or pauses.
    for (bool done = false; !done; jump = 0)
        guarded([&] { done = app.scheduler().stall(clock_, jump, keepGoing) || !keepGoing(); });
}

} // namespace vx::headless

/*
 * Turns a player's key press into a menu shortcut, a pause toggle or nothing, both for running it
 * (pressKey) and for writing it into a script (scriptKeyFor). Both check menu shortcuts first,
 * then, unless a text box has the focus, look the key up in KeyBindings, whose four key lists are
 * indexed by the action's number and start with the defaults set in the constructor.
 */
#include "ui/player_keys.h"

#include "ui/application.h"
#include "ui/form.h"

namespace vx {

namespace {

KeyChord chord(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    return KeyChord{key, mods};
}

bool isMenuShortcut(const Form& form, const KeyChord& k)
{
    // Any item's shortcut counts, whether the item is visible or enabled.
    for (const auto& item : form.menuItems())
        if (item->shortCut() && *item->shortCut() == k) return true;
    return false;
}

} // namespace

KeyBindings::KeyBindings()
{
    set(KeyAction::Forward, {chord(Qt::Key_Right)});
    set(KeyAction::Turbo, {chord(Qt::Key_Right, Qt::ControlModifier)});
    set(KeyAction::Back, {chord(Qt::Key_Left)});
    set(KeyAction::Pause, {chord(Qt::Key_Pause), chord(Qt::Key_P)});
}

const std::vector<KeyAction>& KeyBindings::actions()
{
    static const std::vector<KeyAction> all{KeyAction::Forward, KeyAction::Turbo, KeyAction::Back, KeyAction::Pause};
    return all;
}

std::string KeyBindings::nameOf(KeyAction a)
{
    switch (a) {
    case KeyAction::Forward:
        return "forward";
    case KeyAction::Turbo:
        return "turbo";
    case KeyAction::Back:
        return "back";
    case KeyAction::Pause:
        return "pause";
    }
    return "";
}

std::optional<KeyChord> KeyBindings::standsFor(KeyAction a)
{
    switch (a) {
    case KeyAction::Forward:
        return chord(Qt::Key_Insert);
    case KeyAction::Turbo:
        return chord(Qt::Key_Insert, Qt::ControlModifier);
    case KeyAction::Back:
        return chord(Qt::Key_Delete);
    case KeyAction::Pause:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<KeyAction> KeyBindings::actionFor(const KeyChord& k) const
{
    // Actions are tried in actions() order, so a chord bound to two actions goes to the earlier
    // one.
    for (KeyAction a : actions())
        for (const KeyChord& bound : keys(a))
            if (bound == k) return a;
    return std::nullopt;
}

bool focusInTextBox(const Form& form)
{
    const Control* c = form.focused();
    return c && (c->kind() == Kind::Edit || c->kind() == Kind::Memo) && c->showing() && c->effectivelyEnabled();
}

bool pressKey(Form& form, const KeyChord& key, const KeyBindings& bindings)
{
    Application& app = form.app();
    // Insert, Ctrl+Insert and Delete work as they always did, text box or not.
    if (isMenuShortcut(form, key)) return app.paused() || form.keyPress(key);

    const std::optional<KeyAction> action = focusInTextBox(form) ? std::nullopt : bindings.actionFor(key);
    if (!action) return false;
    if (*action == KeyAction::Pause) {
        app.setPaused(!app.paused());
        return true;
    }
    if (app.paused()) return true;
    // standsFor gives a chord for every action except Pause, which returned above, so the
    // dereference always has a value.
    return form.keyPress(*KeyBindings::standsFor(*action));
}

std::optional<KeyChord> scriptKeyFor(const Form& form, const KeyChord& key, const KeyBindings& bindings)
{
    if (isMenuShortcut(form, key)) return key;
    const std::optional<KeyAction> action = focusInTextBox(form) ? std::nullopt : bindings.actionFor(key);
    if (!action) return std::nullopt;
    // Pause has no menu shortcut, so scripts get the Pause key itself.
    return KeyBindings::standsFor(*action).value_or(chord(Qt::Key_Pause));
}

} // namespace vx

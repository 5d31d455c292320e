#pragma once
// The one path every key press of the player takes, in the window and in
// headless runs: the main form's menu shortcuts (Insert, Ctrl+Insert, Delete)
// first, then the added keys: laptop keys that stand for the drive keys, and
// the pause keys. Added keys act only while no text box has the focus, so
// the arrows keep their editing meaning there.
#include <optional>
#include <string>
#include <vector>

#include "ui/keys.h"

namespace vx {

class Form;

enum class KeyAction { Forward, Turbo, Back, Pause };

// Which added keys do what. Starts with the defaults: Right arrow forward,
// Ctrl+Right turbo, Left arrow back, Pause and P pause.
class KeyBindings {
public:
    KeyBindings();

    static const std::vector<KeyAction>& actions();
    // "forward", "turbo", "back", "pause": the names the settings file uses.
    static std::string nameOf(KeyAction a);
    // The menu shortcut an action stands for (Pause stands for none).
    static std::optional<KeyChord> standsFor(KeyAction a);

    const std::vector<KeyChord>& keys(KeyAction a) const { return keys_[int(a)]; }
    // Replaces the added keys of `a`.
    void set(KeyAction a, std::vector<KeyChord> keys) { keys_[int(a)] = std::move(keys); }
    std::optional<KeyAction> actionFor(const KeyChord& k) const;

private:
    std::vector<KeyChord> keys_[4];
};

// True when the form's focus is in a text box (a shown edit or memo).
bool focusInTextBox(const Form& form);

// One key press on `form` (the main form). While the game is paused only the
// pause keys act; drive keys are swallowed so that nothing moves. Returns true
// when the key was used (the focused control must not see it).
bool pressKey(Form& form, const KeyChord& key, const KeyBindings& bindings);

// The key that does in a script (default bindings) what `key` does on `form`
// with `bindings` now: a menu shortcut itself, an added key the default key
// of its action (Insert, Ctrl+Insert, Delete, Pause); none for a key the
// model does not use (in a text box, or bound to nothing).
std::optional<KeyChord> scriptKeyFor(const Form& form, const KeyChord& key, const KeyBindings& bindings);

} // namespace vx

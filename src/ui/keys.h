#pragma once
// Keys as the model sees them: Qt's key codes and modifier bits (QtCore only).
#include <Qt>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

struct KeyChord {
    int key = 0;                                 // Qt::Key
    Qt::KeyboardModifiers mods = Qt::NoModifier; // Ctrl, Shift, Alt
    bool operator==(const KeyChord& o) const { return key == o.key && mods == o.mods; }
};

// "Insert", "Ctrl+Insert", "Delete", "A", "Shift+Tab" ... ; nullopt when unknown.
std::optional<KeyChord> parseKeyChord(std::string_view text);
std::string toString(const KeyChord& k);

} // namespace vx

#pragma once
// A property write that changes nothing does nothing: no repaint, no window
// update. Setters store through this and act only when the value moved.
#include <utility>

namespace vx {

template <class T, class U>
bool assignIfChanged(T& field, U&& value)
{
    if (field == value) return false;
    field = std::forward<U>(value);
    return true;
}

} // namespace vx

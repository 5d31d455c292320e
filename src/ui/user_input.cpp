// What each player input does to the model, the same in the window and in a
// headless run.
#include "ui/user_input.h"

#include "ui/form.h"
#include "ui/menu_item.h"
#include "ui/player_keys.h"
#include "ui/widgets.h"

namespace vx {

bool applyInput(const UserInput& in, const KeyBindings& keys)
{
    using K = UserInput::Kind;
    switch (in.kind) {
    case K::ClickAt:
        in.form->clickAt(in.x, in.y);
        return true;
    case K::Key:
        return pressKey(*in.form, in.key, keys);
    case K::Text: {
        auto& box = static_cast<TextControl&>(*in.control);
        // Typing happens where the focus is: the box has it from now on.
        if (box.form()) box.form()->setFocus(&box);
        box.setText(in.text);
        return true;
    }
    case K::Position: {
        auto& range = static_cast<RangeControl&>(*in.control);
        range.setPosition(in.value);
        if (range.onChange) range.onChange();
        return true;
    }
    case K::Close:
        in.form->close();
        return true;
    case K::WindowState:
        in.form->setWindowState(in.state);
        return true;
    case K::Menu: {
        // As the menu bar offers it: shown and enabled, with every parent.
        for (MenuItem* m = in.item; m; m = m->parent())
            if (!m->enabled() || !m->visible()) return true;
        if (in.item->onClick) in.item->onClick();
        return true;
    }
    }
    return true;
}

} // namespace vx

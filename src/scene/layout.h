#pragma once
// The declarative description of the forms: every control with its parent,
// place, caption, colours, font, picture and start state; every timer and
// menu item with its handler's name. buildForm() turns it into controls.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "ui/control.h"
#include "ui/types.h"

namespace vx {
class Form;
}

namespace vx::scene {

struct FontDef {
    int height = 11;
    Color color = clBlack;
    bool bold = false;
    bool italic = false;
    std::string_view face = "MS Sans Serif";
};

struct ControlDef {
    Kind kind;
    std::string_view name;
    std::string_view parent = {}; // empty: the form itself
    int left = 0, top = 0, width = 0, height = 0;
    std::string_view caption = {};    // caption, or the text of an edit or memo
    std::optional<Color> color = {};  // background; unset keeps the kind's default
    std::optional<FontDef> font = {}; // unset: the form's font
    bool visible = true;
    bool enabled = true;
    bool checked = false;          // check boxes and radio buttons
    std::string_view picture = {}; // picture id of an image
    std::string_view onClick = {}; // handler name
    int max = 0;                   // track bar and scroll bar: range max (min is 0)
    int position = 0;              // track bar and scroll bar
};

// Images of one picture placed on one parent: the scenery lists.
struct Placement {
    std::string_view name;
    int left, top;
    int width = 33, height = 33;
};
struct SceneryGroup {
    std::string_view parent;
    std::string_view picture; // empty: no picture
    std::vector<Placement> places;
};

struct TimerDef {
    std::string_view name;
    std::uint32_t interval;
    bool enabled;
    std::string_view handler; // empty: no handler, never ticks
};

struct MenuDef {
    std::string_view name;
    std::string_view caption;
    std::string_view parent = {};   // empty: a top-level item of the menu bar
    std::string_view shortCut = {}; // "Insert", "Ctrl+Insert", ...; empty: none
    bool visible = true;
    std::string_view onClick = {};
};

struct FormDef {
    std::string_view caption;
    int left, top;
    int clientWidth, clientHeight;
    BorderStyle borderStyle;
    WindowState windowState;
    Color color;
    FontDef font;
    bool visible;
    std::string_view icon = {}; // picture id
    Cursor cursor = Cursor::crDefault;
};

// One entry of the layout order: a control or a group of scenery images.
using LayoutItem = std::variant<ControlDef, SceneryGroup>;

struct FormLayout {
    FormDef form;
    std::vector<LayoutItem> items; // layout order
    std::vector<TimerDef> timers;  // layout order
    std::vector<MenuDef> menu;     // layout order
};

const FormLayout& form1Layout();
const FormLayout& form2Layout();
const FormLayout& form3Layout();

using HandlerResolver = std::function<std::function<void()>(std::string_view)>;

// Builds every control, timer and menu item of the layout on `form`. Timers
// get their handlers last, so that the countdowns start when the form exists.
// Throws std::logic_error for a layout fault (unknown parent, picture or handler).
void buildForm(Form& form, const FormLayout& layout, const HandlerResolver& handlers);

} // namespace vx::scene

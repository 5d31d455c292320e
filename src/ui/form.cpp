/*
 * Form is the root control. It owns its controls, timers and menu items, finds controls by name,
 * and holds the dirty list that the view drains with takeDirty. Its window geometry comes from the
 * border style, the menu bar, the window state and the application's screen size. Clicks enter
 * through clickAt, which hit-tests and then calls userClick, and key chords enter through
 * keyPress, which matches menu shortcuts. close hands over to onCloseRequest when it is set;
 * otherwise it ends the program for the main form or hides any other form.
 */
#include "ui/form.h"

#include <algorithm>
#include <stdexcept>

#include "ui/application.h"
#include "ui/property.h"

namespace vx {

namespace {
// For example, a normal frame with a menu bar adds 6 pixels of width and kMenuBarHeight + 25
// pixels of height around the client area.
constexpr int kBorder = 3;       // each side of a sizing or dialog frame
constexpr int kCaption = 19;     // caption bar of a normal frame
constexpr int kToolCaption = 15; // the small caption of a tool window
} // namespace

Form::Form(Application& app, std::string name) : Control(Kind::Form, std::move(name)), app_(app)
{
    // Pointing form_ at itself lets changed() on the form queue the form in its own dirty list.
    // Registering makes the first Form constructed the main form.
    form_ = this;
    app_.registerForm(this);
}

Form::~Form()
{
    // Timers go first, so no tick can reach a half-destroyed form.
    timers_.clear();
}

void Form::adopt(std::unique_ptr<Control> c, Control* parent)
{
    Control* raw = c.get();
    // Names are checked before anything is linked, so a duplicate throws with the tree unchanged.
    // The rejected control is then destroyed with its unique_ptr.
    if (!byName_.emplace(raw->name(), raw).second) throw std::logic_error("duplicate control name " + raw->name());
    // A null parent attaches the control directly to the form.
    Control* p = parent ? parent : this;
    raw->parent_ = p;
    raw->form_ = this;
    p->children_.push_back(raw);
    // order_ keeps creation order across the whole form, while owned_ holds ownership of every
    // control.
    order_.push_back(raw);
    owned_.push_back(std::move(c));
}

Timer* Form::addTimer(const std::string& name, std::uint32_t interval, bool enabled)
{
    timers_.push_back(std::make_unique<Timer>(app_.scheduler(), name, interval, enabled));
    return timers_.back().get();
}

MenuItem* Form::addMenuItem(const std::string& name, const std::string& caption, MenuItem* parent)
{
    menu_.push_back(std::make_unique<MenuItem>(*this, name, caption, parent));
    return menu_.back().get();
}

Control* Form::find(std::string_view name) const
{
    // The form's own name is matched before the map, because the form is not in byName_.
    if (name == this->name()) return const_cast<Form*>(this);
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

Timer* Form::timer(std::string_view name) const
{
    for (auto& t : timers_)
        if (t->name() == name) return t.get();
    return nullptr;
}

MenuItem* Form::menuItem(std::string_view name) const
{
    for (auto& m : menu_)
        if (m->name() == name) return m.get();
    return nullptr;
}

bool Form::hasMenuBar() const
{
    // Only a visible top-level item makes a menu bar; submenu items do not count.
    for (auto& m : menu_)
        if (!m->parent() && m->visible()) return true;
    return false;
}

void Form::setBorderStyle(BorderStyle v)
{
    if (assignIfChanged(borderStyle_, v)) markWindowDirty();
}
void Form::setWindowState(WindowState v)
{
    if (assignIfChanged(windowState_, v)) markWindowDirty();
}
void Form::setPosition(FormPosition v)
{
    if (v == position_) return;
    position_ = v;
    // Only a switch to poDefault resizes the form. Other positions keep the stored restored size.
    if (v == FormPosition::poDefault) chooseDefaultNormalSize();
    markWindowDirty();
}

// With poDefault the platform picks the restored size: big enough for the
// form's controls, as far as the screen allows, and never smaller than before.
void Form::chooseDefaultNormalSize()
{
    // Starting from the current size means this never shrinks the form. Only direct children are
    // measured. For example, with children reaching x = 1100, a 1024-wide screen and a 6-pixel
    // frame, the width becomes max(old, 1018).
    int w = normalClientW_, h = normalClientH_;
    for (Control* c : children()) {
        w = std::max(w, c->left() + c->width());
        h = std::max(h, c->top() + c->height());
    }
    normalClientW_ = std::max(normalClientW_, std::min(w, app_.screenWidth() - frameWidth()));
    normalClientH_ = std::max(normalClientH_, std::min(h, app_.screenHeight() - frameHeight()));
}
void Form::setFormStyle(FormStyle v)
{
    if (assignIfChanged(formStyle_, v)) markWindowDirty();
}
void Form::setAutoScroll(bool v)
{
    if (assignIfChanged(autoScroll_, v)) markWindowDirty();
}
void Form::setCursor(Cursor v)
{
    if (assignIfChanged(cursor_, v)) markWindowDirty();
}
void Form::setIcon(PicturePtr p)
{
    icon_ = std::move(p);
    markWindowDirty();
}

void Form::setClientSize(int w, int h)
{
    normalClientW_ = w;
    normalClientH_ = h;
    markWindowDirty();
}

int Form::frameWidth() const
{
    // bsNone has no frame. Every other style adds a 3-pixel border on each side.
    return borderStyle_ == BorderStyle::bsNone ? 0 : 2 * kBorder;
}

int Form::frameHeight() const
{
    // The menu bar counts toward the height even when the form has no border.
    int h = hasMenuBar() ? kMenuBarHeight : 0;
    switch (borderStyle_) {
    case BorderStyle::bsNone:
        break;
    case BorderStyle::bsToolWindow:
        h += 2 * kBorder + kToolCaption;
        break;
    default:
        h += 2 * kBorder + kCaption;
        break;
    }
    return h;
}

int Form::clientWidth() const
{
    switch (windowState_) {
    case WindowState::wsMinimized:
        return 0;
    // A maximised form fills the screen minus its frame, so a 1024-wide screen with a 6-pixel
    // frame gives 1018. A minimised form reports 0 for both client sides.
    case WindowState::wsMaximized:
        return app_.screenWidth() - frameWidth();
    default:
        return normalClientW_;
    }
}

int Form::clientHeight() const
{
    switch (windowState_) {
    case WindowState::wsMinimized:
        return 0;
    case WindowState::wsMaximized:
        return app_.screenHeight() - frameHeight();
    default:
        return normalClientH_;
    }
}

Control* Form::hitIn(const Control& container, int x, int y) const
{
    // Windowed children lie above images and labels; later ones above earlier.
    for (bool windowedPass : {true, false}) {
        const auto& kids = container.children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            Control* c = *it;
            // Only the child's own visibility is checked, because the recursion already passed
            // visible parents. Disabled controls can still be hit.
            if (c->windowed() != windowedPass || !c->visible()) continue;
            if (x < c->left() || y < c->top() || x >= c->left() + c->width() || y >= c->top() + c->height()) continue;
            if (c->kind() == Kind::Panel) {
                // Coordinates become panel-relative: a click at (120, 50) on a panel at (100, 40)
                // searches its children at (20, 10). A miss inside the panel returns the panel
                // itself.
                Control* inner = hitIn(*c, x - c->left(), y - c->top());
                return inner ? inner : c;
            }
            return c;
        }
    }
    return nullptr;
}

Control* Form::hitTest(int x, int y) const
{
    // A hidden form, or a point outside the client area, hits nothing. Client size depends on the
    // window state, so a minimised form hits nothing at all.
    if (!visible() || x < 0 || y < 0 || x >= clientWidth() || y >= clientHeight()) return nullptr;
    return hitIn(*this, x, y);
}

Control* Form::clickAt(int x, int y)
{
    Control* hit = hitTest(x, y);
    // A disabled control is still returned to the caller, but it gets no click.
    if (hit && hit->effectivelyEnabled()) hit->userClick();
    return hit;
}

bool Form::keyPress(const KeyChord& key)
{
    for (auto& item : menu_) {
        // The first item in creation order whose shortcut equals the chord takes the key.
        if (!item->shortCut() || !(*item->shortCut() == key)) continue;
        bool on = true;
        // The item counts as enabled only if it and every ancestor menu item are enabled.
        for (MenuItem* m = item.get(); m; m = m->parent())
            on = on && m->enabled();
        if (on && item->onClick) item->onClick();
        return true; // a matching shortcut uses the key up, enabled or not
    }
    return false;
}

void Form::close()
{
    // A set handler replaces the default entirely, so the form neither hides nor ends the program
    // on its own.
    if (onCloseRequest) {
        onCloseRequest();
        return;
    }
    if (app_.mainForm() == this)
        app_.terminate();
    else
        setVisible(false);
}

void Form::describe(const PropertySink& sink) const
{
    sink("Left", std::to_string(left()));
    sink("Top", std::to_string(top()));
    // Width and Height report the outer size, client plus frame: a borderless 800 x 600 form with
    // no menu bar reports 800 x 600.
    sink("Width", std::to_string(clientWidth() + frameWidth()));
    sink("Height", std::to_string(clientHeight() + frameHeight()));
    sink("Visible", formatBool(visible()));
    sink("Enabled", formatBool(enabled()));
    sink("Caption", caption());
    sink("Color", formatColor(color()));
    sink("ClientWidth", std::to_string(clientWidth()));
    sink("ClientHeight", std::to_string(clientHeight()));
    sink("BorderStyle", toString(borderStyle_));
    sink("WindowState", toString(windowState_));
    sink("Position", toString(position_));
    sink("FormStyle", toString(formStyle_));
    sink("AutoScroll", formatBool(autoScroll_));
    sink("Cursor", toString(cursor_));
    sink("FontName", font().face);
    sink("FontHeight", std::to_string(font().height));
}

std::vector<Control*> Form::takeDirty()
{
    std::vector<Control*> out;
    // The swap leaves the list empty. Clearing each flag lets the next change queue the control
    // again, because changed() returns early while the flag is set.
    out.swap(dirtyList_);
    for (Control* c : out)
        c->clearDirty();
    return out;
}

} // namespace vx

#pragma once
// A top-level form: owns its controls (in layout order), its timers and its
// main menu, and keeps the window properties the game reads and writes.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/control.h"
#include "ui/keys.h"
#include "ui/menu_item.h"
#include "ui/picture.h"
#include "ui/timer.h"
#include "ui/widgets.h"

namespace vx {

class Application;

class Form : public Control {
public:
    // One line of main menu above the client area.
    static constexpr int kMenuBarHeight = 20;

    Form(Application& app, std::string name);
    ~Form() override;

    Application& app() const { return app_; }

    // ---- building (layout order is creation order) ----
    template <class T>
    T* add(std::unique_ptr<T> c, Control* parent = nullptr)
    {
        T* raw = c.get();
        adopt(std::move(c), parent);
        return raw;
    }
    Timer* addTimer(const std::string& name, std::uint32_t interval, bool enabled);
    MenuItem* addMenuItem(const std::string& name, const std::string& caption, MenuItem* parent);

    // ---- lookup ----
    Control* find(std::string_view name) const;
    template <class T>
    T* get(std::string_view name) const
    {
        return dynamic_cast<T*>(find(name));
    }
    Timer* timer(std::string_view name) const;
    MenuItem* menuItem(std::string_view name) const;
    const std::vector<Control*>& controls() const { return order_; } // layout order
    const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }
    const std::vector<std::unique_ptr<MenuItem>>& menuItems() const { return menu_; }
    // True when the menu bar shows at least one visible top-level item.
    bool hasMenuBar() const;

    // ---- window properties ----
    BorderStyle borderStyle() const { return borderStyle_; }
    WindowState windowState() const { return windowState_; }
    FormPosition position() const { return position_; }
    FormStyle formStyle() const { return formStyle_; }
    bool autoScroll() const { return autoScroll_; }
    Cursor cursor() const { return cursor_; }
    const PicturePtr& icon() const { return icon_; }
    void setBorderStyle(BorderStyle v);
    void setWindowState(WindowState v);
    void setPosition(FormPosition v);
    void setFormStyle(FormStyle v);
    void setAutoScroll(bool v);
    void setCursor(Cursor v);
    void setIcon(PicturePtr p);

    // The client area: the designed size while normal, the screen less the
    // frame while maximised, nothing while minimised.
    int clientWidth() const;
    int clientHeight() const;
    void setClientSize(int w, int h); // the normal (restored) client size
    int normalClientWidth() const { return normalClientW_; }
    int normalClientHeight() const { return normalClientH_; }
    // Frame and caption thickness of the current border style.
    int frameWidth() const;
    int frameHeight() const;

    // ---- input, as a user gives it ----
    // A left click at client coordinates: reaches the topmost visible control
    // there, if it is enabled. Returns the control hit (enabled or not).
    Control* clickAt(int x, int y);
    Control* hitTest(int x, int y) const;
    // Menu shortcuts see the key first; otherwise the focused control gets it.
    // Returns true when a shortcut used the key up.
    bool keyPress(const KeyChord& key);
    Control* focused() const { return focused_; }
    void setFocus(Control* c) { focused_ = c; }
    // The frame's close control, or "Close" from code.
    void close();

    std::function<void()> onCloseRequest; // what closing does; default hides

    void describe(const PropertySink& sink) const override;

    // ---- change tracking for the view ----
    void markDirty(Control* c) { dirtyList_.push_back(c); }
    std::vector<Control*> takeDirty();
    bool windowDirty() const { return windowDirty_; }
    void clearWindowDirty() { windowDirty_ = false; }
    void markWindowDirty() { windowDirty_ = true; }
    std::uint64_t menuRevision() const { return menuRevision_; }
    void bumpMenuRevision() { ++menuRevision_; }

private:
    void adopt(std::unique_ptr<Control> c, Control* parent);
    void chooseDefaultNormalSize();
    Control* hitIn(const Control& container, int x, int y) const;

    Application& app_;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> order_;
    std::unordered_map<std::string, Control*> byName_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<MenuItem>> menu_;
    BorderStyle borderStyle_ = BorderStyle::bsSingle;
    WindowState windowState_ = WindowState::wsNormal;
    FormPosition position_ = FormPosition::poDesigned;
    FormStyle formStyle_ = FormStyle::fsNormal;
    bool autoScroll_ = true;
    Cursor cursor_ = Cursor::crDefault;
    PicturePtr icon_;
    int normalClientW_ = 0, normalClientH_ = 0;
    Control* focused_ = nullptr;
    std::vector<Control*> dirtyList_;
    bool windowDirty_ = true;
    std::uint64_t menuRevision_ = 0;
};

} // namespace vx

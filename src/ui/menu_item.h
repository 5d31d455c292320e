#pragma once
// An item of a form's main menu. Its shortcut works whether or not the item
// or its whole menu is visible; a disabled item swallows its key.
#include <functional>
#include <optional>
#include <string>

#include "ui/keys.h"

namespace vx {

class Form;

class MenuItem {
public:
    MenuItem(Form& form, std::string name, std::string caption, MenuItem* parent)
        : form_(form), name_(std::move(name)), caption_(std::move(caption)), parent_(parent)
    {
    }

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    MenuItem* parent() const { return parent_; }
    bool enabled() const { return enabled_; }
    bool visible() const { return visible_; }
    const std::optional<KeyChord>& shortCut() const { return shortCut_; }

    void setEnabled(bool on);
    void setVisible(bool on);
    void setShortCut(std::optional<KeyChord> k) { shortCut_ = k; }

    std::function<void()> onClick;

private:
    Form& form_;
    std::string name_;
    std::string caption_;
    MenuItem* parent_;
    bool enabled_ = true;
    bool visible_ = true;
    std::optional<KeyChord> shortCut_;
};

} // namespace vx

#pragma once
// The leaf kinds of the control model.
#include "ui/control.h"
#include "ui/picture.h"

namespace vx {

class Panel final : public Control {
public:
    explicit Panel(std::string name) : Control(Kind::Panel, std::move(name)) {}
    void describe(const PropertySink& sink) const override;
};

class Label final : public Control {
public:
    explicit Label(std::string name) : Control(Kind::Label, std::move(name)) {}
    void describe(const PropertySink& sink) const override;
};

// Plain buttons and bit-map buttons behave the same; only their look differs.
class Button final : public Control {
public:
    Button(Kind kind, std::string name) : Control(kind, std::move(name)) {}
    void describe(const PropertySink& sink) const override;
};

class Image final : public Control {
public:
    explicit Image(std::string name) : Control(Kind::Image, std::move(name)) {}
    const PicturePtr& picture() const { return picture_; }
    void setPicture(PicturePtr p);
    // Loads one of the game's picture files from the data folder (see
    // data_folder.h); on failure throws PictureError and keeps the old picture.
    void loadFromFile(const std::string& path);
    bool stretch() const { return stretch_; }
    void setStretch(bool s);
    void describe(const PropertySink& sink) const override;

private:
    PicturePtr picture_;
    bool stretch_ = false;
};

// Check boxes and radio buttons: a checked state whose change runs the
// click handler, exactly as a user click would.
class CheckControl : public Control {
public:
    bool checked() const { return checked_; }
    // Writing the state the control already has does nothing.
    void setChecked(bool on);
    void describe(const PropertySink& sink) const override;
    // Sets the state without running the handler: for building the layout.
    void initChecked(bool on) { checked_ = on; }

protected:
    CheckControl(Kind kind, std::string name) : Control(kind, std::move(name)) {}
    // What else a change of state does, before the handler runs.
    virtual void checkedChanged() {}

private:
    bool checked_ = false;
};

class CheckBox final : public CheckControl {
public:
    explicit CheckBox(std::string name) : CheckControl(Kind::CheckBox, std::move(name)) {}
    // A click toggles the box, then runs its handler.
    void userClick() override { setChecked(!checked()); }
};

class RadioButton final : public CheckControl {
public:
    explicit RadioButton(std::string name) : CheckControl(Kind::RadioButton, std::move(name)) {}
    void userClick() override { setChecked(true); }

private:
    // Checking one unchecks the other radio buttons of the same parent.
    void checkedChanged() override;
};

// Edits and memos: the text is the caption; a click takes the focus.
class TextControl : public Control {
public:
    const std::string& text() const { return caption(); }
    void setText(std::string t) { setCaption(std::move(t)); }
    void userClick() override;
    void describe(const PropertySink& sink) const override;

protected:
    TextControl(Kind kind, std::string name) : Control(kind, std::move(name)) {}
};

class Edit final : public TextControl {
public:
    explicit Edit(std::string name) : TextControl(Kind::Edit, std::move(name)) {}
};

class Memo final : public TextControl {
public:
    explicit Memo(std::string name) : TextControl(Kind::Memo, std::move(name)) {}
};

// Track bar and scroll bar: a position kept inside min..max.
class RangeControl final : public Control {
public:
    RangeControl(Kind kind, std::string name, int min, int max) : Control(kind, std::move(name)), min_(min), max_(max)
    {
    }
    int position() const { return position_; }
    int min() const { return min_; }
    int max() const { return max_; }
    // A value outside the range is clamped into it.
    void setPosition(int v);
    void describe(const PropertySink& sink) const override;
    // Called after a user drags the control; nothing in the game listens.
    std::function<void()> onChange;

private:
    int min_, max_;
    int position_ = 0;
};
using TrackBar = RangeControl;
using ScrollBar = RangeControl;

} // namespace vx

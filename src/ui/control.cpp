/*
 * Implements the common control behaviour. Each setter stores its value and, when it reports a
 * change, calls changed(). That call sets the dirty flag once and queues the control on its form
 * through markDirty. The form's takeDirty later clears the flags, so the control can be queued
 * again. Walks up the parent chain decide whether a control is showing, whether it is enabled and
 * where it sits in form coordinates. describe and its helpers pass formatted properties to a sink.
 */
#include "ui/control.h"

#include <cstdio>

#include "ui/form.h"
#include "ui/property.h"

namespace vx {

const char* toString(Kind k)
{
    switch (k) {
    case Kind::Form:
        return "form";
    case Kind::Panel:
        return "panel";
    case Kind::Image:
        return "image";
    case Kind::Label:
        return "label";
    case Kind::Button:
        return "button";
    case Kind::BitBtn:
        return "bitbtn";
    case Kind::CheckBox:
        return "checkbox";
    case Kind::RadioButton:
        return "radiobutton";
    case Kind::Edit:
        return "edit";
    case Kind::Memo:
        return "memo";
    case Kind::TrackBar:
        return "trackbar";
    case Kind::ScrollBar:
        return "scrollbar";
    }
    // Reached only for a value that is none of the listed enumerators.
    return "?";
}

std::string formatBool(bool b)
{
    return b ? "true" : "false";
}

std::string formatColor(Color c)
{
    // The three named colours print by name. Any other colour prints as six hex digits of its low
    // 24 bits, so 0x00FF8000 gives "FF8000"; the 8-byte buffer holds those six digits and the
    // terminator.
    if (c == clNone) return "clNone";
    if (c == clBackground) return "clBackground";
    if (c == clBtnFace) return "clBtnFace";
    char buf[8];
    std::snprintf(buf, sizeof buf, "%06X", unsigned(c & 0xFFFFFF));
    return buf;
}

Control::Control(Kind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

void Control::changed()
{
    // A dirty control is already in its form's list, so it is not queued twice. A control not yet
    // adopted by a form has nothing to notify, so its changes are not queued.
    if (dirty_ || !form_) return;
    dirty_ = true;
    form_->markDirty(this);
}

void Control::setLeft(int v)
{
    if (assignIfChanged(left_, v)) changed();
}
void Control::setTop(int v)
{
    if (assignIfChanged(top_, v)) changed();
}
void Control::setBounds(int l, int t, int w, int h)
{
    // Unlike the other setters, this one marks the control changed even when all four values are
    // the same.
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    changed();
}
void Control::setVisible(bool v)
{
    if (assignIfChanged(visible_, v)) changed();
}
void Control::setEnabled(bool v)
{
    if (assignIfChanged(enabled_, v)) changed();
}
void Control::setCaption(std::string v)
{
    if (assignIfChanged(caption_, std::move(v))) changed();
}
void Control::setColor(Color c)
{
    if (c != color_) {
        color_ = c;
        changed();
    }
}
void Control::setFont(const Font& f)
{
    if (!(f == font_)) {
        font_ = f;
        changed();
    }
}

bool Control::showing() const
{
    // The walk reaches the form itself, so a hidden form makes every control in it not showing.
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

bool Control::effectivelyEnabled() const
{
    for (const Control* c = this; c; c = c->parent_)
        if (!c->enabled_) return false;
    return true;
}

int Control::formLeft() const
{
    int x = 0;
    // The walk stops before the form, so the form's own screen position is never added. For
    // example, a button at left 10 inside a panel at left 100 gives 110.
    for (const Control* c = this; c && c->kind_ != Kind::Form; c = c->parent_)
        x += c->left_;
    return x;
}

int Control::formTop() const
{
    int y = 0;
    for (const Control* c = this; c && c->kind_ != Kind::Form; c = c->parent_)
        y += c->top_;
    return y;
}

void Control::userClick()
{
    // A click on a button or bar takes the keyboard focus from a text box,
    // as it does on screen.
    if (form_ && windowed() && kind_ != Kind::Panel && kind_ != Kind::Form) form_->setFocus(this);
    if (onClick) onClick();
}

void Control::describe(const PropertySink& sink) const
{
    // These six always come first in a dump. Kinds that override describe add their own properties
    // after them.
    sink("Left", std::to_string(left_));
    sink("Top", std::to_string(top_));
    sink("Width", std::to_string(width_));
    sink("Height", std::to_string(height_));
    sink("Visible", formatBool(visible_));
    sink("Enabled", formatBool(enabled_));
}

void Control::describeCaption(const PropertySink& sink) const
{
    sink("Caption", caption_);
}

void Control::describeColor(const PropertySink& sink) const
{
    sink("Color", formatColor(color_));
}

void Control::describeFont(const PropertySink& sink) const
{
    sink("FontName", font_.face);
    sink("FontHeight", std::to_string(font_.height));
    sink("FontColor", formatColor(font_.color));
    sink("FontBold", formatBool(font_.bold));
    sink("FontItalic", formatBool(font_.italic));
}

} // namespace vx

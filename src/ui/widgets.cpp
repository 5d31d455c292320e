/*
 * Holds the behaviour of the leaf controls: setters that notify only on a real change, and
 * property listings for the sink. Each setter returns early on an unchanged value, otherwise
 * stores it and calls changed(). Each describe starts with Control::describe and adds its own
 * properties after the base ones. For check controls, a state change runs checkedChanged before
 * the click handler, so a radio button has already unchecked its siblings when onClick runs.
 */
#include "ui/widgets.h"

#include <algorithm>

#include "ui/data_folder.h"
#include "ui/form.h"

namespace vx {

void Panel::describe(const PropertySink& sink) const
{
    Control::describe(sink);
    describeCaption(sink);
    describeColor(sink);
    describeFont(sink);
}

void Label::describe(const PropertySink& sink) const
{
    Control::describe(sink);
    describeCaption(sink);
    describeColor(sink);
    describeFont(sink);
}

void Button::describe(const PropertySink& sink) const
{
    Control::describe(sink);
    describeCaption(sink);
    describeFont(sink);
}

void Image::setPicture(PicturePtr p)
{
    // Compares pointer identity, not picture content, so setting the same shared picture again
    // sends no change notification.
    if (p == picture_) return;
    picture_ = std::move(p);
    changed();
}

void Image::loadFromFile(const std::string& path)
{
    // The file comes from the data folder; the picture keeps the game's name.
    PicturePtr loaded = loadPictureFile(dataFile(path)); // throws before anything changes
    // The loader sees the data-folder path, so its source can differ from the game's name; a copy
    // is renamed so the loaded picture is left as it is, and describe then shows a name such as
    // "Data/fushb.ico".
    if (loaded->source != path) {
        auto named = std::make_shared<Picture>(*loaded);
        named->source = path;
        loaded = std::move(named);
    }
    // Reached only after the load succeeded, so a throwing load leaves the old picture and sends
    // no notification.
    setPicture(std::move(loaded));
}

void Image::setStretch(bool s)
{
    if (s == stretch_) return;
    stretch_ = s;
    changed();
}

void Image::describe(const PropertySink& sink) const
{
    Control::describe(sink);
    sink("Picture", picture_ ? picture_->source : std::string("none"));
    sink("Stretch", formatBool(stretch_));
}

void CheckControl::setChecked(bool on)
{
    if (on == checked_) return;
    checked_ = on;
    changed();
    checkedChanged();
    if (onClick) onClick();
}

void CheckControl::describe(const PropertySink& sink) const
{
    Control::describe(sink);
    describeCaption(sink);
    describeFont(sink);
    sink("Checked", formatBool(checked_));
}

void RadioButton::checkedChanged()
{
    // A sibling being unchecked returns at this test, so there is no recursion; each sibling that
    // was checked still runs its own onClick.
    if (!checked() || !parent()) return;
    for (Control* sibling : parent()->children())
        if (sibling != this && sibling->kind() == Kind::RadioButton)
            static_cast<RadioButton*>(sibling)->setChecked(false);
}

void TextControl::userClick()
{
    if (form()) form()->setFocus(this);
    Control::userClick();
}

void TextControl::describe(const PropertySink& sink) const
{
    Control::describe(sink);
    describeColor(sink);
    describeFont(sink);
    sink("Text", text());
}

void RangeControl::setPosition(int v)
{
    // Clamping comes before the comparison: with min 0 and max 10, setPosition(15) stores 10, and
    // a later setPosition(12) also clamps to 10 and does nothing.
    v = std::clamp(v, min_, max_);
    if (v == position_) return;
    position_ = v;
    changed();
}

void RangeControl::describe(const PropertySink& sink) const
{
    Control::describe(sink);
    describeFont(sink);
    sink("Position", std::to_string(position_));
    sink("Min", std::to_string(min_));
    sink("Max", std::to_string(max_));
}

} // namespace vx

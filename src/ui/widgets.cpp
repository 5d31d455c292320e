#include "ui/widgets.h"

#include <algorithm>

#include "ui/data_folder.h"
#include "ui/form.h"

namespace vx {

void Image::setPicture(PicturePtr p)
{
    if (p == picture_) return;
    picture_ = std::move(p);
    changed();
}

void Image::loadFromFile(const std::string& path)
{
    // The file comes from the data folder; the picture keeps the game's name.
    PicturePtr loaded = loadPictureFile(dataFile(path)); // throws before anything changes
    if (loaded->source != path) {
        auto named = std::make_shared<Picture>(*loaded);
        named->source = path;
        loaded = std::move(named);
    }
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

void CheckBox::setChecked(bool on)
{
    if (on == checked_) return;
    checked_ = on;
    changed();
    if (onClick) onClick();
}

void CheckBox::describe(const PropertySink& sink) const
{
    Control::describe(sink);
    sink("Checked", formatBool(checked_));
}

void RadioButton::setChecked(bool on)
{
    if (on == checked_) return;
    checked_ = on;
    changed();
    if (on && parent()) {
        for (Control* sibling : parent()->children())
            if (sibling != this && sibling->kind() == Kind::RadioButton)
                static_cast<RadioButton*>(sibling)->setChecked(false);
    }
    if (onClick) onClick();
}

void RadioButton::describe(const PropertySink& sink) const
{
    Control::describe(sink);
    sink("Checked", formatBool(checked_));
}

void Edit::userClick()
{
    if (form()) form()->setFocus(this);
    Control::userClick();
}

void Edit::describe(const PropertySink& sink) const
{
    Control::describe(sink);
    sink("Text", text());
}

void Memo::userClick()
{
    if (form()) form()->setFocus(this);
    Control::userClick();
}

void Memo::describe(const PropertySink& sink) const
{
    Control::describe(sink);
    sink("Text", text());
}

void RangeControl::setPosition(int v)
{
    v = std::clamp(v, min_, max_);
    if (v == position_) return;
    position_ = v;
    changed();
}

void RangeControl::setRange(int min, int max)
{
    min_ = min;
    max_ = std::max(min, max);
    position_ = std::clamp(position_, min_, max_);
    changed();
}

void RangeControl::describe(const PropertySink& sink) const
{
    Control::describe(sink);
    sink("Position", std::to_string(position_));
    sink("Min", std::to_string(min_));
    sink("Max", std::to_string(max_));
}

} // namespace vx

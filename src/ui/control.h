#pragma once
// The toolkit-independent control model. Every control has a name, a parent
// (a panel or the form) and the common properties below; leaf kinds add
// theirs in widgets.h. Writes take effect at once for every later read; the
// view repaints what changed after the handler returns.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/types.h"

namespace vx {

class Form;

enum class Kind { Form, Panel, Image, Label, Button, BitBtn, CheckBox, RadioButton, Edit, Memo, TrackBar, ScrollBar };
const char* toString(Kind k);

// Receives a control's properties by name, already formatted for printing.
using PropertySink = std::function<void(std::string_view name, const std::string& value)>;

std::string formatBool(bool b);

std::string formatColor(Color c);

class Control {
public:
    Control(Kind kind, std::string name);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    Control* parent() const { return parent_; }
    Form* form() const { return form_; }
    const std::vector<Control*>& children() const { return children_; }
    // Panels, buttons, edits and the like: drawn above images and labels.
    bool windowed() const { return kind_ != Kind::Image && kind_ != Kind::Label; }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool visible() const { return visible_; }
    bool enabled() const { return enabled_; }
    const std::string& caption() const { return caption_; }
    Color color() const { return color_; }
    const Font& font() const { return font_; }

    void setLeft(int v);
    void setTop(int v);
    void setBounds(int l, int t, int w, int h);
    void setVisible(bool v);
    void setEnabled(bool v);
    void setCaption(std::string v);
    void setColor(Color c);
    void setFont(const Font& f);

    // Shown on screen: visible itself and inside visible parents.
    bool showing() const;
    // Takes input: enabled itself and inside enabled parents.
    bool effectivelyEnabled() const;
    // Top-left corner in the form's client coordinates.
    int formLeft() const;
    int formTop() const;

    std::function<void()> onClick;
    // A user's click that reached this control (already hit-tested).
    virtual void userClick();

    // Writes the properties a dump shows, in order: the common ones here,
    // then what each kind adds (its caption, colour, font and its own).
    virtual void describe(const PropertySink& sink) const;

    // Change tracking for the view.
    bool dirty() const { return dirty_; }
    void clearDirty() { dirty_ = false; }

protected:
    void changed();
    // The parts of describe the kinds that have them add.
    void describeCaption(const PropertySink& sink) const;
    void describeColor(const PropertySink& sink) const;
    void describeFont(const PropertySink& sink) const;

private:
    friend class Form;
    Kind kind_;
    std::string name_;
    Control* parent_ = nullptr;
    Form* form_ = nullptr;
    std::vector<Control*> children_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    std::string caption_;
    Color color_ = clBtnFace;
    Font font_;
    bool dirty_ = false;
};

} // namespace vx

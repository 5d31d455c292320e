#pragma once
// The main game form. Every control of the layout is built when the form is
// created; the ones the handlers use are named members. The handlers are
// defined in the files of their subsystems (race/, screens/, sound/).
#include <functional>
#include <string_view>

#include "app/counters.h"
#include "app/form1_members.h"
#include "ui/form.h"

class TForm1 : public vx::Form {
public:
    explicit TForm1(vx::Application& app);

#define VX_DECLARE(name) vx::Panel* name = nullptr;
    VX_FORM1_PANELS(VX_DECLARE)
#undef VX_DECLARE
#define VX_DECLARE(name) vx::Label* name = nullptr;
    VX_FORM1_LABELS(VX_DECLARE)
#undef VX_DECLARE
#define VX_DECLARE(name) vx::Image* name = nullptr;
    VX_FORM1_IMAGES(VX_DECLARE)
#undef VX_DECLARE
#define VX_DECLARE(name) vx::Button* name = nullptr;
    VX_FORM1_BUTTONS(VX_DECLARE)
#undef VX_DECLARE
#define VX_DECLARE(name) vx::CheckBox* name = nullptr;
    VX_FORM1_CHECKBOXES(VX_DECLARE)
#undef VX_DECLARE
#define VX_DECLARE(name) vx::RadioButton* name = nullptr;
    VX_FORM1_RADIOBUTTONS(VX_DECLARE)
#undef VX_DECLARE
#define VX_DECLARE(name) vx::Edit* name = nullptr;
    VX_FORM1_EDITS(VX_DECLARE)
#undef VX_DECLARE
#define VX_DECLARE(name) vx::RangeControl* name = nullptr;
    VX_FORM1_RANGES(VX_DECLARE)
#undef VX_DECLARE
    vx::Memo* Memo1 = nullptr;
#define VX_DECLARE(name) vx::Timer* name = nullptr;
    VX_FORM1_TIMERS(VX_DECLARE)
#undef VX_DECLARE
#define VX_DECLARE(name) vx::MenuItem* name = nullptr;
    VX_FORM1_MENU(VX_DECLARE)
#undef VX_DECLARE

#define VX_DECLARE(name) void name();
    VX_FORM1_HANDLERS(VX_DECLARE)
#undef VX_DECLARE

    // The handler the layout names, or an empty function for an unknown name.
    std::function<void()> handler(std::string_view name);

private:
    void bindMembers();
};

extern TForm1* Form1;

/*
 * Builds the main game form and defines the globals its handlers share. The constructor sets
 * Form1, builds the layout, resolves handler names through handler(), then binds each named member
 * by name, throwing std::logic_error for anything missing. FormCreate, called after construction,
 * seeds the random generator and zeroes the counters.
 */
#include "app/form1.h"

#include <stdexcept>
#include <string>

#include "scene/layout.h"
#include "ui/application.h"

TForm1* Form1 = nullptr;

vx::GameCounter PointCount;
vx::GameCounter PowerCount;
vx::GameCounter TurboCount;
vx::GameCounter TimeCount;
vx::GameCounter TimeCount2;

TForm1::TForm1(vx::Application& app) : vx::Form(app, "Form1")
{
    // The globals are set before the layout is built so that the handlers
    // (which run only later, from the message loop) can rely on them.
    Form1 = this;
    vx::scene::buildForm(*this, vx::scene::form1Layout(), [this](std::string_view n) { return handler(n); });
    // Binding must follow buildForm, because the controls are looked up in the layout it has just
    // built.
    bindMembers();
}

std::function<void()> TForm1::handler(std::string_view name)
{
// Each listed name becomes one if: for "BitBtn1Click" it returns a lambda that calls
// BitBtn1Click() on this form.
#define VX_BIND(h) \
    if (name == #h) return [this] { h(); };
    VX_FORM1_HANDLERS(VX_BIND)
#undef VX_BIND
    return {};
}

namespace {
template <class T>
T* need(vx::Form& form, const char* name)
{
    auto* c = form.get<T>(name);
    // A null result means the name is absent or names another kind of control, so construction
    // fails rather than leaving a null member.
    if (!c) throw std::logic_error(std::string("layout has no control ") + name + " of the expected kind");
    return c;
}
} // namespace

void TForm1::bindMembers()
{
#define VX_BIND(n) n = need<vx::Panel>(*this, #n);
    VX_FORM1_PANELS(VX_BIND)
#undef VX_BIND
#define VX_BIND(n) n = need<vx::Label>(*this, #n);
    VX_FORM1_LABELS(VX_BIND)
#undef VX_BIND
#define VX_BIND(n) n = need<vx::Image>(*this, #n);
    VX_FORM1_IMAGES(VX_BIND)
#undef VX_BIND
#define VX_BIND(n) n = need<vx::Button>(*this, #n);
    VX_FORM1_BUTTONS(VX_BIND)
#undef VX_BIND
#define VX_BIND(n) n = need<vx::CheckBox>(*this, #n);
    VX_FORM1_CHECKBOXES(VX_BIND)
#undef VX_BIND
#define VX_BIND(n) n = need<vx::RadioButton>(*this, #n);
    VX_FORM1_RADIOBUTTONS(VX_BIND)
#undef VX_BIND
#define VX_BIND(n) n = need<vx::Edit>(*this, #n);
    VX_FORM1_EDITS(VX_BIND)
#undef VX_BIND
#define VX_BIND(n) n = need<vx::RangeControl>(*this, #n);
    VX_FORM1_RANGES(VX_BIND)
#undef VX_BIND
    Memo1 = need<vx::Memo>(*this, "Memo1");
// Timers and menu items come from timer() and menuItem(), not get<T>, so they need their own null
// checks.
#define VX_BIND(n) \
    n = timer(#n); \
    if (!n) throw std::logic_error("layout has no timer " #n);
    VX_FORM1_TIMERS(VX_BIND)
#undef VX_BIND
#define VX_BIND(n)    \
    n = menuItem(#n); \
    if (!n) throw std::logic_error("layout has no menu item " #n);
    VX_FORM1_MENU(VX_BIND)
#undef VX_BIND
}

// Creation handler: seed the random generator, zero the counters.
void TForm1::FormCreate()
{
    vx::randomize();
    PointCount = 0;
    PowerCount = 0;
    TurboCount = 0;
    TimeCount = 0;
    TimeCount2 = 0;
}

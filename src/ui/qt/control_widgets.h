#pragma once
// Each windowed control kind's view code, in one place per kind: making its
// Qt widget (with what the widget makes of the player's typing and dragging
// wired back to the model) and bringing the widget up to date with the
// control. Clicks and the focus are the view's (View::eventFilter). Position, size, visibility and
// enabled state are the view's own job (View::sync), the same for every kind.
#include <QPalette>

class QColor;
class QObject;
class QWidget;

namespace vx {
class Control;
struct UserInput;
enum class Kind;
} // namespace vx

namespace vx::qt {

class ContainerPainter;

// What the kinds' view code may use of the view.
class WidgetHost {
public:
    // Runs player input on the model (see View::runInput).
    virtual void input(const UserInput& in) = 0;
    // Fonts, and the painting of the form's client area and panels.
    virtual ContainerPainter& painter() = 0;

protected:
    ~WidgetHost() = default;
};

struct KindWidget {
    QWidget* (*make)(WidgetHost& host, Control& control, QWidget* parent);
    void (*sync)(WidgetHost& host, Control& control, QWidget& widget);
};

// The view code of a windowed kind; null for the form (View::sync keeps its
// window) and for images and labels (their parent paints them).
const KindWidget* kindWidget(Kind kind);

// The kinds, one file a family.
extern const KindWidget kPanelWidget;     // container_widget.cpp
extern const KindWidget kButtonWidget;    // button_widgets.cpp
extern const KindWidget kCheckWidget;     // button_widgets.cpp
extern const KindWidget kEditWidget;      // text_widgets.cpp
extern const KindWidget kMemoWidget;      // text_widgets.cpp
extern const KindWidget kTrackBarWidget;  // range_widgets.cpp
extern const KindWidget kScrollBarWidget; // range_widgets.cpp

// Shared by the kinds: each write only when the value changes (every change
// costs a repaint or a relayout).
void setPaletteColor(QWidget& w, QPalette::ColorRole role, const QColor& color);
// The control's font, and its font colour in `role`.
void syncFont(WidgetHost& host, const Control& c, QWidget& w, QPalette::ColorRole role);

} // namespace vx::qt

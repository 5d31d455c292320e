/*
 * Maps each windowed control kind to its view code, and provides the palette and font helpers the
 * kinds share. Both helpers touch the widget only when a value differs.
 */
#include "ui/qt/control_widgets.h"

#include <QWidget>

#include "ui/control.h"
#include "ui/qt/container_painter.h"

namespace vx::qt {

const KindWidget* kindWidget(Kind kind)
{
    switch (kind) {
    case Kind::Panel:
        return &kPanelWidget;
    case Kind::Button:
    case Kind::BitBtn:
        return &kButtonWidget;
    case Kind::CheckBox:
    case Kind::RadioButton:
        return &kCheckWidget;
    case Kind::Edit:
        return &kEditWidget;
    case Kind::Memo:
        return &kMemoWidget;
    case Kind::TrackBar:
        return &kTrackBarWidget;
    case Kind::ScrollBar:
        return &kScrollBarWidget;
    case Kind::Form:
    case Kind::Image:
    case Kind::Label:
        break;
    }
    return nullptr;
}

void setPaletteColor(QWidget& w, QPalette::ColorRole role, const QColor& color)
{
    if (w.palette().color(role) == color) return;
    // The palette is copied, changed and set back as a whole; an unchanged colour has already
    // returned above, so it causes no update.
    QPalette pal = w.palette();
    pal.setColor(role, color);
    w.setPalette(pal);
}

void syncFont(WidgetHost& host, const Control& c, QWidget& w, QPalette::ColorRole role)
{
    // Fonts come from the painter's cache, so widgets and painted labels with the same Font share
    // one QFont.
    const QFont& font = host.painter().font(c.font());
    if (w.font() != font) w.setFont(font);
    setPaletteColor(w, role, toQColor(c.font().color));
}

} // namespace vx::qt

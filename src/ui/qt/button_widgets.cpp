// Buttons, bit-map buttons, check boxes and radio buttons. A click on them
// is a click at a point of the form (the view hands it to the model); the
// widgets only show the model's caption and state.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "ui/qt/container_painter.h"
#include "ui/qt/control_widgets.h"
#include "ui/qt/scaled_painting.h"
#include "ui/widgets.h"

namespace vx::qt {

namespace {

void syncText(QAbstractButton& b, const Control& c)
{
    const QString text = QString::fromStdString(c.caption());
    if (b.text() != text) b.setText(text);
}

} // namespace

const KindWidget kButtonWidget{
    .make = [](WidgetHost&, Control&, QWidget* parent) -> QWidget* { return new Scaled<QPushButton>(parent); },
    .sync =
        [](WidgetHost& host, Control& c, QWidget& w) {
            syncFont(host, c, w, QPalette::ButtonText);
            syncText(static_cast<QAbstractButton&>(w), c);
        },
};

const KindWidget kCheckWidget{
    .make = [](WidgetHost&, Control& c, QWidget* parent) -> QWidget* {
        if (c.kind() == Kind::CheckBox) return new Scaled<QCheckBox>(parent);
        auto* r = new Scaled<QRadioButton>(parent);
        r->setAutoExclusive(false); // the model unchecks the siblings
        return r;
    },
    .sync =
        [](WidgetHost& host, Control& c, QWidget& w) {
            auto& b = static_cast<QAbstractButton&>(w);
            syncFont(host, c, w, QPalette::WindowText);
            const bool fill = c.color() != clNone;
            if (fill) setPaletteColor(w, QPalette::Window, toQColor(c.color()));
            if (b.autoFillBackground() != fill) b.setAutoFillBackground(fill);
            syncText(b, c);
            const bool on = static_cast<CheckControl&>(c).checked();
            if (b.isChecked() != on) {
                QSignalBlocker block(b);
                b.setChecked(on);
            }
        },
};

} // namespace vx::qt

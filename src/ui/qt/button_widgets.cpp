// Buttons, bit-map buttons, check boxes and radio buttons.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "ui/qt/container_painter.h"
#include "ui/qt/control_widgets.h"
#include "ui/qt/scaled_painting.h"
#include "ui/user_input.h"
#include "ui/widgets.h"

namespace vx::qt {

namespace {

void click(WidgetHost& host, Control& c)
{
    host.input({.kind = UserInput::Kind::Click, .form = c.form(), .control = &c}, [&c] { c.userClick(); });
}

void syncText(QAbstractButton& b, const Control& c)
{
    const QString text = QString::fromStdString(c.caption());
    if (b.text() != text) b.setText(text);
}

} // namespace

const KindWidget kButtonWidget{
    .make = [](WidgetHost& host, Control& c, QWidget* parent) -> QWidget* {
        auto* b = new Scaled<QPushButton>(parent);
        QObject::connect(b, &QPushButton::clicked, b, [&host, &c] { click(host, c); });
        return b;
    },
    .sync =
        [](WidgetHost& host, Control& c, QWidget& w) {
            syncFont(host, c, w, QPalette::ButtonText);
            syncText(static_cast<QAbstractButton&>(w), c);
        },
};

const KindWidget kCheckWidget{
    .make = [](WidgetHost& host, Control& c, QWidget* parent) -> QWidget* {
        QAbstractButton* b = nullptr;
        if (c.kind() == Kind::CheckBox) {
            b = new Scaled<QCheckBox>(parent);
        } else {
            auto* r = new Scaled<QRadioButton>(parent);
            r->setAutoExclusive(false); // the model unchecks the siblings
            b = r;
        }
        // The model toggles; Qt's own toggle is put right from the model afterwards.
        QObject::connect(b, &QAbstractButton::clicked, b, [&host, &c, b] {
            click(host, c);
            QSignalBlocker block(b);
            b->setChecked(static_cast<CheckControl&>(c).checked());
        });
        return b;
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

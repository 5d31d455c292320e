// Track bars and scroll bars: a dragged position goes to the model, which
// clamps it and tells its listener.
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

#include "ui/qt/control_widgets.h"
#include "ui/qt/scaled_painting.h"
#include "ui/user_input.h"
#include "ui/widgets.h"

namespace vx::qt {

namespace {

// Turns each change of the slider's value into a Position input for its RangeControl. The lambda
// captures host and range by reference, so both must outlive the widget.
template <class Slider>
Slider* wire(WidgetHost& host, Control& c, Slider* s)
{
    auto& range = static_cast<RangeControl&>(c);
    QObject::connect(s, &QAbstractSlider::valueChanged, s, [&host, &range](int v) {
        host.input({.kind = UserInput::Kind::Position, .form = range.form(), .control = &range, .value = v});
    });
    return s;
}

void syncRange(WidgetHost&, Control& c, QWidget& w)
{
    auto& s = static_cast<QAbstractSlider&>(w);
    auto& range = static_cast<RangeControl&>(c);
    // Blocking signals keeps values written from the model from coming back as Position input.
    QSignalBlocker block(s);
    // The range is set before the value, so a new position is not clamped to the old range.
    if (s.minimum() != range.min() || s.maximum() != range.max()) s.setRange(range.min(), range.max());
    if (s.value() != range.position()) s.setValue(range.position());
}

} // namespace

const KindWidget kTrackBarWidget{
    .make = [](WidgetHost& host, Control& c, QWidget* parent) -> QWidget* {
        auto* s = new Scaled<QSlider>(Qt::Horizontal, parent);
        s->setTickPosition(QSlider::TicksBelow);
        // One tick is drawn for each unit step.
        s->setTickInterval(1);
        return wire(host, c, s);
    },
    .sync = syncRange,
};

const KindWidget kScrollBarWidget{
    .make = [](WidgetHost& host, Control& c, QWidget* parent) -> QWidget* {
        return wire(host, c, new Scaled<QScrollBar>(Qt::Horizontal, parent));
    },
    .sync = syncRange,
};

} // namespace vx::qt

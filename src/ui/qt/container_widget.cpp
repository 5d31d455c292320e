/*
 * Widget for the form's client area and each panel: it passes each paint event's region to the
 * host's shared ContainerPainter, after initPainter has scaled the painter down.
 */
#include "ui/qt/container_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/form.h"
#include "ui/qt/container_painter.h"
#include "ui/qt/scaled_painting.h"

namespace vx::qt {

ContainerWidget::ContainerWidget(WidgetHost& host, Control& control, QWidget* parent)
    : QWidget(parent), host_(host), control_(control)
{
    // With a colour set, paint fills every exposed pixel, so Qt may skip clearing first; with
    // clNone, the parent shows through.
    setAttribute(Qt::WA_OpaquePaintEvent, control_.color() != clNone);
}

void ContainerWidget::sync()
{
    setAttribute(Qt::WA_OpaquePaintEvent, control_.color() != clNone);
    update(); // its colour, caption or font may have changed
}

void ContainerWidget::initPainter(QPainter* painter) const
{
    QWidget::initPainter(painter);
    scaleDown(*this, *painter);
}

void ContainerWidget::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    host_.painter().paint(p, control_, e->region());
}

const KindWidget kPanelWidget{
    .make = [](WidgetHost& host, Control& c, QWidget* parent) -> QWidget* {
        return new ContainerWidget(host, c, parent);
    },
    .sync = [](WidgetHost&, Control&, QWidget& w) { static_cast<ContainerWidget&>(w).sync(); },
};

} // namespace vx::qt

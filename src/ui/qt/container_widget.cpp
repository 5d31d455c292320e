#include "ui/qt/container_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ui/form.h"
#include "ui/qt/container_painter.h"
#include "ui/qt/scaled_painting.h"
#include "ui/user_input.h"

namespace vx::qt {

ContainerWidget::ContainerWidget(WidgetHost& host, Control& control, QWidget* parent)
    : QWidget(parent), host_(host), control_(control)
{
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

void ContainerWidget::mousePressEvent(QMouseEvent* e)
{
    e->accept();
}

void ContainerWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !rect().contains(e->position().toPoint())) return;
    const QPoint at = e->position().toPoint();
    const int x = control_.kind() == Kind::Form ? at.x() : control_.formLeft() + at.x();
    const int y = control_.kind() == Kind::Form ? at.y() : control_.formTop() + at.y();
    Form& form = *control_.form();
    host_.input({.kind = UserInput::Kind::ClickAt, .form = &form, .control = &control_, .x = at.x(), .y = at.y()},
                [&form, x, y] { form.clickAt(x, y); });
}

const KindWidget kPanelWidget{
    .make = [](WidgetHost& host, Control& c, QWidget* parent) -> QWidget* {
        return new ContainerWidget(host, c, parent);
    },
    .sync = [](WidgetHost&, Control&, QWidget& w) { static_cast<ContainerWidget&>(w).sync(); },
};

} // namespace vx::qt

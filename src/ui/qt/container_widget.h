#pragma once
// The form's client area and every panel: paints its colour, its face and
// its images and labels; its windowed children are Qt widgets above them.
#include <QWidget>

#include "ui/qt/control_widgets.h"

namespace vx::qt {

class ContainerWidget final : public QWidget {
public:
    ContainerWidget(WidgetHost& host, Control& control, QWidget* parent);
    Control& control() const { return control_; }
    // Brings it up to date with its control (colour, caption, font).
    void sync();

protected:
    void initPainter(QPainter* painter) const override;
    void paintEvent(QPaintEvent* e) override;

private:
    WidgetHost& host_;
    Control& control_;
};

} // namespace vx::qt

#include "ui/qt/scaled_painting.h"

#include <QPainter>
#include <QWidget>

namespace vx::qt {

void scaleDown(const QWidget& widget, QPainter& painter)
{
    const qreal scale = widget.devicePixelRatioF();
    if (scale >= 1) return;
    // Qt puts the painter's origin at the widget's place in the window as if
    // unscaled: move it to the scaled place, then scale.
    const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
    painter.translate((scale - 1) * at.x(), (scale - 1) * at.y());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

} // namespace vx::qt

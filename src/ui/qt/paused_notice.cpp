/*
 * A fixed 240×90 black box with a white border and bold "Paused" text, hidden until follow(true)
 * centres it in its parent and raises it.
 */
#include "ui/qt/paused_notice.h"
#include "ui/qt/scaled_painting.h"

#include <QPainter>

namespace vx::qt {

namespace {
constexpr int kWidth = 240;
constexpr int kHeight = 90;
} // namespace

PausedNotice::PausedNotice(QWidget* client) : QWidget(client)
{
    setObjectName(QStringLiteral("PausedNotice"));
    // Letting mouse events through and taking no focus leaves the controls beneath fully usable.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void PausedNotice::follow(bool paused)
{
    if (!paused) {
        if (!isHidden()) hide();
        return;
    }
    QRect place(0, 0, kWidth, kHeight);
    // The box is recentred on every call, so a resized parent keeps it in the middle; setGeometry
    // runs only when the place changed.
    place.moveCenter(parentWidget()->rect().center());
    if (geometry() != place) setGeometry(place);
    if (isHidden()) {
        raise(); // above every control of the client area
        show();
    }
}

void PausedNotice::initPainter(QPainter* painter) const
{
    QWidget::initPainter(painter);
    // scaleDown makes the text shrink with the window at zoom factors below 1.
    scaleDown(*this, *painter);
}

void PausedNotice::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0));
    p.setPen(QColor(255, 255, 255));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(40);
    f.setBold(true);
    p.setFont(f);
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Paused"));
}

} // namespace vx::qt

/*
 * Grabs the form's client widget as an image, syncing the live View first so the shot matches the
 * model, or building a hidden View when none exists.
 */
#include "ui/qt/screenshot.h"

#include <QPixmap>
#include <QWidget>

#include "ui/form.h"
#include "ui/qt/view.h"

namespace vx::qt {

QImage screenshotWindow(Form& form)
{
    auto shot = [&form](View& v) {
        QWidget* client = v.client(form);
        return client ? client->grab().toImage() : QImage();
    };
    if (View* live = View::of(form)) {
        live->sync();
        return shot(*live);
    }
    View hidden(form.app(), {&form}, View::Options{.showWindows = false, .keys = {}});
    return shot(hidden);
}

} // namespace vx::qt

/*
 * Grabs what a form, or one of its controls, looks like now as a QImage. withView syncs the form's
 * live View first, or builds a hidden View that lives only for the shot.
 */
#include "ui/qt/render.h"

#include <QPixmap>
#include <QWidget>
#include <memory>

#include "ui/form.h"
#include "ui/qt/view.h"

namespace vx::qt {

namespace {

template <class Shot>
QImage withView(Form& form, Shot shot)
{
    if (View* live = View::of(form)) {
        live->sync();
        return shot(*live);
    }
    View hidden(form.app(), {&form}, View::Options{.showWindows = false, .keys = {}});
    return shot(hidden);
}

} // namespace

QImage renderWindow(Form& form)
{
    return withView(form, [&form](View& v) {
        QWidget* client = v.client(form);
        return client ? client->grab().toImage() : QImage();
    });
}

QImage renderControl(Form& form, const std::string& name)
{
    Control* c = form.find(name);
    if (!c) return QImage();
    return withView(form, [&](View& v) {
        if (QWidget* w = v.widget(*c)) return w->grab().toImage();
        // A windowless control has no widget of its own, so its rectangle is grabbed from its
        // parent's widget; a null image comes back when neither widget exists.
        QWidget* parent = c->parent() ? v.widget(*c->parent()) : nullptr;
        if (!parent) return QImage();
        return parent->grab(QRect(c->left(), c->top(), c->width(), c->height())).toImage();
    });
}

} // namespace vx::qt

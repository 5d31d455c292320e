#pragma once
// Offscreen screenshots of what the view draws now (any platform, also
// QT_QPA_PLATFORM=offscreen; a QApplication must exist). The live view of
// the form is synced first; without one a hidden view is built for the shot.
#include <QImage>
#include <string>

namespace vx {
class Form;
}

namespace vx::qt {

// The main window's client area: the form's client size, without the menu bar.
QImage renderWindow(Form& form);
// One control of the form as drawn now: a windowed control's own widget, or
// the rectangle of an image or label in its parent. Null if there is no such control.
QImage renderControl(Form& form, const std::string& name);

} // namespace vx::qt

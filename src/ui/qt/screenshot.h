#pragma once
// Offscreen screenshots of what the view draws now (any platform, also
// QT_QPA_PLATFORM=offscreen; a QApplication must exist). The live view of
// the form is synced first; without one a hidden view is built for the shot.
#include <QImage>

namespace vx {
class Form;
}

namespace vx::qt {

// The main window's client area: the form's client size, without the menu bar.
QImage screenshotWindow(Form& form);

} // namespace vx::qt

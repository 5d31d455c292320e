#pragma once
// Painting of the form's client area and of panels: the background colour,
// a panel's face, then the images and labels in layout order. Fonts and
// pixmaps are made once and kept.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRegion>
#include <map>
#include <tuple>
#include <unordered_map>

#include "ui/control.h"
#include "ui/picture.h"

class QPainter;

namespace vx::qt {

// A model colour as Qt paints it (the special colours resolved).
QColor toQColor(Color c);

class PaintCache {
public:
    // Every face maps to the installed sans face; the height is in pixels.
    const QFont& font(const Font& f);
    // The picture ready to draw: icons keep their transparency, bitmaps are opaque.
    const QPixmap& pixmap(const PicturePtr& p);

private:
    std::map<std::tuple<int, bool, bool>, QFont> fonts_;
    struct Held {
        PicturePtr picture;  // keeps the address from being reused
        QPixmap pixmap;
    };
    std::unordered_map<const Picture*, Held> pixmaps_;
};

// Paints `container` (the form or a panel) where `region` needs it: its
// colour (none for clNone), a panel's raised bevel and centred caption, then
// its visible images and labels in layout order. Windowed children are
// separate widgets and not painted here.
void paintContainer(QPainter& p, const Control& container, const QRegion& region, PaintCache& cache);

} // namespace vx::qt

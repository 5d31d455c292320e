#pragma once
// The painter of the form's client area and of panels: the background
// colour, a panel's face, then the images and labels in layout order. Fonts,
// pixmaps and large type are made once and kept.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "ui/control.h"
#include "ui/picture.h"

class QPainter;

namespace vx::qt {

// A model colour as Qt paints it (the special colours resolved).
QColor toQColor(Color c);

class ContainerPainter {
public:
    // Paints `container` (the form or a panel) where `region` needs it: its
    // colour (none for clNone), a panel's raised bevel and centred caption,
    // then its visible images and labels in layout order. Windowed children
    // are separate widgets and not painted here.
    void paint(QPainter& p, const Control& container, const QRegion& region);
    // Every face maps to the installed sans face; the height is in pixels.
    const QFont& font(const Font& f);
    // The picture as a pixmap, made once per picture (also the window icons).
    const QPixmap& pixmap(const PicturePtr& p);
    // Where a label paints: its rectangle, grown to hold its whole caption
    // (labels size themselves to their text).
    QRect labelRect(const Control& label);
    // Draws text into `r` as QPainter::drawText would. Large type (which Qt
    // outlines afresh every time) is drawn once into a pixmap and reused.
    void drawText(QPainter& p, const QRect& r, int flags, const std::string& text, const Font& f, const QColor& color);

private:
    std::map<std::tuple<int, bool, bool>, QFont> fonts_;
    struct Held {
        PicturePtr picture; // keeps the address from being reused
        QPixmap pixmap;
    };
    std::unordered_map<const Picture*, Held> pixmaps_;
    struct TextSize {
        std::string caption;
        Font font;
        QSize size;
    };
    std::unordered_map<const Control*, TextSize> textSizes_;
    struct TextKey {
        std::string text;
        int height;
        bool bold, italic;
        QRgb color;
        int flags, w, h;
        bool operator<(const TextKey& o) const
        {
            return std::tie(text, height, bold, italic, color, flags, w, h) <
                   std::tie(o.text, o.height, o.bold, o.italic, o.color, o.flags, o.w, o.h);
        }
    };
    std::map<TextKey, QPixmap> texts_;
};

} // namespace vx::qt

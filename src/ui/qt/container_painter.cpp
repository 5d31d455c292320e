/*
 * Paints the form and its panels through caches kept for the painter's lifetime. font keeps one
 * QFont per height and style, pixmap converts each picture once, and labelRect keeps a caption's
 * measured size until the caption or font changes. drawText renders large type once into a pixmap.
 * paint fills the background except under large opaque bitmaps, draws a panel's bevel and caption,
 * then the visible images and labels the region touches, using the caches above.
 */
#include "ui/qt/container_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "ui/widgets.h"

namespace vx::qt {

namespace {
const QString kSansFace = QStringLiteral("DejaVu Sans");
}

QColor toQColor(Color c)
{
    const Color r = resolvedColor(c);
    // Red, green and blue sit in bits 16-23, 8-15 and 0-7, and any higher bits are dropped; for
    // example, 0x00FF8000 gives (255, 128, 0).
    return QColor(int((r >> 16) & 0xFF), int((r >> 8) & 0xFF), int(r & 0xFF));
}

const QFont& ContainerPainter::font(const Font& f)
{
    // Only the height and the two styles pick a font, because every face maps to the same sans
    // family; the colour is set by the pen.
    const auto key = std::make_tuple(f.height, f.bold, f.italic);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    QFont q(kSansFace);
    q.setStyleHint(QFont::SansSerif);
    // A height of zero or less still gives a font of 1 pixel.
    q.setPixelSize(std::max(1, f.height));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    return fonts_.emplace(key, q).first->second;
}

const QPixmap& ContainerPainter::pixmap(const PicturePtr& p)
{
    // The map is keyed by address, and Held keeps its own PicturePtr so that the picture stays
    // alive while cached.
    auto it = pixmaps_.find(p.get());
    if (it != pixmaps_.end()) return it->second.pixmap;
    // The picture holds its pixels in the format they are drawn from already.
    return pixmaps_.emplace(p.get(), Held{p, QPixmap::fromImage(p->image)}).first->second.pixmap;
}

QRect ContainerPainter::labelRect(const Control& label)
{
    const QRect r(label.left(), label.top(), label.width(), label.height());
    // A label without a caption paints in its own rectangle and adds no entry to textSizes_.
    if (label.caption().empty()) return r;
    TextSize& t = textSizes_[&label];
    // A label is measured on first use, when its size is still empty, and again whenever its
    // caption or font differs from the stored one.
    if (t.size.isEmpty() || t.caption != label.caption() || !(t.font == label.font())) {
        t.caption = label.caption();
        t.font = label.font();
        const QFontMetrics fm(font(t.font));
        t.size = fm.size(0, QString::fromStdString(t.caption));
    }
    // The rectangle only grows: a caption 80 pixels wide in a label 50 wide paints 80 wide, while
    // a wider label keeps its own width.
    return QRect(r.topLeft(), r.size().expandedTo(t.size));
}

void ContainerPainter::drawText(QPainter& p, const QRect& r, int flags, const std::string& text, const Font& f,
                                const QColor& color)
{
    // Qt keeps glyphs up to 64 pixels in its glyph cache; above, it fills outlines.
    constexpr int kLargeType = 48;
    // Type under 48 pixels, or an empty rectangle, is drawn directly; only larger type takes the
    // cached path.
    if (f.height < kLargeType || r.isEmpty()) {
        p.setFont(font(f));
        p.setPen(color);
        p.drawText(r, flags, QString::fromStdString(text));
        return;
    }
    // The key includes the rectangle's size but not its position, so a moved label reuses its
    // pixmap and a resized one renders again.
    TextKey key{text, f.height, f.bold, f.italic, color.rgba(), flags, r.width(), r.height()};
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        // Once the cache holds more than 256 entries, it is emptied entirely and fills again from
        // later draws.
        if (texts_.size() > 256) texts_.clear();
        QImage image(r.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter ip(&image);
            ip.setFont(font(f));
            // Titles get a soft drop shadow, so that silver type reads on grey.
            const int drop = std::max(2, f.height / 32);
            ip.setPen(QColor(0, 0, 0, 110));
            // The shadow is drawn first, offset down and right, so that the type drawn after it
            // lies on top.
            ip.drawText(QRect(QPoint(drop, drop), r.size()), flags, QString::fromStdString(text));
            ip.setPen(color);
            ip.drawText(QRect(QPoint(0, 0), r.size()), flags, QString::fromStdString(text));
        }
        it = texts_.emplace(std::move(key), QPixmap::fromImage(std::move(image))).first;
    }
    p.drawPixmap(r.topLeft(), it->second);
}

namespace {

// What an image covers with opaque pixels: a bitmap's drawn area.
QRect opaqueArea(const Image& image)
{
    const PicturePtr& picture = image.picture();
    // Only a loaded bitmap counts as opaque; any other picture gives an empty rectangle, which
    // removes nothing from the background fill.
    if (!picture || picture->kind != PictureKind::Bitmap || picture->image.isNull()) return QRect();
    const QRect r(image.left(), image.top(), image.width(), image.height());
    if (image.stretch()) return r;
    // Unstretched, the bitmap covers no more than its natural size from the top-left corner.
    return QRect(r.topLeft(), r.size().boundedTo(picture->image.size()));
}

void paintImage(QPainter& p, const Image& image, const QRect& r, ContainerPainter& cache)
{
    const PicturePtr& picture = image.picture();
    if (!picture || picture->kind == PictureKind::None || picture->image.isNull()) return;
    const QPixmap& pm = cache.pixmap(picture);
    if (image.stretch()) {
        p.drawPixmap(r, pm);
        return;
    }
    // Natural size at the top-left corner, clipped to the control.
    const int w = std::min(r.width(), pm.width());
    const int h = std::min(r.height(), pm.height());
    // When either size is zero or less, nothing is drawn.
    if (w > 0 && h > 0) p.drawPixmap(r.x(), r.y(), pm, 0, 0, w, h);
}

void paintLabel(QPainter& p, const Control& label, ContainerPainter& cache)
{
    const QRect r = cache.labelRect(label);
    if (label.color() != clNone) p.fillRect(r, toQColor(label.color()));
    if (label.caption().empty()) return;
    // A label that is not effectively enabled draws its text in mid grey instead of its font
    // colour.
    cache.drawText(p, r, Qt::AlignLeft | Qt::AlignTop, label.caption(), label.font(),
                   label.effectivelyEnabled() ? toQColor(label.font().color) : QColor(128, 128, 128));
}

void paintPanelFace(QPainter& p, const Control& panel, const QRect& bounds, ContainerPainter& cache)
{
    const QRect r(0, 0, panel.width(), panel.height());
    // A panel under 2 pixels wide or high gets no bevel and no caption.
    if (r.width() < 2 || r.height() < 2) return;
    // A simple raised bevel: light top and left, shadow bottom and right. A
    // sprite moving inside the panel does not reach it.
    if (!r.adjusted(1, 1, -1, -1).contains(bounds)) {
        p.setPen(QColor(255, 255, 255));
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom());
        p.setPen(QColor(128, 128, 128));
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    }
    if (panel.caption().empty()) return;
    // The caption is centred inside the one-pixel bevel and greyed like a disabled label.
    cache.drawText(p, r.adjusted(1, 1, -1, -1), Qt::AlignCenter, panel.caption(), panel.font(),
                   panel.effectivelyEnabled() ? toQColor(panel.font().color) : QColor(128, 128, 128));
}

} // namespace

void ContainerPainter::paint(QPainter& p, const Control& container, const QRegion& region)
{
    ContainerPainter& cache = *this;
    const QRect bounds = region.boundingRect();
    if (container.color() != clNone) {
        // No colour under the opaque bitmaps (backdrop, landscape, road):
        // they cover it anyway.
        QRegion fill = region;
        for (const Control* c : container.children()) {
            if (c->kind() != Kind::Image || !c->visible()) continue;
            const QRect r = opaqueArea(static_cast<const Image&>(*c));
            // Only bitmaps of at least 4096 pixels, such as 64 by 64, are cut out of the fill;
            // smaller ones get the colour under them.
            if (r.width() * r.height() >= 4096 && r.intersects(bounds)) fill -= r;
        }
        const QColor bg = toQColor(container.color());
        // Iterating a QRegion gives its separate rectangles, so the cut-out areas are left
        // unfilled.
        for (const QRect& r : fill)
            p.fillRect(r, bg);
    }
    // The face comes after the background and before the children, so images and labels lie over
    // the bevel and caption.
    if (container.kind() == Kind::Panel) paintPanelFace(p, container, bounds, cache);
    // Only the children under the region's own rectangles: a sprite's old and
    // new places far apart must not redraw everything between them.
    for (const Control* c : container.children()) {
        if (c->windowed() || !c->visible()) continue;
        if (c->kind() == Kind::Image) {
            const QRect r(c->left(), c->top(), c->width(), c->height());
            // The bounding-box test rejects images cheaply; region.intersects then checks against
            // the region's actual rectangles.
            if (r.intersects(bounds) && region.intersects(r)) paintImage(p, static_cast<const Image&>(*c), r, cache);
        } else if (region.intersects(cache.labelRect(*c))) {
            paintLabel(p, *c, cache);
        }
    }
}

} // namespace vx::qt

/*
 * Paints a container's background, a panel's bevel and caption, and its windowless image and label
 * children, reusing cached QFont and QPixmap objects across paints. paintContainer fills each
 * rectangle of the region, draws the panel face, then passes each visible child that meets the
 * region to paintImage or paintLabel. Those helpers take their fonts and pixmaps from the
 * PaintCache the caller passes in, so one cache serves every paint that shares it.
 */
#include "ui/qt/paint_cache.h"

#include <QPainter>
#include <algorithm>

#include "ui/widgets.h"

namespace vx::qt {

namespace {
const QString kSansFace = QStringLiteral("DejaVu Sans");
}

QColor toQColor(Color c)
{
    // The resolved colour is read as 0xRRGGBB, with red in bits 16–23, green in 8–15 and blue in
    // 0–7; for example 0x336699 gives (0x33, 0x66, 0x99), and any higher bits are dropped.
    const Color r = resolvedColor(c);
    return QColor(int((r >> 16) & 0xFF), int((r >> 8) & 0xFF), int(r & 0xFF));
}

const QFont& PaintCache::font(const Font& f)
{
    // Only height, bold and italic form the key, so fonts that differ only in colour share one
    // QFont; the colour goes on the pen instead.
    const auto key = std::make_tuple(f.height, f.bold, f.italic);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    QFont q(kSansFace);
    q.setStyleHint(QFont::SansSerif);
    // A height of zero or less is raised to 1 pixel, the smallest size setPixelSize takes.
    q.setPixelSize(std::max(1, f.height));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    // std::map keeps its elements in place, so the returned reference stays valid as more fonts
    // are added.
    return fonts_.emplace(key, q).first->second;
}

const QPixmap& PaintCache::pixmap(const PicturePtr& p)
{
    auto it = pixmaps_.find(p.get());
    if (it != pixmaps_.end()) return it->second.pixmap;
    // Icons become premultiplied ARGB so their alpha survives; every other kind becomes opaque
    // RGB32.
    QImage image = p->kind == PictureKind::Icon ? p->image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                                : p->image.convertToFormat(QImage::Format_RGB32);
    return pixmaps_.emplace(p.get(), Held{p, QPixmap::fromImage(std::move(image))}).first->second.pixmap;
}

namespace {

void paintImage(QPainter& p, const Image& image, const QRect& r, PaintCache& cache)
{
    const PicturePtr& picture = image.picture();
    // A missing picture, PictureKind::None or a null image draws nothing, so pixmap() is only
    // asked for real images.
    if (!picture || picture->kind == PictureKind::None || picture->image.isNull()) return;
    const QPixmap& pm = cache.pixmap(picture);
    if (image.stretch()) {
        p.drawPixmap(r, pm);
        return;
    }
    // Natural size at the top-left corner, clipped to the control.
    const int w = std::min(r.width(), pm.width());
    const int h = std::min(r.height(), pm.height());
    // For a 100×50 control and a 120×30 pixmap, w is 100 and h is 30, and the top-left 100×30 of
    // the pixmap is drawn unscaled.
    if (w > 0 && h > 0) p.drawPixmap(r.x(), r.y(), pm, 0, 0, w, h);
}

void paintLabel(QPainter& p, const Control& label, const QRect& r, PaintCache& cache)
{
    if (label.color() != clNone) p.fillRect(r, toQColor(label.color()));
    if (label.caption().empty()) return;
    p.setFont(cache.font(label.font()));
    p.setPen(label.effectivelyEnabled() ? toQColor(label.font().color) : QColor(128, 128, 128));
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(label.caption()));
}

void paintPanelFace(QPainter& p, const Control& panel, PaintCache& cache)
{
    const QRect r(0, 0, panel.width(), panel.height());
    // The bevel needs at least two pixels each way, because its light and shadow edges sit on
    // opposite sides.
    if (r.width() < 2 || r.height() < 2) return;
    // A simple raised bevel: light top and left, shadow bottom and right.
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    if (panel.caption().empty()) return;
    p.setFont(cache.font(panel.font()));
    p.setPen(panel.effectivelyEnabled() ? toQColor(panel.font().color) : QColor(128, 128, 128));
    // The caption is centred inside the one-pixel bevel.
    p.drawText(r.adjusted(1, 1, -1, -1), Qt::AlignCenter, QString::fromStdString(panel.caption()));
}

} // namespace

void paintContainer(QPainter& p, const Control& container, const QRegion& region, PaintCache& cache)
{
    if (container.color() != clNone) {
        const QColor bg = toQColor(container.color());
        for (const QRect& r : region) p.fillRect(r, bg);
    }
    // Children are tested against the region's bounding box, so a child inside that box but
    // outside every rectangle of the region is still painted.
    const QRect area = region.boundingRect();
    if (container.kind() == Kind::Panel) paintPanelFace(p, container, cache);
    for (const Control* c : container.children()) {
        if (c->windowed() || !c->visible()) continue;
        const QRect r(c->left(), c->top(), c->width(), c->height());
        if (!r.intersects(area)) continue;
        // Children are painted in the order children() returns them, so later ones cover earlier
        // ones, and every kind other than Image is drawn as a label.
        if (c->kind() == Kind::Image) paintImage(p, static_cast<const Image&>(*c), r, cache);
        else paintLabel(p, *c, r, cache);
    }
}

} // namespace vx::qt

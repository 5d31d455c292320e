/*
 * Paints the scenery strips (road, landscape, night backdrop, land card) as RGB32 QImages from
 * fixed-seed noise and hashes, so the same pixels come out on every run. Canvas wraps every x
 * coordinate modulo the width and LoopNoise repeats exactly over a given period; since every ridge
 * uses the strip width as that period, the strips tile seamlessly sideways. The make functions
 * stack layers by call order: each later painter overwrites or blends over what is already there.
 * ridge yields a per-column height line that paintRange and the blob and tree loops build on, and
 * Canvas::take moves the finished image out.
 */
#include "scene/pictures/bitmaps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace vx {
namespace {

// Small linear congruential generator; fixed seeds keep every strip identical
// from run to run and machine to machine.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    std::uint32_t next()
    {
        // Unsigned arithmetic wraps modulo 2^32, so the multiply-add is well defined for any
        // state.
        state_ = state_ * 1664525u + 1013904223u;
        // The low bits of a power-of-two modulus generator cycle quickly, so they are dropped; the
        // result lies in [0, 2^24).
        return state_ >> 8;
    }
    // Both ends are included and hi must not be below lo; e.g. range(3, 6) adds next() % 4 to 3,
    // giving 3 to 6.
    int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint32_t>(hi - lo + 1)); }
    // Dividing by 65535 rather than 65536 makes both 0 and 1 reachable.
    double unit() { return static_cast<double>(next() & 0xFFFFu) / 65535.0; }

private:
    std::uint32_t state_;
};

// Per-pixel hash in [0, 1), used for grain.
double grain(int x, int y, std::uint32_t salt)
{
    // Mixes the coordinates and salt with wrapping multiplies; a different salt gives an unrelated
    // pattern for the same pixel.
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + salt * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Only 16 bits are kept, so the largest value is 65535/65536, just below 1.
    return static_cast<double>(h & 0xFFFFu) / 65536.0;
}

// 1-D value noise that repeats exactly after `period` pixels.
class LoopNoise {
public:
    // One random value per cell, drawn from its own seed, so equal arguments rebuild the same
    // noise.
    LoopNoise(int cells, std::uint32_t seed) : values_(static_cast<std::size_t>(cells))
    {
        Lcg rng(seed);
        for (double& v : values_)
            v = rng.unit();
    }
    double at(double x, int period) const
    {
        const int cells = static_cast<int>(values_.size());
        // Maps x so that `period` pixels span all cells; e.g. 4 cells and period 100 give u = 1.2
        // at x = 30, so i = 1 and t = 0.2.
        const double u = x * cells / period;
        const double f = std::floor(u);
        const double t = u - f;
        // Double modulo keeps the index in range for negative x too; f = -1 with 4 cells gives 3.
        const int i = ((static_cast<int>(f) % cells) + cells) % cells;
        const double a = values_[static_cast<std::size_t>(i)];
        // The last cell blends back into the first, which makes x = period give the same value as
        // x = 0.
        const double b = values_[static_cast<std::size_t>((i + 1) % cells)];
        // Smoothstep easing: slope zero at each cell boundary, so no kinks appear between cells.
        const double s = t * t * (3.0 - 2.0 * t);
        return a + (b - a) * s;
    }

private:
    std::vector<double> values_;
};

struct Rgb {
    double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t)
{
    // Clamping lets callers pass overshooting factors and still get an endpoint colour.
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb scale(Rgb c, double k)
{
    return {c.r * k, c.g * k, c.b * k};
}
Rgb add(Rgb c, double d)
{
    return {c.r + d, c.g + d, c.b + d};
}

QRgb toQRgb(Rgb c)
{
    // Channels may leave 0..255 after scale and add; they are clamped and rounded only here.
    auto ch = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
    return qRgb(ch(c.r), ch(c.g), ch(c.b));
}

class Canvas {
public:
    // Filled black so any pixel no painter reaches still has a defined value.
    Canvas(int w, int h) : img_(w, h, QImage::Format_RGB32) { img_.fill(Qt::black); }
    int width() const { return img_.width(); }
    int height() const { return img_.height(); }
    void set(int x, int y, Rgb c)
    {
        // Handles negative x as well; x = -1 lands on the last column.
        x = ((x % width()) + width()) % width(); // everything wraps sideways
        // Rows outside the image are dropped, so painters may overshoot vertically.
        if (y < 0 || y >= height()) return;
        reinterpret_cast<QRgb*>(img_.scanLine(y))[x] = toQRgb(c);
    }
    // Wraps x like set but does not clip y, so callers must pass a row inside the image.
    Rgb get(int x, int y) const
    {
        x = ((x % width()) + width()) % width();
        const QRgb p = reinterpret_cast<const QRgb*>(img_.constScanLine(y))[x];
        return {static_cast<double>(qRed(p)), static_cast<double>(qGreen(p)), static_cast<double>(qBlue(p))};
    }
    // Moves the image out; the canvas holds no usable image afterwards.
    QImage take() { return std::move(img_); }

private:
    QImage img_;
};

// A height line (y of the ridge per column) built from looping noise octaves.
// With `peaked` the octaves are folded (1 - |2n - 1|) which gives sharp summits.
std::vector<double> ridge(int width, double base, double amplitude,
                          std::initializer_list<std::pair<int, double>> octaves, std::uint32_t seed,
                          bool peaked = false)
{
    // Each octave gets its own LoopNoise seeded seed, seed + 1, and so on; total is the weight sum
    // used to normalise.
    std::vector<LoopNoise> layers;
    std::vector<double> weights;
    double total = 0;
    std::uint32_t s = seed;
    for (auto [cells, weight] : octaves) {
        layers.emplace_back(cells, s++);
        weights.push_back(weight);
        total += weight;
    }
    std::vector<double> out(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        double v = 0;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            // Period equals the width, so every ridge closes up exactly across the strip.
            double n = layers[i].at(x, width);
            // Folding sends n = 0.5 to 1 and n = 0 or 1 to 0, turning smooth humps into sharp
            // peaks.
            if (peaked) n = 1.0 - std::abs(2.0 * n - 1.0);
            v += n * weights[i];
        }
        // v / total lies in [0, 1], so the ridge y stays between base - amplitude and base; base
        // 84 and amplitude 70 give 14 to 84. Smaller y is higher on screen.
        out[static_cast<std::size_t>(x)] = base - amplitude * (v / total);
    }
    return out;
}

// Paints a mountain range: lit on the left flanks, shaded on the right,
// snow on summits that rise above `snowLine`, a rim along the ridge.
void paintRange(Canvas& c, const std::vector<double>& top, int bottom, Rgb rock, Rgb rim, double snowLine, Rgb snow,
                std::uint32_t salt)
{
    const int w = c.width();
    for (int x = 0; x < w; ++x) {
        const double h = top[static_cast<std::size_t>(x)];
        // Lit from the left: faces climbing to the right are bright.
        const double slope =
            (top[static_cast<std::size_t>((x + w - 4) % w)] - top[static_cast<std::size_t>((x + 4) % w)]) / 4.0;
        const double light = std::clamp(1.0 + slope * 0.35, 0.62, 1.3);
        // Fills every row from the ridge down to `bottom` inclusive.
        for (int y = static_cast<int>(std::ceil(h)); y <= bottom; ++y) {
            // depth runs from 0 at the ridge to 1 at the bottom; the max keeps the divisor at
            // least 1 when the ridge sits at or below the bottom.
            const double depth = (y - h) / std::max(1.0, bottom - h);
            Rgb col = scale(rock, light * (1.0 - 0.25 * depth));
            col = add(col, (grain(x, y, salt) - 0.5) * 8.0);
            // Rock ledges: faint bands that follow the shape of the ridge.
            const double ledge = y - h * 0.6 + 4.0 * grain(x / 9, 0, salt + 1);
            // Darkens one row in 11; the x / 9 offset shifts the bands in 9-column steps.
            if (static_cast<int>(std::floor(ledge)) % 11 == 0) col = scale(col, 0.9);
            // Snow caps hug the ridge, deeper on the higher summits.
            const double snowDepth = (snowLine - h) * 0.8 + 4.0 * grain(x / 3, 0, salt + 2) - 2.0;
            if (y - h < snowDepth) {
                col = mix(col, scale(snow, std::min(light, 1.1)), 0.85);
            }
            c.set(x, y, col);
        }
        // The rim goes in last, over the first filled row of the column.
        c.set(x, static_cast<int>(std::ceil(h)), rim);
    }
}

// Round bush or tree-top blob: lit from the upper left, dark rim.
void paintBlob(Canvas& c, double cx, double cy, double r, Rgb leaf, Rgb rim, std::uint32_t salt)
{
    // Bounding box padded by one pixel; x is not clipped because set wraps it, y is clipped to the
    // image.
    const int y0 = static_cast<int>(cy - r - 1), y1 = static_cast<int>(cy + r + 1);
    const int x0 = static_cast<int>(cx - r - 1), x1 = static_cast<int>(cx + r + 1);
    for (int y = std::max(0, y0); y <= std::min(c.height() - 1, y1); ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double d = std::sqrt(dx * dx + dy * dy);
            // Pixels outside the circle are skipped and the outer 1.2 pixels become the rim.
            if (d > r) continue;
            if (d > r - 1.2) {
                c.set(x, y, rim);
                continue;
            }
            // Dividing by r√2 bounds lit to -1..1, so the leaf scale ranges from 0.5 to 1.2.
            const double lit = (-dx - dy) / (r * 1.414); // -1 .. 1
            Rgb col = scale(leaf, 0.85 + 0.35 * lit);
            if (grain(x, y, salt) > 0.82)
                col = scale(col, 1.18); // leaf speckle
            else if (grain(x, y, salt + 7) > 0.85)
                col = scale(col, 0.78);
            c.set(x, y, col);
        }
    }
}

void paintSkyGradient(Canvas& c, int y0, int y1, Rgb top, Rgb bottom)
{
    for (int y = y0; y <= y1; ++y) {
        // The max guards a single-row gradient against division by zero.
        const double t = static_cast<double>(y - y0) / std::max(1, y1 - y0);
        // Slight banding gives the sky the stepped look of an old palette.
        const double stepped = std::floor(t * 12.0) / 12.0;
        const Rgb col = mix(top, bottom, stepped);
        for (int x = 0; x < c.width(); ++x)
            c.set(x, y, col);
    }
}

void paintClouds(Canvas& c, int y0, int y1, Rgb cloud, std::uint32_t seed)
{
    Lcg rng(seed);
    const int w = c.width();
    // Nine clouds of 3 to 6 puffs, each puff about 9 pixels right of the last.
    for (int i = 0; i < 9; ++i) {
        const double cx = rng.range(0, w - 1);
        const double cy = rng.range(y0, y1);
        const int puffs = rng.range(3, 6);
        for (int p = 0; p < puffs; ++p) {
            const double px = cx + p * 9.0 + rng.range(-3, 3);
            const double py = cy + rng.range(-2, 2);
            const double rx = rng.range(8, 14), ry = rng.range(3, 6);
            for (int y = static_cast<int>(py - ry); y <= static_cast<int>(py + ry); ++y) {
                for (int x = static_cast<int>(px - rx); x <= static_cast<int>(px + rx); ++x) {
                    const double dx = (x - px) / rx, dy = (y - py) / ry;
                    // The row check must come before get, which does not clip y.
                    if (y < 0 || y >= c.height() || dx * dx + dy * dy > 1.0) continue;
                    const Rgb under = c.get(x, y);
                    // The lower part of each puff (dy > 0.3) is 10% darker, and every puff is
                    // blended 75% over what lies below.
                    c.set(x, y, mix(under, dy > 0.3 ? scale(cloud, 0.9) : cloud, 0.75));
                }
            }
        }
    }
}

// Kerb made of alternating red and white blocks; the block count is even so
// the pattern closes up exactly across the strip's width.
void paintKerb(Canvas& c, int y0, int h, int phase)
{
    const int w = c.width();
    constexpr int kBlocks = 40;
    const Rgb red{196, 30, 30}, white{232, 232, 236};
    for (int x = 0; x < w; ++x) {
        // Splits the width into 40 blocks, indices 0 to 39.
        const int block = (x * kBlocks) / w;
        // True on the last column of each block, where the next column starts a new block.
        const bool seam = (x * kBlocks) / w != ((x + 1) * kBlocks) / w;
        // Phase 1 swaps red and white, which the road uses to offset the lower kerb from the upper
        // one.
        const Rgb base = ((block + phase) % 2 == 0) ? red : white;
        for (int y = y0; y < y0 + h; ++y) {
            const int k = y - y0;
            Rgb col = base;
            // Top two rows are brightened and the bottom two darkened; a seam overrides all of
            // them.
            if (k == 0)
                col = add(base, 40);
            else if (k == 1)
                col = add(base, 18);
            else if (k >= h - 2)
                col = scale(base, 0.6);
            if (seam) col = scale(base, 0.45);
            c.set(x, y, add(col, (grain(x, y, 91) - 0.5) * 8.0));
        }
    }
}

} // namespace

QImage makeRoadBitmap()
{
    Canvas c(kStripWidth, kStripHeight);
    const int w = c.width();
    const Rgb edge{22, 22, 28}, gutter{58, 58, 64}, asphalt{96, 98, 106}, paint{236, 236, 228};
    const LoopNoise patches(53, 7);
    const LoopNoise wear(97, 8);

    // Rows 0-1 and 121-122 are the dark outer edges; the kerbs fill rows 2-11 and 111-120.
    for (int x = 0; x < w; ++x) {
        c.set(x, 0, edge);
        c.set(x, 1, edge);
        c.set(x, 121, edge);
        c.set(x, 122, edge);
    }
    paintKerb(c, 2, 10, 0);
    paintKerb(c, 111, 10, 1);
    for (int x = 0; x < w; ++x) {
        for (int y : {12, 13, 109, 110})
            c.set(x, y, gutter);
        c.set(x, 14, scale(gutter, 0.7)); // shadow under the upper kerb
    }

    // Asphalt: grain, darker patches, worn tyre tracks.
    for (int y = 15; y <= 108; ++y) {
        for (int x = 0; x < w; ++x) {
            // A slight vertical gradient: -3.6 at row 15 up to +3.84 at row 108.
            Rgb col = add(asphalt, (y - 60) * 0.08);
            // Sampling at x + 3y slants the patches diagonally while still looping across the
            // width.
            col = add(col, (patches.at(x + y * 3.0, w) - 0.5) * 14.0);
            const double g = grain(x, y, 1);
            col = add(col, (g - 0.5) * 22.0);
            // Roughly the palest 3% of grain values become light stones.
            if (g > 0.97) col = add(col, 26.0); // pale stones
            // Two ten-row bands, 33-42 and 78-87, darkened by the wear noise.
            const bool track = (y >= 33 && y <= 42) || (y >= 78 && y <= 87);
            if (track) col = scale(col, 0.86 + 0.06 * wear.at(x, w));
            c.set(x, y, col);
        }
    }

    // Edge lines, solid; centre line, dashed (20 dashes round the loop).
    auto worn = [&](int x, int y) {
        // Decides which paint pixels show bare asphalt, either scattered or where the wear noise
        // is high.
        return grain(x, y, 5) > 0.94 || (wear.at(x * 1.7, w) > 0.85 && grain(x, y, 6) > 0.5);
    };
    for (int x = 0; x < w; ++x) {
        for (int y : {18, 19, 20, 102, 103, 104}) {
            if (!worn(x, y)) c.set(x, y, y == 18 || y == 102 ? add(paint, 12) : paint);
        }
        // Twenty dash periods across the width, with paint on the first 55% of each; for a width
        // of 1000, columns 0-27 are painted and 28-49 left bare.
        if ((x * 20) % w < w * 11 / 20) {
            for (int y = 59; y <= 62; ++y) {
                if (worn(x, y)) continue;
                c.set(x, y, y == 59 ? add(paint, 12) : (y == 62 ? scale(paint, 0.8) : paint));
            }
        }
    }

    // Oil stains and patched cracks.
    Lcg rng(2024);
    // Fourteen oval stains darken the asphalt by 28%; centres in rows 24-98 with ry up to 5 keep
    // them within rows 19 to 103.
    for (int i = 0; i < 14; ++i) {
        const int cx = rng.range(0, w - 1), cy = rng.range(24, 98);
        const int rx = rng.range(5, 14), ry = rng.range(2, 5);
        for (int y = cy - ry; y <= cy + ry; ++y) {
            for (int x = cx - rx; x <= cx + rx; ++x) {
                const double dx = double(x - cx) / rx, dy = double(y - cy) / ry;
                if (dx * dx + dy * dy <= 1.0) c.set(x, y, scale(c.get(x, y), 0.72));
            }
        }
    }
    // Each crack walks right as a dark pixel over a light one, with a 1 in 4 chance per step of
    // moving up, down or staying.
    for (int i = 0; i < 8; ++i) {
        int x = rng.range(0, w - 1), y = rng.range(24, 98);
        const int len = rng.range(12, 30);
        for (int k = 0; k < len; ++k) {
            c.set(x, y, {40, 40, 46});
            c.set(x, y + 1, add(asphalt, 20));
            x += 1;
            if (rng.range(0, 3) == 0) y += rng.range(-1, 1);
        }
    }
    return c.take();
}

QImage makeLandscapeBitmap()
{
    Canvas c(kStripWidth, kStripHeight);
    const int w = c.width(), h = c.height();
    // Sky covers the full height; the ranges and ground then paint over it.
    paintSkyGradient(c, 0, h - 1, {112, 178, 246}, {206, 232, 255});
    paintClouds(c, 8, 26, {250, 252, 255}, 17);

    // Far range spans y 14 to 84 with snow on summits above row 36.
    const auto far = ridge(w, 84, 70, {{9, 1.0}, {23, 0.4}, {71, 0.06}}, 100, true);
    paintRange(c, far, h - 1, {150, 154, 170}, {96, 100, 118}, 36, {240, 244, 252}, 11);
    const auto near = ridge(w, 100, 40, {{13, 1.0}, {41, 0.3}, {113, 0.05}}, 200, true);
    // The near range lies in front (y 60 to 100); snowLine -100 switches its snow off, so the snow
    // colour is unused.
    paintRange(c, near, h - 1, {104, 108, 124}, {60, 62, 78}, -100, {}, 12);

    // Bushes: two rows of overlapping round clumps along the bottom.
    const Rgb rim{18, 58, 24};
    // Solid ground from row 104 down, over the lower part of both ranges.
    for (int y = 104; y < h; ++y)
        for (int x = 0; x < w; ++x)
            c.set(x, y, add({34, 108, 40}, (grain(x, y, 3) - 0.5) * 14));
    Lcg rng(77);
    for (int row = 0; row < 2; ++row) {
        // The back row is painted first so the front row, 12 pixels lower, overlaps it.
        const double baseY = row == 0 ? 100.0 : 112.0;
        const Rgb leaf = row == 0 ? Rgb{56, 150, 56} : Rgb{72, 176, 62};
        double x = 0;
        while (x < w) {
            const double r = rng.range(7, 13);
            paintBlob(c, x, baseY - rng.range(0, 6), r, leaf, rim, 40 + row);
            // Steps of r * 1.1 plus 0 to 4 stay under 2r, so neighbouring clumps always overlap.
            x += r * 1.1 + rng.range(0, 4);
        }
    }
    return c.take();
}

QImage makeBackdropBitmap()
{
    Canvas c(kStripWidth, kBackdropHeight);
    const int w = c.width(), h = c.height();
    // Sky stops at row 200; everything further down is left to the ranges and hills.
    paintSkyGradient(c, 0, 200, {0, 0, 55}, {14, 24, 92}); // starts in the race panel's own sky

    // Stars: mostly single pixels, a few brighter ones with a small cross.
    Lcg rng(31337);
    for (int i = 0; i < 260; ++i) {
        const int x = rng.range(0, w - 1), y = rng.range(0, 170);
        // kind 0-11 gives dim stars, 12-17 white ones, and 18-19 yellow ones with a cross.
        const int kind = rng.range(0, 19);
        const Rgb star = kind < 12 ? Rgb{150, 160, 210} : (kind < 18 ? Rgb{220, 224, 255} : Rgb{255, 250, 200});
        c.set(x, y, star);
        if (kind >= 18) {
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                c.set(x + dx, y + dy, scale(star, 0.55));
        }
    }
    // Moon with a few craters.
    const double mx = 930, my = 44, mr = 17;
    // The box covers the moon of radius 17 plus a 5-pixel halo around (930, 44).
    for (int y = 20; y < 70; ++y) {
        for (int x = 900; x < 960; ++x) {
            const double d = std::hypot(x + 0.5 - mx, y + 0.5 - my);
            if (d < mr) {
                // Shaded from pale on the left to darker on the right across the disc.
                Rgb col = mix({255, 250, 214}, {200, 196, 170}, (x - mx + mr) / (2 * mr));
                if (std::hypot(x - 924.0, y - 38.0) < 3.5 || std::hypot(x - 936.0, y - 52.0) < 2.5)
                    col = scale(col, 0.86);
                c.set(x, y, col);
            } else if (d < mr + 5) {
                // The halo blends up to 50% toward a blue glow at the disc and fades to nothing 5
                // pixels out.
                c.set(x, y, mix(c.get(x, y), {60, 70, 130}, 0.5 * (mr + 5 - d) / 5));
            }
        }
    }

    // The far range spans y 122 to 222 with snow above row 150; the mid range follows in front,
    // without snow.
    const auto far = ridge(w, 222, 100, {{7, 1.0}, {19, 0.45}, {53, 0.1}}, 300, true);
    paintRange(c, far, h - 1, {74, 78, 100}, {140, 146, 180}, 150, {170, 176, 210}, 21);
    const auto mid = ridge(w, 236, 60, {{11, 1.0}, {31, 0.35}, {89, 0.05}}, 400, true);
    paintRange(c, mid, h - 1, {50, 54, 72}, {90, 96, 124}, -100, {}, 22);

    // Dark green hills with rows of bushes at the bottom.
    const auto hills = ridge(w, 250, 28, {{5, 1.0}, {23, 0.3}}, 500);
    for (int x = 0; x < w; ++x) {
        const double top = hills[static_cast<std::size_t>(x)];
        for (int y = static_cast<int>(std::ceil(top)); y < h; ++y) {
            // The green darkens over the first 30 rows below the hill line; mix clamps beyond
            // that.
            Rgb col = mix({26, 92, 44}, {10, 44, 24}, (y - top) / 30.0);
            col = add(col, (grain(x, y, 9) - 0.5) * 10);
            c.set(x, y, col);
        }
        c.set(x, static_cast<int>(std::ceil(top)), {60, 140, 70});
    }
    Lcg bush(88);
    double x = 0;
    while (x < w) {
        const double r = bush.range(4, 8);
        // Each bush sits 2 to 10 pixels below the hill line at its column; steps above 2r leave
        // gaps between them.
        const double top = hills[static_cast<std::size_t>(static_cast<int>(x) % w)];
        paintBlob(c, x, top + bush.range(2, 10), r, {30, 110, 50}, {6, 30, 16}, 60);
        x += r * 2.2 + bush.range(4, 30);
    }
    return c.take();
}

QImage makeLandCardBitmap()
{
    Canvas c(kStripWidth, kStripHeight);
    const int w = c.width(), h = c.height();
    // Sky only to row 70, sunset colours; the sun below is drawn before the hills so they can
    // cover its lower part.
    paintSkyGradient(c, 0, 70, {70, 60, 140}, {252, 170, 96});
    paintClouds(c, 6, 30, {255, 200, 170}, 5);
    // Low sun sitting on the horizon.
    for (int y = 30; y < 72; ++y)
        for (int x = 380; x < 440; ++x)
            if (std::hypot(x - 410.0, y - 50.0) < 14.0) c.set(x, y, {255, 236, 150});

    // Hills between y 44 and 74, painted with snow disabled.
    const auto hillsFar = ridge(w, 74, 30, {{8, 1.0}, {27, 0.4}}, 600);
    paintRange(c, hillsFar, h - 1, {120, 96, 140}, {82, 62, 104}, -100, {}, 31);

    // Rolling fields in bands of green, each with furrows.
    const auto field = ridge(w, 94, 16, {{6, 1.0}, {21, 0.3}}, 700);
    const Rgb fields[] = {{96, 170, 60}, {140, 190, 70}, {70, 140, 50}, {170, 180, 80}};
    for (int x = 0; x < w; ++x) {
        const double top = field[static_cast<std::size_t>(x)];
        for (int y = static_cast<int>(std::ceil(top)); y < h; ++y) {
            // Bands change every 8 rows below the field line, and (x * 9) / w splits the width
            // into nine fields that each shift the band; % 4 picks the colour.
            const int band = ((y - static_cast<int>(top)) / 8 + (x * 9) / w) % 4;
            Rgb col = fields[band];
            // The first row of each 8-row band is darkened as a furrow.
            if ((y - static_cast<int>(top)) % 8 == 0) col = scale(col, 0.8);
            // The last column of each of the nine fields is a hedge, overriding the band colour.
            if ((x * 9) / w != ((x + 1) * 9) / w) col = {46, 96, 40}; // hedge between fields
            col = add(col, (grain(x, y, 13) - 0.5) * 12);
            c.set(x, y, col);
        }
        c.set(x, static_cast<int>(std::ceil(top)), {190, 220, 110});
    }

    // Trees: trunk plus round crown, scattered along the field line.
    Lcg rng(909);
    double x = 10;
    while (x < w) {
        // Each tree stands 2 to 12 pixels below the field line at its column.
        const double base = field[static_cast<std::size_t>(static_cast<int>(x) % w)] + rng.range(2, 12);
        const double r = rng.range(5, 9);
        // A two-pixel trunk from under the crown down to 4 rows below the base.
        for (int y = static_cast<int>(base - r); y <= static_cast<int>(base + 4); ++y) {
            c.set(static_cast<int>(x), y, {70, 44, 24});
            c.set(static_cast<int>(x) + 1, y, {50, 30, 16});
        }
        paintBlob(c, x + 0.5, base - r - 1, r, {40, 120, 44}, {14, 48, 18}, 70);
        // Trees are spaced 18 to 70 pixels apart.
        x += rng.range(18, 70);
    }
    // A fence along the bottom.
    for (int x2 = 0; x2 < w; ++x2) {
        // Two rail rows, light over dark, before the posts are drawn across them.
        c.set(x2, 112, {200, 170, 120});
        c.set(x2, 113, {120, 90, 60});
    }
    for (int k = 0; k < 80; ++k) {
        // Eighty evenly spaced posts; (k * w) / 80 spreads them across the width without drift.
        const int px = (k * w) / 80;
        for (int y = 106; y < 122; ++y) {
            c.set(px, y, {210, 180, 130});
            c.set(px + 1, y, {110, 80, 50});
        }
    }
    return c.take();
}

} // namespace vx

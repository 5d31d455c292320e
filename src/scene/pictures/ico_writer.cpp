#include "scene/pictures/ico_writer.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace vx {
namespace {

constexpr int kSide = 32;
constexpr int kColours = 16;
constexpr int kXorRowBytes = kSide / 2; // 4 bits per pixel, already a multiple of 4
constexpr int kAndRowBytes = kSide / 8; // 1 bit per pixel, already a multiple of 4
constexpr std::uint32_t kHeaderBytes = 6 + 16;
constexpr std::uint32_t kInfoBytes = 40;
constexpr std::uint32_t kImageBytes = kInfoBytes + kColours * 4 + kSide * kXorRowBytes + kSide * kAndRowBytes;

void put16(QByteArray& out, std::uint16_t v)
{
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}
void put32(QByteArray& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool opaque(QRgb p)
{
    return qAlpha(p) >= 128;
}

int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

// Picks up to 16 palette colours: every opaque colour if they fit, otherwise
// the most used ones. Black goes in as well when there is transparency and
// room, so masked pixels carry black as the format expects.
std::vector<QRgb> buildPalette(const QImage& img, bool& hasTransparency)
{
    std::map<QRgb, int> counts;
    hasTransparency = false;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const QRgb p = img.pixel(x, y);
            if (opaque(p))
                ++counts[p | 0xFF000000u];
            else
                hasTransparency = true;
        }
    }
    std::vector<std::pair<int, QRgb>> byUse;
    for (auto [colour, n] : counts)
        byUse.emplace_back(n, colour);
    std::stable_sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    std::vector<QRgb> palette;
    const QRgb black = qRgb(0, 0, 0);
    const bool reserveBlack = hasTransparency && counts.find(black) == counts.end() && byUse.size() < kColours;
    if (reserveBlack) palette.push_back(black);
    for (const auto& [n, colour] : byUse) {
        if (palette.size() == kColours) break;
        palette.push_back(colour);
    }
    while (palette.size() < kColours)
        palette.push_back(black);
    return palette;
}

int nearest(const std::vector<QRgb>& palette, QRgb p)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
        const int d = distance(palette[static_cast<std::size_t>(i)], p);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace

QByteArray encodeIco16(const QImage& icon32)
{
    if (icon32.width() != kSide || icon32.height() != kSide) return {};
    const QImage img = icon32.convertToFormat(QImage::Format_ARGB32);

    bool hasTransparency = false;
    const std::vector<QRgb> palette = buildPalette(img, hasTransparency);
    const int transparentIndex = nearest(palette, qRgb(0, 0, 0));

    QByteArray out;
    out.reserve(static_cast<int>(kHeaderBytes + kImageBytes));

    // ICONDIR
    put16(out, 0); // reserved
    put16(out, 1); // type: icon
    put16(out, 1); // one image
    // ICONDIRENTRY
    out.append(static_cast<char>(kSide));
    out.append(static_cast<char>(kSide));
    out.append(static_cast<char>(kColours));
    out.append(static_cast<char>(0)); // reserved
    put16(out, 1);                    // colour planes
    put16(out, 4);                    // bits per pixel
    put32(out, kImageBytes);
    put32(out, kHeaderBytes);

    // BITMAPINFOHEADER: the height counts the XOR image and the AND mask.
    put32(out, kInfoBytes);
    put32(out, kSide);
    put32(out, kSide * 2);
    put16(out, 1);
    put16(out, 4);
    put32(out, 0); // BI_RGB
    put32(out, kSide * kXorRowBytes + kSide * kAndRowBytes);
    put32(out, 0);
    put32(out, 0);
    put32(out, kColours);
    put32(out, 0);

    for (QRgb c : palette) { // RGBQUAD is blue, green, red, reserved
        out.append(static_cast<char>(qBlue(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qRed(c)));
        out.append(static_cast<char>(0));
    }

    // XOR image, bottom row first, two pixels per byte (high nibble first).
    for (int y = kSide - 1; y >= 0; --y) {
        for (int x = 0; x < kSide; x += 2) {
            int nibbles[2];
            for (int k = 0; k < 2; ++k) {
                const QRgb p = img.pixel(x + k, y);
                nibbles[k] = opaque(p) ? nearest(palette, p) : transparentIndex;
            }
            out.append(static_cast<char>((nibbles[0] << 4) | nibbles[1]));
        }
    }
    // AND mask, bottom row first, set bits are transparent.
    for (int y = kSide - 1; y >= 0; --y) {
        for (int x = 0; x < kSide; x += 8) {
            int bits = 0;
            for (int k = 0; k < 8; ++k) {
                if (!opaque(img.pixel(x + k, y))) bits |= 0x80 >> k;
            }
            out.append(static_cast<char>(bits));
        }
    }
    return out;
}

} // namespace vx

/*
 * Reads only the first bytes of a .bmp or .ico file to refuse missing, empty, cut-off, foreign or
 * oversized pictures before decoding. pictureHeaderProblem opens the file and hands it to
 * bitmapProblem or iconProblem, which take sides and depth through readDib and pass them to
 * sizeProblem. Each returns a reason sentence, or an empty string when nothing is wrong, so the
 * first problem found ends the check.
 */
#include "ui/picture_header.h"

#include <QFile>
#include <QFileInfo>
#include <cstdlib>

namespace vx {
namespace {

using Bytes = QByteArray;

std::uint32_t le32(const Bytes& b, qsizetype at)
{
    const auto u = [&](qsizetype i) { return std::uint32_t(std::uint8_t(b[at + i])); };
    // Assembles b[at] to b[at+3], least significant first; the index is not checked here, so
    // callers check sizes before calling.
    return u(0) | u(1) << 8 | u(2) << 16 | u(3) << 24;
}
std::uint32_t be32(const Bytes& b, qsizetype at)
{
    const auto u = [&](qsizetype i) { return std::uint32_t(std::uint8_t(b[at + i])); };
    // Most significant byte first, as the PNG header stores its width and height.
    return u(3) | u(2) << 8 | u(1) << 16 | u(0) << 24;
}
unsigned le16(const Bytes& b, qsizetype at)
{
    return std::uint8_t(b[at]) | unsigned(std::uint8_t(b[at + 1])) << 8;
}

std::string num(std::int64_t n)
{
    return std::to_string(n);
}

std::string truncated(std::int64_t have, std::int64_t need)
{
    return "the file is cut off (" + num(have) + " bytes, the picture needs " + num(need) + ")";
}

std::string sizeProblem(std::int64_t w, std::int64_t h, bool icon)
{
    const std::string is = "the picture claims " + num(w) + " x " + num(h) + " pixels";
    // A zero or negative side gets only the claim itself, which is still a refusal because the
    // result is not empty.
    if (w <= 0 || h <= 0) return is;
    if (icon) {
        if (w > kMaxIconSide || h > kMaxIconSide)
            return is + "; icons of up to " + num(kMaxIconSide) + " x " + num(kMaxIconSide) + " pixels are loaded";
    } else if (w > kMaxBitmapSide || h > kMaxBitmapSide || w * h > kMaxBitmapPixels) {
        // Example: 5000 x 5000 stays under 16384 a side but is 25,000,000 pixels, above 4096 x
        // 4096 = 16,777,216, so it is refused.
        return is + "; bitmaps of up to " + num(kMaxBitmapSide) + " pixels a side and " + num(kMaxBitmapPixels) +
               " pixels in all are loaded";
    }
    return {};
}

// The width, height, bit depth and compression of a BITMAPINFOHEADER or
// BITMAPCOREHEADER (the kinds .bmp and .ico files hold) at `at`.
struct Dib {
    std::int64_t width = 0, height = 0;
    unsigned bits = 0;
    std::uint32_t compression = 0;
    bool known = false;
};

Dib readDib(const Bytes& b, qsizetype at)
{
    Dib d;
    // Fewer than four bytes: the header size is unreadable and known stays false.
    if (b.size() < at + 4) return d;
    const std::uint32_t size = le32(b, at);
    // A 12-byte header stores unsigned 16-bit sides; a header of 40 bytes or more stores signed
    // 32-bit sides and a compression, and only its first 20 bytes need be present.
    if (size == 12 && b.size() >= at + 12) {
        d.width = le16(b, at + 4);
        d.height = le16(b, at + 6);
        d.bits = le16(b, at + 10);
        d.known = true;
    } else if (size >= 40 && b.size() >= at + 20) {
        d.width = std::int32_t(le32(b, at + 4));
        d.height = std::int32_t(le32(b, at + 8));
        d.bits = le16(b, at + 14);
        d.compression = le32(b, at + 16);
        d.known = true;
    }
    return d;
}

std::string bitmapProblem(QFile& f, std::int64_t fileSize)
{
    const Bytes b = f.read(14 + 40);
    if (b.size() < 2 || b[0] != 'B' || b[1] != 'M') return "not a BMP picture (it does not start with \"BM\")";
    if (b.size() < 18) return truncated(fileSize, 18);
    const Dib d = readDib(b, 14);
    // With all 54 bytes present the header size field is simply unrecognised; with fewer the file
    // is reported cut off.
    if (!d.known) return b.size() < 14 + 40 ? truncated(fileSize, 14 + 40) : "unknown kind of BMP header";
    // Rows run bottom-up for a positive height, top-down for a negative one.
    const std::int64_t height = std::llabs(d.height);
    if (std::string p = sizeProblem(d.width, height, false); !p.empty()) return p;
    // Uncompressed rows have a known length: a shorter file has lost pixels.
    const bool plain = d.compression == 0 || d.compression == 3 || d.compression == 6;
    if (plain && d.bits > 0 && d.bits <= 32) {
        // Each row pads to whole 32-bit words: 1277 pixels at 24 bits give (30648 + 31) / 32 * 4 =
        // 3832 bytes.
        const std::int64_t row = (d.width * d.bits + 31) / 32 * 4;
        // Bytes 10 to 13 of the file header say where the pixels start, so 123 such rows need that
        // offset plus 471336 bytes.
        const std::int64_t need = std::int64_t(le32(b, 10)) + row * height;
        if (fileSize < need) return truncated(fileSize, need);
    }
    return {};
}

std::string iconProblem(QFile& f, std::int64_t fileSize)
{
    const Bytes head = f.read(6 + 16);
    if (head.size() < 6) return truncated(fileSize, 6);
    // The first two fields must be 0 and 1; the third counts the 16-byte directory entries that
    // follow.
    if (le16(head, 0) != 0 || le16(head, 2) != 1) return "not an ICO picture (wrong file header)";
    const unsigned count = le16(head, 4);
    if (count == 0) return "the ICO file holds no picture";
    if (fileSize < 6 + 16 * std::int64_t(count)) return truncated(fileSize, 6 + 16 * std::int64_t(count));
    // The first picture of the file is the one shown.
    const std::int64_t bytes = le32(head, 14), offset = le32(head, 18);
    // The first entry's size and offset must fit inside the file before seeking there.
    if (fileSize < offset + bytes) return truncated(fileSize, offset + bytes);
    if (!f.seek(offset)) return "cannot read the ICO picture";
    const Bytes image = f.read(24);
    // An embedded PNG keeps its width and height at bytes 16 and 20, big-endian.
    if (image.startsWith("\x89PNG\r\n\x1a\n")) {
        if (image.size() < 24) return truncated(fileSize, offset + 24);
        return sizeProblem(be32(image, 16), be32(image, 20), true);
    }
    const Dib d = readDib(image, 0);
    if (!d.known) return "unknown kind of picture inside the ICO file";
    return sizeProblem(d.width, d.height / 2, true); // the height counts the image and its mask
}

} // namespace

std::string pictureHeaderProblem(const QString& file, bool icon)
{
    const QFileInfo info(file);
    if (!info.exists()) return "no such file";
    if (!info.isFile()) return "not a file";
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return "cannot open the file: " + f.errorString().toStdString();
    const std::int64_t size = f.size();
    if (size == 0) return "the file is empty";
    return icon ? iconProblem(f, size) : bitmapProblem(f, size);
}

} // namespace vx

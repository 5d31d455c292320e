/*
 * Tests the scene picture library and its 16-colour ICO encoder with Qt images. Forty icon ids and
 * four generated bitmaps make up the full id list, which must match allPictureIds exactly. Icons
 * must be 32x32 ARGB with between 3 and 16 opaque colours, and bitmaps must be opaque RGB32 at
 * fixed sizes that come out the same from every call. Pixel helpers count transparent pixels,
 * distinct colours and differences between images. readIco and le32 decode encoder output so that
 * round trips and the header bytes can be checked.
 */
#include "scene/pictures/bitmaps.h"
#include "scene/pictures/ico_writer.h"
#include "scene/pictures/icon_xpms.h"
#include "scene/pictures/picture_library.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// 16 named ids, 20 spectator frames and 4 more make 40. kIconXpms must hold exactly that many
// entries.
std::vector<std::string> expectedIconIds()
{
    std::vector<std::string> ids{"A",   "B",          "C",     "D",     "E",     "F",      "G",      "H",
                                 "car", "checkpoint", "wreck", "flame", "spray", "spray1", "spray2", "spray4"};
    for (int i = 1; i <= 20; ++i)
        ids.push_back("man" + std::to_string(i));
    for (const char* id : {"cl3", "cl4", "icon_main", "icon_scaling"})
        ids.emplace_back(id);
    return ids;
}

struct BitmapCase {
    const char* id;
    int width;
    int height;
    QImage (*make)();
};

// Each case keeps its generator so the determinism test can call it twice, apart from the
// library's cached copy.
const BitmapCase kBitmaps[] = {
    {"road", 1277, 123, vx::makeRoadBitmap},
    {"landscape", 1277, 123, vx::makeLandscapeBitmap},
    {"backdrop", 1277, 268, vx::makeBackdropBitmap},
    {"landcard", 1277, 123, vx::makeLandCardBitmap},
};

// Keys are full QRgb values including alpha. Pixels with alpha 0 are left out whatever their RGB.
std::set<QRgb> opaqueColours(const QImage& img)
{
    std::set<QRgb> out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0) out.insert(img.pixel(x, y));
    return out;
}

int countTransparent(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) == 0 ? 1 : 0;
    return n;
}

// Iterates over a's size only, so it is meant for two images of the same size.
int countDifferent(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
}

QImage readIco(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    // Converting to ARGB32 lets pixels be compared directly with the library's icons. A failed
    // read gives a null image of size (0,0), which the callers' size checks catch.
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

std::uint32_t le32(const QByteArray& b, int at)
{
    std::uint32_t v = 0;
    // Reads from the highest byte down, so bytes 22,0,0,0 at offset 18 give 22.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

TEST(PictureLibrary, ListsExactlyTheKnownIds)
{
    std::vector<std::string> expected = expectedIconIds();
    for (const BitmapCase& b : kBitmaps)
        expected.emplace_back(b.id);
    std::vector<std::string> actual = vx::allPictureIds();
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    EXPECT_EQ(actual, expected);
}

TEST(PictureLibrary, IconsAre32x32TransparentAndAtMost16Colours)
{
    for (const std::string& id : expectedIconIds()) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(vx::isIconId(id));
        const QImage img = vx::sceneImage(id);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(32, 32));
        EXPECT_EQ(img.format(), QImage::Format_ARGB32);
        const int transparent = countTransparent(img);
        EXPECT_GT(transparent, 0);
        // 32 * 32 - 16 = 1008, so an icon may have at most 1007 transparent pixels and so needs at
        // least 17 opaque ones.
        EXPECT_LT(transparent, 32 * 32 - 16) << "hardly anything drawn";
        const std::set<QRgb> colours = opaqueColours(img);
        EXPECT_LE(colours.size(), 16u);
        EXPECT_GE(colours.size(), 3u) << "an outline, a fill and a highlight at least";
        for (QRgb c : colours)
            EXPECT_EQ(qAlpha(c), 255);
    }
}

TEST(PictureLibrary, BitmapsHaveTheirSizeAndAreOpaque)
{
    for (const BitmapCase& b : kBitmaps) {
        SCOPED_TRACE(b.id);
        EXPECT_FALSE(vx::isIconId(b.id));
        const QImage img = vx::sceneImage(b.id);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(b.width, b.height));
        EXPECT_EQ(img.format(), QImage::Format_RGB32);
        EXPECT_GE(opaqueColours(img).size(), 64u) << "a shaded picture, not a flat fill";
    }
}

TEST(PictureLibrary, BitmapGeneratorsAreDeterministicAndBuiltAlike)
{
    for (const BitmapCase& b : kBitmaps) {
        SCOPED_TRACE(b.id);
        const QImage first = b.make();
        const QImage second = b.make();
        ASSERT_EQ(first.sizeInBytes(), second.sizeInBytes());
        // memcmp compares the raw buffers, scan-line padding included. The next line requires the
        // library's cached image to equal a freshly generated one.
        EXPECT_EQ(std::memcmp(first.constBits(), second.constBits(), static_cast<size_t>(first.sizeInBytes())), 0);
        EXPECT_EQ(first, vx::sceneImage(b.id));
    }
}

TEST(PictureLibrary, BuiltIconsAreTheirXpmFiles)
{
    ASSERT_EQ(vx::kIconXpms.size(), expectedIconIds().size());
    for (const vx::IconXpm& e : vx::kIconXpms) {
        SCOPED_TRACE(std::string(e.id));
        // Decodes each XPM with Qt. The library image must equal this result exactly, pixel for
        // pixel.
        const QImage drawn = QImage(e.xpm).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(vx::sceneImage(e.id), drawn);
    }
}

TEST(PictureLibrary, UnknownIdsGiveNullImages)
{
    // Near misses: case, a trailing space, frames past either end of 1..20, the absent spray3, and
    // prefixes or extensions of real ids.
    for (const char* id : {"", "a", "car ", "Car", "man0", "man21", "spray3", "icon", "roads"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(vx::sceneImage(id).isNull());
        EXPECT_FALSE(vx::isIconId(id));
    }
}

TEST(PictureLibrary, RepeatedLookupsShareOneCachedImage)
{
    for (const char* id : {"car", "road"}) {
        SCOPED_TRACE(id);
        // Equal cache keys show that both calls return copies of one stored image rather than two
        // separate renders.
        EXPECT_EQ(vx::sceneImage(id).cacheKey(), vx::sceneImage(id).cacheKey());
    }
}

TEST(PictureLibrary, SpectatorFramesDifferOnlySlightly)
{
    std::vector<std::set<QRgb>> outfits;
    for (int n = 1; n <= 20; n += 2) {
        const std::string a = "man" + std::to_string(n), b = "man" + std::to_string(n + 1);
        SCOPED_TRACE(a + "/" + b);
        const int changed = countDifferent(vx::sceneImage(a), vx::sceneImage(b));
        EXPECT_GT(changed, 0);
        // 32 * 32 / 12 is 85 in integer division, so the two frames of a pair may differ in at
        // most 85 pixels.
        EXPECT_LE(changed, 32 * 32 / 12);
        // Only the odd frame of each pair stands for its spectator. All ten colour sets must
        // differ pairwise.
        outfits.push_back(opaqueColours(vx::sceneImage(a)));
    }
    for (std::size_t i = 0; i < outfits.size(); ++i)
        for (std::size_t j = i + 1; j < outfits.size(); ++j)
            EXPECT_NE(outfits[i], outfits[j]) << "spectators " << i + 1 << " and " << j + 1 << " dress alike";
}

TEST(PictureLibrary, SprayFramesAreAllDifferent)
{
    const char* frames[] = {"spray", "spray1", "spray2", "spray4"};
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            EXPECT_GT(countDifferent(vx::sceneImage(frames[i]), vx::sceneImage(frames[j])), 20)
                << frames[i] << " vs " << frames[j];
}

TEST(IcoWriter, WritesOne16ColourImageWithMask)
{
    const QByteArray ico = vx::encodeIco16(vx::sceneImage("spray1"));
    // 6-byte header, 16-byte directory entry, 40-byte bitmap header, a 16-entry palette of 4 bytes
    // each, 32 rows of 16 bytes at 4 bits per pixel, and 32 rows of 4 bytes for the 1-bit mask:
    // 766 bytes.
    ASSERT_EQ(ico.size(), 6 + 16 + 40 + 16 * 4 + 32 * 16 + 32 * 4);
    // Little-endian reserved 0, type 1 (icon) and image count 1.
    EXPECT_EQ(ico.left(6), QByteArray("\0\0\1\0\1\0", 6));
    // Directory byte 6 is the width and byte 8 the palette colour count.
    EXPECT_EQ(static_cast<unsigned char>(ico[6]), 32);
    EXPECT_EQ(static_cast<unsigned char>(ico[8]), 16);
    // 6 + 16 = 22, so the bitmap starts straight after the single directory entry.
    EXPECT_EQ(le32(ico, 18), 22u); // image offset
    EXPECT_EQ(le32(ico, 22), 40u); // BITMAPINFOHEADER
    // biWidth sits 4 bytes into the bitmap header, at 22 + 4.
    EXPECT_EQ(le32(ico, 26), 32u);
    EXPECT_EQ(le32(ico, 30), 64u); // XOR image plus AND mask
    // 22 + 14 = 36 is the low byte of biBitCount, giving 4 bits per pixel.
    EXPECT_EQ(static_cast<unsigned char>(ico[36]), 4);
}

TEST(IcoWriter, RoundTripsThroughQtsReader)
{
    // Without the plugin every decode would return a null image, so the test stops here with a
    // clear message.
    ASSERT_TRUE(QImageReader::supportedImageFormats().contains("ico")) << "Qt's ico plugin is missing";
    for (const std::string& id : expectedIconIds()) {
        SCOPED_TRACE(id);
        const QImage original = vx::sceneImage(id);
        const QImage back = readIco(vx::encodeIco16(original));
        ASSERT_EQ(back.size(), QSize(32, 32));
        // countDifferent compares full ARGB values, so colour and mask must both survive the round
        // trip.
        EXPECT_EQ(countDifferent(original, back), 0);
    }
}

TEST(IcoWriter, ReadsBackFromAFileLikeTheGameDoes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("fushb.ico");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(vx::encodeIco16(vx::sceneImage("spray1")));
    file.close();
    // Loading by path lets QImage detect the format itself, unlike the explicit "ico" reader in
    // readIco.
    const QImage back = QImage(path).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(countDifferent(vx::sceneImage("spray1"), back), 0);
}

TEST(IcoWriter, QuantisesRicherIconsTo16ColoursKeepingTheMask)
{
    QImage rich(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            rich.setPixel(x, y, (x + y) % 7 == 0 ? qRgba(0, 0, 0, 0) : qRgb(x * 8, y * 8, 128));
    const QImage back = readIco(vx::encodeIco16(rich));
    ASSERT_EQ(back.size(), QSize(32, 32));
    EXPECT_LE(opaqueColours(back).size(), 16u);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            EXPECT_EQ(qAlpha(back.pixel(x, y)) == 0, qAlpha(rich.pixel(x, y)) == 0) << x << "," << y;
}

TEST(IcoWriter, RejectsPicturesThatAreNot32x32)
{
    // A default QSize is invalid and gives a null image, which is why fill is guarded. Its trace
    // shows a width of -1.
    for (QSize size : {QSize(16, 16), QSize(32, 31), QSize(1277, 123), QSize()}) {
        SCOPED_TRACE(size.width());
        QImage img(size, QImage::Format_ARGB32);
        if (!img.isNull()) img.fill(Qt::red);
        EXPECT_TRUE(vx::encodeIco16(img).isEmpty());
    }
}

} // namespace

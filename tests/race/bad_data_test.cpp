// Broken picture files through the game's own loading paths: the fountain
// spray (Data/fushb2.ico, read by the tt2 step) and the landscape button
// (Data/Land Card/Land Card2.bmp). Each file is missing, empty, cut off,
// foreign, claims absurd sizes or is huge; each gives a message naming the
// file and the reason, or loads, and nothing is decoded that the header
// already shows to be absurd.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_fixture.h"
#include "ui/picture.h"
#include "ui/picture_header.h"

namespace fs = std::filesystem;

namespace {

void put16(QByteArray& b, unsigned v)
{
    b.append(char(v));
    b.append(char(v >> 8));
}
void put32(QByteArray& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char(v >> (8 * i)));
}
void putBe32(QByteArray& b, std::uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        b.append(char(v >> (8 * i)));
}

QByteArray infoHeader(std::int32_t w, std::int32_t h, unsigned bits)
{
    QByteArray b;
    put32(b, 40);
    put32(b, std::uint32_t(w));
    put32(b, std::uint32_t(h));
    put16(b, 1);
    put16(b, bits);
    for (int i = 0; i < 6; ++i)
        put32(b, 0);
    return b;
}

// An uncompressed 24-bit BMP header for w x h pixels, followed by `pixels` bytes.
QByteArray bmp(std::int32_t w, std::int32_t h, int pixels)
{
    QByteArray b("BM");
    put32(b, std::uint32_t(54 + pixels));
    put32(b, 0);
    put32(b, 54);
    b += infoHeader(w, h, 24);
    b.append(QByteArray(pixels, '\x40'));
    return b;
}

// An ICO file of `count` directory entries, the first pointing at `image`.
QByteArray ico(const QByteArray& image, unsigned count = 1)
{
    QByteArray b;
    put16(b, 0);
    put16(b, 1);
    put16(b, count);
    for (unsigned i = 0; i < std::max(count, 1u) && i < 4; ++i) {
        b.append(QByteArray(4, '\0')); // 256 x 256, no palette
        put16(b, 1);
        put16(b, 32);
        put32(b, std::uint32_t(image.size()));
        put32(b, std::uint32_t(6 + 16 * count));
    }
    return b + image;
}

QByteArray pngClaiming(std::uint32_t w, std::uint32_t h)
{
    QByteArray b("\x89PNG\r\n\x1a\n", 8);
    putBe32(b, 13);
    b += "IHDR";
    putBe32(b, w);
    putBe32(b, h);
    b.append(QByteArray(9, '\0'));
    return b;
}

// The real icon with its inner bitmap header claiming w x h pixels.
QByteArray iconClaiming(QByteArray real, std::int32_t w, std::int32_t h)
{
    const int at = int(std::uint8_t(real[18]) | std::uint8_t(real[19]) << 8); // offset of the first image
    QByteArray size;
    put32(size, std::uint32_t(w));
    put32(size, std::uint32_t(h * 2)); // an icon's height counts its mask too
    return real.replace(at + 4, 8, size);
}

// How one file is spoilt: the bytes to write (from the real file's), or
// nothing to remove it; `growTo` then extends it with zeros (sparse).
struct Spoil {
    const char* name;
    std::function<std::optional<QByteArray>(const QByteArray& real)> bytes;
    const char* reason; // part of the message; nullptr: the picture loads
    qint64 growTo = 0;
    bool folder = false; // a folder of that name instead
};

void PrintTo(const Spoil& s, std::ostream* os)
{
    *os << s.name;
}

std::string testName(const ::testing::TestParamInfo<Spoil>& info)
{
    std::string n = info.param.name;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

const Spoil kEitherKind[] = {
    {"missing", [](const QByteArray&) { return std::nullopt; }, "no such file"},
    {"empty", [](const QByteArray&) { return QByteArray(); }, "the file is empty"},
    {"first 4 bytes", [](const QByteArray& r) { return r.left(4); }, "cut off"},
    {"first half", [](const QByteArray& r) { return r.left(r.size() / 2); }, "cut off"},
    {"text", [](const QByteArray&) { return QByteArray("This is no picture, just a line of text.\n"); }, "not a"},
    {"huge tail", [](const QByteArray& r) { return r; }, nullptr, qint64(1) << 30},
};

// ---------------------------------------------------------------- icons

// The game running in a copy of its folder, changed into and back.
class InGameCopy : public GameFixture {
protected:
    void SetUp() override
    {
        home_ = QDir::currentPath();
        ASSERT_TRUE(tmp_.isValid());
        fs::copy(home_.toStdString() + "/Data", tmp_.path().toStdString() + "/Data", fs::copy_options::recursive);
        ASSERT_TRUE(QDir::setCurrent(tmp_.path()));
    }
    void TearDown() override
    {
        if (capturing_) ::testing::internal::GetCapturedStderr();
        game.reset();
        QDir::setCurrent(home_);
    }
    // Writes the spoilt file over the real one (read from the game folder).
    void spoil(const std::string& path, const Spoil& s)
    {
        QFile real(home_ + "/" + QString::fromStdString(path));
        ASSERT_TRUE(real.open(QIODevice::ReadOnly));
        const std::optional<QByteArray> bytes = s.bytes(real.readAll());
        QFile::remove(QString::fromStdString(path));
        if (s.folder) {
            ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path)));
        }
        if (!bytes) return;
        QFile out(QString::fromStdString(path));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(*bytes), bytes->size());
        if (s.growTo) {
            ASSERT_TRUE(out.resize(s.growTo));
        }
    }
    void captureStderr()
    {
        ::testing::internal::CaptureStderr();
        capturing_ = true;
    }
    std::vector<std::string> ourLines()
    {
        capturing_ = false;
        std::istringstream in(::testing::internal::GetCapturedStderr());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("velorix", 0) == 0) lines.push_back(line);
        return lines;
    }

    QTemporaryDir tmp_{QDir::tempPath() + "/vx_bad_data_XXXXXX"}; // removed with the fixture
    QString home_;
    bool capturing_ = false;
};

class BrokenSprayIcon : public InGameCopy, public ::testing::WithParamInterface<Spoil> {};

// The spray's documented fallback: the program ends with one line naming the
// file and the reason and a failure status; a sound file loads and the
// fountain goes on.
TEST_P(BrokenSprayIcon, EndsTheGameWithTheReasonOrLoads)
{
    const Spoil& s = GetParam();
    const std::string path = "Data/fushb2.ico";
    spoil(path, s);
    start();
    captureStderr();
    advance(timer("tt1").interval() + timer("tt2").interval()); // the tt2 step reads the file
    const std::vector<std::string> lines = ourLines();
    if (!s.reason) {
        EXPECT_FALSE(game->ended());
        EXPECT_TRUE(lines.empty()) << lines.front();
        ASSERT_TRUE(f1().fu1->picture());
        EXPECT_EQ(f1().fu1->picture()->source, path);
        EXPECT_EQ(f1().fu1->picture()->image.size(), QSize(32, 32));
        return;
    }
    EXPECT_TRUE(game->ended());
    EXPECT_NE(game->exitCode(), 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("velorix: cannot load picture \"" + path + "\": ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(s.reason), std::string::npos) << lines[0];
}

const Spoil kIcons[] = {
    {"no pictures", [](const QByteArray& r) { return ico(QByteArray(), 0); }, "holds no picture"},
    {"65535 entries in 100 bytes", [](const QByteArray&) { return ico(QByteArray(40, '\0'), 65535).left(100); },
     "cut off"},
    {"bitmap inside claims 60000 x 60000", [](const QByteArray& r) { return iconClaiming(r, 60000, 60000); },
     "claims 60000 x 60000 pixels; icons of up to 256 x 256"},
    {"bitmap inside claims 257 x 32", [](const QByteArray& r) { return iconClaiming(r, 257, 32); },
     "claims 257 x 32 pixels"},
    {"png inside claims 60000 x 60000", [](const QByteArray&) { return ico(pngClaiming(60000, 60000)); },
     "claims 60000 x 60000 pixels"},
};

INSTANTIATE_TEST_SUITE_P(EitherKind, BrokenSprayIcon, ::testing::ValuesIn(kEitherKind), testName);
INSTANTIATE_TEST_SUITE_P(Icons, BrokenSprayIcon, ::testing::ValuesIn(kIcons), testName);

// ---------------------------------------------------------------- bitmap

class BrokenLandscape : public InGameCopy, public ::testing::WithParamInterface<Spoil> {};

// The landscape button's documented fallback: the failure goes to the error
// report, the image keeps its picture and the game goes on; a sound file
// becomes the new picture.
TEST_P(BrokenLandscape, ReportsTheReasonAndKeepsThePictureOrLoads)
{
    const Spoil& s = GetParam();
    const std::string path = "Data/Land Card/Land Card2.bmp";
    spoil(path, s);
    start();
    std::vector<std::string> reports;
    game->app().setErrorReporter([&](const std::string& m) { reports.push_back(m); });
    const vx::PicturePtr before = f1().Image1->picture();
    f1().BitBtn16Click();
    EXPECT_FALSE(game->ended());
    if (!s.reason) {
        EXPECT_TRUE(reports.empty()) << reports.front();
        ASSERT_NE(f1().Image1->picture(), before);
        EXPECT_EQ(f1().Image1->picture()->source, path);
        EXPECT_FALSE(f1().Image1->picture()->image.isNull());
        return;
    }
    EXPECT_EQ(f1().Image1->picture(), before);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rfind("cannot load picture \"" + path + "\": ", 0), 0u) << reports[0];
    EXPECT_NE(reports[0].find(s.reason), std::string::npos) << reports[0];
}

constexpr std::int32_t kSide = std::int32_t(vx::kMaxBitmapSide);

const Spoil kBitmaps[] = {
    {"claims 60000 x 60000", [](const QByteArray&) { return bmp(60000, 60000, 100); },
     "claims 60000 x 60000 pixels; bitmaps of up to"},
    {"claims 3000 x 3000 in 100 bytes", [](const QByteArray&) { return bmp(3000, 3000, 100); },
     "cut off (154 bytes, the picture needs 27000054)"},
    {"one pixel wider than allowed", [](const QByteArray&) { return bmp(kSide + 1, 1, 0); }, "claims 16385 x 1 pixels"},
    {"more pixels than allowed", [](const QByteArray&) { return bmp(4096, 4097, 0); }, "claims 4096 x 4097 pixels",
     54 + qint64(4096) * 3 * 4097},
    {"height of -2147483648", [](const QByteArray&) { return bmp(10, INT32_MIN, 0); }, "claims 10 x 2147483648 pixels"},
    {"no width", [](const QByteArray&) { return bmp(0, 10, 0); }, "claims 0 x 10 pixels"},
    {"as many pixels as allowed", [](const QByteArray&) { return bmp(4096, 4096, 0); }, nullptr,
     54 + qint64(4096) * 3 * 4096},
    {"as wide as allowed, rows top-down", [](const QByteArray&) { return bmp(kSide, -2, 0); }, nullptr,
     54 + qint64(kSide) * 3 * 2},
    {"a folder", [](const QByteArray&) { return std::nullopt; }, "not a file", 0, true},
};

INSTANTIATE_TEST_SUITE_P(EitherKind, BrokenLandscape, ::testing::ValuesIn(kEitherKind), testName);
INSTANTIATE_TEST_SUITE_P(Bitmaps, BrokenLandscape, ::testing::ValuesIn(kBitmaps), testName);

} // namespace

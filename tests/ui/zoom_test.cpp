// The zoom the window is drawn at on a given screen: the player's whole zoom
// where it fits, the largest that fits, or the game scaled down to the screen,
// and the one line that tells the player when the wish was not met.
#include <gtest/gtest.h>

#include <string>

#include "ui/zoom.h"

namespace {

struct ZoomCase {
    const char* name;
    int asked;
    int w, h;         // the screen's usable area
    double factor;    // what the window is drawn at
    const char* note; // a piece of the note, or "" for none
};

void PrintTo(const ZoomCase& c, std::ostream* os)
{
    *os << c.name;
}

const ZoomCase kZoomCases[] = {
    {"fit on a large screen stays at the game's size", vx::kZoomFit, 1280, 992, 1.0, ""},
    {"fit on an exact screen", vx::kZoomFit, 1024, 768, 1.0, ""},
    {"fit on 800 x 600", vx::kZoomFit, 800, 600, 0.78125, "the 1024 x 768 game does not fit the 800 x 600 screen"},
    {"fit on 1280 x 720 (scale 2 on 2560 x 1440)", vx::kZoomFit, 1280, 720, 0.9375, "scaled down to 93 %"},
    {"fit rounds down to 1024ths", vx::kZoomFit, 1366, 700, 933 / 1024.0, "scaled down to 91 %"},
    {"zoom 2 where it fits", 2, 2560, 1600, 2.0, ""},
    {"zoom 2 on 1280 x 1024 falls back to 1", 2, 1280, 1024, 1.0, "zoom 2 does not fit the 1280 x 1024 screen: zoom 1"},
    {"zoom 4 on 2560 x 1600 falls back to 2", 4, 2560, 1600, 2.0, "zoom 2 is used"},
    {"zoom 1 on a small screen is scaled down", 1, 800, 600, 0.78125, "zoom 1 does not fit the 800 x 600 screen"},
    {"zoom 3 on a small screen is scaled down", 3, 1000, 768, 1000 / 1024.0, "scaled down to 97 %"},
    {"an unknown screen takes the wish", 3, 0, 0, 3.0, ""},
};

class ZoomTest : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomTest, ChoosesTheLargestZoomThatFitsAndSaysWhenItIsNotTheWish)
{
    const ZoomCase& c = GetParam();
    const vx::ZoomChoice z = vx::chooseZoom(c.asked, c.w, c.h);
    EXPECT_DOUBLE_EQ(z.factor, c.factor);
    if (*c.note == 0)
        EXPECT_EQ(z.note, "");
    else
        EXPECT_NE(z.note.find(c.note), std::string::npos) << z.note;
    // The scaled game never reaches past the screen.
    if (c.w > 0) {
        EXPECT_LE(1024 * z.factor, c.w);
        EXPECT_LE(768 * z.factor, c.h);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ZoomTest, ::testing::ValuesIn(kZoomCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

} // namespace

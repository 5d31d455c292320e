// The codes panel: the level-code gate, the game and car codes, the random
// placement's bounds, and the practice area with its wrapping car.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "screen_helpers.h"
#include "support/game_fixture.h"
#include "ui/application.h"

namespace {

using screens_test::nameOf;
using screens_test::snapshot;

const std::string kLevel = "Track 7";
const std::string kGame = "Car Jump-Pad = Showing";
const std::string kCar = "Qez Tyci+Jeq = Yrrusn";

const std::array<const char*, 5> kShortcuts = {"Button2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"};

// Left and Top of v1, vc1 and t1.
struct Group {
    std::array<int, 3> left{}, top{};
    bool operator==(const Group&) const = default;
};

class CodesTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        openCodes();
    }

    // From a fresh start: the menu, then "Option:" and "Code".
    void openCodes()
    {
        skipToMenu();
        advance(100);
        reopen();
    }
    // "Code" on the options panel, which stays open under the codes panel.
    void reopen()
    {
        if (!f1().o->visible()) {
            ASSERT_EQ(nameOf(click("BitBtn13")), "BitBtn13");
        }
        ASSERT_EQ(nameOf(click("BitBtn28")), "BitBtn28");
        ASSERT_TRUE(f1().code->visible());
    }
    void fill(const std::string& game, const std::string& car, const std::string& level)
    {
        type("Edit1", game);
        type("Edit2", car);
        type("Edit3", level);
    }
    void ok() { ASSERT_EQ(nameOf(click("BitBtn20")), "BitBtn20"); }

    Group group()
    {
        auto& f = f1();
        return {{f.v1->left(), f.vc1->left(), f.t1->left()}, {f.v1->top(), f.vc1->top(), f.t1->top()}};
    }
    bool shortcutsShown()
    {
        return std::all_of(kShortcuts.begin(), kShortcuts.end(), [&](const char* n) { return ctl(n).visible(); });
    }
    bool anyShortcutShown()
    {
        return std::any_of(kShortcuts.begin(), kShortcuts.end(), [&](const char* n) { return ctl(n).visible(); });
    }
    // The six draws of the car code, in their order, from the generator's
    // present state: three Lefts, then three Tops.
    Group drawPlacement()
    {
        auto& f = f1();
        Group g;
        for (int& l : g.left)
            l = vx::random(f.clientWidth() - f.BitBtn20->width());
        for (int& t : g.top)
            t = vx::random(f.clientHeight() - f.BitBtn20->height());
        return g;
    }
};

// ---- the gate and the codes ----

struct GateCase {
    const char* title;
    std::string game, car, level;
    bool closes, shortcuts, placed;
};

TEST_F(CodesTest, GateAndCodes)
{
    const std::vector<GateCase> cases = {
        {"fields as laid out", "Edit", "Edit", kLevel, true, false, false},
        {"level code with a trailing blank", kGame, kCar, kLevel + " ", false, false, false},
        {"level code in other case", kGame, kCar, "track 7", false, false, false},
        {"level code with a leading blank", kGame, kCar, " " + kLevel, false, false, false},
        {"empty level field", kGame, kCar, "", false, false, false},
        {"game code", kGame, "Edit", kLevel, true, true, false},
        {"game code with a trailing blank", kGame + " ", "Edit", kLevel, true, false, false},
        {"game code in other case", "car jump-pad = showing", "Edit", kLevel, true, false, false},
        {"game code in the car field", "Edit", kGame, kLevel, true, false, false},
        {"game code in the level field", "Edit", "Edit", kGame, false, false, false},
        {"car code", "Edit", kCar, kLevel, true, false, true},
        {"car code with a trailing blank", "Edit", kCar + " ", kLevel, true, false, false},
        {"car code in other case", "Edit", "QEZ TYCI+JEQ = YRRUSN", kLevel, true, false, false},
        {"car code in the game field", kCar, "Edit", kLevel, true, false, false},
        {"both codes", kGame, kCar, kLevel, true, true, true},
        {"empty game and car fields", "", "", kLevel, true, false, false},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.title);
        // The placement the car code must give, drawn from a twin run.
        Group want{};
        if (c.placed) {
            start();
            openCodes();
            fill(c.game, c.car, c.level);
            want = drawPlacement();
        }
        start();
        openCodes();
        fill(c.game, c.car, c.level);
        const Group before = group();
        const std::string beforeAll = snapshot(f1());
        const bool v1Shown = f1().v1->visible(), vc1Shown = f1().vc1->visible(), t1Shown = f1().t1->visible();
        ok();
        if (!c.closes) {
            // The gate is shut: nothing at all changes.
            EXPECT_EQ(screens_test::changes(beforeAll, snapshot(f1())), "");
            continue;
        }
        EXPECT_FALSE(f1().code->visible());
        EXPECT_TRUE(f1().bi->visible());
        EXPECT_TRUE(f1().be->visible());
        EXPECT_TRUE(f1().o->visible()); // the panel it was opened from
        EXPECT_EQ(shortcutsShown(), c.shortcuts);
        EXPECT_EQ(anyShortcutShown(), c.shortcuts);
        EXPECT_EQ(group(), c.placed ? want : before);
        EXPECT_EQ(f1().v1->visible(), v1Shown);
        EXPECT_EQ(f1().vc1->visible(), vc1Shown);
        EXPECT_EQ(f1().t1->visible(), t1Shown);
    }
}

TEST_F(CodesTest, OkChangesThingsInTheirOrder)
{
    fill(kGame, kCar, kLevel);
    f1().takeDirty();
    ok();
    std::vector<std::string> changed;
    for (vx::Control* c : f1().takeDirty())
        changed.push_back(c->name());
    const std::vector<std::string> want = {"Button2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6", "v1",
                                           "vc1",     "t1",      "code",    "bi",      "be"};
    std::vector<std::string> seen;
    for (const std::string& n : changed)
        if (std::find(want.begin(), want.end(), n) != want.end()) seen.push_back(n);
    EXPECT_EQ(seen, want);
}

TEST_F(CodesTest, ShortcutsStayShownOnceUnlocked)
{
    fill(kGame, "Edit", kLevel);
    ok();
    ASSERT_TRUE(shortcutsShown());
    // A later "OK" without the game code hides nothing.
    reopen();
    fill("Edit", "Edit", kLevel);
    ok();
    advance(60 * 1000);
    EXPECT_TRUE(shortcutsShown());
}

TEST_F(CodesTest, CarCodeTwiceGivesNewPlaces)
{
    // The two placements a twin run draws, one after the other.
    fill("Edit", kCar, kLevel);
    const Group first = drawPlacement();
    const Group second = drawPlacement();
    ASSERT_NE(first, second);

    start();
    openCodes();
    fill("Edit", kCar, kLevel);
    ok();
    EXPECT_EQ(group(), first);
    reopen();
    ok();
    EXPECT_EQ(group(), second);
}

// With the maximised frameless window of the intro the client area is the
// screen's width, 1024: W is 1024 - 75, so every Left lies in 0..948. The
// Tops lie below the client height less the button's 25.
TEST_F(CodesTest, PlacementBounds)
{
    ASSERT_EQ(f1().clientWidth(), 1024);
    ASSERT_EQ(f1().BitBtn20->width(), 75);
    ASSERT_EQ(f1().BitBtn20->height(), 25);
    const int maxTop = f1().clientHeight() - 25 - 1;
    int highestLeft = 0, highestTop = 0;
    for (int round = 0; round < 300; ++round) {
        if (round > 0) reopen();
        fill("Edit", kCar, kLevel);
        ok();
        const Group g = group();
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(g.left[k], 0);
            EXPECT_LE(g.left[k], 948);
            EXPECT_GE(g.top[k], 0);
            EXPECT_LE(g.top[k], maxTop);
            highestLeft = std::max(highestLeft, g.left[k]);
            highestTop = std::max(highestTop, g.top[k]);
        }
    }
    // The draws cover the range, not some narrower one.
    EXPECT_GT(highestLeft, 900);
    EXPECT_GT(highestTop, maxTop - 50);
}

TEST_F(CodesTest, PlacementFollowsTheClientArea)
{
    // "ws Normal" on the options panel: the window goes back to the normal
    // size the platform chose, and the bounds follow the new client area.
    ASSERT_EQ(nameOf(click("BitBtn21")), "BitBtn21");
    ASSERT_EQ(nameOf(click("RadioButton5")), "RadioButton5");
    ASSERT_EQ(nameOf(click("Button1")), "Button1");
    auto& f = f1();
    ASSERT_EQ(f.windowState(), vx::WindowState::wsNormal);
    const int w = f.clientWidth() - f.BitBtn20->width();
    const int h = f.clientHeight() - f.BitBtn20->height();
    ASSERT_GT(w, 1);
    ASSERT_GT(h, 1);
    f.Edit2->setText(kCar);
    int highestLeft = 0, highestTop = 0;
    for (int round = 0; round < 200; ++round) {
        f.BitBtn20->onClick();
        const Group g = group();
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(g.left[k], 0);
            EXPECT_LT(g.left[k], w);
            EXPECT_GE(g.top[k], 0);
            EXPECT_LT(g.top[k], h);
            highestLeft = std::max(highestLeft, g.left[k]);
            highestTop = std::max(highestTop, g.top[k]);
        }
    }
    EXPECT_GT(highestLeft, w * 9 / 10);
    EXPECT_GT(highestTop, h * 9 / 10);
}

// ---- the practice area ----

struct WrapCase {
    int from, after;
};

TEST_F(CodesTest, PracticeCarWrap)
{
    const std::vector<WrapCase> cases = {
        {72, 72},   {179, 179}, {180, -29},   {181, -29}, {5000, -29}, {-29, -29},
        {-30, 170}, {-31, 170}, {-5000, 170}, {170, 170}, {0, 0},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.from));
        f1().v2->setLeft(c.from);
        const int top = f1().v2->top();
        advance(vx::Scheduler::kMinTimerPeriodMs);
        EXPECT_EQ(f1().v2->left(), c.after);
        // The result is a fixed point: further ticks leave it.
        advance(10 * vx::Scheduler::kMinTimerPeriodMs);
        EXPECT_EQ(f1().v2->left(), c.after);
        EXPECT_EQ(f1().v2->top(), top);
    }
}

struct PracticeCase {
    const char* title;
    std::vector<std::string> clicks;
    int left;      // v2's Left right after the clicks
    bool active;   // the practice area shown
    int afterTick; // v2's Left after the next Tcode tick
};

TEST_F(CodesTest, PracticeButtons)
{
    const int home = f1().v2->left();
    const std::vector<PracticeCase> cases = {
        {"SP", {"BitBtn14"}, home + 5, true, home + 5},
        {"Re", {"BitBtn23"}, home - 5, true, home - 5},
        {"rep", {"BitBtn22"}, 0, true, 0},
        {"rep, Re x6",
         {"BitBtn22", "BitBtn23", "BitBtn23", "BitBtn23", "BitBtn23", "BitBtn23", "BitBtn23"},
         -30,
         true,
         170},
        {"rep, Re x5", {"BitBtn22", "BitBtn23", "BitBtn23", "BitBtn23", "BitBtn23", "BitBtn23"}, -25, true, -25},
        {"SP, R", {"BitBtn14", "BitBtn10"}, 72, true, 72},
        {"Win", {"BitBtn26"}, home, false, home},
        {"Win, R", {"BitBtn26", "BitBtn14", "BitBtn10"}, 72, true, 72},
        {"Win, Reset", {"BitBtn26", "BitBtn14", "BitBtn19"}, home + 5, true, home + 5},
        {"Reset while shown", {"BitBtn19"}, home, true, home},
    };
    for (const PracticeCase& c : cases) {
        SCOPED_TRACE(c.title);
        start();
        openCodes();
        for (const std::string& b : c.clicks)
            ASSERT_EQ(nameOf(click(b)), b);
        EXPECT_EQ(f1().v2->left(), c.left);
        EXPECT_EQ(f1().active->visible(), c.active);
        advance(vx::Scheduler::kMinTimerPeriodMs);
        EXPECT_EQ(f1().v2->left(), c.afterTick);
    }
}

TEST_F(CodesTest, SpFromJustInsideTheRightEdge)
{
    f1().v2->setLeft(175);
    advance(vx::Scheduler::kMinTimerPeriodMs);
    ASSERT_EQ(f1().v2->left(), 175);
    ASSERT_EQ(nameOf(click("BitBtn14")), "BitBtn14");
    EXPECT_EQ(f1().v2->left(), 180);
    advance(vx::Scheduler::kMinTimerPeriodMs);
    EXPECT_EQ(f1().v2->left(), -29);
}

TEST_F(CodesTest, RondoDrawsOverTheClientWidth)
{
    ASSERT_EQ(f1().clientWidth(), 1024);
    const int bound = f1().clientWidth() - f1().BitBtn24->width();
    // The draw is the generator's next value: check it against a twin run.
    const int want = vx::random(bound);
    start();
    openCodes();
    ASSERT_EQ(nameOf(click("BitBtn24")), "BitBtn24");
    EXPECT_EQ(f1().v2->left(), want);

    int wide = 0;
    for (int round = 0; round < 200; ++round) {
        ASSERT_EQ(nameOf(click("BitBtn24")), "BitBtn24");
        const int l = f1().v2->left();
        EXPECT_GE(l, 0);
        EXPECT_LT(l, bound);
        if (l >= 180) {
            ++wide;
            advance(vx::Scheduler::kMinTimerPeriodMs);
            EXPECT_EQ(f1().v2->left(), -29);
        }
    }
    // A wide window usually sends the car beyond the area.
    EXPECT_GT(wide, 100);
}

TEST_F(CodesTest, PracticeButtonsTouchOnlyTheirArea)
{
    const std::vector<std::string> buttons = {"BitBtn10", "BitBtn14", "BitBtn23", "BitBtn22",
                                              "BitBtn24", "BitBtn26", "BitBtn19"};
    for (const std::string& b : buttons) {
        SCOPED_TRACE(b);
        // Everything but the practice car and its area.
        auto others = [&] {
            std::string s = snapshot(f1());
            std::string out;
            std::size_t pos = 0;
            while (pos < s.size()) {
                std::size_t end = s.find('\n', pos);
                std::string line = s.substr(pos, end - pos);
                if (line.rfind("v2.", 0) != 0 && line.rfind("active.", 0) != 0) out += line + '\n';
                pos = end + 1;
            }
            return out;
        };
        const std::string before = others();
        ASSERT_EQ(nameOf(click(b)), b);
        EXPECT_EQ(others(), before);
    }
}

} // namespace

// The widget rules handlers rely on: check boxes, radio buttons, shortcuts,
// pictures, hit-testing, random numbers, the counters and what each kind
// lists of itself.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>

#include "app/counters.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/recording_sound.h"
#include "ui/widgets.h"

namespace {

// Each test gets its own clock, sound recorder, application and form "F" with a 400 × 300 client
// area. log collects the names of controls whose click handlers ran.
struct ModelTest : ::testing::Test {
    vx::VirtualClock clock;
    vx::RecordingSound sound;
    vx::Application app{clock, sound};
    vx::Form form{app, "F"};
    std::vector<std::string> log;

    ModelTest() { form.setClientSize(400, 300); }

    // Hands a new T to the form, which owns it, then places it relative to parent. A null parent
    // puts it directly on the form. The returned pointer stays valid while the fixture's form
    // lives.
    template <class T, class... A>
    T* add(vx::Control* parent, int l, int t, int w, int h, A&&... args)
    {
        T* c = form.add(std::make_unique<T>(std::forward<A>(args)...), parent);
        c->setBounds(l, t, w, h);
        return c;
    }
    void logClicks(vx::Control* c)
    {
        // Captures c itself, so each entry in log is the name of the control whose handler ran.
        c->onClick = [this, c] { log.push_back(c->name()); };
    }
};

TEST_F(ModelTest, CheckBoxRunsItsHandlerOnlyWhenTheStateChanges)
{
    auto* box = add<vx::CheckBox>(nullptr, 0, 0, 50, 20, "box");
    logClicks(box);
    box->setChecked(false);
    EXPECT_TRUE(log.empty()) << "unchecking an unchecked box runs nothing";
    box->setChecked(true);
    // Checking an already checked box is no change, so log holds a single entry.
    box->setChecked(true);
    EXPECT_EQ(log, (std::vector<std::string>{"box"}));
    form.clickAt(10, 10); // a user click toggles, then runs the handler
    EXPECT_FALSE(box->checked());
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ModelTest, ChoiceOfOneChainEndsAfterOneStep)
{
    auto* a = add<vx::CheckBox>(nullptr, 0, 0, 50, 20, "a");
    auto* b = add<vx::CheckBox>(nullptr, 0, 30, 50, 20, "b");
    int runs = 0;
    a->onClick = [&] {
        ++runs;
        if (a->checked()) b->setChecked(false);
    };
    b->onClick = [&] {
        ++runs;
        if (b->checked()) a->setChecked(false);
    };
    // b's handler runs once; a is already unchecked, so it has no effect. The click then checks a,
    // and a's handler unchecks b. b's handler runs again but sees b unchecked and leaves a alone.
    b->setChecked(true);
    form.clickAt(10, 10);
    EXPECT_TRUE(a->checked());
    EXPECT_FALSE(b->checked());
    EXPECT_EQ(runs, 3); // b checked, then a's click, which unchecks b once
}

TEST_F(ModelTest, CheckingARadioButtonUnchecksItsSiblingsOnly)
{
    auto* p1 = add<vx::Panel>(nullptr, 0, 0, 200, 100, "p1");
    auto* p2 = add<vx::Panel>(nullptr, 200, 0, 200, 100, "p2");
    auto* r1 = add<vx::RadioButton>(p1, 0, 0, 50, 20, "r1");
    auto* r2 = add<vx::RadioButton>(p1, 0, 30, 50, 20, "r2");
    auto* r3 = add<vx::RadioButton>(p2, 0, 0, 50, 20, "r3");
    r1->setChecked(true);
    r3->setChecked(true);
    // (10, 40) falls inside r2, which spans y 30 to 49 within p1. Checking it clears r1 but not
    // r3.
    form.clickAt(10, 40);
    EXPECT_FALSE(r1->checked());
    EXPECT_TRUE(r2->checked());
    EXPECT_TRUE(r3->checked()) << "a radio button of another parent is another group";
}

TEST_F(ModelTest, ShortcutsComeBeforeTheFocusedEditAndWorkOnAnInvisibleMenu)
{
    auto* edit = add<vx::Edit>(nullptr, 0, 0, 100, 20, "edit");
    edit->setText("abc");
    // A click on an edit gives it focus, which sets up the test that shortcuts are handled before
    // the focused edit.
    form.clickAt(5, 5);
    ASSERT_EQ(form.focused(), edit);
    // The top item is hidden, yet the shortcuts of its child items must still fire.
    vx::MenuItem* top = form.addMenuItem("Car1", "Car", nullptr);
    top->setVisible(false);
    vx::MenuItem* del = form.addMenuItem("Left3", "Left -", top);
    del->setShortCut(vx::parseKeyChord("Delete"));
    del->onClick = [&] { log.push_back("Left3"); };
    vx::MenuItem* turbo = form.addMenuItem("Left2", "Left ++", top);
    turbo->setShortCut(vx::parseKeyChord("Ctrl+Insert"));
    turbo->onClick = [&] { log.push_back("Left2"); };

    EXPECT_TRUE(form.keyPress(*vx::parseKeyChord("Delete")));
    EXPECT_TRUE(form.keyPress(*vx::parseKeyChord("Delete"))); // auto-repeat runs it again
    EXPECT_FALSE(form.keyPress(*vx::parseKeyChord("Insert"))) << "Insert alone is not Ctrl+Insert";
    EXPECT_TRUE(form.keyPress(*vx::parseKeyChord("Ctrl+Insert")));
    del->setEnabled(false);
    EXPECT_TRUE(form.keyPress(*vx::parseKeyChord("Delete"))) << "a disabled item still swallows its key";
    EXPECT_EQ(log, (std::vector<std::string>{"Left3", "Left3", "Left2"}));
    // The edit still reads "abc", so none of the handled keys reached the focused edit.
    EXPECT_EQ(edit->text(), "abc");
}

TEST_F(ModelTest, ClicksReachOnlyTheTopmostVisibleEnabledControl)
{
    auto* panel = add<vx::Panel>(nullptr, 0, 0, 200, 200, "panel");
    auto* under = add<vx::Button>(nullptr, 10, 10, 50, 20, vx::Kind::BitBtn, "under");
    auto* cover = add<vx::Panel>(nullptr, 0, 0, 100, 100, "cover");
    auto* inner = add<vx::Button>(panel, 120, 120, 50, 20, vx::Kind::BitBtn, "inner");
    auto* image = add<vx::Image>(panel, 120, 120, 50, 50, "image"); // later, but not windowed
    for (vx::Control* c : {static_cast<vx::Control*>(under), static_cast<vx::Control*>(inner)})
        logClicks(c);

    // cover and under are both children of the form and overlap, and cover was added later.
    EXPECT_EQ(form.clickAt(20, 15), cover) << "the later windowed sibling covers the button";
    cover->setVisible(false);
    EXPECT_EQ(form.clickAt(20, 15), under);
    EXPECT_EQ(form.clickAt(130, 125), inner) << "windowed controls lie above images";
    inner->setEnabled(false);
    // clickAt still returns the disabled control, but its handler does not run, so log ends with a
    // single "inner".
    EXPECT_EQ(form.clickAt(130, 125), inner); // reached, but a disabled control ignores it
    panel->setVisible(false);
    EXPECT_EQ(form.clickAt(130, 125), nullptr) << "a hidden panel hides its children";
    // x 500 is beyond the 400-pixel-wide client area.
    EXPECT_EQ(form.clickAt(500, 10), nullptr) << "outside the client area";
    EXPECT_EQ(log, (std::vector<std::string>{"under", "inner"}));
    (void)image;
}

// A control covers the pixels from its corner up to, not including, its
// corner plus its size: one pixel past its right or bottom edge is the
// control under it (as a Qt widget of that geometry covers).
TEST_F(ModelTest, AControlEndsOnePixelBeforeItsRightAndBottomEdges)
{
    // The panel is at (10, 20), 100 × 50. The button's position is relative to the panel, so on
    // the form it covers x 40 to 79 and y 30 to 49. Each case adds the two offsets.
    auto* panel = add<vx::Panel>(nullptr, 10, 20, 100, 50, "panel");
    auto* button = add<vx::Button>(panel, 30, 10, 40, 20, vx::Kind::BitBtn, "button");
    const struct {
        int x, y;
        vx::Control* hit;
    } cases[] = {
        {10 + 30, 20 + 10, button},           // its corner
        {10 + 30 + 39, 20 + 10 + 19, button}, // its last pixel
        {10 + 30 + 40, 20 + 15, panel},       // one past the right edge
        {10 + 50, 20 + 10 + 20, panel},       // one past the bottom edge
        {10 + 29, 20 + 15, panel},            // one before the left edge
        {10 + 99, 20 + 49, panel},            // the panel's last pixel
        {10 + 100, 20 + 25, nullptr},         // one past the panel
        {10 + 50, 20 + 50, nullptr},
    };
    // hitTest only finds the control at a point; unlike clickAt, it runs no handler.
    for (const auto& c : cases)
        EXPECT_EQ(form.hitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST_F(ModelTest, PictureErrorsAreCatchableAndKeepTheOldPicture)
{
    auto* image = add<vx::Image>(nullptr, 0, 0, 33, 33, "image");
    QTemporaryDir dir;
    const std::string good = (dir.path() + "/good.bmp").toStdString();
    QImage bmp(8, 8, QImage::Format_RGB32);
    bmp.fill(Qt::red);
    ASSERT_TRUE(bmp.save(QString::fromStdString(good), "BMP"));
    // An 8 × 8 BMP saved by Qt loads as a Bitmap picture.
    image->loadFromFile(good);
    ASSERT_TRUE(image->picture());
    EXPECT_EQ(image->picture()->kind, vx::PictureKind::Bitmap);
    const vx::PicturePtr before = image->picture();

    QFile garbage(dir.path() + "/garbage.ico");
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not an icon at all");
    garbage.close();
    // The same valid BMP bytes under a .txt name must also fail to load, along with a missing
    // file, garbage bytes and a folder.
    QFile(QString::fromStdString(good)).copy(dir.path() + "/bitmap.txt");

    for (const std::string& path :
         {dir.path().toStdString() + "/missing.ico", dir.path().toStdString() + "/garbage.ico",
          dir.path().toStdString() + "/bitmap.txt", dir.path().toStdString()}) {
        try {
            image->loadFromFile(path);
            ADD_FAILURE() << "loading " << path << " should fail";
        } catch (const vx::PictureError& e) {
            // The error text must contain the path that failed.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
        // The picture pointer must be the one from before the failed load, not a cleared or
        // partial picture.
        EXPECT_EQ(image->picture(), before);
    }
}

// A kind that lists a property it does not have, or drops one, changes every
// dump and every `print` of it.
TEST_F(ModelTest, EachKindDescribesItsOwnProperties)
{
    // Every kind lists the common geometry and state names first, then its own names in a fixed
    // order. Image has no font names.
    const std::string common = "Left Top Width Height Visible Enabled ";
    const std::string font = "FontName FontHeight FontColor FontBold FontItalic";
    struct Case {
        vx::Control* control;
        std::string names;
    };
    // clang-format off
    const Case cases[] = {
        {add<vx::Panel>(nullptr, 0, 0, 9, 9, "panel"),                                common + "Caption Color " + font},
        {add<vx::Label>(nullptr, 0, 0, 9, 9, "label"),                                common + "Caption Color " + font},
        {add<vx::Button>(nullptr, 0, 0, 9, 9, vx::Kind::BitBtn, "bitbtn"),            common + "Caption " + font},
        {add<vx::CheckBox>(nullptr, 0, 0, 9, 9, "check"),                             common + "Caption " + font + " Checked"},
        {add<vx::RadioButton>(nullptr, 0, 0, 9, 9, "radio"),                          common + "Caption " + font + " Checked"},
        {add<vx::Edit>(nullptr, 0, 0, 9, 9, "edit"),                                  common + "Color " + font + " Text"},
        {add<vx::Memo>(nullptr, 0, 0, 9, 9, "memo"),                                  common + "Color " + font + " Text"},
        {add<vx::RangeControl>(nullptr, 0, 0, 9, 9, vx::Kind::TrackBar, "bar", 0, 9), common + font + " Position Min Max"},
        {add<vx::Image>(nullptr, 0, 0, 9, 9, "image"),                                common + "Picture Stretch"},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::string names;
        // describe calls the callback once per property, in order. Only the names are joined here;
        // the values are ignored.
        c.control->describe([&](std::string_view name, const std::string&) {
            names += (names.empty() ? "" : " ") + std::string(name);
        });
        EXPECT_EQ(names, c.names) << c.control->name();
    }
}

TEST(PictureTest, EachKindHoldsThePixelsInTheFormatItIsDrawnFrom)
{
    QImage source(4, 4, QImage::Format_RGB888);
    source.fill(Qt::blue);
    const struct {
        vx::PictureKind kind;
        QImage::Format format;
    } cases[] = {{vx::PictureKind::Icon, QImage::Format_ARGB32_Premultiplied},
                 {vx::PictureKind::Bitmap, QImage::Format_RGB32}};
    for (const auto& c : cases) {
        // An Icon is converted to premultiplied ARGB32 and a Bitmap to RGB32. In both cases the
        // blue pixel and the source text come through unchanged.
        const vx::PicturePtr p = vx::makePicture(c.kind, source, "blue");
        EXPECT_EQ(p->kind, c.kind);
        EXPECT_EQ(p->image.format(), c.format);
        EXPECT_EQ(p->image.pixel(1, 1), QColor(Qt::blue).rgb());
        EXPECT_EQ(p->source, "blue");
    }
}

TEST_F(ModelTest, RandomIsSeedableAndZeroForEmptyRanges)
{
    // With a fixed seed, each randomize call restarts the same sequence, so the second 20 draws
    // repeat the first.
    app.setFixedSeed(42);
    vx::randomize();
    std::vector<int> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(vx::random(949));
    vx::randomize();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(vx::random(949), first[i]);
        EXPECT_GE(first[i], 0);
        EXPECT_LT(first[i], 949);
    }
    // A range of 0, a negative range and a range of 1 all give 0.
    EXPECT_EQ(vx::random(0), 0);
    EXPECT_EQ(vx::random(-75), 0);
    EXPECT_EQ(vx::random(1), 0);
}

TEST(GameCounterTest, GrowsWithoutOverflowAtTheTop)
{
    vx::GameCounter c;
    // INT_MAX − 15 plus 10 gives INT_MAX − 5. The next 10 would be INT_MAX + 5, so the counter
    // stops at INT_MAX, and later additions keep it there.
    c = INT_MAX - 15;
    c += 10;
    EXPECT_EQ(int(c), INT_MAX - 5);
    c += 10;
    EXPECT_EQ(int(c), INT_MAX) << "stays at the top instead of wrapping negative";
    c += 10;
    EXPECT_EQ(c.str(), std::to_string(INT_MAX));
}

TEST_F(ModelTest, ClientAreaFollowsTheWindowStateAndFrame)
{
    // Maximized without a border, the client area is the whole 1280 × 1024 screen. A single border
    // takes some of that width.
    app.setScreenSize(1280, 1024);
    form.setBorderStyle(vx::BorderStyle::bsNone);
    form.setWindowState(vx::WindowState::wsMaximized);
    EXPECT_EQ(form.clientWidth(), 1280);
    EXPECT_EQ(form.clientHeight(), 1024);
    form.setBorderStyle(vx::BorderStyle::bsSingle);
    EXPECT_LT(form.clientWidth(), 1280);
    form.setWindowState(vx::WindowState::wsMinimized);
    EXPECT_EQ(form.clientWidth(), 0);
    // Back to normal, the client area returns to the 400 × 300 set by the fixture, not the
    // maximized size.
    form.setWindowState(vx::WindowState::wsNormal);
    EXPECT_EQ(form.clientWidth(), 400);
    EXPECT_EQ(form.clientHeight(), 300);
}

TEST_F(ModelTest, DefaultPlacementRestoresToASizeThatShowsTheControls)
{
    // The client area is set to 170 × 46, far smaller than the panels placed next.
    form.setClientSize(170, 46);
    add<vx::Panel>(nullptr, 0, -56, 1025, 785, "intro");
    add<vx::Panel>(nullptr, 0, 24, 900, 300, "bar");
    form.setBorderStyle(vx::BorderStyle::bsNone);
    form.setPosition(vx::FormPosition::poDefault);
    EXPECT_EQ(form.normalClientWidth(), 1024) << "as wide as the controls, within the screen";
    // The intro panel reaches from −56 to −56 + 785 = 729, which is the expected height. The
    // expected width of 1024 stays one short of that panel's right edge at 1025.
    EXPECT_EQ(form.normalClientHeight(), 729);
    form.setWindowState(vx::WindowState::wsNormal);
    EXPECT_EQ(form.clientWidth(), 1024);
}

} // namespace

// Checks on the layout data itself: totals, order, parents and the controls
// the game logic depends on. Nothing here builds a form.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "scene/layout.h"

namespace vx::scene {
namespace {

// One control or scenery image, flattened, with its index in layout order.
struct Entry {
    // For a scenery image, flatten always sets kind to Kind::Image and visible to true. Parent and
    // picture come from the group, and name and bounds come from the placement.
    Kind kind;
    std::string name, parent;
    int left, top, width, height;
    bool visible;
    std::string picture;
    const ControlDef* control; // null for a scenery image
};

// Walks layout.items in declaration order. A ControlDef gives one entry and a SceneryGroup gives
// one entry per placement, so an entry's index is its position in layout order. The painting-order
// test compares these indices. Names, parents and pictures are copied into std::string, but the
// control pointer refers into layout.items and is only usable while that layout lives.
std::vector<Entry> flatten(const FormLayout& layout)
{
    std::vector<Entry> out;
    for (const LayoutItem& item : layout.items) {
        if (auto* c = std::get_if<ControlDef>(&item)) {
            out.push_back({c->kind, std::string(c->name), std::string(c->parent), c->left, c->top, c->width, c->height,
                           c->visible, std::string(c->picture), c});
        } else {
            // Any item that is not a ControlDef is read as a SceneryGroup. std::get throws
            // std::bad_variant_access if the variant holds some other alternative.
            const auto& g = std::get<SceneryGroup>(item);
            for (const Placement& p : g.places)
                out.push_back({Kind::Image, std::string(p.name), std::string(g.parent), p.left, p.top, p.width,
                               p.height, true, std::string(g.picture), nullptr});
        }
    }
    return out;
}

const std::vector<Entry>& mainEntries()
{
    // A function-local static, flattened from form1Layout() on first use and shared by every test.
    // Repeated indexOf calls therefore see the same indices.
    static const std::vector<Entry> entries = flatten(form1Layout());
    return entries;
}

// Linear search that returns the first entry with the name. NamesAreUnique checks that there is
// only ever one.
std::size_t indexOf(std::string_view name)
{
    const auto& e = mainEntries();
    auto it = std::find_if(e.begin(), e.end(), [&](const Entry& x) { return x.name == name; });
    // A missing name gives e.size() as a sentinel, which is larger than every real index.
    return it == e.end() ? e.size() : std::size_t(it - e.begin());
}

const Entry& entry(std::string_view name)
{
    std::size_t i = indexOf(name);
    // gtest catches the exception and reports it as a failure of the calling test, so an unknown
    // name stops that test instead of reading past the vector.
    if (i == mainEntries().size()) throw std::runtime_error("no control " + std::string(name));
    return mainEntries()[i];
}

const ControlDef& control(std::string_view name)
{
    const Entry& e = entry(name);
    // Scenery images carry a null control, so tests that need ControlDef fields such as caption,
    // font or onClick must name a control.
    if (!e.control) throw std::runtime_error(std::string(name) + " is a scenery image");
    return *e.control;
}

TEST(MainLayout, TotalsPerKind)
{
    // operator[] starts unseen kinds at zero, which is how the Kind::Form row expecting 0 can pass
    // without any entry of that kind.
    std::map<Kind, int> count;
    for (const Entry& e : mainEntries())
        ++count[e.kind];
    // The control and image counts add up to 411 entries. Timers are not items, so they are
    // counted separately below.
    const std::pair<Kind, int> expected[] = {
        {Kind::Image, 298}, {Kind::Label, 27},   {Kind::Panel, 27},      {Kind::BitBtn, 37},
        {Kind::Button, 3},  {Kind::CheckBox, 6}, {Kind::RadioButton, 6}, {Kind::Edit, 4},
        {Kind::Memo, 1},    {Kind::TrackBar, 1}, {Kind::ScrollBar, 1},   {Kind::Form, 0},
    };
    for (auto [kind, n] : expected)
        EXPECT_EQ(count[kind], n) << "kind " << int(kind);
    // 37 must agree with the name list in the Timers test.
    EXPECT_EQ(form1Layout().timers.size(), 37u);
}

TEST(MainLayout, ImagesPerParent)
{
    std::map<std::string, int> images;
    for (const Entry& e : mainEntries())
        if (e.kind == Kind::Image) ++images[e.parent];
    // Comparing the whole map also proves that no other parent holds images. 201 + 90 + 7 = 298,
    // the Image total from TotalsPerKind.
    EXPECT_EQ(images, (std::map<std::string, int>{{"Panel1", 201}, {"Panel16", 90}, {"active", 7}}));
}

TEST(MainLayout, ImagesPerPicture)
{
    std::map<std::string, int> uses;
    for (const Entry& e : mainEntries())
        if (e.kind == Kind::Image) ++uses[e.picture];
    // The counts in this table sum to 278. The 20 spectator pictures, each used once, are checked
    // in the loop below.
    const std::pair<const char*, int> expected[] = {
        {"A", 127},   {"B", 86},    {"C", 20},          {"D", 11},   {"E", 3},         {"F", 3},        {"G", 2},
        {"H", 2},     {"car", 4},   {"checkpoint", 10}, {"road", 1}, {"landscape", 1}, {"backdrop", 1}, {"", 2},
        {"wreck", 1}, {"flame", 1}, {"spray", 1},       {"cl3", 1},  {"cl4", 1},
    };
    int total = 0;
    for (auto [picture, n] : expected) {
        // operator[] inserts zero for a picture that is never used, so a missing picture fails
        // here rather than being skipped.
        EXPECT_EQ(uses[picture], n) << "picture \"" << picture << "\"";
        total += n;
    }
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(uses["man" + std::to_string(i)], 1) << "man" << i;
    // 278 + 20 = 298, which ties this table to the Image count in TotalsPerKind. Editing one row
    // without the other breaks this line.
    EXPECT_EQ(total + 20, 298);
}

TEST(MainLayout, SceneryGroupSizes)
{
    // Keyed by (parent, picture), with += so that several groups sharing a parent and picture add
    // their placements together.
    std::map<std::pair<std::string, std::string>, std::size_t> groups;
    for (const LayoutItem& item : form1Layout().items)
        if (auto* g = std::get_if<SceneryGroup>(&item))
            groups[{std::string(g->parent), std::string(g->picture)}] += g->places.size();
    // These sizes add up to 244 of the 298 images: 154 in Panel1, 6 in active and 84 in Panel16.
    // The other 54 images are Image controls declared one by one.
    const std::map<std::pair<std::string, std::string>, std::size_t> expected = {
        {{"Panel1", "road"}, 1}, {{"Panel1", "B"}, 32},  {{"Panel1", "A"}, 102}, {{"Panel1", "E"}, 2},
        {{"Panel1", "D"}, 5},    {{"Panel1", "C"}, 9},   {{"Panel1", ""}, 2},    {{"Panel1", "F"}, 1},
        {{"active", "B"}, 6},    {{"Panel16", "A"}, 22}, {{"Panel16", "C"}, 10}, {{"Panel16", "B"}, 46},
        {{"Panel16", "D"}, 6},
    };
    EXPECT_EQ(groups, expected);
}

TEST(MainLayout, NamesAreUnique)
{
    // One set covers controls and scenery images together, because indexOf and entry return only
    // the first match for a name. Timers and menu items each get their own set, so a timer may
    // share a name with a control without failing here.
    std::set<std::string> seen;
    for (const Entry& e : mainEntries())
        EXPECT_TRUE(seen.insert(e.name).second) << e.name;
    std::set<std::string> timers;
    for (const TimerDef& t : form1Layout().timers)
        EXPECT_TRUE(timers.insert(std::string(t.name)).second) << t.name;
    std::set<std::string> items;
    for (const MenuDef& m : form1Layout().menu)
        EXPECT_TRUE(items.insert(std::string(m.name)).second) << m.name;
}

TEST(MainLayout, EveryParentIsAPanelDeclaredBeforeItsChildren)
{
    // Panels are added only after their own entry has been checked. A child that comes before its
    // panel, or whose parent is not a Panel (for example a Label), therefore fails.
    std::set<std::string> panels;
    for (const Entry& e : mainEntries()) {
        // An empty parent marks a top-level entry, which needs no panel.
        if (!e.parent.empty()) {
            EXPECT_TRUE(panels.count(e.parent)) << e.name << " in " << e.parent;
        }
        if (e.kind == Kind::Panel) panels.insert(e.name);
    }
}

TEST(MainLayout, TopLevelOrder)
{
    std::vector<std::string> top;
    // Only entries with an empty parent, kept in layout order, so this pins both which entries are
    // top level and their sequence.
    for (const Entry& e : mainEntries())
        if (e.parent.empty()) top.push_back(e.name);
    const std::vector<std::string> expected = {
        "Label1",  "Panel2",   "Button5", "Panel1", "BitBtn1", "BitBtn2", "Button2", "BitBtn3", "BitBtn4", "BitBtn5",
        "BitBtn6", "BitBtn12", "STR",     "c",      "menu",    "i",       "o",       "code",    "Panel16",
    };
    EXPECT_EQ(top, expected);
}

TEST(MainLayout, RacePanelPaintingOrder)
{
    // Later is drawn on top: backdrop and landscape at the back, the road on
    // them, the car group over every other race image, the flame over the car.
    const std::pair<const char*, const char*> below[] = {
        {"Image157", "Image1"}, {"Image1", "Image8"}, {"Image8", "Image9"}, {"Image9", "fu1"},
        {"Image8", "man1"},     {"Image14", "a1"},    {"a1", "a1b"},        {"man20", "vc1"},
        {"vc1", "v1"},          {"v1", "t1"},         {"Image8", "Label2"}, {"bas", "s"},
    };
    // Each pair requires the first name to be declared earlier. A name that is not found indexes
    // as size(), past every real entry.
    for (auto [lower, upper] : below)
        EXPECT_LT(indexOf(lower), indexOf(upper)) << lower << " below " << upper;
    for (const Entry& e : mainEntries()) {
        // v1, t1 and vc1 are left out because vc1 cannot come before itself, and the pairs above
        // already put v1 and t1 after vc1.
        if (e.parent == "Panel1" && e.kind == Kind::Image && e.name != "v1" && e.name != "t1" && e.name != "vc1") {
            EXPECT_LT(indexOf(e.name), indexOf("vc1")) << e.name;
        }
    }
}

TEST(MainLayout, Sprites)
{
    struct Row {
        const char* name;
        const char* parent;
        int left, top, width, height;
        bool visible;
        const char* picture;
    };
    // A sample of images, scenery placements and standalone images alike, found through entry().
    // It does not cover every image.
    const Row rows[] = {
        {"v1", "Panel1", 16, 504, 33, 33, true, "car"},
        {"vc1", "Panel1", 16, 504, 33, 33, false, "wreck"},
        {"t1", "Panel1", 0, 520, 25, 25, false, "flame"},
        {"a1", "Panel1", 562, 353, 33, 33, true, "B"},
        {"a1b", "Panel1", 562, 337, 33, 33, true, "E"},
        {"o1", "Panel1", 184, 472, 33, 25, true, "C"},
        {"s1", "Panel1", 474, 345, 33, 25, true, "G"},
        {"s2", "Panel1", 654, 163, 34, 33, true, "F"},
        {"fu1", "Panel1", 263, 490, 33, 33, true, "spray"},
        {"mov1", "Panel1", 812, 247, 33, 33, true, "A"},
        {"mov2", "Panel1", 828, 247, 33, 33, true, "A"},
        {"mov3", "Panel1", 820, 303, 25, 33, true, "A"},
        {"mov4", "Panel1", 868, 272, 25, 33, true, "H"},
        {"mov5", "Panel1", 884, 272, 33, 33, true, "H"},
        {"p1", "Panel1", 327, 188, 33, 33, true, "checkpoint"},
        {"p2", "Panel1", 311, 396, 34, 37, true, "checkpoint"},
        {"p3", "Panel1", 607, 276, 33, 33, true, "checkpoint"},
        {"p4", "Panel1", 653, 352, 33, 33, true, "checkpoint"},
        {"p5", "Panel1", 663, 420, 33, 33, true, "checkpoint"},
        {"p6", "Panel1", 743, 340, 33, 33, true, "checkpoint"},
        {"p7", "Panel1", 735, 236, 33, 33, true, "checkpoint"},
        {"p8", "Panel1", 919, 284, 33, 33, true, "checkpoint"},
        {"p9", "Panel1", 423, 404, 33, 33, true, "checkpoint"},
        {"p10", "Panel1", 847, 284, 33, 33, true, "checkpoint"},
        {"a", "Panel1", 764, 523, 33, 33, true, "car"},
        {"Image1", "Panel1", 0, 384, 1013, 121, true, "landscape"},
        {"Image157", "Panel1", 0, 232, 1009, 273, false, "backdrop"},
        {"Image8", "Panel1", 0, 499, 1013, 65, true, "road"},
        {"Image68", "Panel1", 477, 79, 105, 105, true, ""},
        {"man1", "Panel1", 56, 495, 33, 33, false, "man1"},
        {"man2", "Panel1", 56, 495, 33, 33, true, "man2"},
        {"man15", "Panel1", 32, 512, 33, 105, true, "man15"},
        {"man20", "Panel1", 16, 520, 33, 33, false, "man20"},
        {"v2", "active", 72, 58, 41, 41, true, "car"},
        {"Image163", "active", 160, 64, 33, 33, true, "B"},
        {"vx1", "Panel16", 8, 312, 105, 105, true, "car"},
        {"cl1", "Panel16", 240, 288, 105, 89, true, "G"},
        {"cl4", "Panel16", 792, 304, 105, 33, true, "cl4"},
        {"clx", "Panel16", 616, 320, 33, 33, true, "B"},
        {"Image245", "Panel16", 656, 336, 33, 41, true, "A"},
        {"Image166", "Panel16", 240, 256, 105, 81, true, "B"},
    };
    for (const Row& r : rows) {
        const Entry& e = entry(r.name);
        EXPECT_EQ(e.kind, Kind::Image) << r.name;
        EXPECT_EQ(e.parent, r.parent) << r.name;
        // Comparing the bounds as vectors makes a failure print all four numbers at once.
        EXPECT_EQ((std::vector<int>{e.left, e.top, e.width, e.height}),
                  (std::vector<int>{r.left, r.top, r.width, r.height}))
            << r.name;
        EXPECT_EQ(e.visible, r.visible) << r.name;
        EXPECT_EQ(e.picture, r.picture) << r.name;
    }
    // The spectator frames come in pairs at one place, exactly one of each pair shown.
    for (int i = 1; i <= 19; i += 2) {
        // Pairs are (1,2), (3,4) through (19,20), ten in all. From the table above, man1 is hidden
        // and man2 is shown, both at 56,495.
        const Entry& a = entry("man" + std::to_string(i));
        const Entry& b = entry("man" + std::to_string(i + 1));
        EXPECT_EQ(std::make_pair(a.left, a.top), std::make_pair(b.left, b.top)) << "man" << i;
        EXPECT_NE(a.visible, b.visible) << "man" << i;
    }
}

TEST(MainLayout, Controls)
{
    struct Row {
        const char* name;
        Kind kind;
        const char* parent;
        int left, top, width, height;
        bool visible;
        const char* caption;
    };
    // Uses control(), so every name here must be a ControlDef and not a scenery image, or the test
    // throws. Parents such as Panel8 are nested panels that do not appear in the top-level list.
    const Row rows[] = {
        {"Panel1", Kind::Panel, "", 8, 40, 1009, 561, true, ""},
        {"menu", Kind::Panel, "", 8, 0, 1017, 697, true, ""},
        {"Panel16", Kind::Panel, "", 0, -56, 1025, 785, true, "Panel16"},
        {"Panel17", Kind::Panel, "Panel16", 0, 56, 185, 57, true, ""},
        {"STR", Kind::Panel, "", 240, 176, 585, 321, false, ""},
        {"code", Kind::Panel, "", 240, 176, 585, 313, false, ""},
        {"win", Kind::Panel, "Panel1", 336, 138, 345, 49, false, "Winner!"},
        {"del", Kind::Panel, "Panel1", 336, 136, 345, 49, false, "Dead!"},
        {"bas", Kind::Panel, "Panel1", 336, 186, 345, 159, false, ""},
        {"s", Kind::Panel, "Panel1", 352, 200, 319, 73, false, ""},
        {"Label2", Kind::Label, "Panel1", 8, 544, 39, 13, true, "Label2"},
        {"LT", Kind::Label, "Panel1", 916, 8, 16, 13, true, "LT"},
        {"px", Kind::Label, "bas", 106, 15, 137, 37, true, "Point:0%"},
        {"LT1", Kind::Label, "bas", 108, 56, 82, 29, true, "Time:0"},
        {"Label3", Kind::Label, "s", 32, 36, 145, 24, true, "Turbo Power: 0"},
        {"Label4", Kind::Label, "s", 32, 8, 83, 24, true, "Power: 0"},
        {"Label24", Kind::Label, "Panel16", 312, 272, 432, 111, false, "Velorix"},
        {"Button2", Kind::Button, "", 360, 608, 75, 25, false, "Left-Int1"},
        {"BitBtn6", Kind::BitBtn, "", 744, 608, 75, 25, false, "Left-Int5"},
        {"BitBtn33", Kind::BitBtn, "Panel16", 16, 72, 75, 25, true, "Skip Intro"},
        {"Edit1", Kind::Edit, "Panel8", 24, 40, 329, 28, true, "Edit"},
        {"Edit2", Kind::Edit, "Panel8", 152, 80, 201, 28, true, "Edit"},
        {"Edit3", Kind::Edit, "Panel8", 152, 120, 201, 26, true, "Track 7"},
        {"CheckBox1", Kind::CheckBox, "Panel5", 112, 56, 121, 33, true, "SP2"},
        {"RadioButton6", Kind::RadioButton, "Panel15", 104, 208, 113, 17, true, "ws Maximized"},
        {"TrackBar1", Kind::TrackBar, "Panel14", 16, 56, 193, 33, true, ""},
    };
    for (const Row& r : rows) {
        const ControlDef& c = control(r.name);
        EXPECT_EQ(c.kind, r.kind) << r.name;
        EXPECT_EQ(c.parent, r.parent) << r.name;
        // Vector comparison again, so a failure shows the full bounds.
        EXPECT_EQ((std::vector<int>{c.left, c.top, c.width, c.height}),
                  (std::vector<int>{r.left, r.top, r.width, r.height}))
            << r.name;
        EXPECT_EQ(c.visible, r.visible) << r.name;
        // Caption is compared even where it is empty.
        EXPECT_EQ(c.caption, r.caption) << r.name;
    }
}

TEST(MainLayout, ColoursAndFonts)
{
    // The colour is optional. Comparing it with a value fails if it is unset, and menu below must
    // have no colour at all.
    EXPECT_EQ(control("Panel1").color, rgb(0, 0, 55));
    EXPECT_EQ(control("Panel16").color, clBlack);
    EXPECT_EQ(control("win").color, rgb(102, 102, 255));
    EXPECT_EQ(control("del").color, clRed);
    EXPECT_EQ(control("Panel7").color, rgb(168, 168, 168));
    EXPECT_FALSE(control("menu").color.has_value());
    struct Row {
        const char* name;
        int height;
        Color color;
        bool bold, italic;
    };
    // Heights are font heights, not control heights. The flags are bold and italic.
    const Row rows[] = {
        {"Label1", 16, clRed, true, true},      {"win", 32, clWhite, true, false},
        {"LT", 11, clWhite, true, false},       {"CheckBox2", 13, clNavy, true, false},
        {"Label23", 96, clSilver, true, false}, {"BitBtn7", 19, clBlack, false, false},
        {"Edit1", 16, clBlack, true, false},    {"Edit2", 16, clBlack, false, false},
    };
    for (const Row& r : rows) {
        const auto& f = control(r.name).font;
        // ASSERT returns from the whole test, so an unset font stops the loop before the optional
        // is dereferenced, and later rows go unchecked.
        ASSERT_TRUE(f.has_value()) << r.name;
        EXPECT_EQ(f->height, r.height) << r.name;
        EXPECT_EQ(f->color, r.color) << r.name;
        EXPECT_EQ(f->bold, r.bold) << r.name;
        EXPECT_EQ(f->italic, r.italic) << r.name;
    }
    // An unset font here means the control gets no font of its own.
    EXPECT_FALSE(control("CheckBox4").font.has_value());
}

TEST(MainLayout, ChecksAndRanges)
{
    // One checked radio button per group, and the start choices of the boxes.
    std::map<std::string, std::vector<std::string>> checkedRadios;
    std::vector<std::string> checkedBoxes;
    for (const Entry& e : mainEntries()) {
        // Scenery images have no ControlDef, and unchecked controls are skipped.
        if (!e.control || !e.control->checked) continue;
        if (e.kind == Kind::RadioButton)
            checkedRadios[e.parent].push_back(e.name);
        else if (e.kind == Kind::CheckBox)
            checkedBoxes.push_back(e.name);
        else
            ADD_FAILURE() << e.name << " cannot be checked";
    }
    // The map holds one vector per parent, so this requires exactly one checked radio button in
    // Panel4 and in Panel15. It also requires that no radio button in any other group is checked.
    EXPECT_EQ(checkedRadios, (std::map<std::string, std::vector<std::string>>{{"Panel4", {"RadioButton2"}},
                                                                              {"Panel15", {"RadioButton6"}}}));
    // Checked boxes are listed in layout order, so the expected order matters.
    EXPECT_EQ(checkedBoxes, (std::vector<std::string>{"CheckBox1", "CheckBox5"}));

    EXPECT_EQ(control("TrackBar1").max, 2);
    EXPECT_EQ(control("TrackBar1").position, 0);
    EXPECT_EQ(control("ScrollBar1").max, 100);
    EXPECT_EQ(control("ScrollBar1").position, 50);

    // Edit4 must be disabled, grey and have a non-empty caption.
    const ControlDef& web = control("Edit4");
    EXPECT_FALSE(web.enabled);
    EXPECT_EQ(web.color, clGray);
    EXPECT_FALSE(web.caption.empty());
    EXPECT_NE(control("Memo1").caption.find("Velorix"), std::string_view::npos);
}

TEST(MainLayout, ClickHandlers)
{
    // A handler name need not match its control, as BitBtn25 wired to BitBtn11Click shows. Several
    // controls can therefore share one handler.
    const std::pair<const char*, const char*> rows[] = {
        {"Button5", "Button5Click"},
        {"c", "cClick"},
        {"be", "beClick"},
        {"bi", "biClick"},
        {"N", "BitBtn15Click"},
        {"BitBtn25", "BitBtn11Click"},
        {"BitBtn27", "BitBtn2Click"},
        {"BitBtn17", "BitBtn17Click"},
        {"Button1", "Button1Click"},
        {"Button2", "Button2Click"},
        {"CheckBox1", "CheckBox1Click"},
        {"CheckBox6", "CheckBox6Click"},
        {"BitBtn33", "BitBtn33Click"},
        {"BitBtn16", "BitBtn16Click"},
    };
    for (auto [name, handler] : rows)
        EXPECT_EQ(control(name).onClick, handler) << name;

    for (const Entry& e : mainEntries()) {
        if (!e.control) continue;
        // A control has a click handler exactly when it is a BitBtn, Button or CheckBox. A
        // RadioButton or Label with a handler fails, and so does a button without one.
        const bool clickable = e.kind == Kind::BitBtn || e.kind == Kind::Button || e.kind == Kind::CheckBox;
        EXPECT_EQ(!e.control->onClick.empty(), clickable) << e.name;
    }
}

TEST(MainLayout, Timers)
{
    const auto& timers = form1Layout().timers;
    std::vector<std::string> order, enabled;
    for (const TimerDef& t : timers) {
        order.emplace_back(t.name);
        if (t.enabled) enabled.emplace_back(t.name);
    }
    // Declaration order of all 37 timers, the same count that TotalsPerKind checks.
    EXPECT_EQ(order, (std::vector<std::string>{
                         "Timer1",  "Timer2",  "Timer3",  "Timer4",  "Timer5",  "Timer6",  "Timer7",  "Timer8",
                         "Timer9",  "Timer10", "Timer11", "as",      "Timer12", "Timer13", "Tfu2",    "Tfu1",
                         "Timer14", "Timer15", "Timer16", "Timer17", "Punkte",  "Timer",   "Timer18", "Tman1",
                         "Tman2",   "Tman3",   "Tman4",   "Tcode",   "Tauto",   "Timer19", "Timer20", "Timer21",
                         "Timer22", "tt1",     "tt2",     "tt3",     "tt4"}));
    // The timers that tick from the first loop iteration, plus Tfu1, which has no handler.
    EXPECT_EQ(enabled, (std::vector<std::string>{"Timer2", "Timer5", "Timer6", "Timer10", "Timer11", "Timer12",
                                                 "Timer13", "Tfu1", "Timer15", "Timer17", "Punkte", "Timer", "Tman1",
                                                 "Tcode", "Tauto", "Timer21", "tt1"}));

    struct Row {
        const char* name;
        std::uint32_t interval;
        bool enabled;
        const char* handler;
    };
    const Row rows[] = {
        {"Timer1", 1, false, "Timer1Timer"},
        {"as", 1, false, "asTimer"},
        {"Tfu2", 100, false, ""},
        {"Tfu1", 1, true, ""},
        {"Punkte", 1, true, "PunkteTimer"},
        {"Timer", 1000, true, "TimerTimer"},
        {"Tman2", 300, false, "Tman2Timer"},
        {"Tauto", 4000, true, "TautoTimer"},
        {"Timer19", 8000, false, "Timer19Timer"},
        {"Timer20", 50, false, "Timer20Timer"},
        {"Timer22", 5000, false, "Timer22Timer"},
        {"tt2", 400, false, "tt2Timer"},
        {"tt3", 100, false, "tt3Timer"},
        {"tt4", 300, false, "tt4Timer"},
    };
    for (const Row& r : rows) {
        // Looked up by name, so these rows may appear in any order. ASSERT stops the test if a
        // timer is missing.
        auto it = std::find_if(timers.begin(), timers.end(), [&](const TimerDef& t) { return t.name == r.name; });
        ASSERT_NE(it, timers.end()) << r.name;
        EXPECT_EQ(it->interval, r.interval) << r.name;
        EXPECT_EQ(it->enabled, r.enabled) << r.name;
        EXPECT_EQ(it->handler, r.handler) << r.name;
    }
    // Every other timer's handler is its own name + "Timer".
    for (const TimerDef& t : timers) {
        // Tfu1 and Tfu2 have empty handlers and are skipped. Every named handler, including those
        // in the rows above such as asTimer, must follow the pattern.
        if (!t.handler.empty()) {
            EXPECT_EQ(t.handler, std::string(t.name) + "Timer");
        }
    }
}

TEST(MainLayout, Menu)
{
    struct Row {
        const char* name;
        const char* caption;
        const char* parent;
        const char* shortCut;
        bool visible;
        const char* onClick;
    };
    const Row rows[] = {
        {"N1", "   ", "", "", true, ""},
        {"Car1", "Car", "", "", false, ""},
        {"Left1", "Left +", "Car1", "Insert", true, "Left1Click"},
        {"Left2", "Left ++", "Car1", "Ctrl+Insert", true, "Left2Click"},
        {"Return1", "Retat", "Car1", "", false, ""},
        {"Left3", "Left -", "Car1", "Delete", true, "Left3Click"},
    };
    const auto& menu = form1Layout().menu;
    // Requiring as many menu items as rows means the table covers the whole menu, not just a
    // sample.
    ASSERT_EQ(menu.size(), std::size(rows));
    for (const Row& r : rows) {
        auto it = std::find_if(menu.begin(), menu.end(), [&](const MenuDef& m) { return m.name == r.name; });
        ASSERT_NE(it, menu.end()) << r.name;
        EXPECT_EQ(it->caption, r.caption) << r.name;
        EXPECT_EQ(it->parent, r.parent) << r.name;
        EXPECT_EQ(it->shortCut, r.shortCut) << r.name;
        EXPECT_EQ(it->visible, r.visible) << r.name;
        EXPECT_EQ(it->onClick, r.onClick) << r.name;
        if (!it->parent.empty()) {
            // The search stops at it, so a parent declared after its child is not found, comes
            // back as it, and the check fails.
            auto parent = std::find_if(menu.begin(), it, [&](const MenuDef& m) { return m.name == it->parent; });
            EXPECT_NE(parent, it) << r.name << " before its parent";
        }
    }
}

TEST(FormLayouts, ThreeForms)
{
    struct Row {
        // Holds a reference to each form's layout so every row reads the form definition directly.
        const FormLayout& layout;
        const char* caption;
        int left, top, clientWidth, clientHeight;
        BorderStyle border;
        WindowState state;
        Color color;
        bool visible;
        const char* icon;
        Cursor cursor;
    };
    const Row rows[] = {
        {form1Layout(), "Velorix", 5, 624, 170, 46, BorderStyle::bsDialog, WindowState::wsNormal, clBtnFace, true,
         "icon_main", Cursor::crDefault},
        {form2Layout(), "Form2", 200, 116, 429, 275, BorderStyle::bsSingle, WindowState::wsNormal, clBtnFace, false, "",
         Cursor::crDefault},
        {form3Layout(), "Scaling", 1, 0, 433, 280, BorderStyle::bsSingle, WindowState::wsMinimized, clBackground, true,
         "icon_scaling", Cursor::crHourGlass},
    };
    for (const Row& r : rows) {
        const FormDef& f = r.layout.form;
        EXPECT_EQ(f.caption, r.caption);
        EXPECT_EQ((std::vector<int>{f.left, f.top, f.clientWidth, f.clientHeight}),
                  (std::vector<int>{r.left, r.top, r.clientWidth, r.clientHeight}))
            << r.caption;
        EXPECT_EQ(f.borderStyle, r.border) << r.caption;
        EXPECT_EQ(f.windowState, r.state) << r.caption;
        EXPECT_EQ(f.color, r.color) << r.caption;
        EXPECT_EQ(f.visible, r.visible) << r.caption;
        EXPECT_EQ(f.icon, r.icon) << r.caption;
        EXPECT_EQ(f.cursor, r.cursor) << r.caption;
        // Every form must use the same default font face and height.
        EXPECT_EQ(f.font.face, "MS Sans Serif") << r.caption;
        EXPECT_EQ(f.font.height, 11) << r.caption;
    }
    // Form2 has no controls and no timers, and Form3 has no controls and no menu. Form3's timers
    // are checked in the next test.
    EXPECT_TRUE(form2Layout().items.empty());
    EXPECT_TRUE(form2Layout().timers.empty());
    EXPECT_TRUE(form3Layout().items.empty());
    EXPECT_TRUE(form3Layout().menu.empty());
}

TEST(FormLayouts, ScalingTimers)
{
    const auto& timers = form3Layout().timers;
    // TimerDef is aggregate-initialised as name, interval, enabled, handler.
    const TimerDef expected[] = {
        {"Timer1", 500, true, "Timer1Timer"},
        {"Timer2", 800, false, "Timer2Timer"},
        {"Timer3", 2000, false, "Timer3Timer"},
        {"Timer4", 1000, false, "Timer4Timer"},
    };
    ASSERT_EQ(timers.size(), std::size(expected));
    // Compared by index, so unlike the name lookup in the Timers test, the order of these four
    // timers matters.
    for (std::size_t i = 0; i < timers.size(); ++i) {
        EXPECT_EQ(timers[i].name, expected[i].name);
        EXPECT_EQ(timers[i].interval, expected[i].interval) << expected[i].name;
        EXPECT_EQ(timers[i].enabled, expected[i].enabled) << expected[i].name;
        EXPECT_EQ(timers[i].handler, expected[i].handler) << expected[i].name;
    }
}

} // namespace
} // namespace vx::scene

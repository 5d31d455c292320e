// The random-input checker: each invariant catches the fault it is for on a
// made-up run, a good run passes, and the shrinker finds the shortest list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_script.h"
#include "fuzz_shrink.h"

namespace {

using vx::fuzz::Catalog;
using vx::fuzz::RunResult;
using vx::fuzz::Step;

const char* const kDump = "Form1 form parent=- Caption=Velorix\n"
                          "BitBtn11 bitbtn parent=menu Caption=\"Start levels\"\n"
                          "Edit2 edit parent=Panel8 Text=Edit\n"
                          "TrackBar1 trackbar parent=Panel13 Position=0\n"
                          "RadioButton1 radiobutton parent=Panel4 Checked=false\n"
                          "RadioButton2 radiobutton parent=Panel4 Checked=true\n"
                          "Timer1 timer parent=Form1 Enabled=false\n";

// The values one check block reports. r2 starts checked, so by default exactly one button of the
// Panel4 pair is checked.
struct State {
    long long time = 0, point = 0, power = 0, turbo = 0, t1 = 0, t2 = 0;
    bool r1 = false, r2 = true;
};

// Builds the text that one check line prints, as name=value lines in a fixed order. The counters
// and radio states come from s, and the visibility and Top lines are fixed, so the cases differ
// only in the field they change.
std::string block(const State& s)
{
    auto b = [](bool v) { return v ? "true" : "false"; };
    return "time=" + std::to_string(s.time) + "\nTimeCount=" + std::to_string(s.t1) +
           "\nTimeCount2=" + std::to_string(s.t2) + "\nPointCount=" + std::to_string(s.point) +
           "\nPowerCount=" + std::to_string(s.power) + "\nTurboCount=" + std::to_string(s.turbo) +
           "\nbas.Visible=false\ncode.Visible=false\nButton2.Visible=false\nv1.Top=304\nRadioButton1.Checked=" +
           b(s.r1) + "\nRadioButton2.Checked=" + b(s.r2) + "\n";
}

// Six names are expected, not seven: Timer1 appears in the dump but is left out of the controls
// list. Both radio buttons have parent Panel4, so they make up the one radio group.
TEST(FuzzCatalog, ReadsNamesKindsAndRadioGroupsFromTheDump)
{
    const Catalog c = vx::fuzz::parseDump(kDump);
    EXPECT_EQ(c.controls,
              (std::vector<std::string>{"Form1", "BitBtn11", "Edit2", "TrackBar1", "RadioButton1", "RadioButton2"}));
    EXPECT_EQ(c.buttons, (std::vector<std::string>{"BitBtn11", "RadioButton1", "RadioButton2"}));
    EXPECT_EQ(c.edits, std::vector<std::string>{"Edit2"});
    EXPECT_EQ(c.ranges, std::vector<std::string>{"TrackBar1"});
    ASSERT_EQ(c.radioGroups.size(), 1u);
    EXPECT_EQ(c.radioGroups.at("Panel4").size(), 2u);
}

TEST(FuzzCheck, EachInvariantCatchesItsFault)
{
    const Catalog c = vx::fuzz::parseDump(kDump);
    // Three steps: a 1000 ms wait, a click on BitBtn11 with its third field set, and a key press.
    // The good run prints one check block per step, and the click step with that field set is the
    // only one where block b may drop every counter to zero.
    const std::vector<Step> steps = {{"wait 1000", 1000}, {"click BitBtn11", 0, true}, {"key Insert 2"}};
    // Block a is the state after the wait. The clock reads 1000 and both time counters have
    // counted once.
    State a{.time = 1000, .t1 = 1, .t2 = 1};
    State b{.time = 1000};              // the set-up zeroes every counter
    State d{.time = 1000, .power = 40}; // two presses
    struct Case {
        std::string name;
        std::string out;
        int status;
        std::string err;
        std::string kind; // empty: the run is good
    };
    // Takes a good State by value, applies one change and returns the copy. Each faulty case
    // therefore differs from the good run in a single field.
    auto with = [](State s, auto change) {
        change(s);
        return s;
    };
    // An empty kind means check must find nothing. Dump lines between blocks, a toolkit warning on
    // stderr, and a normal program end after one block are all accepted. An error message on
    // stderr, a sanitizer report and an exit status that differs from the reported one are not.
    // The sanitizer kind quotes the report with its numbers replaced by '#', and it is reported
    // even though two blocks are missing.
    const Case cases[] = {
        {"good", block(a) + block(b) + block(d), 0, "", ""},
        {"dump lines between checks", block(a) + "Form1 form parent=- X=1\n" + block(b) + block(d), 0, "", ""},
        {"clock", block(with(a, [](State& s) { s.time = 999; })) + block(b) + block(d), 0, "",
         "the clock is not the sum of the waits"},
        {"time counters", block(with(a, [](State& s) { s.t2 = 2; })) + block(b) + block(d), 0, "",
         "TimeCount differs from TimeCount2"},
        {"points", block(a) + block(b) + block(with(d, [](State& s) { s.point = 15; })), 0, "",
         "PointCount is not 10 per checkpoint"},
        {"set-up leaves a counter", block(a) + block(with(b, [](State& s) { s.power = 5; })) + block(d), 0, "",
         "a counter decreases outside a race set-up"},
        {"radio", block(a) + block(with(b, [](State& s) { s.r1 = true; })) + block(d), 0, "",
         "two radio buttons of one group are checked"},
        {"missing check", block(a) + block(b), 0, "", "a check line is missing"},
        {"status", block(a) + block(b) + block(d), 2, "velorix: script line 5: unknown name \"x\"\n",
         "an error message"},
        {"sanitizer", block(a), 1, "==12==ERROR: AddressSanitizer: heap-use-after-free on address 0x6020\n",
         "sanitizer: #ERROR: AddressSanitizer: heap-use-after-free on address #"},
        {"toolkit warning", block(a) + block(b) + block(d), 0, "OpenType support missing for \"DejaVu Sans\"\n", ""},
        {"ended", block(a), 0, "velorix: the program ended at line 3 (time 1000 ms) with status 0\n", ""},
        {"ended with another status", block(a), 1,
         "velorix: the program ended at line 3 (time 1000 ms) with status 0\n", "the exit status is not the program's"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        RunResult r;
        r.out = k.out;
        r.status = k.status;
        r.err = k.err;
        // f is empty for a good run. Otherwise kind names the broken rule and detail explains it;
        // detail is printed only when a kind does not match.
        const auto f = vx::fuzz::check(steps, c, r);
        EXPECT_EQ(f ? f->kind : "", k.kind) << (f ? f->detail : "");
    }
    // A counter that falls in a step without a click.
    const std::vector<Step> noClick = {{"wait 1000", 1000}, {"key Delete"}, {"key Insert 2"}};
    RunResult r;
    // The middle block repeats a but with both time counters back at zero. The counters therefore
    // fall from 1 to 0 during the Delete key step, which has no click field set.
    r.out = block(a) + block(with(a, [](State& s) { s.t1 = s.t2 = 0; })) + block(d);
    const auto f = vx::fuzz::check(noClick, c, r);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->kind, "a counter decreases outside a race set-up");
    EXPECT_EQ(f->step, 1); // the step that shows it, for cutting off the rest
    // A run marked hung is reported as a hang even though it has no output at all.
    RunResult hung;
    hung.hung = true;
    EXPECT_EQ(vx::fuzz::check(steps, c, hung)->kind, "the run hangs");
    RunResult stray;
    stray.out = block(a) + block(b) + block(d);
    // Any path listed in strayFiles is reported as a fault, even when the output is otherwise
    // good.
    stray.strayFiles = {"home/.config/x"};
    EXPECT_EQ(vx::fuzz::check(steps, c, stray)->kind, "a file is written outside the named folders");
}

TEST(FuzzShrink, FindsTheShortestFailingList)
{
    std::vector<int> items;
    for (int i = 0; i < 100; ++i)
        items.push_back(i);
    int asked = 0;
    // Fails only while both 17 and 80 are still in the list. It counts every call, so the test can
    // see how much work shrink does.
    const std::function<bool(const std::vector<int>&)> fails = [&](const std::vector<int>& v) {
        ++asked;
        bool has17 = false, has80 = false;
        for (int x : v) {
            has17 |= x == 17;
            has80 |= x == 80;
        }
        return has17 && has80;
    };
    // Of the 100 items, only 17 and 80 are needed to fail, and the shrinker must reach that pair
    // in fewer than 200 calls.
    EXPECT_EQ(vx::fuzz::shrink(items, fails, 1000), (std::vector<int>{17, 80}));
    EXPECT_LT(asked, 200);
    // The budget bounds the work; what comes back still fails.
    asked = 0;
    // With a budget of 5, shrink calls fails exactly 5 times. It returns a list that still fails,
    // though it may not be the shortest.
    const auto partial = vx::fuzz::shrink(items, fails, 5);
    EXPECT_EQ(asked, 5);
    EXPECT_TRUE(fails(partial));
}

TEST(FuzzScript, TheSameSeedGivesTheSameScript)
{
    const Catalog c = vx::fuzz::parseDump(kDump);
    // Generator is deterministic for a given catalog and seed. Seed 5 twice gives the same
    // 200-step text, and seed 6 gives a different one.
    const auto a = vx::fuzz::scriptText(vx::fuzz::Generator(c, 5).script(200), c);
    EXPECT_EQ(a, vx::fuzz::scriptText(vx::fuzz::Generator(c, 5).script(200), c));
    EXPECT_NE(a, vx::fuzz::scriptText(vx::fuzz::Generator(c, 6).script(200), c));
    EXPECT_NE(a.find("print time TimeCount TimeCount2"), std::string::npos);
}

} // namespace

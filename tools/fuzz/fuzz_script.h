#pragma once
// Random scripts for the headless runner: clicks on every control, keys,
// typed texts (long and odd ones too), drags, waits, dumps, screenshots and
// close, mixed with the player's own routes through the game (menu, race
// start, codes, position shortcuts, driving) so that runs reach the decks,
// the result panels and the codes.
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace vx::fuzz {

// What a run can name, read from the runner's own dump.
struct Catalog {
    std::vector<std::string> controls;                           // every control and form
    std::vector<std::string> buttons;                            // buttons, bit-map buttons, check boxes, radio buttons
    std::vector<std::string> edits;                              // edits and memos
    std::vector<std::string> ranges;                             // track bars and scroll bars
    std::map<std::string, std::vector<std::string>> radioGroups; // by parent
};

// Reads the catalog from the output of a script holding only "dump".
Catalog parseDump(const std::string& dumpOutput);

// One step of a script: command lines (one, or a few joined by line ends)
// and what they do to the invariants. The checker prints the state after
// every step.
struct Step {
    Step(std::string text = {}, std::int64_t wait = 0, bool isClick = false)
        : line(std::move(text)), waitMs(wait), click(isClick)
    {
    }
    std::string line;
    std::int64_t waitMs = 0; // game time the step moves on
    bool click = false;      // a click may set up a race, which zeroes the counters
    std::string shot;        // the file a screenshot step names
};

// The line printed after every step, and the items it names, in order.
std::vector<std::string> checkItems(const Catalog& catalog);
std::string checkLine(const Catalog& catalog);

// The script of a run: every step followed by the check line, or (for a
// shorter replay) only the last `checked` steps.
std::string scriptText(const std::vector<Step>& steps, const Catalog& catalog, std::size_t checked = std::size_t(-1));

class Generator {
public:
    Generator(const Catalog& catalog, std::uint32_t seed) : catalog_(catalog), rng_(seed) {}
    // A known route (or part of it) to start with, then `steps` random steps.
    std::vector<Step> script(int steps);

private:
    int below(int n) { return int(rng_() % std::uint32_t(n)); }
    bool chance(int percent) { return below(100) < percent; }
    const std::string& pick(const std::vector<std::string>& v) { return v[std::size_t(below(int(v.size())))]; }
    std::string oddText();

    void click(const std::string& name);
    void wait(std::int64_t ms);
    void line(const std::string& text);
    void route();
    void followRoute(const std::string& path, std::size_t cut); // a route script's input lines
    void randomStep();

    const Catalog& catalog_;
    std::mt19937 rng_;
    std::vector<Step> out_;
    std::int64_t time_ = 0;
    int shots_ = 0;
};

} // namespace vx::fuzz

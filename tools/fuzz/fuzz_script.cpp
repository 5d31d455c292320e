#include "fuzz_script.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vx::fuzz {

namespace {

// Codes the player types on the codes panel and in the car-code field.
const std::vector<std::string> kCodes = {
    "Track 7",
    "Car Jump-Pad = Showing",
    "Qez Tyci+Jeq = Yrrusn",
    "Yla Zzdvy = ZB Mmaqqxp",
    "Nfu Jesft = BMc",
    "Car Speed = SP",
    "Edit",
    "",
    " Track 7",
    "track 7",
};

const std::vector<std::string> kKeys = {
    "Insert", "Ctrl+Insert", "Delete", "F5",   "A",           "Return", "Escape", "Space", "Shift+Insert",
    "Alt+F4", "Ctrl+A",      "Up",     "Left", "Ctrl+Delete", "Tab",    "F1",     "Right", "Ctrl+Right",
};

// The position shortcuts, the race starts and the result panel's buttons.
const std::vector<std::string> kShortcuts = {"Button2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"};
const std::vector<std::string> kDriveKeys = {"Insert", "Insert", "Insert", "Ctrl+Insert", "Delete"};

// Whole runs that reach the goal, the race tests' routes: the first passes
// every checkpoint; the second is a training run, open to the position
// shortcuts.
const char* const kRoutes[] = {VX_ROUTES_DIR "/level_every_checkpoint.vxs", VX_ROUTES_DIR "/training_simple.vxs"};

// The input lines of a route script: its clicks, keys and waits.
std::vector<std::string> routeLines(const std::string& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the route " + path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        if (l.rfind("wait ", 0) == 0 || l.rfind("click ", 0) == 0 || l.rfind("key ", 0) == 0) lines.push_back(l);
    return lines;
}

} // namespace

Catalog parseDump(const std::string& dumpOutput)
{
    Catalog c;
    std::istringstream in(dumpOutput);
    for (std::string l; std::getline(in, l);) {
        std::istringstream words(l);
        std::string name, kind, parent;
        words >> name >> kind >> parent;
        if (parent.rfind("parent=", 0) != 0) continue;
        parent = parent.substr(7);
        if (kind == "timer" || kind == "menuitem") continue;
        c.controls.push_back(name);
        if (kind == "button" || kind == "bitbtn" || kind == "checkbox" || kind == "radiobutton")
            c.buttons.push_back(name);
        if (kind == "edit" || kind == "memo") c.edits.push_back(name);
        if (kind == "trackbar" || kind == "scrollbar") c.ranges.push_back(name);
        if (kind == "radiobutton") c.radioGroups[parent].push_back(name);
    }
    return c;
}

std::vector<std::string> checkItems(const Catalog& catalog)
{
    std::vector<std::string> items = {"time",       "TimeCount",   "TimeCount2",   "PointCount",      "PowerCount",
                                      "TurboCount", "bas.Visible", "code.Visible", "Button2.Visible", "v1.Top"};
    for (const auto& [parent, radios] : catalog.radioGroups)
        for (const auto& r : radios)
            items.push_back(r + ".Checked");
    return items;
}

std::string checkLine(const Catalog& catalog)
{
    std::string line = "print";
    for (const auto& item : checkItems(catalog))
        line += " " + item;
    return line;
}

std::string scriptText(const std::vector<Step>& steps, const Catalog& catalog, std::size_t checked)
{
    const std::string check = checkLine(catalog) + "\n";
    std::string text;
    for (std::size_t i = 0; i < steps.size(); ++i)
        text += steps[i].line + "\n" + (steps.size() - i <= checked ? check : "");
    return text;
}

void Generator::line(const std::string& text)
{
    out_.push_back({text});
}

void Generator::followRoute(const std::string& path, std::size_t cut)
{
    const std::vector<std::string> lines = routeLines(path);
    for (std::size_t i = 0; i < lines.size() && out_.size() < cut; ++i) {
        const std::string& l = lines[i];
        if (l.rfind("wait ", 0) == 0) {
            wait(std::stoll(l.substr(5)));
        } else if (l.rfind("click ", 0) == 0) {
            click(l.substr(6));
            // The codes panel unlocks the position shortcuts of a training run.
            if (l == "click BitBtn15" && chance(50)) {
                click("c");
                line("type Edit1 Car Jump-Pad = Showing");
                click("BitBtn20");
            }
        } else if (l.find(' ', 4) == std::string::npos && i + 1 < lines.size() && lines[i + 1].rfind("wait ", 0) == 0) {
            // One press and the wait after it, as a player drives: one step.
            const std::int64_t tick = std::stoll(lines[++i].substr(5));
            out_.push_back({l + "\n" + lines[i], tick});
            time_ += tick;
        } else {
            line(l);
        }
    }
}

void Generator::click(const std::string& name)
{
    out_.push_back({"click " + name, 0, true});
}

void Generator::wait(std::int64_t ms)
{
    out_.push_back({"wait " + std::to_string(ms), ms});
    time_ += ms;
}

std::string Generator::oddText()
{
    switch (below(6)) {
    case 0:
        return pick(kCodes);
    case 1:
        return pick(kCodes) + " ";
    case 2: { // any byte but a line end
        std::string s(std::size_t(below(40)), ' ');
        for (char& ch : s)
            do
                ch = char(below(256));
            while (ch == '\n' || ch == '\r');
        return s;
    }
    case 3:
        return std::string(std::size_t(1000 + below(100000)), char('A' + below(26)));
    case 4:
        return "\xff\xfe\xc3(\x01\x7f \xe2\x82\xac";
    default:
        return std::to_string(int(rng_()));
    }
}

// A stretch of play the way a player goes: these reach the deeper screens
// that random clicks seldom find.
void Generator::route()
{
    switch (below(6)) {
    case 0: // the menu, after the window set-up or by "Skip Intro"
        if (chance(50)) {
            if (time_ < 12000) wait(12000 - time_);
        } else {
            if (time_ < 4000) wait(4000 - time_);
            click("BitBtn33");
        }
        break;
    case 1: // a race: mode, car speed, difficulty, "Start"
        click(chance(50) ? "BitBtn11" : "BitBtn15");
        click(pick({"CheckBox1", "CheckBox2", "CheckBox3"}));
        click(pick({"RadioButton1", "RadioButton2", "RadioButton3"}));
        click("BitBtn17");
        break;
    case 2: // the codes panel from the options or the top bar
        if (chance(50)) {
            click("BitBtn13");
            click("BitBtn28");
        } else {
            click("c");
        }
        line("type Edit1 " + (chance(80) ? std::string("Car Jump-Pad = Showing") : oddText()));
        line("type Edit2 " + pick(kCodes));
        if (chance(15)) line("type Edit3 " + pick(kCodes));
        click("BitBtn20");
        break;
    case 3: // a position shortcut, then driving on
    case 4: {
        if (chance(30)) click(pick(kShortcuts));
        const int presses = 1 + below(12);
        const std::string& key = pick(kDriveKeys);
        for (int i = 0; i < presses; ++i) {
            line("key " + key + " " + std::to_string(1 + below(4)));
            wait(16 + below(200));
        }
        break;
    }
    default: // after a crash or a win: the result panel's buttons
        wait(500 + below(1500));
        click(pick({"BitBtn7", "BitBtn2", "BitBtn1", "BitBtn25", "N"}));
        break;
    }
}

void Generator::randomStep()
{
    const int r = below(100);
    if (r < 28) {
        click(chance(75) ? pick(catalog_.buttons) : pick(catalog_.controls));
    } else if (r < 43) {
        const int n = chance(80) ? 1 + below(5) : 1 + below(400);
        line("key " + pick(kKeys) + (n > 1 ? " " + std::to_string(n) : ""));
    } else if (r < 65) {
        const int kind = below(10);
        wait(kind < 6 ? below(300) : kind < 9 ? below(3000) : below(20000));
    } else if (r < 75) {
        line("type " + pick(catalog_.edits) + " " + oddText());
    } else if (r < 81) {
        static const int extremes[] = {-2147483647 - 1, 2147483647, -1, 0, 1, 10, 100, 1000000};
        const int v = chance(50) ? extremes[below(8)] : below(200) - 50;
        line("drag " + pick(catalog_.ranges) + " " + std::to_string(v));
    } else if (r < 83) {
        line("dump");
    } else if (r < 85) {
        out_.push_back({"screenshot shot" + std::to_string(++shots_) + ".png"});
        out_.back().shot = "shot" + std::to_string(shots_) + ".png";
    } else {
        route();
    }
}

std::vector<Step> Generator::script(int steps)
{
    out_.clear();
    time_ = 0;
    shots_ = 0;
    // Most runs first follow a known route to its end or part of the way, so
    // that the random steps also act on the decks and the result panels.
    const int mode = below(10);
    if (mode < 7)
        followRoute(kRoutes[below(2)], mode < 3 ? std::size_t(-1) : std::size_t(below(800)));
    else if (mode < 9)
        route();
    const int total = int(out_.size()) + steps;
    while (int(out_.size()) < total) {
        if (below(1000) < 3) { // closing ends the program and the run
            line("close");
            break;
        }
        randomStep();
    }
    return out_;
}

} // namespace vx::fuzz

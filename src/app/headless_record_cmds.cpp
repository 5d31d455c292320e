// The script commands a window recording needs besides the others: a real
// stall, text with line ends, the window state the player chose, a menu
// item, and the start-up lines seed and screen.
#include <charconv>
#include <limits>

#include "app/headless_script.h"

namespace vx::headless {

namespace {

// Skips spaces and tabs, then returns the run of other characters and leaves pos just after it; at
// the end of the line it returns an empty word, which every caller treats as a missing word.
std::string word(const std::string& s, std::size_t& pos)
{
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t'))
        ++pos;
    const std::size_t start = pos;
    while (pos < s.size() && s[pos] != ' ' && s[pos] != '\t')
        ++pos;
    return s.substr(start, pos - start);
}

// Used after the last word a command takes, so that extra words make the line malformed: "menu
// Open x" is rejected.
bool onlyBlanks(const std::string& s, std::size_t pos)
{
    return s.find_first_not_of(" \t", pos) == std::string::npos;
}

// The whole word must convert: "12ms" and an empty word fail, and so does a value that does not
// fit Int, so a seed of 4294967296 fails for a 32-bit unsigned seed.
template <class Int>
bool whole(const std::string& text, Int& out)
{
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && p == text.data() + text.size();
}

// Only the exact spellings that toString gives the three states are accepted; anything else is
// nullopt.
std::optional<WindowState> stateNamed(const std::string& s)
{
    for (WindowState w : {WindowState::wsNormal, WindowState::wsMinimized, WindowState::wsMaximized})
        if (s == toString(w)) return w;
    return std::nullopt;
}

// Always returns nullopt, so a caller can set the error and return in one statement.
std::optional<Command> malformed(std::string& error, const std::string& cmd, const char* usage)
{
    error = "malformed " + cmd + " line; write: " + usage;
    return std::nullopt;
}

} // namespace

// cmd is the line's first word and pos points just past it. A command this function does not know
// returns nullopt with `error` left unchanged, which tells it apart from a malformed line.
std::optional<Command> parseRecordingLine(const std::string& cmd, const std::string& line, std::size_t pos,
                                          std::string& error)
{
    if (cmd == "stall") {
        StallCmd s{};
        // from_chars accepts a minus sign for the signed count, so the range is checked after
        // conversion.
        if (!whole(word(line, pos), s.ms) || s.ms < 0 || s.ms > kMaxWaitMs || !onlyBlanks(line, pos))
            return malformed(error, cmd, "stall MS, with MS a whole number of milliseconds from 0 to 1000000000000");
        return s;
    }
    if (cmd == "text") {
        // Unquote's own reason is dropped; the message shows the usage instead.
        TextCmd t{word(line, pos), {}};
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
            ++pos;
        std::string why;
        if (t.name.empty() || !unquote(line.substr(pos), t.text, why))
            return malformed(error, cmd, "text NAME \"TEXT\", the text in double quotes with \\n \\r \\t \\\" \\\\");
        return t;
    }
    if (cmd == "windowstate") {
        const std::string name = word(line, pos);
        auto state = stateNamed(word(line, pos));
        if (name.empty() || !state || !onlyBlanks(line, pos))
            return malformed(error, cmd, "windowstate NAME STATE, with STATE wsNormal, wsMinimized or wsMaximized");
        return WindowStateCmd{name, *state};
    }
    if (cmd == "menu") {
        MenuCmd m{word(line, pos)};
        if (m.name.empty() || !onlyBlanks(line, pos)) return malformed(error, cmd, "menu NAME");
        return m;
    }
    if (cmd == "closeform") {
        CloseFormCmd c{word(line, pos)};
        if (c.name.empty() || !onlyBlanks(line, pos)) return malformed(error, cmd, "closeform FORM");
        return c;
    }
    if (cmd == "seed") {
        SeedCmd s{};
        // The range 0 to 4294967295 comes from the type of s.seed alone.
        if (!whole(word(line, pos), s.seed) || !onlyBlanks(line, pos))
            return malformed(error, cmd, "seed N, with N a whole number from 0 to 4294967295");
        return s;
    }
    if (cmd == "screen") {
        ScreenCmd s{};
        // If the width fails, the height is never read.
        if (!whole(word(line, pos), s.width) || !whole(word(line, pos), s.height) || s.width <= 0 || s.height <= 0 ||
            s.width > 100000 || s.height > 100000 || !onlyBlanks(line, pos))
            return malformed(error, cmd, "screen WIDTH HEIGHT, in pixels from 1 to 100000");
        return s;
    }
    return std::nullopt;
}

} // namespace vx::headless

// The script's commands, one row each: its name, how it is written, what
// --help says of it, and how its line is read. The parser and the help text
// both walk this table, so a command cannot be read without being listed.
#include <algorithm>
#include <charconv>
#include <functional>

#include "app/headless_script.h"
#include "ui/printable.h"

namespace vx::headless {

namespace {

bool isBlank(char c)
{
    // Only space and tab separate words; any other character, '\r' included, stays part of a word.
    return c == ' ' || c == '\t';
}

// Reads the arguments of one line, a blank-separated word at a time.
struct Args {
    const std::string& line;
    std::size_t pos;

    // Returns an empty string once the line is used up, which every parser treats as a missing
    // argument.
    std::string word()
    {
        while (pos < line.size() && isBlank(line[pos]))
            ++pos;
        const std::size_t start = pos;
        while (pos < line.size() && !isBlank(line[pos]))
            ++pos;
        return line.substr(start, pos - start);
    }

    // What is left of the line, without blanks around it.
    std::string rest() const
    {
        // Does not move pos, so a parser may look at the rest and still read words after it.
        std::size_t from = pos, end = line.size();
        while (from < end && isBlank(line[from]))
            ++from;
        while (end > from && isBlank(line[end - 1]))
            --end;
        return line.substr(from, end - from);
    }

    // True when nothing but blanks is left; parsers use it to reject extra words at the end.
    bool done() const { return rest().empty(); }
};

// A whole number as a person writes it: an optional sign, then digits.
template <class Int>
bool parseInt(const std::string& text, Int& out)
{
    if (text.empty()) return false;
    const char* begin = text.data();
    // The leading plus is stepped over here because from_chars does not accept one. "+-5" keeps
    // its plus and so fails. A lone "+" is not stepped over either, and fails.
    if (*begin == '+' && text.size() > 1 && text[1] != '-') ++begin;
    auto [p, ec] = std::from_chars(begin, text.data() + text.size(), out);
    // The whole text must be used, so "12x" fails. A number out of range for Int gives a non-zero
    // errc and fails too.
    return ec == std::errc() && p == text.data() + text.size();
}

// A whole number as a recording writes it: no plus sign.
template <class Int>
bool parsePlain(const std::string& text, Int& out)
{
    // Takes no plus sign, only what from_chars reads.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && p == text.data() + text.size();
}

std::optional<CompareOp> parseOp(const std::string& s)
{
    // clang-format off
    static const std::pair<const char*, CompareOp> ops[] = {
        {"==", CompareOp::Equal},   {"!=", CompareOp::NotEqual},
        {"<", CompareOp::Less},     {"<=", CompareOp::LessEqual},
        {">", CompareOp::Greater},  {">=", CompareOp::GreaterEqual},
    };
    // clang-format on
    for (const auto& [text, op] : ops)
        if (s == text) return op;
    return std::nullopt;
}

std::optional<WindowState> stateNamed(const std::string& s)
{
    // States are written as toString prints them, e.g. wsMaximized.
    for (WindowState w : {WindowState::wsNormal, WindowState::wsMinimized, WindowState::wsMaximized})
        if (s == toString(w)) return w;
    return std::nullopt;
}

// Reads the arguments after the command word. Nothing and no error means a
// malformed line (the caller writes the usage); other faults set `error`.
using Parser = std::function<std::optional<Command>(Args&, std::string& error)>;

// One command of the table; name is matched against the first word of a line, case and all.
struct CommandRow {
    std::string name;
    std::string usage; // how a malformed line is corrected; empty: takes no arguments
    std::string shown; // the line of --help, as "SYNOPSIS\tWHAT IT DOES" (empty: recordings only)
    Parser parse;
};

std::optional<Command> parseWait(Args& a, std::string&)
{
    WaitCmd w{};
    // parseInt accepts a sign, so negative values are read and then rejected by the range check
    // from 0 to kMaxWaitMs.
    if (!parseInt(a.word(), w.ms) || !a.done() || w.ms < 0 || w.ms > kMaxWaitMs) return std::nullopt;
    return w;
}

std::optional<Command> parseClick(Args& a, std::string&)
{
    ClickCmd c{a.word(), {}};
    const std::string x = a.word(), y = a.word();
    int px = 0, py = 0;
    // X and Y come both or not at all: "click B 5" is malformed, and so is a non-numeric
    // coordinate.
    if (c.name.empty() || !a.done() || x.empty() != y.empty() || (!x.empty() && (!parseInt(x, px) || !parseInt(y, py))))
        return std::nullopt;
    if (!x.empty()) c.at = std::pair{px, py};
    return c;
}

std::optional<Command> parseKey(Args& a, std::string& error)
{
    const std::string keyText = a.word(), count = a.word();
    KeyCmd k{{}, 1};
    // The syntax is checked before the key name. That way a bad count gets the usage text, and
    // only a well-formed line with an unknown key gets the key message.
    if (keyText.empty() || !a.done() ||
        (!count.empty() && (!parseInt(count, k.count) || k.count < 1 || k.count > kMaxKeyPresses)))
        return std::nullopt;
    auto chord = parseKeyChord(keyText);
    if (!chord) {
        error = "unknown key \"" + printable(keyText) + "\" (keys are written like Insert, Ctrl+Insert, Delete, A)";
        return std::nullopt;
    }
    k.key = *chord;
    return k;
}

std::optional<Command> parseType(Args& a, std::string&)
{
    // The text is the rest of the line after exactly one blank, kept as it is.
    TypeCmd t{a.word(), {}};
    if (t.name.empty()) return std::nullopt;
    // word() leaves pos on the blank after the name, so everything past that one blank is kept.
    // For example, "type Edit1  a b " gives " a b ". With nothing after the name the text stays
    // empty.
    if (a.pos < a.line.size()) t.text = a.line.substr(a.pos + 1);
    return t;
}

std::optional<Command> parseDrag(Args& a, std::string&)
{
    DragCmd d{a.word(), 0};
    // The value has no range check here; the control receives it as given.
    if (d.name.empty() || !parseInt(a.word(), d.value) || !a.done()) return std::nullopt;
    return d;
}

template <class Cmd>
std::optional<Command> parseBare(Args& a, std::string&)
{
    // With an empty usage, parseLine reports "takes no arguments" for this row.
    if (!a.done()) return std::nullopt;
    return Cmd{};
}

std::optional<Command> parsePrint(Args& a, std::string&)
{
    PrintCmd p;
    // Items are not checked here; unknown ones fail when the line is reached.
    for (std::string item = a.word(); !item.empty(); item = a.word())
        p.items.push_back(item);
    if (p.items.empty()) return std::nullopt;
    return p;
}

std::optional<Command> parseExpect(Args& a, std::string& error)
{
    ExpectCmd e{};
    e.item = a.word();
    // Everything after the operator is the value, so the value is not cut at its first blank.
    const std::string op = a.word(), rest = a.rest();
    if (e.item.empty() || op.empty() || rest.empty()) return std::nullopt;
    auto parsedOp = parseOp(op);
    if (!parsedOp) {
        error = "unknown comparison \"" + printable(op) + "\" (use == != < <= > >=)";
        return std::nullopt;
    }
    e.op = *parsedOp;
    std::string why;
    // A leading quote means unquote reads the value and handles escapes. The quoted flag then
    // makes compare compare as text even when the text looks like a number.
    if (rest[0] == '"') {
        if (!unquote(rest, e.value.text, why)) {
            error = "malformed expect line: " + why;
            return std::nullopt;
        }
        e.value.quoted = true;
    } else if (rest.find_first_of(" \t") != std::string::npos) {
        error = "malformed expect line: a value with blanks must be written in double quotes";
        return std::nullopt;
    } else {
        e.value.text = rest;
    }
    return e;
}

std::optional<Command> parseScreenshot(Args& a, std::string&)
{
    // The file is the trimmed rest of the line, so inner blanks belong to the name.
    ScreenshotCmd s{a.rest()};
    if (s.file.empty()) return std::nullopt;
    return s;
}

std::optional<Command> parseSeed(Args& a, std::string&)
{
    SeedCmd s{};
    // Written as a recording writes it: digits only.
    if (!parsePlain(a.word(), s.seed) || !a.done()) return std::nullopt;
    return s;
}

std::optional<Command> parseScreen(Args& a, std::string&)
{
    ScreenCmd s{};
    // Both sides must lie from 1 to 100000 and nothing may follow.
    if (!parsePlain(a.word(), s.width) || !parsePlain(a.word(), s.height) || s.width <= 0 || s.height <= 0 ||
        s.width > 100000 || s.height > 100000 || !a.done())
        return std::nullopt;
    return s;
}

std::optional<Command> parseStall(Args& a, std::string&)
{
    StallCmd s{};
    if (!parsePlain(a.word(), s.ms) || s.ms < 0 || s.ms > kMaxWaitMs || !a.done()) return std::nullopt;
    return s;
}

std::optional<Command> parseText(Args& a, std::string&)
{
    TextCmd t{a.word(), {}};
    std::string why;
    // The text must be a quoted string that unquote accepts. When it fails, why is dropped and the
    // line gets the usage message.
    if (t.name.empty() || !unquote(a.rest(), t.text, why)) return std::nullopt;
    return t;
}

std::optional<Command> parseWindowState(Args& a, std::string&)
{
    const std::string name = a.word();
    auto state = stateNamed(a.word());
    // An unknown state name makes state empty, which gives the usage message.
    if (name.empty() || !state || !a.done()) return std::nullopt;
    return WindowStateCmd{name, *state};
}

// menu NAME and closeform FORM: one name and nothing else.
template <class Cmd>
std::optional<Command> parseNamed(Args& a, std::string&)
{
    Cmd c{a.word()};
    if (c.name.empty() || !a.done()) return std::nullopt;
    return c;
}

std::vector<CommandRow> makeCommands()
{
    // The limits are formatted from the same constants the parsers check, so the messages and the
    // checks agree.
    const std::string maxWait = std::to_string(kMaxWaitMs), maxKeys = std::to_string(kMaxKeyPresses);
    // clang-format off
    return {
        {"wait", "wait MS, with MS a whole number of milliseconds from 0 to " + maxWait,
         "wait MS\tadvance the game clock by MS milliseconds (at most " + maxWait + ")", parseWait},
        {"click", "click NAME [X Y], with X Y whole pixels from NAME's top left corner",
         "click NAME\tleft click at the centre of control NAME", parseClick},
        {"key", "key KEY [N], with N a whole number of presses from 1 to " + maxKeys,
         "key KEY [N]\tpress KEY (Insert, Ctrl+Insert, Delete, Right, Left,\n"
         "Pause, P, ...) N times (at most " + maxKeys + ")", parseKey},
        {"type", "type NAME TEXT",
         "type NAME TEXT\treplace the text of edit NAME by TEXT (rest of the line)", parseType},
        {"drag", "drag NAME VALUE, with VALUE a whole number",
         "drag NAME VALUE\tmove track bar or scroll bar NAME to VALUE", parseDrag},
        {"close", "", "close\tclose the main window", parseBare<CloseCmd>},
        {"print", "print ITEM [ITEM...]", "print ITEM...\twrite ITEM=VALUE for each item", parsePrint},
        {"expect", "expect ITEM OP VALUE, with OP one of == != < <= > >= and VALUE a number, "
                   "a word or \"text\" in double quotes",
         "expect ITEM OP VALUE\tcheck a value; OP is == != < <= > >=; \"text\" in quotes", parseExpect},
        {"dump", "", "dump\twrite every form, control, timer and menu item", parseBare<DumpCmd>},
        {"screenshot", "screenshot FILE", "screenshot FILE\twrite a PNG of the main window", parseScreenshot},
        // What a window recording writes besides.
        {"seed", "seed N, with N a whole number from 0 to 4294967295", "", parseSeed},
        {"screen", "screen WIDTH HEIGHT, in pixels from 1 to 100000", "", parseScreen},
        {"stall", "stall MS, with MS a whole number of milliseconds from 0 to " + maxWait, "", parseStall},
        {"text", "text NAME \"TEXT\", the text in double quotes with \\n \\r \\t \\\" \\\\", "", parseText},
        {"windowstate", "windowstate NAME STATE, with STATE wsNormal, wsMinimized or wsMaximized", "",
         parseWindowState},
        {"menu", "menu NAME", "", parseNamed<MenuCmd>},
        {"closeform", "closeform FORM", "", parseNamed<CloseFormCmd>},
    };
    // clang-format on
}

const std::vector<CommandRow>& commands()
{
    // Built once, on first use, and shared by parseLine, commandsHelp and recordingCommandNames.
    static const std::vector<CommandRow> rows = makeCommands();
    return rows;
}

} // namespace

std::optional<Command> parseLine(const std::string& line, std::string& error)
{
    error.clear();
    Args args{line, 0};
    const std::string cmd = args.word();
    // Blank lines and lines whose first word starts with '#' return nothing with error left empty,
    // which is how a caller tells them from a failed line.
    if (cmd.empty() || cmd[0] == '#') return std::nullopt;
    for (const CommandRow& row : commands()) {
        if (row.name != cmd) continue;
        auto parsed = row.parse(args, error);
        // A message set by the parser is kept; otherwise the row's usage (or "takes no arguments")
        // is written.
        if (!parsed && error.empty())
            error = row.usage.empty() ? cmd + " takes no arguments" : "malformed " + cmd + " line; write: " + row.usage;
        return parsed;
    }
    // Reached only when no row has this name.
    error = "unknown command \"" + printable(cmd) + "\"";
    return std::nullopt;
}

std::string commandsHelp()
{
    constexpr std::size_t kColumn = 25; // where the description starts, after two blanks
    const std::string indent(2 + kColumn, ' ');
    std::string out;
    for (const CommandRow& row : commands()) {
        if (row.shown.empty()) continue;
        const std::size_t tab = row.shown.find('\t');
        std::string synopsis = row.shown.substr(0, tab);
        // The synopsis is padded to kColumn with at least one blank after it. For example, "wait
        // MS" (7 characters) becomes 25 wide, so its description starts 27 characters in. A
        // synopsis of 25 characters or more gets a single blank.
        synopsis.resize(std::max(synopsis.size() + 1, kColumn), ' ');
        out += "  " + synopsis;
        for (char c : row.shown.substr(tab + 1))
            out += c == '\n' ? "\n" + indent : std::string(1, c);
        out += '\n';
    }
    return out;
}

std::string recordingCommandNames()
{
    std::string names;
    for (const CommandRow& row : commands())
        if (row.shown.empty()) names += (names.empty() ? "" : ", ") + row.name;
    return names;
}

} // namespace vx::headless

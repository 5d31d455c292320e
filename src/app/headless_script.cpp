#include "app/headless_script.h"

#include <charconv>
#include <cstdio>
#include <limits>

#include "app/headless_printable.h"

namespace vx::headless {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Splits off the next blank-separated word; `pos` moves past it.
std::string nextWord(const std::string& s, std::size_t& pos)
{
    while (pos < s.size() && isBlank(s[pos]))
        ++pos;
    const std::size_t start = pos;
    while (pos < s.size() && !isBlank(s[pos]))
        ++pos;
    return s.substr(start, pos - start);
}

std::string restTrimmed(const std::string& s, std::size_t pos)
{
    while (pos < s.size() && isBlank(s[pos]))
        ++pos;
    std::size_t end = s.size();
    while (end > pos && isBlank(s[end - 1]))
        --end;
    return s.substr(pos, end - pos);
}

template <class Int>
bool parseInt(const std::string& text, Int& out)
{
    if (text.empty()) return false;
    const char* begin = text.data();
    if (*begin == '+' && text.size() > 1 && text[1] != '-') ++begin;
    auto [p, ec] = std::from_chars(begin, text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

std::optional<CompareOp> parseOp(const std::string& s)
{
    if (s == "==") return CompareOp::Equal;
    if (s == "!=") return CompareOp::NotEqual;
    if (s == "<") return CompareOp::Less;
    if (s == "<=") return CompareOp::LessEqual;
    if (s == ">") return CompareOp::Greater;
    if (s == ">=") return CompareOp::GreaterEqual;
    return std::nullopt;
}

// Adds one hex digit to `v`; false if `c` is none.
bool hexDigit(char c, int& v)
{
    int d;
    if (c >= '0' && c <= '9')
        d = c - '0';
    else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    else
        return false;
    v = v * 16 + d;
    return true;
}

// A double-quoted string starting at s[pos]; nothing but blanks may follow.
bool parseQuoted(const std::string& s, std::size_t pos, std::string& out, std::string& error)
{
    out.clear();
    for (++pos; pos < s.size(); ++pos) {
        char c = s[pos];
        if (c == '"') {
            if (!restTrimmed(s, pos + 1).empty()) {
                error = "unexpected text after the closing quote";
                return false;
            }
            return true;
        }
        if (c == '\\') {
            if (++pos == s.size()) break;
            switch (s[pos]) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'x': {
                // \xHH, as dump and messages write a control byte.
                int v = 0;
                if (pos + 2 < s.size() && hexDigit(s[pos + 1], v) && hexDigit(s[pos + 2], v)) {
                    out += char(v);
                    pos += 2;
                    break;
                }
                error = "malformed escape in a quoted value; write \\xHH with two hex digits";
                return false;
            }
            default:
                error = "unknown escape \\" + printable(s.substr(pos, 1)) + " in a quoted value";
                return false;
            }
            continue;
        }
        out += c;
    }
    error = "missing closing quote";
    return false;
}

std::string wantsArgs(const std::string& cmd, const std::string& usage)
{
    return "malformed " + cmd + " line; write: " + usage;
}

} // namespace

const char* toString(CompareOp op)
{
    switch (op) {
    case CompareOp::Equal:
        return "==";
    case CompareOp::NotEqual:
        return "!=";
    case CompareOp::Less:
        return "<";
    case CompareOp::LessEqual:
        return "<=";
    case CompareOp::Greater:
        return ">";
    case CompareOp::GreaterEqual:
        return ">=";
    }
    return "?";
}

bool parseNumber(const std::string& text, double& out)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    if (i == digits) return false;
    if (i < text.size() && text[i] == '.') {
        const std::size_t frac = ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        if (i == frac) return false;
    }
    if (i != text.size()) return false;
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    auto [p, ec] = std::from_chars(begin, text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

std::string quoteIfNeeded(const std::string& value)
{
    bool plain = !value.empty();
    for (unsigned char c : value)
        if (c <= ' ' || c == '"' || c == '\\' || c == 0x7F) plain = false;
    if (plain) return value;
    std::string out = "\"";
    for (unsigned char c : value) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < ' ' || c == 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\x%02X", unsigned(c));
                out += buf;
            } else {
                out += char(c);
            }
        }
    }
    out += '"';
    return out;
}

std::optional<Command> parseLine(const std::string& line, std::string& error)
{
    error.clear();
    std::size_t pos = 0;
    const std::string cmd = nextWord(line, pos);
    if (cmd.empty() || cmd[0] == '#') return std::nullopt;

    if (cmd == "wait") {
        const std::string ms = nextWord(line, pos);
        WaitCmd w{};
        if (!restTrimmed(line, pos).empty() || !parseInt(ms, w.ms) || w.ms < 0 || w.ms > kMaxWaitMs) {
            error = wantsArgs(cmd, "wait MS, with MS a whole number of milliseconds from 0 to " +
                                       std::to_string(kMaxWaitMs));
            return std::nullopt;
        }
        return w;
    }
    if (cmd == "click") {
        ClickCmd c{nextWord(line, pos), {}};
        const std::string x = nextWord(line, pos), y = nextWord(line, pos);
        int px = 0, py = 0;
        if (c.name.empty() || !restTrimmed(line, pos).empty() || x.empty() != y.empty() ||
            (!x.empty() && (!parseInt(x, px) || !parseInt(y, py)))) {
            error = wantsArgs(cmd, "click NAME [X Y], with X Y whole pixels from NAME's top left corner");
            return std::nullopt;
        }
        if (!x.empty()) c.at = std::pair{px, py};
        return c;
    }
    if (cmd == "key") {
        KeyCmd k{};
        k.keyText = nextWord(line, pos);
        const std::string count = nextWord(line, pos);
        k.count = 1;
        if (k.keyText.empty() || !restTrimmed(line, pos).empty() ||
            (!count.empty() && (!parseInt(count, k.count) || k.count < 1 || k.count > kMaxKeyPresses))) {
            error = wantsArgs(cmd, "key KEY [N], with N a whole number of presses from 1 to " +
                                       std::to_string(kMaxKeyPresses));
            return std::nullopt;
        }
        auto chord = parseKeyChord(k.keyText);
        if (!chord) {
            error =
                "unknown key \"" + printable(k.keyText) + "\" (keys are written like Insert, Ctrl+Insert, Delete, A)";
            return std::nullopt;
        }
        k.key = *chord;
        return k;
    }
    if (cmd == "type") {
        // The text is the rest of the line after exactly one blank, kept as it is.
        TypeCmd t{};
        t.name = nextWord(line, pos);
        if (t.name.empty()) {
            error = wantsArgs(cmd, "type NAME TEXT");
            return std::nullopt;
        }
        if (pos < line.size()) t.text = line.substr(pos + 1);
        return t;
    }
    if (cmd == "drag") {
        DragCmd d{};
        d.name = nextWord(line, pos);
        const std::string value = nextWord(line, pos);
        if (d.name.empty() || !parseInt(value, d.value) || !restTrimmed(line, pos).empty()) {
            error = wantsArgs(cmd, "drag NAME VALUE, with VALUE a whole number");
            return std::nullopt;
        }
        return d;
    }
    if (cmd == "close" || cmd == "dump") {
        if (!restTrimmed(line, pos).empty()) {
            error = cmd + " takes no arguments";
            return std::nullopt;
        }
        if (cmd == "close") return CloseCmd{};
        return DumpCmd{};
    }
    if (cmd == "print") {
        PrintCmd p;
        for (std::string item = nextWord(line, pos); !item.empty(); item = nextWord(line, pos))
            p.items.push_back(item);
        if (p.items.empty()) {
            error = wantsArgs(cmd, "print ITEM [ITEM...]");
            return std::nullopt;
        }
        return p;
    }
    if (cmd == "expect") {
        ExpectCmd e{};
        e.item = nextWord(line, pos);
        const std::string op = nextWord(line, pos);
        const std::string rest = restTrimmed(line, pos);
        const char* usage = "expect ITEM OP VALUE, with OP one of == != < <= > >= and VALUE a number, "
                            "a word or \"text\" in double quotes";
        if (e.item.empty() || op.empty() || rest.empty()) {
            error = wantsArgs(cmd, usage);
            return std::nullopt;
        }
        auto parsedOp = parseOp(op);
        if (!parsedOp) {
            error = "unknown comparison \"" + printable(op) + "\" (use == != < <= > >=)";
            return std::nullopt;
        }
        e.op = *parsedOp;
        if (rest[0] == '"') {
            std::string why;
            if (!parseQuoted(rest, 0, e.value.text, why)) {
                error = "malformed expect line: " + why;
                return std::nullopt;
            }
            e.value.quoted = true;
        } else {
            std::size_t p = 0;
            e.value.text = nextWord(rest, p);
            if (p != rest.size()) {
                error = "malformed expect line: a value with blanks must be written in double quotes";
                return std::nullopt;
            }
        }
        return e;
    }
    if (cmd == "screenshot") {
        ScreenshotCmd s{restTrimmed(line, pos)};
        if (s.file.empty()) {
            error = wantsArgs(cmd, "screenshot FILE");
            return std::nullopt;
        }
        return s;
    }
    if (auto c = parseRecordingLine(cmd, line, pos, error); c || !error.empty()) return c;
    error = "unknown command \"" + printable(cmd) + "\"";
    return std::nullopt;
}

bool unquote(const std::string& text, std::string& out, std::string& error)
{
    return !text.empty() && text[0] == '"' ? parseQuoted(text, 0, out, error)
                                           : (error = "missing opening quote", false);
}

std::variant<std::vector<ScriptLine>, ScriptError> parseScript(std::istream& in)
{
    std::vector<ScriptLine> lines;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        std::string error;
        auto cmd = parseLine(text, error);
        if (!error.empty()) return ScriptError{number, error};
        if (cmd) lines.push_back({number, text, std::move(*cmd)});
    }
    return lines;
}

} // namespace vx::headless

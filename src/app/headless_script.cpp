#include "app/headless_script.h"

#include <charconv>
#include <cstdio>

#include "ui/printable.h"

namespace vx::headless {

namespace {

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
    // Two calls build one byte: '4' then '1' give 4 * 16 + 1 = 65.
    v = v * 16 + d;
    return true;
}

bool restIsBlank(const std::string& s, std::size_t pos)
{
    return s.find_first_not_of(" \t", pos) == std::string::npos;
}

// A double-quoted string starting at s[pos]; nothing but blanks may follow.
bool parseQuoted(const std::string& s, std::size_t pos, std::string& out, std::string& error)
{
    out.clear();
    // Starts just past the opening quote at s[pos].
    for (++pos; pos < s.size(); ++pos) {
        char c = s[pos];
        if (c == '"') {
            if (!restIsBlank(s, pos + 1)) {
                error = "unexpected text after the closing quote";
                return false;
            }
            return true;
        }
        if (c == '\\') {
            // A backslash at the end of the line falls through to "missing closing quote".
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
                    // Together with the loop's ++pos, this moves past both hex digits.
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

} // namespace

// Accepts only an optional sign, at least one digit, and an optional dot with digits. "1e5" and
// "-.5" fail here before from_chars sees them.
bool parseNumber(const std::string& text, double& out)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    if (i == digits) return false;
    std::size_t end = text.size(); // what from_chars reads
    if (i < text.size() && text[i] == '.') {
        const std::size_t frac = ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        if (i == frac) end = frac - 1; // a bare dot ends the number: "0." is 0
    }
    if (i != text.size()) return false;
    // from_chars rejects a leading '+', so it is skipped here; a '-' is left for from_chars.
    // text[0] exists because at least one digit was required.
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    auto [p, ec] = std::from_chars(begin, text.data() + end, out);
    return ec == std::errc() && p == text.data() + end;
}

std::string quoteIfNeeded(const std::string& value)
{
    // A value is plain when it is not empty and has no blank, control byte, quote, backslash or
    // DEL; bytes from 0x80 up count as plain. So "a b" becomes "\"a b\"" and an empty value
    // becomes "\"\"".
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
            // Other control bytes and DEL are written as \x with two upper-case digits, which
            // parseQuoted's \x case reads back.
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

bool unquote(const std::string& text, std::string& out, std::string& error)
{
    // Blanks before the opening quote are not skipped here; the text must start with the quote.
    return !text.empty() && text[0] == '"' ? parseQuoted(text, 0, out, error)
                                           : (error = "missing opening quote", false);
}

std::variant<std::vector<ScriptLine>, ScriptError> parseScript(std::istream& in, std::size_t maxLines)
{
    std::vector<ScriptLine> lines;
    std::string text;
    // The count includes blank and comment lines, so an error names the line in the file.
    for (int number = 1; std::getline(in, text); ++number) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        std::string error;
        auto cmd = parseLine(text, error);
        // The error is checked first because a malformed line also gives no command, just as a
        // blank line does.
        if (!error.empty()) return ScriptError{number, error};
        if (!cmd) continue;
        // The limit counts command lines only, and the error points at the first one past it.
        if (lines.size() == maxLines)
            return ScriptError{number, "more than " + std::to_string(maxLines) + " command lines"};
        lines.push_back({number, text, std::move(*cmd)});
    }
    return lines;
}

bool isStartLine(const Command& command)
{
    return std::holds_alternative<SeedCmd>(command) || std::holds_alternative<ScreenCmd>(command);
}

// If seed or screen appears more than once, the last one wins. Fields with no start line keep the
// caller's values. A start line after any other command ends the check at that line, with the
// earlier start lines already stored.
std::optional<ScriptError> readStartLines(const std::vector<ScriptLine>& lines, StartLines& start)
{
    bool started = false;
    for (const ScriptLine& l : lines) {
        if (auto* s = std::get_if<SeedCmd>(&l.command))
            start.seed = s->seed;
        else if (auto* s = std::get_if<ScreenCmd>(&l.command))
            start.width = s->width, start.height = s->height;
        else {
            started = true;
            continue;
        }
        if (started) return ScriptError{l.number, "seed and screen must come before every other command"};
    }
    return std::nullopt;
}

} // namespace vx::headless

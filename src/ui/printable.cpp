/*
 * Escapes text for messages one character at a time: utf8Length checks whether the bytes at a
 * position form one well-formed UTF-8 character. printable keeps such characters and printable
 * ASCII, writes \n, \r and \t for those controls and \xHH for every other byte, and stops before a
 * character that would pass maxBytes.
 */
#include "ui/printable.h"

#include <cstdio>

namespace vx {

namespace {

// The length of the well-formed UTF-8 sequence at s[i], or 0.
std::size_t utf8Length(std::string_view s, std::size_t i)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF; // the allowed range of the second byte
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0; // no overlong forms
        if (c == 0xED) hi = 0x9F; // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F; // nothing above U+10FFFF
    } else {
        return 0;
    }
    // A lead byte too near the end gives 0, so that byte and the ones after it are escaped singly.
    if (i + n > s.size()) return 0;
    if (b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    return n;
}

void appendHex(std::string& out, unsigned char c)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02X", unsigned(c));
    out += buf;
}

} // namespace

std::string printable(std::string_view text, std::size_t maxBytes)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t n = utf8Length(text, i);
        // Example: with maxBytes 3 and a three-byte character at i = 1, 1 + 3 > 3 stops the loop,
        // so a character is never split.
        if (i + (n ? n : 1) > maxBytes) break;
        if (n == 1 && c >= 0x20 && c != 0x7F)
            out += char(c);
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (n > 1)
            out.append(text.substr(i, n));
        else
            appendHex(out, c);
        i += n ? n : 1;
    }
    // Only cut text gets the suffix, which gives the full length of the input in bytes.
    if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

} // namespace vx

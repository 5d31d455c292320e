// Which scripts are recordings (see recording_check.h).
#include "app/recording_check.h"

#include <sstream>

#include "ui/bounded_file.h"
#include "ui/printable.h"

namespace vx {

using namespace vx::headless;

namespace {

// Why a recording cannot hold this line, or nothing when it can: every
// command the recorder writes, as it writes it.
std::optional<std::string> foreign(const Command& command)
{
    // Only the command kinds named below are refused; every other alternative of Command falls to
    // the last branch and is accepted.
    return std::visit(
        [](const auto& c) -> std::optional<std::string> {
            using T = std::decay_t<decltype(c)>;
            // These three are refused whatever their arguments, since each of them writes a file.
            if constexpr (std::is_same_v<T, PrintCmd> || std::is_same_v<T, DumpCmd> || std::is_same_v<T, ScreenshotCmd>)
                return std::string("a recording holds no print, dump or screenshot lines");
            else if constexpr (std::is_same_v<T, KeyCmd>)
                return c.count == 1 ? std::nullopt
                                    : std::optional<std::string>("a recording presses a key once a line");
            else if constexpr (std::is_same_v<T, ExpectCmd>)
                return c.op == CompareOp::Equal ? std::nullopt
                                                : std::optional<std::string>("a recording expects with == only");
            else
                return std::nullopt;
        },
        command);
}

} // namespace

// Lines are checked in order, and the first one refused decides the message; the waits are added
// up along the way.
std::optional<std::string> notARecording(const std::vector<ScriptLine>& lines)
{
    Millis gameTime = 0;
    bool played = false;
    for (const ScriptLine& line : lines) {
        if (auto why = foreign(line.command))
            return "line " + std::to_string(line.number) + ": " + *why + " (" + printable(line.text, 60) + ")";
        // With six hours allowed, a total of 21,600,001 ms fails at the wait that reaches it and
        // says "more than 6 hours".
        if (const auto* w = std::get_if<WaitCmd>(&line.command)) gameTime += w->ms;
        // A stall runs each overdue timer once, however long it is (a
        // machine that slept): only the waits cost ticks.
        if (gameTime > kMaxRecordingGameMs)
            return "line " + std::to_string(line.number) + ": more than " +
                   std::to_string(kMaxRecordingGameMs / 3'600'000) + " hours of waits, longer than a recording";
        // Any line that isStartLine does not take counts as part of the session, so a file of seed
        // and screen lines alone is refused.
        played = played || !isStartLine(line.command);
    }
    if (!played) return std::string("it holds no recorded session");
    return std::nullopt;
}

std::optional<Recording> parseRecording(const std::string& text, std::string& error)
{
    // The size is checked before any parsing, so an oversized text never reaches parseScript.
    if (text.size() > kMaxRecordingBytes) {
        error = "it is larger than " + byteSize(kMaxRecordingBytes) + ", more than a recording holds";
        return std::nullopt;
    }
    std::istringstream in(text);
    // The line count is capped during parsing, and a syntax error anywhere rejects the whole text
    // before anything runs.
    auto parsed = parseScript(in, kMaxRecordingLines);
    if (const auto* e = std::get_if<ScriptError>(&parsed)) {
        error = "line " + std::to_string(e->line) + ": " + e->message;
        return std::nullopt;
    }
    Recording r;
    r.lines = std::move(std::get<std::vector<ScriptLine>>(parsed));
    if (auto why = notARecording(r.lines)) {
        error = *why;
        return std::nullopt;
    }
    // The start lines are read only after every line has passed notARecording; an error from them
    // carries its line number.
    if (auto late = readStartLines(r.lines, r.start)) {
        error = "line " + std::to_string(late->line) + ": " + late->message;
        return std::nullopt;
    }
    return r;
}

std::optional<Recording> readRecording(const std::string& path, std::string& error)
{
    const std::string name = "the recording \"" + printable(path, 200) + "\"";
    // The read itself is bounded by the same byte limit that parseRecording checks.
    const BoundedRead file = readBoundedFile(path, kMaxRecordingBytes);
    if (!file.ok()) {
        error = name + " " + file.error;
        return std::nullopt;
    }
    // An empty file gets its own message, rather than the more general "no recorded session".
    if (file.text.empty()) {
        error = name + " is empty";
        return std::nullopt;
    }
    auto r = parseRecording(file.text, error);
    // Errors from parsing are prefixed with the quoted file name, as the read errors above are.
    if (!r) error = name + ": " + error;
    return r;
}

} // namespace vx

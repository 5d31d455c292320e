#pragma once
// The script of a headless run: one command a line. Reading checks the
// syntax of every line before anything runs; names and properties are
// looked up only when their line is reached.
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "ui/application.h"
#include "ui/keys.h"
#include "ui/types.h"

namespace vx::headless {

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

// The right-hand side of an expect: "text" in double quotes, or a bare word.
struct ExpectedValue {
    std::string text;
    bool quoted = false;
};

struct WaitCmd {
    std::int64_t ms;
};
struct ClickCmd {
    std::string name;
    std::optional<std::pair<int, int>> at; // click NAME X Y: a point of NAME instead of its centre
};
struct KeyCmd {
    KeyChord key;
    int count;
};
struct TypeCmd {
    std::string name;
    std::string text;
};
struct DragCmd {
    std::string name;
    int value;
};
struct CloseCmd {};
struct PrintCmd {
    std::vector<std::string> items;
};
struct ExpectCmd {
    std::string item;
    CompareOp op;
    ExpectedValue value;
};
struct DumpCmd {};
struct ScreenshotCmd {
    std::string file;
};

// What a window recording writes besides (see recorder.h).
struct StallCmd {
    std::int64_t ms;
};
struct TextCmd {
    std::string name;
    std::string text;
};
struct WindowStateCmd {
    std::string name;
    WindowState state;
};
struct MenuCmd {
    std::string name;
};
struct CloseFormCmd {
    std::string name;
};
struct SeedCmd {
    std::uint32_t seed;
};
struct ScreenCmd {
    int width;
    int height;
};

using Command =
    std::variant<WaitCmd, ClickCmd, KeyCmd, TypeCmd, DragCmd, CloseCmd, PrintCmd, ExpectCmd, DumpCmd, ScreenshotCmd,
                 StallCmd, TextCmd, WindowStateCmd, MenuCmd, SeedCmd, ScreenCmd, CloseFormCmd>;

struct ScriptLine {
    int number;       // 1-based line number in the script
    std::string text; // the line as written (without its line end)
    Command command;
};

struct ScriptError {
    int line;
    std::string message;
};

// The longest wait a line may ask for, and the most presses of one key
// line: each runs within about a minute of wall time on a slow machine (a
// race with every timer running; see docs/headless.md for the cost).
constexpr std::int64_t kMaxWaitMs = 86'400'000; // one day of game time
constexpr int kMaxKeyPresses = 10'000'000;

// One line. Blank and comment lines give nothing and no error; a malformed
// line gives nothing and says what is wrong in `error`.
std::optional<Command> parseLine(const std::string& line, std::string& error);

// The commands of a script, one a line as --help lists them, and the names of
// those only a window recording writes ("seed, screen, ...").
std::string commandsHelp();
std::string recordingCommandNames();

// The largest script file a run reads, and the most command lines it keeps
// (some 150 bytes each once read).
constexpr std::size_t kMaxScriptBytes = 32u << 20;
constexpr std::size_t kMaxScriptLines = 1'000'000;

// The whole script, or the first line that is malformed (or the first past
// maxLines command lines).
std::variant<std::vector<ScriptLine>, ScriptError> parseScript(std::istream& in,
                                                               std::size_t maxLines = kMaxScriptLines);

// The lines that set up the start of the game: `seed N` and `screen W H`.
// They come before any other command.
struct StartLines {
    std::optional<std::uint32_t> seed;
    int width = kMinScreenWidth, height = kMinScreenHeight;
};
bool isStartLine(const Command& command);
// What the start lines of a script set, or the first one that comes late.
std::optional<ScriptError> readStartLines(const std::vector<ScriptLine>& lines, StartLines& start);

// Writes a value on one line: "text" in double quotes with \" \\ \n \r \t
// escapes when it is empty or holds blanks, quotes, backslashes or control
// characters; otherwise as it is.
std::string quoteIfNeeded(const std::string& value);

// A value in double quotes with the escapes of quoteIfNeeded (nothing may
// follow the closing quote but blanks).
bool unquote(const std::string& text, std::string& out, std::string& error);

// A decimal number as a script or a property writes it: [+-]digits[.digits].
bool parseNumber(const std::string& text, double& out);

} // namespace vx::headless

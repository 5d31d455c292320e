/*
 * Turns the command line into Options through one table of rows, each holding an option's name,
 * its value's name, its help text and a function that writes the value into the options and
 * returns what is wrong with it. readOption looks up each argument, takes its value from
 * "--name=value" or from the next argument, and runs the row's function. Parsing stops at the
 * first error, so a result reports only one problem. Once every argument is read, checkTogether
 * refuses options that do not go together. The same table also builds the option lines of the help
 * text, so the help always lists the options the parser accepts.
 */
#include "app/cli.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "app/headless_script.h"
#include "ui/zoom.h"

namespace vx::cli {

namespace {

// Parsing into 64 bits lets a value just over the 32-bit maximum be refused by the range test. For
// example, "4294967296" is refused, while "007" gives 7. A sign, trailing characters and an empty
// text are all refused.
std::optional<std::uint32_t> parseSeed(const std::string& text)
{
    std::uint64_t v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || p != end || v > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return std::uint32_t(v);
}

// What the options leave for the checks of the whole command line.
struct Parsed {
    // This refers to the result's own options, so every apply function writes straight into what
    // parse() returns.
    Options& options;
    // This records that --script appeared, so checkTogether can enforce the rules between
    // --script, --headless and --timedemo.
    bool scriptGiven = false;
    // The timedemo's file is kept apart until checkTogether knows --script was not also given.
    std::string timedemoFile;
};

// Takes an option's value (empty for an option without one) into the
// options; returns what is wrong with it, or nothing.
using Apply = std::string (*)(Parsed&, const std::string& value);

// Each row is one option. findOption, readOption and optionsHelp all walk the same kOptions table.
struct OptionRow {
    const char* name;
    const char* value; // the value's name in the help, or nullptr for an option without one
    const char* help;  // lines after the first are indented under it
    Apply apply;
};

// Only emptiness is checked, for example with "--script=". It gives "option --data needs a folder
// name" when called with what = "a folder name".
std::string needsFile(const std::string& value, const char* option, const char* what = "a file name")
{
    return value.empty() ? std::string("option ") + option + " needs " + what : "";
}

// clang-format off
const OptionRow kOptions[] = {
    {"--headless", nullptr, "run without a window, on a virtual clock, driven by a script",
     [](Parsed& p, const std::string&) { p.options.headless = true; return std::string(); }},
    {"--script", "FILE", "the script of a headless run (\"-\" reads standard input)",
     [](Parsed& p, const std::string& v) {
         p.options.script = v;
         p.scriptGiven = true;
         return needsFile(v, "--script");
     }},
    {"--timedemo", "FILE", "play the recording FILE (a script) as fast as it can, without\n"
                           "the output of print and dump; print one line with its game\n"
                           "time, wall time and their ratio; exit with the script's status",
     [](Parsed& p, const std::string& v) {
         p.timedemoFile = v;
         p.options.timedemo = true;
         return needsFile(v, "--timedemo");
     }},
    {"--seed", "N", "seed the random generator with N (0 to 4294967295) so that\n"
                    "runs repeat; without it the generator is seeded from the clock",
     [](Parsed& p, const std::string& v) {
         p.options.seed = parseSeed(v);
         // A failed parse leaves seed empty, and the error quotes the text as given.
         return p.options.seed ? "" : "option --seed needs a whole number from 0 to 4294967295, not \"" + v + "\"";
     }},
    {"--data", "DIR", "take the game's data (the folder holding Data/) from DIR",
     [](Parsed& p, const std::string& v) {
         p.options.dataDir = v;
         return needsFile(v, "--data", "a folder name");
     }},
    {"--zoom", "N", "draw the game window N times larger (1 to 4), or \"fit\": scaled\n"
                    "down to the screen where it does not fit at 1; a zoom the\n"
                    "screen has no room for becomes the largest that fits; the\n"
                    "default is the zoom of the settings file, else fit",
     [](Parsed& p, const std::string& v) {
         if (v == "fit") {
             p.options.zoom = kZoomFit;
             return std::string();
         }
         // Only "fit" or a single digit from 1 to 4 is accepted, so "0", "5" and "10" are refused.
         // The digit is turned into its number by subtracting '0'.
         if (v.size() != 1 || v[0] < '1' || v[0] > '4')
             return "option --zoom needs a whole number from 1 to 4 or fit, not \"" + v + "\"";
         p.options.zoom = v[0] - '0';
         return std::string();
     }},
    {"--platform", "NAME", "open the window on the Qt platform NAME (xcb, wayland, ...);\n"
                           "the default is QT_QPA_PLATFORM when set, else xcb where\n"
                           "an X server answers, else wayland",
     [](Parsed& p, const std::string& v) {
         p.options.platform = v;
         return needsFile(v, "--platform", "a platform name");
     }},
    {"--record", "FILE", "play and write the session to FILE as a script that a\n"
                         "headless run checks (status 0: reproduced exactly)",
     [](Parsed& p, const std::string& v) {
         p.options.record = v;
         return needsFile(v, "--record");
     }},
    {"--replay", "FILE", "play a recording back in the window (FILE may also be the\n"
                         "name of a kept best run, e.g. training-hard)",
     [](Parsed& p, const std::string& v) {
         p.options.replay = v;
         return needsFile(v, "--replay");
     }},
    {"--records", nullptr, "list the kept best runs, each checked by a headless run",
     [](Parsed& p, const std::string&) { p.options.records = true; return std::string(); }},
    {"--help", nullptr, "show this help and exit",
     [](Parsed& p, const std::string&) { p.options.help = true; return std::string(); }},
    {"--version", nullptr, "show the version and exit",
     [](Parsed& p, const std::string&) { p.options.version = true; return std::string(); }},
};
// clang-format on

const OptionRow* findOption(const std::string& name)
{
    // "-h" is the only short name, and it maps onto the --help row.
    const std::string canonical = name == "-h" ? "--help" : name;
    for (const OptionRow& row : kOptions)
        if (canonical == row.name) return &row;
    return nullptr;
}

// Reads one argument (and its value) at args[i]; `i` moves past what it used.
std::string readOption(const std::vector<std::string>& args, std::size_t& i, Parsed& parsed)
{
    std::string arg = args[i];
    // "--name=value" is the same as "--name value".
    std::optional<std::string> inlineValue;
    // Only arguments starting with "--" are split, at the first '=', so "--script=a=b" gives the
    // value "a=b". "-h=x" is not split and comes out as an unknown option.
    if (arg.starts_with("--"))
        if (auto eq = arg.find('='); eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg.resize(eq);
        }
    const OptionRow* row = findOption(arg);
    if (!row) return arg.starts_with("-") ? "unknown option " + arg : "unexpected argument \"" + arg + "\"";
    // An option without a value refuses an inline one, so "--help=yes" is an error rather than an
    // ignored word.
    if (!row->value) return inlineValue ? "option " + arg + " takes no value" : row->apply(parsed, "");
    if (inlineValue) return row->apply(parsed, *inlineValue);
    if (i + 1 >= args.size()) return "option " + arg + " needs a value";
    // The next argument is taken whatever it looks like, so "--script --seed" sets the script to
    // "--seed". The pre-increment moves i onto the value, and parse()'s loop then steps past it.
    return row->apply(parsed, args[++i]);
}

// The options that go together, once every one is read.
std::string checkTogether(Parsed& parsed)
{
    Options& o = parsed.options;
    // --help and --version skip every combination check, so they win over any other option.
    if (o.help || o.version) return "";
    // Each bool counts as 1, so any two of the four modes are refused.
    if (!o.record.empty() + !o.replay.empty() + o.records + o.headless > 1)
        return "--headless, --record, --replay and --records go one at a time";
    // The timedemo's recording is the run's script.
    if (o.timedemo) {
        if (parsed.scriptGiven) return "--timedemo plays its FILE as the script: give --script or --timedemo, not both";
        if (!o.headless) return "--timedemo needs --headless";
        // The file becomes the script and scriptGiven is set, so the rules below treat a timedemo
        // like a given script.
        o.script = parsed.timedemoFile;
        parsed.scriptGiven = true;
    }
    if (o.headless && !parsed.scriptGiven) return "--headless needs --script FILE or --timedemo FILE";
    if (!o.headless && parsed.scriptGiven) return "--script needs --headless";
    if (o.headless && o.zoom) return "--zoom is for the game window, not --headless";
    // Options that would change nothing are refused, not ignored.
    if (o.records && (o.seed || o.zoom))
        return "--records checks the kept runs as they were made: it takes only --data";
    if (!o.replay.empty() && o.seed) return "--replay plays the recording with its own seed: give no --seed";
    if (o.headless && !o.platform.empty()) return "--platform is for the game window, not --headless";
    return "";
}

// The options as --help lists them, in the order of the table.
std::string optionsHelp()
{
    // Each synopsis is padded to 17 characters with at least one blank, so after the two-blank
    // indent descriptions start at column 19. For example, "--timedemo FILE" (15 characters) gets
    // two blanks. A '\n' in the help starts a new line indented to the same column.
    constexpr std::size_t kColumn = 17; // where the description starts, after two blanks
    std::string out;
    for (const OptionRow& row : kOptions) {
        std::string synopsis = std::string(row.name) + (row.value ? std::string(" ") + row.value : "");
        synopsis.resize(std::max(synopsis.size() + 1, kColumn), ' ');
        out += "  " + synopsis;
        for (const char* c = row.help; *c; ++c)
            out += *c == '\n' ? "\n" + std::string(2 + kColumn, ' ') : std::string(1, *c);
        out += '\n';
    }
    return out;
}

} // namespace

ParseResult parse(const std::vector<std::string>& args)
{
    ParseResult r;
    Parsed parsed{r.options, false, {}};
    // The loop stops at the first error, and readOption moves i past any value it takes.
    for (std::size_t i = 0; i < args.size() && r.ok(); ++i)
        r.error = readOption(args, i, parsed);
    // The combination checks run only when every argument has read cleanly, so only one error ever
    // shows.
    if (r.ok()) r.error = checkTogether(parsed);
    return r;
}

ParseResult parse(int argc, char** argv)
{
    std::vector<std::string> args;
    // argv[0], the program's name, is skipped.
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return parse(args);
}

std::string helpText()
{
    // VX_DATA_REL is joined to its neighbours by string-literal concatenation, so it must expand
    // to a string literal. The option lines and the script commands come from optionsHelp() and
    // the headless script code, so the help follows both.
    return "Usage: velorix [--seed N] [--zoom N|fit] [--platform NAME] [--data DIR]\n"
           "               [--record FILE | --replay FILE]\n"
           "       velorix --records [--data DIR]\n"
           "       velorix --headless --script FILE [--seed N] [--data DIR]\n"
           "       velorix --headless --timedemo FILE [--seed N] [--data DIR]\n"
           "       velorix --help | --version\n"
           "\n"
           "Velorix, a stunt-car game. Without options it opens the game window.\n"
           "\n"
           "Options:\n" +
           optionsHelp() +
           "\n"
           "Game data: the pictures and sounds are looked for in the folder named by\n"
           "--data DIR, else in $VELORIX_DATA, else beside the executable (a build),\n"
           "else in the installed data folder (" VX_DATA_REL " from the executable).\n"
           "\n"
           "Script commands, one a line (blank lines and lines starting with # are skipped):\n" +
           headless::commandsHelp() +
           "An ITEM is NAME.PROPERTY (v1.Left, Timer1.Enabled, Form3.Timer1.Interval),\n"
           "a counter (PointCount, PowerCount, TurboCount, TimeCount, TimeCount2), time,\n"
           "or sound.count, sound.last, sound.lastflags.\n"
           "Recordings add " +
           headless::recordingCommandNames() +
           " and\n"
           "click NAME X Y (see docs/headless.md).\n"
           "\n"
           "Exit status of a headless run: 0 when the script ran to its end and every\n"
           "expect held; 1 at the first expect that fails; 2 for a bad option or script\n"
           "line; 128 + the signal when SIGTERM or SIGINT stopped it; the program's\n"
           "own status when the game ends during the script. The script must be a\n"
           "readable regular file (or -) of at most 32 MiB. Output that cannot be\n"
           "written (a full disk) stops the run with status 2.\n";
}

std::string versionText()
{
    // The version is followed by a newline so it prints as one whole line.
    return std::string("velorix ") + VX_VERSION + "\n";
}

} // namespace vx::cli

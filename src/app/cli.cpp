#include "app/cli.h"

#include <charconv>
#include <limits>

#ifndef VX_VERSION
#define VX_VERSION "unknown"
#endif
#ifndef VX_DATA_REL
#define VX_DATA_REL "../share/velorix"
#endif

namespace vx::cli {

namespace {

std::optional<std::uint32_t> parseSeed(const std::string& text)
{
    std::uint64_t v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || p != end || v > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return std::uint32_t(v);
}

} // namespace

ParseResult parse(const std::vector<std::string>& args)
{
    ParseResult r;
    Options& o = r.options;
    bool scriptGiven = false;
    std::string timedemoFile;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        // "--name=value" is the same as "--name value".
        std::optional<std::string> inlineValue;
        if (arg.starts_with("--"))
            if (auto eq = arg.find('='); eq != std::string::npos) {
                inlineValue = arg.substr(eq + 1);
                arg.resize(eq);
            }
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) {
                r.error = "option " + arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        auto noValue = [&] {
            if (inlineValue) r.error = "option " + arg + " takes no value";
            return !inlineValue;
        };

        // --help: print the usage and exit.
        if (arg == "--help" || arg == "-h") {
            if (!noValue()) return r;
            o.help = true;
            // --version: print the program's version and exit.
        } else if (arg == "--version") {
            if (!noValue()) return r;
            o.version = true;
            // --headless: no window; run the game on a virtual clock from a script.
        } else if (arg == "--headless") {
            if (!noValue()) return r;
            o.headless = true;
            // --script FILE: the script of a headless run; "-" reads standard input.
        } else if (arg == "--script") {
            if (!value(o.script)) return r;
            if (o.script.empty()) {
                r.error = "option --script needs a file name";
                return r;
            }
            scriptGiven = true;
            // --seed N: a fixed seed (0 to 4294967295) for the random generator,
            // so that runs repeat; without it the game seeds from the clock.
        } else if (arg == "--seed") {
            std::string text;
            if (!value(text)) return r;
            o.seed = parseSeed(text);
            if (!o.seed) {
                r.error = "option --seed needs a whole number from 0 to 4294967295, not \"" + text + "\"";
                return r;
            }
            // --data DIR: the game's data folder (the one holding Data/).
        } else if (arg == "--data") {
            if (!value(o.dataDir)) return r;
            if (o.dataDir.empty()) {
                r.error = "option --data needs a folder name";
                return r;
            }
            // --timedemo FILE: play the recording FILE as fast as it can and time it.
        } else if (arg == "--timedemo") {
            if (!value(timedemoFile)) return r;
            if (timedemoFile.empty()) {
                r.error = "option --timedemo needs a file name";
                return r;
            }
            o.timedemo = true;
            // --zoom N: the game window drawn N times larger (1 to 4), over the
            // zoom of the settings file.
        } else if (arg == "--zoom") {
            std::string text;
            if (!value(text)) return r;
            if (text.size() != 1 || text[0] < '1' || text[0] > '4') {
                r.error = "option --zoom needs a whole number from 1 to 4, not \"" + text + "\"";
                return r;
            }
            o.zoom = text[0] - '0';
            // --record FILE: play and write the session as a script.
        } else if (arg == "--record" || arg == "--replay") {
            std::string& file = arg == "--record" ? o.record : o.replay;
            if (!value(file)) return r;
            if (file.empty()) {
                r.error = "option " + arg + " needs a file name";
                return r;
            }
            // --records: list the kept best runs, each checked headless.
        } else if (arg == "--records") {
            if (!noValue()) return r;
            o.records = true;
        } else if (arg.starts_with("-")) {
            r.error = "unknown option " + arg;
            return r;
        } else {
            r.error = "unexpected argument \"" + arg + "\"";
            return r;
        }
    }
    if (o.help || o.version) return r;
    if (!o.record.empty() + !o.replay.empty() + o.records + o.headless > 1) {
        r.error = "--headless, --record, --replay and --records go one at a time";
        return r;
    }
    // The timedemo's recording is the run's script.
    if (o.timedemo) {
        if (scriptGiven)
            r.error = "--timedemo plays its FILE as the script: give --script or --timedemo, not both";
        else if (!o.headless)
            r.error = "--timedemo needs --headless";
        if (!r.ok()) return r;
        o.script = timedemoFile;
        scriptGiven = true;
    }
    if (o.headless && !scriptGiven)
        r.error = "--headless needs --script FILE or --timedemo FILE";
    else if (!o.headless && scriptGiven)
        r.error = "--script needs --headless";
    else if (o.headless && o.zoom)
        r.error = "--zoom is for the game window, not --headless";
    return r;
}

ParseResult parse(int argc, char** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return parse(args);
}

std::string helpText()
{
    return "Usage: velorix [--seed N] [--zoom N] [--data DIR] [--record FILE | --replay FILE]\n"
           "       velorix --records [--data DIR]\n"
           "       velorix --headless --script FILE [--seed N] [--data DIR]\n"
           "       velorix --headless --timedemo FILE [--seed N] [--data DIR]\n"
           "       velorix --help | --version\n"
           "\n"
           "Velorix, a stunt-car game. Without options it opens the game window.\n"
           "\n"
           "Options:\n"
           "  --headless       run without a window, on a virtual clock, driven by a script\n"
           "  --script FILE    the script of a headless run (\"-\" reads standard input)\n"
           "  --timedemo FILE  play the recording FILE (a script) as fast as it can, without\n"
           "                   the output of print and dump; print one line with its game\n"
           "                   time, wall time and their ratio; exit with the script's status\n"
           "  --seed N         seed the random generator with N (0 to 4294967295) so that\n"
           "                   runs repeat; without it the generator is seeded from the clock\n"
           "  --data DIR       take the game's data (the folder holding Data/) from DIR\n"
           "  --zoom N         draw the game window N times larger (1 to 4); the default\n"
           "                   is the zoom of the settings file, else 1\n"
           "  --record FILE    play and write the session to FILE as a script that a\n"
           "                   headless run checks (status 0: reproduced exactly)\n"
           "  --replay FILE    play a recording back in the window (FILE may also be the\n"
           "                   name of a kept best run, e.g. training-hard)\n"
           "  --records        list the kept best runs, each checked by a headless run\n"
           "  --help           show this help and exit\n"
           "  --version        show the version and exit\n"
           "\n"
           "Game data: the pictures and sounds are looked for in the folder named by\n"
           "--data DIR, else in $VELORIX_DATA, else beside the executable (a build),\n"
           "else in the installed data folder (" VX_DATA_REL " from the executable).\n"
           "\n"
           "Script commands, one a line (blank lines and lines starting with # are skipped):\n"
           "  wait MS                  advance the game clock by MS milliseconds (at most 86400000)\n"
           "  click NAME               left click at the centre of control NAME\n"
           "  key KEY [N]              press KEY (Insert, Ctrl+Insert, Delete, Right, Left,\n"
           "                           Pause, P, ...) N times (at most 10000000)\n"
           "  type NAME TEXT           replace the text of edit NAME by TEXT (rest of the line)\n"
           "  drag NAME VALUE          move track bar or scroll bar NAME to VALUE\n"
           "  close                    close the main window\n"
           "  print ITEM...            write ITEM=VALUE for each item\n"
           "  expect ITEM OP VALUE     check a value; OP is == != < <= > >=; \"text\" in quotes\n"
           "  dump                     write every form, control, timer and menu item\n"
           "  screenshot FILE          write a PNG of the main window\n"
           "An ITEM is NAME.PROPERTY (v1.Left, Timer1.Enabled, Form3.Timer1.Interval),\n"
           "a counter (PointCount, PowerCount, TurboCount, TimeCount, TimeCount2), time,\n"
           "or sound.count, sound.last, sound.lastflags.\n"
           "Recordings add seed, screen, stall, text, windowstate, menu, closeform and\n"
           "click NAME X Y (see docs/headless.md).\n"
           "\n"
           "Exit status of a headless run: 0 when the script ran to its end and every\n"
           "expect held; 1 at the first expect that fails; 2 for a bad option or script\n"
           "line; the program's own status when the game ends during the script.\n"
           "The script must be a readable regular file (or -). Output that cannot be\n"
           "written (a full disk) stops the run with status 2.\n";
}

std::string versionText()
{
    return std::string("velorix ") + VX_VERSION + "\n";
}

} // namespace vx::cli

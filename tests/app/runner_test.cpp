// The headless runner and the command line, driven through the real program:
// every command, every kind of error with its status and message, the end
// of the program in mid-script, screenshots and repeatable seeded runs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "app/game.h"
#include "app/headless.h"
#include "app/headless_script.h"
#include "ui/recording_sound.h"

#include "support/run_program.h"

namespace {

using Result = vx::test::ProgramResult;

// Starts the built game binary (VX_BINARY) with the given arguments and hands `input` to
// vx::test::finishProgram, whose result's status, out and err are what every test here compares.
// The environment defaults to this process's own, so tests that need another one (no display,
// another platform) pass a changed copy.
Result velorix(const QStringList& args, const std::string& input = {},
               const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
               const QString& workDir = QDir::currentPath()) // the game folder, where Data/ lies
{
    QProcess p;
    p.setProgram(QStringLiteral(VX_BINARY));
    p.setArguments(args);
    // The game reads Data/ relative to this folder, so a run from anywhere else finds none of its
    // pictures unless --data says otherwise.
    p.setWorkingDirectory(workDir);
    p.setProcessEnvironment(env);
    return vx::test::finishProgram(p, input);
}

// A script through standard input.
Result runScript(const std::string& script, QStringList extra = {})
{
    // "-" names standard input as the script file. The extra options go after it, so runScript(s,
    // {"--seed", "7"}) runs "--headless --script - --seed 7" with s as the input.
    return velorix(QStringList{"--headless", "--script", "-"} + extra, script);
}

// Plain substring search. An empty needle is found in any text, so a case whose expected out or
// err is "" checks nothing about that stream.
bool contains(const std::string& haystack, const std::string& needle)
{
    return haystack.find(needle) != std::string::npos;
}

// Splits at '\n' only, so a '\r' stays in its line. getline yields no piece after a final newline:
// "a\nb\n" gives {"a", "b"}, and an empty text gives no lines at all.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

// The window set-up at 4 s, then "Skip Intro": the main menu is usable.
const std::string kToMenu = "wait 4000\nclick BitBtn33\n";

// --- the command line ---------------------------------------------------

struct OptionCase {
    // Each case is one whole command line, its expected exit status, and a piece that must appear
    // in each output stream.
    QStringList args;
    int status;
    std::string out; // expected in standard output
    std::string err; // expected in standard error
};

TEST(RunnerCommandLine, OptionsGiveTheirOutputAndStatus)
{
    // Status 2 marks a refused command line and 0 one that ran. The seed bounds show a seed must
    // fit in 32 unsigned bits: 4294967295 runs, while 4294967296 and -1 are refused. Both "--opt
    // value" and "--opt=value" are read.
    const OptionCase cases[] = {
        {{"--help"}, 0, "--headless", ""},
        {{"--help"}, 0, "--script FILE", ""},
        {{"--headless", "--script", "-", "--help"}, 0, "Usage: velorix", ""},
        {{"--version"}, 0, vx::cli::versionText(), ""},
        {{"--bogus"}, 2, "", "velorix: unknown option --bogus"},
        {{"-x"}, 2, "", "unknown option -x"},
        {{"stray"}, 2, "", "unexpected argument \"stray\""},
        {{"--headless"}, 2, "", "--headless needs --script FILE"},
        {{"--script", "-"}, 2, "", "--script needs --headless"},
        {{"--headless", "--script"}, 2, "", "option --script needs a value"},
        {{"--headless", "--script="}, 2, "", "option --script needs a file name"},
        {{"--headless", "--script", "-", "--seed", "x1"}, 2, "", "option --seed needs a whole number"},
        {{"--headless", "--script", "-", "--seed", "4294967296"}, 2, "", "option --seed needs a whole number"},
        {{"--headless", "--script", "-", "--seed", "-1"}, 2, "", "option --seed needs a whole number"},
        {{"--headless", "--script", "-", "--seed"}, 2, "", "option --seed needs a value"},
        {{"--headless=yes", "--script", "-"}, 2, "", "option --headless takes no value"},
        {{"--headless", "--script", "/nonexistent/run.vxs"},
         2,
         "",
         "the script \"/nonexistent/run.vxs\" does not exist"},
        // Options that would change nothing are refused.
        {{"--records", "--zoom", "2"}, 2, "", "--records checks the kept runs as they were made: it takes only --data"},
        {{"--records", "--seed", "1"}, 2, "", "--records checks the kept runs as they were made: it takes only --data"},
        {{"--replay", "run.vxs", "--seed", "1"}, 2, "", "--replay plays the recording with its own seed"},
        {{"--headless", "--script", "-", "--seed", "4294967295"}, 0, "", ""},
        {{"--headless", "--script=-", "--seed=0"}, 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result r = velorix(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(contains(r.out, c.out)) << r.out;
        EXPECT_TRUE(contains(r.err, c.err)) << r.err;
        // A refused command line must leave standard output empty; all of its words go to standard
        // error.
        if (c.status == 2) {
            EXPECT_EQ(r.out, "");
        }
    }
    // The version text must carry VX_VERSION, which comes from the build, so the "--version" case
    // cannot pass with a fixed string.
    EXPECT_TRUE(contains(vx::cli::versionText(), VX_VERSION));
}

// The options and the script commands that --help names, in its order.
struct HelpedNames {
    // Names in the order the help lists them; options hold every indented name before the "Script
    // commands" heading and commands hold those after it.
    std::vector<std::string> options, commands;
};

// Reads the help text line by line. A line indented by exactly two blanks starts with a name: an
// option until the "Script commands" heading has been seen, a command after it. A "Recordings add
// " line lists further commands, read word by word with commas stripped, up to the word "and"; the
// word after "and" is not taken, so "Recordings add a, b and c" yields a and b.
HelpedNames helpedNames()
{
    std::istringstream help(vx::cli::helpText());
    HelpedNames names;
    bool inCommands = false;
    for (std::string line; std::getline(help, line);) {
        // Once the heading is seen the flag stays set for the rest of the help.
        inCommands = inCommands || line.starts_with("Script commands");
        if (line.starts_with("Recordings add ")) {
            // 15 is the length of "Recordings add ", so the stream starts at the first listed
            // name.
            std::istringstream added(line.substr(15));
            for (std::string name; added >> name && name != "and";)
                names.commands.push_back(name.substr(0, name.find(',')));
        }
        // Lines shorter than three characters, not indented, or indented by more than two blanks
        // carry no new name. Deeper indents hold the description text that continues a row.
        if (line.size() < 3 || !line.starts_with("  ") || line[2] == ' ') continue;
        // The name runs from column 2 to the next blank. With no blank, find gives npos and substr
        // takes the rest of the line.
        const std::string word = line.substr(2, line.find(' ', 2) - 2);
        (inCommands ? names.commands : names.options).push_back(word);
    }
    return names;
}

// Every option and script command the help names is one the parsers read
// (a row of the help whose parser was lost, or a misspelt name, shows here).
TEST(RunnerCommandLine, HelpNamesOnlyOptionsAndCommandsThatAreRead)
{
    const auto [options, commands] = helpedNames();
    // Guards against a silent pass: if the help's layout changed so that nothing was read, both
    // loops below would check nothing.
    ASSERT_FALSE(options.empty());
    ASSERT_FALSE(commands.empty());
    for (const std::string& option : options) {
        SCOPED_TRACE(option);
        // Each option is parsed alone. An option that needs a value reports a different error,
        // which is fine here; only "unknown option" means no parser reads the name.
        EXPECT_FALSE(contains(vx::cli::parse({option}).error, "unknown option"));
    }
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        std::string error;
        // The bare command word is parsed. "wait" alone is malformed, which is accepted here; only
        // "unknown command" shows a help row with no parser behind it.
        vx::headless::parseLine(command, error);
        EXPECT_FALSE(error.starts_with("unknown command")) << error;
    }
}

// The runner's manual has a table row for every command the help names, so
// a command added to the parser's table cannot go undocumented.
TEST(RunnerCommandLine, ManualDocumentsEveryCommand)
{
    // VX_HEADLESS_MANUAL is a path given by the build; a missing file fails at once rather than
    // passing with no rows checked.
    QFile manual(VX_HEADLESS_MANUAL);
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly)) << VX_HEADLESS_MANUAL;
    const std::string text = manual.readAll().toStdString();
    const std::vector<std::string> commands = helpedNames().commands;
    ASSERT_FALSE(commands.empty());
    for (const std::string& command : commands) {
        // A row is a table line starting with "| `" and the command name, followed by a blank
        // (arguments follow) or a closing backtick. Requiring one of the two keeps `wait` from
        // being matched by a row for a longer name that merely starts with it.
        const bool row = contains(text, "\n| `" + command + " ") || contains(text, "\n| `" + command + "`");
        EXPECT_TRUE(row) << "no row for `" << command << "` in " << VX_HEADLESS_MANUAL;
    }
}

TEST(RunnerCommandLine, ReadsTheScriptFromAFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("run.vxs");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file mixes a comment, a blank line and a CRLF ending. The single expected output line
    // shows the first two are skipped and the '\r' is dropped, so "wait 250" reads as a number.
    f.write("# a comment\n\nwait 250\r\nprint time\n");
    f.close();
    const Result r = velorix({"--headless", "--script", path});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "time=250\n");
}

// --- the commands ---------------------------------------------------------

TEST(RunnerCommands, WaitRunsEveryTickThatFallsDue)
{
    // The scaling window turns from minimised to normal at 500 ms, when its
    // first timer hands over to the second.
    const Result r = runScript("print time Form3.WindowState Form3.Timer1.Enabled Form3.Timer2.Enabled\n"
                               "wait 499\n"
                               "print time Form3.WindowState\n"
                               "wait 1\n"
                               "print time Form3.WindowState Form3.Timer1.Enabled Form3.Timer2.Enabled\n"
                               "wait 0\n"
                               "print time\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // Time is in milliseconds. After 499 ms nothing has changed; the one more millisecond reaches
    // the 500 ms tick, where the window turns normal and the timers swap. "wait 0" runs nothing
    // and leaves time at 500.
    EXPECT_EQ(r.out, "time=0\nForm3.WindowState=wsMinimized\nForm3.Timer1.Enabled=true\nForm3.Timer2.Enabled=false\n"
                     "time=499\nForm3.WindowState=wsMinimized\n"
                     "time=500\nForm3.WindowState=wsNormal\nForm3.Timer1.Enabled=false\nForm3.Timer2.Enabled=true\n"
                     "time=500\n");
}

TEST(RunnerCommands, PrintWritesOneLinePerItem)
{
    // A bare timer name is the main form's; the scaling window's needs its form.
    const Result r = runScript("print time PointCount PowerCount TurboCount TimeCount TimeCount2\n"
                               "print sound.count sound.last sound.lastflags\n"
                               "print Timer1.Enabled Form3.Timer1.Enabled Form1.Timer1.Enabled Form3.Visible\n"
                               "print Edit2.Text Edit3.Text Form2.Visible\n"
                               "print Memo1.Text\n");
    EXPECT_EQ(r.status, 0) << r.err;
    const auto out = lines(r.out);
    // Sixteen items on the first four print lines, plus the memo's one line, make 17. The memo has
    // several lines of its own but is printed as one.
    ASSERT_EQ(out.size(), 17u) << r.out; // the memo's several lines stay on one
    // Everything but the memo line, which is checked by its start only.
    const std::vector<std::string> head(out.begin(), out.end() - 1);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "time=0", "PointCount=0", "PowerCount=0", "TurboCount=0", "TimeCount=0", "TimeCount2=0",
                        "sound.count=0", "sound.last=", "sound.lastflags=", "Timer1.Enabled=false",
                        "Form3.Timer1.Enabled=true", "Form1.Timer1.Enabled=false", "Form3.Visible=true",
                        "Edit2.Text=Edit", "Edit3.Text=Track 7", "Form2.Visible=false"}));
    // A newline inside a value is written as the two characters \n.
    EXPECT_TRUE(out.back().starts_with("Memo1.Text=Velorix\\n")) << out.back();
}

TEST(RunnerCommands, ClickReachesWhatARealClickWouldReach)
{
    const Result r = runScript(
        // At start the small window shows only the blank corner panel: the
        // skip button lies outside it and the click reaches nothing.
        "click BitBtn33\n"
        "expect Panel16.Visible == true\n"
        // Clicking the form itself: its centre lies on that blank panel.
        "click Form1\n" +
        kToMenu +
        "expect Panel16.Visible == false\n"
        "expect Form1.WindowState == wsMaximized\n"
        "click BitBtn13\n"
        "expect o.Visible == true\n"
        // A check box toggles; these three act as a choice of one.
        "expect CheckBox5.Checked == true\n"
        "click CheckBox4\n"
        "expect CheckBox4.Checked == true\n"
        "expect CheckBox5.Checked == false\n"
        "click CheckBox4\n"
        "expect CheckBox4.Checked == false\n"
        // A radio button checks, and unchecks its siblings; a second click keeps it.
        "click RadioButton5\n"
        "expect RadioButton5.Checked == true\n"
        "expect RadioButton6.Checked == false\n"
        "click RadioButton5\n"
        "expect RadioButton5.Checked == true\n"
        "click Button1\n"
        "expect o.Visible == false\n"
        "expect Form1.WindowState == wsNormal\n"
        "print time\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // Clicks take no time: after the menu set-up the clock stays at 4000 through every click, and
    // the final print is the only output.
    EXPECT_EQ(r.out, "time=4000\n");
}

TEST(RunnerCommands, DragClampsIntoTheRange)
{
    // Values outside the range are clamped rather than refused; a leading '+' or '-' is read as a
    // sign.
    const Result ok = runScript("drag TrackBar1 5\n"
                                "print TrackBar1.Position TrackBar1.Max\n"
                                "drag TrackBar1 1\n"
                                "drag ScrollBar1 +30\n"
                                "print TrackBar1.Position ScrollBar1.Position\n"
                                "drag ScrollBar1 -7\n"
                                "print ScrollBar1.Position ScrollBar1.Min\n");
    EXPECT_EQ(ok.status, 0) << ok.err;
    const auto out = lines(ok.out);
    // Three prints of two items each.
    ASSERT_EQ(out.size(), 6u);
    // Only the part from '=' on is compared, so the position after "drag TrackBar1 5" must equal
    // Max, whatever Max is.
    EXPECT_EQ(out[0].substr(out[0].find('=')), out[1].substr(out[1].find('='))); // clamped to Max
    EXPECT_EQ(out[2], "TrackBar1.Position=1");
    EXPECT_EQ(out[3], "ScrollBar1.Position=30");
    EXPECT_EQ(out[4].substr(out[4].find('=')), out[5].substr(out[5].find('='))); // clamped to Min
}

TEST(RunnerCommands, KeysGoThroughTheMenuShortcuts)
{
    // The car-speed box "SP2" is checked at start: forward and back add 20
    // and 10 power, turbo 40.
    const Result r = runScript("key Insert\n"
                               "expect PowerCount == 20\n"
                               "expect Label4.Caption == \"Power :20.\"\n"
                               "key Insert 2\n"
                               "expect PowerCount == 60\n"
                               "key Ctrl+Insert\n"
                               "expect TurboCount == 40\n"
                               "key Delete 3\n"
                               "expect PowerCount == 90\n"
                               "expect Label2.Caption == Power\n"
                               // A key no shortcut uses goes to the focused control, which ignores it.
                               "key F5 4\n"
                               "print PowerCount TurboCount\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // The counts add up: Insert +20 gives 20, two more give 60, and three Delete presses at 10
    // each give 90. Ctrl+Insert sets TurboCount to 40 and leaves PowerCount alone. The four F5
    // presses change neither count.
    EXPECT_EQ(r.out, "PowerCount=90\nTurboCount=40\n");
}

TEST(RunnerCommands, TypeReplacesTheWholeTextWithTheRestOfTheLine)
{
    // The text is everything after the single blank that follows the control's name, taken as
    // written: leading and trailing blanks stay, and quotes and backslashes are not undone. With
    // nothing after the name, or only that one blank, the text becomes empty.
    const Result r = runScript("type Edit2 Qez Tyci+Jeq = Yrrusn\n"
                               "print Edit2.Text\n"
                               "type Edit2  two  blanks \n"
                               "expect Edit2.Text == \" two  blanks \"\n"
                               "type Edit1 \"quoted\" and \\ kept\n"
                               "expect Edit1.Text == \"\\\"quoted\\\" and \\\\ kept\"\n"
                               "type Edit2\n"
                               "expect Edit2.Text == \"\"\n"
                               "type Edit3 \n"
                               "print Edit3.Text Edit1.Text\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // print writes the value unquoted and unescaped, unlike the expect lines above, where the same
    // text needs quotes and escapes.
    EXPECT_EQ(r.out, "Edit2.Text=Qez Tyci+Jeq = Yrrusn\nEdit3.Text=\nEdit1.Text=\"quoted\" and \\ kept\n");
}

TEST(RunnerCommands, ExpectComparesNumbersNumericallyAndTextByBytes)
{
    // Both sides are compared as numbers when both read as numbers; forms like "0.", "+50." and
    // "50.0" count. A quoted value is always text, so "50.0" in quotes differs from 50. Text
    // compares byte by byte: "Edit" < "Edits", and a trailing blank makes a different value.
    const Result r = runScript("expect time == 0\n"
                               "expect time != 1\n"
                               "expect time < 1\n"
                               "expect time <= 0\n"
                               "expect time > -1\n"
                               "expect time >= 0.0\n"
                               "expect time == 0.\n"
                               "expect ScrollBar1.Position == +50.\n"
                               "expect ScrollBar1.Position == 50.0\n"
                               "expect ScrollBar1.Position > 9\n"
                               "expect ScrollBar1.Position != \"50.0\"\n"
                               "expect Edit2.Text == Edit\n"
                               "expect Edit2.Text == \"Edit\"\n"
                               "expect Edit2.Text != \"Edit \"\n"
                               "expect Edit2.Text < Edits\n"
                               "expect Edit3.Text >= \"Track 7\"\n"
                               "expect CheckBox1.Checked == true\n"
                               "expect Form1.BorderStyle == bsDialog\n"
                               "expect Form1.WindowState != wsMaximized\n"
                               "expect sound.last == \"\"\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // A passing expect writes nothing.
    EXPECT_EQ(r.out, "");
}

struct FailCase {
    std::string line;
    std::string actual; // as the message shows it
};

TEST(RunnerCommands, TheFirstFailedExpectStopsTheRunWithStatus1)
{
    // Each failing line, with the actual value as the message shows it. The value is quoted when
    // it holds a blank or is empty ("Track 7", ""), and plain otherwise.
    const FailCase cases[] = {
        {"expect time == 1", "time=0"},
        {"expect time != 0", "time=0"},
        {"expect time < 0", "time=0"},
        {"expect time <= -1", "time=0"},
        {"expect time > 0", "time=0"},
        {"expect time >= 0.5", "time=0"},
        {"expect time == 1.", "time=0"},
        {"expect time == .0", "time=0"}, // no digit before the dot: text
        {"expect ScrollBar1.Position == \"50.0\"", "ScrollBar1.Position=50"},
        {"expect Edit3.Text == Track", "Edit3.Text=\"Track 7\""},
        {"expect Edit2.Text == \"edit\"", "Edit2.Text=Edit"},
        {"expect CheckBox1.Checked != true", "CheckBox1.Checked=true"},
        {"expect sound.last != \"\"", "sound.last=\"\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The failing expect is the script's second line, so the first print has run and the last
        // one must not.
        const Result r = runScript("print time\n" + c.line + "\nprint time\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "time=0\n");
        EXPECT_TRUE(
            contains(r.err, "velorix: script line 2: expectation failed: " + c.line + " (actual: " + c.actual + ")"))
            << r.err;
    }
}

// --- errors -----------------------------------------------------------------

struct ErrorCase {
    std::string script;
    std::string message; // after "velorix: script line N: "
    int line;
    std::string out; // what ran before the error
};

TEST(RunnerErrors, MalformedLinesAreFoundBeforeAnythingRuns)
{
    const ErrorCase cases[] = {
        {"print time\nclik v1\n", "unknown command \"clik\"", 2, ""},
        {"print time\n  # fine\nwait\n", "malformed wait line", 3, ""},
        {"wait 1.5\n", "malformed wait line", 1, ""},
        {"wait -5\n", "malformed wait line", 1, ""},
        {"wait 1000000000001\n", "malformed wait line", 1, ""},
        {"wait 10 20\n", "malformed wait line", 1, ""},
        {"click\n", "malformed click line", 1, ""},
        {"click v1 v2\n", "malformed click line", 1, ""},
        {"key\n", "malformed key line", 1, ""},
        {"key Insert 0\n", "malformed key line", 1, ""},
        {"key Insert two\n", "malformed key line", 1, ""},
        {"key Insert 2 3\n", "malformed key line", 1, ""},
        {"key Hyper+Nothing\n", "unknown key \"Hyper+Nothing\"", 1, ""},
        {"type\n", "malformed type line", 1, ""},
        {"drag TrackBar1\n", "malformed drag line", 1, ""},
        {"drag TrackBar1 1.5\n", "malformed drag line", 1, ""},
        {"close now\n", "close takes no arguments", 1, ""},
        {"dump all\n", "dump takes no arguments", 1, ""},
        {"print\n", "malformed print line", 1, ""},
        {"expect time\n", "malformed expect line", 1, ""},
        {"expect time ==\n", "malformed expect line", 1, ""},
        {"expect time =~ 0\n", "unknown comparison \"=~\"", 1, ""},
        {"expect Edit2.Text == \"Edit\n", "malformed expect line: missing closing quote", 1, ""},
        {"expect Edit2.Text == \"Ed\"it\n", "malformed expect line: unexpected text after the closing quote", 1, ""},
        {"expect Edit2.Text == \"\\q\"\n", "malformed expect line: unknown escape \\q", 1, ""},
        {"expect Edit3.Text == Track 7\n",
         "malformed expect line: a value with blanks must be written in double quotes", 1, ""},
        {"screenshot\n", "malformed screenshot line", 1, ""},
        {"Wait 5\n", "unknown command \"Wait\"", 1, ""},
        {"seed 3\nwait 10\nscreen 1280 1024\n", "seed and screen must come before every other command", 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const Result r = runScript(c.script);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, c.out);
        EXPECT_TRUE(contains(r.err, "velorix: script line " + std::to_string(c.line) + ": " + c.message)) << r.err;
    }
}

TEST(RunnerErrors, UnknownNamesAndWrongKindsStopTheRunWhenReached)
{
    // Names and kinds are only looked up when their line runs, so whatever ran first is in the
    // output: "time=0" when a print came before, nothing after a wait. A form's timer is reached
    // as FORM.TIMER only where that form has one; the message for a wrong property lists the ones
    // the item has.
    const ErrorCase cases[] = {
        {"print time\nprint nosuch.Left\n", "unknown name \"nosuch\"", 2, "time=0\n"},
        {"print time\nprint v1.Colour\n", "unknown property \"Colour\" of the image v1 (it has Left, Top,", 2,
         "time=0\n"},
        {"print time\nprint time v1\n", "\"v1\" names no property; write v1.PROPERTY", 2, "time=0\n"},
        {"print time\nprint Points\n", "unknown item \"Points\"", 2, "time=0\n"},
        {"print sound.volume\n", "unknown item \"sound.volume\"", 1, ""},
        {"print Form2.Timer1.Enabled\n", "unknown name \"Form2.Timer1\"", 1, ""},
        {"print Timer1.Caption\n",
         "unknown property \"Caption\" of the timer Timer1 (it has Enabled, Interval, Handler)", 1, ""},
        {"expect Left1.Checked == true\n",
         "unknown property \"Checked\" of the menu item Left1 (it has Caption, Enabled, Visible, ShortCut)", 1, ""},
        {"wait 10\nclick nosuch\n", "unknown name \"nosuch\"", 2, ""},
        {"click Timer2\n", "Timer2 is a timer, not a control", 1, ""},
        {"click Left1\n", "Left1 is a menu item, not a control", 1, ""},
        {"type v1 text\n", "v1 is an image, not an edit", 1, ""},
        {"type nosuch text\n", "unknown name \"nosuch\"", 1, ""},
        {"drag CheckBox1 1\n", "CheckBox1 is a checkbox, not a track bar or scroll bar", 1, ""},
        {"drag nosuch 1\n", "unknown name \"nosuch\"", 1, ""},
        {"screenshot /nonexistent/dir/shot.png\n", "cannot write the screenshot \"/nonexistent/dir/shot.png\"", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const Result r = runScript(c.script);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, c.out);
        EXPECT_TRUE(contains(r.err, "velorix: script line " + std::to_string(c.line) + ": " + c.message)) << r.err;
    }
}

// --- the end of the program -------------------------------------------------

TEST(RunnerEnd, TheProgramEndingStopsTheScriptWithItsStatus)
{
    struct Case {
        std::string script;
        int line;
        int time;
    };
    // What follows the end would fail, or print, if it ran.
    const std::string rest = "print time\nexpect time == 12345\nprint nosuch.Left\n";
    // The line where the program ended and the clock then. In the third case the first close ends
    // it at 4000 + 250 = 4250 ms, so the second close never runs.
    const Case cases[] = {
        {"wait 100\nclose\n", 2, 100},     // the frame's close control
        {kToMenu + "click be\n", 3, 4000}, // "Exit" on the main menu
        {kToMenu + "wait 250\nclose\nclose\n", 4, 4250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const Result r = runScript(c.script + rest);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(contains(r.err, "velorix: the program ended at line " + std::to_string(c.line) + " (time " +
                                        std::to_string(c.time) + " ms) with status 0"))
            << r.err;
    }
}

TEST(RunnerEnd, AFountainPictureThatFailsToLoadEndsTheProgram)
{
    struct Case {
        QString missing;
        int time; // the first fountain phase that needs the picture
    };
    // The missing picture and the time the program ends. Without fushb.ico it ends at 300 ms;
    // without fushb2.ico the run goes on until 700 ms.
    const Case cases[] = {{"fushb.ico", 300}, {"fushb2.ico", 700}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing.toStdString());
        // A data folder (named by --data) whose Data/ lacks one picture.
        QTemporaryDir game;
        ASSERT_TRUE(game.isValid());
        ASSERT_TRUE(QDir(game.path()).mkdir("Data"));
        // The pictures are copied from the Data/ folder under the working directory, so the test
        // must run from the game folder.
        for (const QString name : {"fushb.ico", "fushb2.ico", "fushb4.ico"}) {
            if (name == c.missing) continue;
            ASSERT_TRUE(QFile::copy("Data/" + name, game.filePath("Data/" + name)));
        }
        const Result r =
            velorix({"--headless", "--script", "-", "--data", game.path()}, "wait 250\nwait 5000\nprint time\n",
                    QProcessEnvironment::systemEnvironment(), game.path());
        // The run exits with whatever status the game itself ends with.
        EXPECT_EQ(r.out, "");
        // The expected status is read back from the run itself, so only its agreement with the
        // message is checked, not its value.
        EXPECT_TRUE(contains(r.err, "velorix: the program ended at line 2 (time " + std::to_string(c.time) +
                                        " ms) with status " + std::to_string(r.status) + "\n"))
            << r.err;
    }
}

// --- dump -------------------------------------------------------------------

// Splits a dump line into its words, undoing the quoting of values.
std::vector<std::string> dumpWords(const std::string& line)
{
    // Words are split at blanks outside double quotes. A quoted part joins any unquoted characters
    // next to it, so `Caption="Left +"` becomes the single word `Caption=Left +`. `any` records
    // that a quote was seen, so an empty quoted value still gives a word, while runs of blanks
    // give none.
    std::vector<std::string> words;
    std::string w;
    bool quoted = false, any = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"')
                quoted = false;
            else if (c == '\\' && i + 1 < line.size()) {
                const char e = line[++i];
                w += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
            } else
                w += c;
        } else if (c == '"') {
            quoted = any = true;
        } else if (c == ' ') {
            if (any || !w.empty()) words.push_back(w);
            w.clear();
            any = false;
        } else {
            w += c;
        }
    }
    if (any || !w.empty()) words.push_back(w);
    return words;
}

// Turns newlines and carriage returns back into \n and \r, the form print writes them in, so a
// dumped value can be compared with a printed line.
std::string printable(const std::string& v)
{
    std::string out;
    for (char c : v)
        out += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    return out;
}

TEST(RunnerDump, ListsEveryThingOfEveryFormInLayoutOrder)
{
    const Result r = runScript("dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto out = lines(r.out);

    // The same order the model keeps: each form, its controls, timers and menu items.
    std::vector<std::string> expected;
    {
        // An in-process game with seed 1, built only to read the order of its forms, controls,
        // timers and menu items.
        vx::VirtualClock clock;
        vx::RecordingSound sound;
        vx::Game game(clock, sound, 1u);
        for (vx::Form* f : game.forms()) {
            expected.push_back(f->name() + " form parent=-");
            for (vx::Control* c : f->controls())
                expected.push_back(c->name() + " " + vx::toString(c->kind()) + " parent=" + c->parent()->name());
            // A timer whose name the main form also uses is named with its form.
            vx::Form& main = game.form1();
            for (const auto& t : f->timers()) {
                // A timer on another form is written with its form's name when the main form has a
                // control or a timer of that name. Form3.Timer1 is one such case.
                const bool taken = f != &main && (main.find(t->name()) || main.timer(t->name()));
                expected.push_back((taken ? f->name() + "." : "") + t->name() + " timer parent=" + f->name());
            }
            for (const auto& m : f->menuItems())
                expected.push_back(m->name() + " menuitem parent=" + (m->parent() ? m->parent()->name() : f->name()));
        }
    }
    ASSERT_EQ(out.size(), expected.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Only the name, kind and parent are compared; the properties follow after a blank.
        EXPECT_TRUE(out[i].starts_with(expected[i] + " ")) << out[i] << "\nwanted " << expected[i];
    }
    // Two whole lines are checked, to pin down how values are written, including the quoting of a
    // caption with a blank.
    EXPECT_TRUE(contains(r.out, "\nForm3.Timer1 timer parent=Form3 Enabled=true Interval=500 Handler=true\n"));
    EXPECT_TRUE(contains(r.out, "\nLeft1 menuitem parent=Car1 Caption=\"Left +\" Enabled=true Visible=true "
                                "ShortCut=Ins\n"));
}

TEST(RunnerDump, AgreesWithPrintOnEveryProperty)
{
    const Result dump = runScript(kToMenu + "dump\n");
    ASSERT_EQ(dump.status, 0) << dump.err;
    std::string script = kToMenu;
    std::vector<std::string> expected;
    // Each dump line is name, kind, "parent=..." and then the properties as NAME=VALUE. Every
    // property becomes an item of one print line, and its expected output is
    // "name.property=value", with the value unquoted and re-escaped.
    for (const auto& line : lines(dump.out)) {
        const auto words = dumpWords(line);
        // At least one property must follow the three fixed words.
        ASSERT_GE(words.size(), 4u) << line;
        std::string print = "print";
        for (std::size_t i = 3; i < words.size(); ++i) {
            const auto eq = words[i].find('=');
            ASSERT_NE(eq, std::string::npos) << line;
            const std::string item = words[0] + "." + words[i].substr(0, eq);
            print += " " + item;
            expected.push_back(item + "=" + printable(words[i].substr(eq + 1)));
        }
        script += print + "\n";
    }
    // The print script starts with the same menu set-up, so both runs reach the same state before
    // reading.
    const Result print = runScript(script);
    ASSERT_EQ(print.status, 0) << print.err;
    EXPECT_EQ(lines(print.out), expected);
}

// Playing needs a display; without one the program says so instead of
// letting the toolkit abort.
TEST(RunnerOptions, PlayingWithoutADisplaySaysWhyAndFails)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With all three variables gone the toolkit has no display to open.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    // No arguments means a normal played run, not the headless runner.
    const Result r = velorix({}, {}, env);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

// --- screenshots ------------------------------------------------------------

TEST(RunnerScreenshot, WritesAPngOfTheMainWindowWithoutADisplay)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // No display and a platform that would need one: the runner still works.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    // With the xcb platform asked for but no display set, a run that opened a window would fail,
    // so a successful run shows the screenshot needs none.
    env.insert("QT_QPA_PLATFORM", "xcb");
    struct Case {
        std::string before;
        std::string file;
    };
    const Case cases[] = {
        {"", "start.png"},     // the small dialog window
        {kToMenu, "menu.png"}, // maximised and frameless
        {kToMenu + "click BitBtn13\n", "options with blanks.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The third file name holds blanks; the screenshot line takes the path with them.
        const std::string path = dir.filePath(QString::fromStdString(c.file)).toStdString();
        const Result r =
            velorix({"--headless", "--script", "-"},
                    c.before + "screenshot " + path + "\nprint Form1.ClientWidth Form1.ClientHeight\n", env);
        ASSERT_EQ(r.status, 0) << r.err;
        QImageReader reader(QString::fromStdString(path));
        // The format is read from the file's content, so a file that is not PNG fails here
        // whatever its name ends with.
        EXPECT_EQ(reader.format(), "png");
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        const auto out = lines(r.out);
        ASSERT_EQ(out.size(), 2u);
        // The client area, as the window draws it.
        EXPECT_EQ("Form1.ClientWidth=" + std::to_string(image.width()), out[0]);
        EXPECT_EQ("Form1.ClientHeight=" + std::to_string(image.height()), out[1]);
    }
}

// --- repeatable runs ----------------------------------------------------------

// The codes panel's car code places the car group at random.
const std::string kRandomScript = kToMenu + "click BitBtn13\n"
                                            "click BitBtn28\n"
                                            "type Edit2 Qez Tyci+Jeq = Yrrusn\n"
                                            "click BitBtn20\n"
                                            "print v1.Left v1.Top vc1.Left vc1.Top t1.Left t1.Top\n"
                                            "click BitBtn28\n"
                                            "click BitBtn20\n"
                                            "print v1.Left v1.Top vc1.Left vc1.Top t1.Left t1.Top\n"
                                            "wait 2000\n"
                                            "dump\n";

TEST(RunnerSeed, TheSameSeedRepeatsTheRun)
{
    const Result a = runScript(kRandomScript, {"--seed", "7"});
    const Result b = runScript(kRandomScript, {"--seed", "7"});
    const Result other = runScript(kRandomScript, {"--seed", "8"});
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    ASSERT_EQ(other.status, 0) << other.err;
    EXPECT_EQ(a.out, b.out);
    const auto la = lines(a.out), lo = lines(other.out);
    // Two prints of six items make the first 12 lines; more lines show the dump also ran.
    ASSERT_GT(la.size(), 12u);
    // The placements come from the generator: another seed, other places;
    // a second "OK" draws new ones.
    EXPECT_NE(std::vector<std::string>(la.begin(), la.begin() + 6),
              std::vector<std::string>(lo.begin(), lo.begin() + 6));
    // The first six lines are the first placement and the next six the second.
    EXPECT_NE(std::vector<std::string>(la.begin(), la.begin() + 6),
              std::vector<std::string>(la.begin() + 6, la.begin() + 12));
}

TEST(RunnerSeed, TheInProcessEntryRunsLikeTheProgram)
{
    const Result program = runScript(kRandomScript, {"--seed", "7"});
    std::istringstream script(kRandomScript);
    std::ostringstream out, err;
    // {7u} is passed where the program takes "--seed 7". Standard error is not compared, only the
    // status and the output.
    const int status = vx::headless::run(script, out, err, {7u});
    EXPECT_EQ(status, program.status);
    EXPECT_EQ(out.str(), program.out);
}

} // namespace

// The headless runner under bad input, driven through the real program:
// scripts that are no readable file, output to a full disk, the limits of
// wait and key, script bytes in messages, and the bounded sound record.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <string>

#include "app/headless_script.h"
#include "ui/printable.h"
#include "ui/recording_sound.h"

#include "support/run_program.h"

namespace {

using Result = vx::test::ProgramResult;

// The program in the game folder; standard output goes to `outFile` when given.
Result velorix(const QStringList& args, const std::string& input = {}, const QString& outFile = {})
{
    QProcess p;
    // VX_BINARY is supplied by the build as the path of the program under test.
    p.setProgram(QStringLiteral(VX_BINARY));
    p.setArguments(args);
    // Sends standard output to a file, such as /dev/full, where every write fails.
    if (!outFile.isEmpty()) p.setStandardOutputFile(outFile);
    return vx::test::finishProgram(p, input);
}

Result runScript(const std::string& script, const QString& outFile = {})
{
    // "-" makes the program read its script from standard input, which finishProgram feeds.
    return velorix({"--headless", "--script", "-"}, script, outFile);
}

bool contains(const std::string& haystack, const std::string& needle)
{
    return haystack.find(needle) != std::string::npos;
}

// --- script paths -----------------------------------------------------------

TEST(RunnerScriptPath, OnlyAReadableRegularFileIsAScript)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        QString path;
        std::string message;
    };
    const QString fifo = dir.filePath("fifo.vxs"), huge = dir.filePath("huge.vxs");
    // Opening a named pipe for reading would wait for a writer, so the program must reject it by
    // its kind before reading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile sparse(huge); // a hole: no disk space, but its size is what counts
    // 33 << 20 is 33 MiB, one MiB over the 32 MiB limit; resizing gives a file of that size
    // without writing its contents.
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(33 << 20));
    sparse.close();
    const Case cases[] = {
        {dir.path(), "the script \"" + dir.path().toStdString() + "\" is a folder, not a regular file"},
        {fifo, "the script \"" + fifo.toStdString() + "\" is not a regular file"},
        {huge, "the script \"" + huge.toStdString() + "\" is larger than 32 MiB"},
        {"/dev/null", "the script \"/dev/null\" is not a regular file"},
        // A regular file by its kind that cannot be read from its start.
        {"/proc/self/mem", "the script \"/proc/self/mem\" cannot be read: Input/output error"},
        {dir.filePath("missing.vxs"),
         "the script \"" + dir.filePath("missing.vxs").toStdString() + "\" does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const Result r = velorix({"--headless", "--script", c.path});
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(contains(r.err, "velorix: " + c.message)) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// An endless standard input is read to the bound, not into all memory.
TEST(RunnerScriptPath, StandardInputIsReadUpToTheBound)
{
    QProcess p;
    p.setProgram(QStringLiteral(VX_BINARY));
    p.setArguments({"--headless", "--script", "-"});
    // /dev/zero never ends, so only the size bound stops reading; the 60 s wait bounds the test
    // itself.
    p.setStandardInputFile("/dev/zero");
    p.start();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(contains(p.readAllStandardError().toStdString(),
                         "velorix: the script on standard input is larger than 32 MiB"));
}

// --- output that cannot be written ---------------------------------------------

TEST(RunnerOutput, AFullDiskIsAnErrorWithItsReason)
{
    struct Case {
        std::string script;
        int status;
        std::string message;
    };
    // Writing to /dev/full fails with ENOSPC; the message names the line whose output failed, and
    // a script that writes nothing succeeds.
    const Case cases[] = {
        {"print time\nwait 5\n", 2, "script line 1: cannot write the output: No space left on device"},
        {"wait 5\ndump\n", 2, "script line 2: cannot write the output: No space left on device"},
        // Nothing to write, nothing lost.
        {"wait 5\nexpect time == 5\n", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const Result r = runScript(c.script, "/dev/full");
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(contains(r.err, c.message)) << r.err;
    }
    // --help and --version must also report a failed write with status 2, not exit quietly.
    for (const char* option : {"--help", "--version"}) {
        const Result r = velorix({option}, {}, "/dev/full");
        EXPECT_EQ(r.status, 2) << option;
        EXPECT_TRUE(contains(r.err, "cannot write the output")) << r.err;
    }
}

TEST(RunnerOutput, AScreenshotThatCannotBeWrittenStopsTheRun)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string cases[] = {"/dev/full", dir.path().toStdString()};
    for (const auto& file : cases) {
        SCOPED_TRACE(file);
        const Result r = runScript("screenshot " + file + "\nprint time\n");
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(contains(r.err, "script line 1: cannot write the screenshot \"" + file + "\"")) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// --- limits -----------------------------------------------------------------

TEST(RunnerLimits, WaitAndKeyCountsStopAtTheirDocumentedMaximum)
{
    using vx::headless::kMaxKeyPresses;
    using vx::headless::kMaxWaitMs;
    struct Case {
        std::string line;
        bool ok;
    };
    // Both limits are inclusive and one above is rejected; counts beyond 64 bits and the largest
    // int are rejected too, not wrapped.
    const Case cases[] = {
        {"wait " + std::to_string(kMaxWaitMs), true},
        {"wait " + std::to_string(kMaxWaitMs + 1), false},
        {"wait 1000000000000", false},
        {"wait 99999999999999999999999", false},
        {"key Insert " + std::to_string(kMaxKeyPresses), true},
        {"key Insert " + std::to_string(kMaxKeyPresses + 1), false},
        {"key Insert 2147483647", false},
        {"stall " + std::to_string(kMaxWaitMs), true},
        {"stall " + std::to_string(kMaxWaitMs + 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        const auto cmd = vx::headless::parseLine(c.line, error);
        EXPECT_EQ(cmd.has_value(), c.ok);
        // parseLine yields either a command or an error message, never both and never neither.
        EXPECT_EQ(error.empty(), c.ok) << error;
    }
    // The message names the limit, and nothing runs.
    const Result r = runScript("print time\nwait " + std::to_string(kMaxWaitMs + 1) + "\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(contains(r.err, "from 0 to " + std::to_string(kMaxWaitMs))) << r.err;
    const Result k = runScript("key Delete " + std::to_string(kMaxKeyPresses + 1) + "\n");
    EXPECT_EQ(k.status, 2);
    EXPECT_TRUE(contains(k.err, "from 1 to " + std::to_string(kMaxKeyPresses))) << k.err;
    const Result st = runScript("stall " + std::to_string(kMaxWaitMs + 1) + "\n");
    EXPECT_EQ(st.status, 2);
    EXPECT_TRUE(contains(st.err, "from 0 to " + std::to_string(kMaxWaitMs))) << st.err;
}

// --- script text in messages ------------------------------------------------------

TEST(RunnerMessages, PrintableEscapesOddBytesAndCutsLongText)
{
    struct Case {
        std::string text;
        std::size_t max;
        std::string shown;
    };
    // Valid UTF-8 passes unchanged; tab, CR and LF become \t, \r and \n, and other control or
    // invalid bytes become \x with two uppercase hex digits. Text over `max` bytes is cut and
    // followed by its total size: "abcdef" with max 4 gives "abcd... (6 bytes)". In the last case
    // a cut at 3 would split the two-byte character, so it cuts at 2.
    const Case cases[] = {
        {"v1", 80, "v1"},
        {std::string("a\0b", 3), 80, "a\\x00b"},
        {"tab\there\r\n", 80, "tab\\there\\r\\n"},
        {"\x1b[31m\x7f", 80, "\\x1B[31m\\x7F"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9a\x97", 80, "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9a\x97"},
        {"\xff\xfe", 80, "\\xFF\\xFE"},
        {"\xc3", 80, "\\xC3"},                            // cut sequence
        {"\xc0\xaf", 80, "\\xC0\\xAF"},                   // overlong form
        {"\xed\xa0\x80", 80, "\\xED\\xA0\\x80"},          // surrogate
        {"\xf4\x90\x80\x80", 80, "\\xF4\\x90\\x80\\x80"}, // above U+10FFFF
        {"abcdef", 4, "abcd... (6 bytes)"},
        {"ab\xc3\xa9z", 3, "ab... (5 bytes)"}, // never half a character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(vx::printable(c.text, c.max), c.shown);
    }
}

TEST(RunnerMessages, ScriptBytesReachStandardErrorEscapedAndShort)
{
    // 10,000,000 bytes stays under the 32 MiB script limit, so these lines are parsed and reach
    // the error messages.
    const std::string huge(10'000'000, 'N');
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {std::string("click v\0x\n", 10), "script line 1: unknown name \"v\\x00x\""},
        {"click \xff\xfe\x01\n", "script line 1: unknown name \"\\xFF\\xFE\\x01\""},
        {"cl\x1b[2Jick v1\n", "script line 1: unknown command \"cl\\x1B[2Jick\""},
        {"key \xc3\x28\n", "script line 1: unknown key \"\\xC3(\""},
        {"click " + huge + "\n", "script line 1: unknown name \"NNNN"},
        {"print " + huge + ".Left\n", "script line 1: unknown name \"NNNN"},
        {"expect time == \"\x02" + huge + "\"\n", "script line 1: expectation failed: expect time == \"\\x02NNN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(vx::printable(c.script));
        const Result r = runScript(c.script);
        EXPECT_NE(r.status, 0);
        EXPECT_TRUE(contains(r.err, c.message)) << vx::printable(r.err, 400);
        // Even with a name of ten million bytes, all of standard error stays under 1000 bytes.
        EXPECT_LT(r.err.size(), 1000u);
        // Only newline and printable ASCII may reach the terminal.
        for (unsigned char ch : r.err)
            EXPECT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7F)) << int(ch);
    }
}

TEST(RunnerMessages, ExpectReadsTheEscapesThatDumpWrites)
{
    // A typed control byte comes out of dump as \x01 and goes back into expect.
    const std::string typed = std::string("type Edit2 a\x01") + "b\\\"\t\n";
    const Result dump = runScript(typed + "dump\n");
    ASSERT_EQ(dump.status, 0) << dump.err;
    // Edit2's text as dump writes it: a\x01b, a backslash, a quote, a tab.
    const std::string written = "\"a\\x01b\\\\\\\"\\t\"";
    EXPECT_NE(dump.out.find("Text=" + written), std::string::npos) << vx::printable(dump.out, 3000);

    struct Case {
        std::string expect;
        int status;
        std::string message;
    };
    // Expect reads \t and \x09 alike and tells a different byte apart; a \x without exactly two
    // hex digits fails the run with status 2.
    const Case cases[] = {
        {"expect Edit2.Text == " + written, 0, ""},
        {"expect Edit2.Text == \"a\\x01b\\\\\\\"\\x09\"", 0, ""},
        {"expect Edit2.Text != \"a\\x02b\\\\\\\"\\t\"", 0, ""},
        {"expect Edit2.Text == \"\\x4\"", 2, "malformed escape in a quoted value; write \\xHH with two hex digits"},
        {"expect Edit2.Text == \"\\xZZ\"", 2, "malformed escape in a quoted value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expect);
        const Result r = runScript(typed + c.expect + "\n");
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_TRUE(contains(r.err, c.message)) << r.err;
    }
}

// --- the sound record -----------------------------------------------------------

TEST(RunnerSound, TheRecordKeepsTheCountAndOnlyTheLatestCalls)
{
    vx::RecordingSound sound;
    // More calls than are kept, so the oldest 2 * kKept + 5 are dropped while the count covers all
    // of them.
    const std::uint64_t n = 3 * vx::RecordingSound::kKept + 5;
    for (std::uint64_t i = 0; i < n; ++i)
        sound.play("s" + std::to_string(i), unsigned(i % 3));
    EXPECT_EQ(sound.count(), n);
    EXPECT_EQ(sound.recent().size(), vx::RecordingSound::kKept);
    EXPECT_EQ(sound.last().path, "s" + std::to_string(n - 1));
    EXPECT_EQ(sound.last().flags, unsigned((n - 1) % 3));
    // call() takes the index over all calls made; the oldest kept one is n - kKept, and an index
    // before it or not yet made throws out_of_range.
    EXPECT_EQ(sound.call(n - vx::RecordingSound::kKept).path, sound.recent().front().path);
    EXPECT_THROW(sound.call(n - vx::RecordingSound::kKept - 1), std::out_of_range);
    EXPECT_THROW(sound.call(n), std::out_of_range);
    sound.clear();
    EXPECT_EQ(sound.count(), 0u);
    EXPECT_TRUE(sound.recent().empty());

    // The runner's items read the count, not the kept calls: "Training" and
    // "Menu" each restart the menu music at the next tick.
    std::string script = "wait 4000\nclick BitBtn33\n";
    for (int i = 0; i < 150; ++i)
        script += "click BitBtn15\nwait 20\nclick BitBtn2\nwait 20\n";
    const Result r = runScript(script + "print sound.count sound.last sound.lastflags\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "sound.count=300\nsound.last=Data/Sound/ZOvovi AG.sd\nsound.lastflags=1\n");
}

} // namespace

/*
 * Judges one finished headless run against rules every step must keep, using only the runner's
 * exit state, its standard error and the check blocks in its standard output. check first rejects
 * hangs, crashes, sanitizer reports, stray files and unexpected messages. It then compares the
 * number of blocks that checks() cuts from the output with the number of steps the script should
 * have reached. Finally it walks the blocks in step order, comparing each with the one before.
 * Each Failure kind is a fixed phrase, so two runs showing one fault compare equal by kind, and
 * its step lets the caller drop what came later.
 */
#include "fuzz_check.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <regex>
#include <sstream>

namespace vx::fuzz {

namespace {

// The five counters read from every check block; each must parse as a whole number from 0, and
// each is compared with its value in the previous block.
const char* const kCounters[] = {"PointCount", "PowerCount", "TurboCount", "TimeCount", "TimeCount2"};

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

// True only when the whole string is a decimal number: "12" passes, while "12 ", "+12" and ""
// fail, because from_chars must consume every character.
bool toInt(const std::string& s, long long& v)
{
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// The values printed by each check line, in order.
std::vector<std::map<std::string, std::string>> checks(const std::string& out, const std::vector<std::string>& items)
{
    std::vector<std::map<std::string, std::string>> blocks;
    const auto lines = splitLines(out);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A block starts at a line beginning "time=" and needs item k on line i+k as "name=value".
        // A block cut short by the end of output, or with a line out of order, is dropped, and the
        // scan goes on from the next line. With items {"time","PointCount"}, the lines "time=40"
        // and "PointCount=10" make one map, and the jump below resumes after them.
        if (lines[i].rfind("time=", 0) != 0 || i + items.size() > lines.size()) continue;
        std::map<std::string, std::string> b;
        for (std::size_t k = 0; k < items.size(); ++k) {
            const std::string prefix = items[k] + "=";
            if (lines[i + k].rfind(prefix, 0) != 0) break;
            b[items[k]] = lines[i + k].substr(prefix.size());
        }
        if (b.size() == items.size()) {
            blocks.push_back(std::move(b));
            i += items.size() - 1;
        }
    }
    return blocks;
}

} // namespace

std::optional<Failure> check(const std::vector<Step>& steps, const Catalog& catalog, const RunResult& run, Depth* deep)
{
    // A hung or crashed run has incomplete output, so nothing after these two is checked.
    if (run.hung) return Failure{"the run hangs", "no end within the time limit"};
    if (run.crashed) return Failure{"the program crashes", run.err.substr(0, 2000)};
    for (const char* mark : {"Sanitizer", "runtime error:"})
        if (const auto at = run.err.find(mark); at != std::string::npos) {
            // Takes the whole report line around the mark, from just after the previous newline
            // (or the start) to the next newline. When the mark is on the last line, find gives
            // npos and substr takes the rest.
            const auto lineStart = run.err.rfind('\n', at);
            const auto start = lineStart == std::string::npos ? 0 : lineStart + 1;
            // Addresses and ==pid== markers change from run to run; turning them into # keeps the
            // kind equal across reruns of one fault.
            const std::string first = run.err.substr(start, run.err.find('\n', at) - start);
            // The kind is the report's first line without its addresses.
            return Failure{"sanitizer: " + std::regex_replace(first, std::regex("0x[0-9a-f]+|==[0-9]+=="), "#"),
                           run.err.substr(0, 4000)};
        }
    if (!run.strayFiles.empty()) {
        std::string files;
        for (const auto& f : run.strayFiles)
            files += " " + f;
        return Failure{"a file is written outside the named folders", files};
    }

    // The only message of the game's a good run may give: that the program
    // ended (close, "Exit").
    static const std::regex ended(R"(velorix: the program ended at line (\d+) \(time \d+ ms\) with status (-?\d+))");
    std::smatch m;
    // Only the first end line is taken. A second one fails the first branch and, since it starts
    // with "velorix: ", is reported as an error message. The status the program prints must equal
    // the process exit code.
    long long endLine = -1;
    for (const auto& l : splitLines(run.err)) {
        if (std::regex_match(l, m, ended) && endLine < 0) {
            endLine = std::stoll(m[1]);
            if (std::stoi(m[2]) != run.status)
                return Failure{"the exit status is not the program's",
                               l + " but exit status " + std::to_string(run.status)};
        } else if (l.rfind("velorix: ", 0) == 0) {
            return Failure{"an error message", l.substr(0, 500)};
        }
        // Other lines are the toolkit's own warnings (a font that cannot
        // shape some typed bytes), not the game's.
    }
    // Without an end line a good run must exit with 0; with one, the status was already matched
    // above.
    if (endLine < 0 && run.status != 0) return Failure{"a bad exit status", std::to_string(run.status)};

    const auto items = checkItems(catalog);
    const auto blocks = checks(run.out, items);
    // A step's lines, then its check. A run that ended stops at the step
    // that ended it.
    std::size_t expected = 0;
    long long lineNo = 0;
    for (const auto& s : steps) {
        lineNo += 1 + std::count(s.line.begin(), s.line.end(), '\n') + 1; // ... and the check line
        if (endLine < 0 || lineNo < endLine) ++expected;
    }
    // Because expected never exceeds steps.size(), steps[i] below exists once the counts agree.
    if (blocks.size() != expected)
        return Failure{"a check line is missing",
                       std::to_string(blocks.size()) + " checks for " + std::to_string(expected) + " steps"};

    std::int64_t time = 0;
    std::map<std::string, long long> before;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto& b = blocks[i];
        const Step& step = steps[i];
        const std::string where = "after step " + std::to_string(i + 1) + " (" + step.line.substr(0, 60) + ")";
        time += step.waitMs;
        // The clock must equal the running total of waitMs, compared as decimal text: waits of 30
        // and 50 expect "30" and then "80".
        if (b.at("time") != std::to_string(time))
            return Failure{"the clock is not the sum of the waits",
                           where + ": time=" + b.at("time") + ", expected " + std::to_string(time), int(i)};
        std::map<std::string, long long> now;
        for (const char* c : kCounters)
            if (!toInt(b.at(c), now[c]) || now[c] < 0)
                return Failure{"a counter is not a whole number from 0", where + ": " + c + "=" + b.at(c), int(i)};
        if (now["TimeCount"] != now["TimeCount2"])
            return Failure{"TimeCount differs from TimeCount2",
                           where + ": TimeCount=" + b.at("TimeCount") + " TimeCount2=" + b.at("TimeCount2"), int(i)};
        // PointCount moves in tens up to 100, so 0, 10 … 100 pass while 15 or 110 fail.
        if (now["PointCount"] > 100 || now["PointCount"] % 10 != 0)
            return Failure{"PointCount is not 10 per checkpoint", where + ": PointCount=" + b.at("PointCount"), int(i)};
        // Counters only grow; a race set-up (a click) sets all five back to 0.
        bool fell = false, allZero = true;
        for (const char* c : kCounters) {
            if (i > 0 && now[c] < before[c]) fell = true;
            if (now[c] != 0) allZero = false;
        }
        // A fall is accepted only after a click step that left all five counters at 0. The first
        // block has nothing before it, so it never falls.
        if (fell && !(step.click && allZero)) {
            std::string values;
            for (const char* c : kCounters)
                values += std::string(" ") + c + "=" + std::to_string(before[c]) + "->" + std::to_string(now[c]);
            return Failure{"a counter decreases outside a race set-up", where + ":" + values, int(i)};
        }
        before = now;
        // Each radio group may have at most one button whose Checked value is exactly "true"; at
        // throws if checkItems listed no such key.
        for (const auto& [parent, radios] : catalog.radioGroups) {
            int on = 0;
            for (const auto& r : radios)
                on += b.at(r + ".Checked") == "true";
            if (on > 1)
                return Failure{"two radio buttons of one group are checked", where + ": group " + parent, int(i)};
        }
        // These fields only add up, so one Depth passed to several calls totals them; a Top that
        // does not parse is not counted.
        if (deep) {
            deep->resultPanel += b.at("bas.Visible") == "true";
            deep->codesPanel += b.at("code.Visible") == "true";
            deep->shortcuts += b.at("Button2.Visible") == "true";
            long long top = 0;
            deep->onDecks += toInt(b.at("v1.Top"), top) && top < 290;
        }
    }
    return std::nullopt;
}

} // namespace vx::fuzz

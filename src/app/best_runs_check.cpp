// `velorix --records`, the list and the check of each kept run (see best_runs_check.h).
#include "app/best_runs_check.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <ostream>
#include <streambuf>

#include "app/best_runs.h"
#include "app/headless.h"
#include "app/recording_check.h"
#include "ui/printable.h"

namespace vx {

namespace {

// What a check writes is dropped, but for the first bytes of its messages,
// which say why a run did not reproduce.
class FirstBytes : public std::streambuf {
public:
    // Holds at most kKept bytes of everything written to the stream.
    std::string text;

protected:
    int_type overflow(int_type c) override
    {
        // Characters past the cap are dropped, but not_eof still reports success, so the stream
        // never goes bad and the check keeps writing.
        if (c != traits_type::eof() && text.size() < kKept) text += char(c);
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        // Appends only what still fits: with 990 bytes kept and n = 50, 10 are appended. It
        // reports all n as written. The inner min keeps the unsigned subtraction from wrapping
        // once text has reached the cap.
        text.append(s,
                    std::size_t(std::min<std::streamsize>(n, std::streamsize(kKept - std::min(kKept, text.size())))));
        return n;
    }

private:
    static constexpr std::size_t kKept = 1000;
};

std::string row(const std::string& name, const std::string& mode, const std::string& level, const std::string& time,
                const std::string& score, const std::string& date, const std::string& check)
{
    char line[256];
    // Columns are fixed width: name 16, mode 9, level 7, time and score 6 right-aligned, date 20.
    // snprintf cuts anything past 255 characters. The check text is added after the buffer, so it
    // is never cut.
    std::snprintf(line, sizeof line, "%-16s %-9s %-7s %6s %6s  %-20s ", name.c_str(), mode.c_str(), level.c_str(),
                  time.c_str(), score.c_str(), date.c_str());
    return line + check;
}

// The first line of a check's messages, without the program's name.
std::string firstLine(const std::string& messages)
{
    std::string line = messages.substr(0, messages.find('\n'));
    // Removes the 9-character program prefix that the headless run puts before its messages.
    if (line.starts_with("velorix: ")) line.erase(0, 9);
    return printable(line, 300);
}

} // namespace

int checkKeptRuns(const BestRuns& runs, const std::string& dir, std::ostream& out, std::ostream& err,
                  const RecordsCheck& check)
{
    // files() is read once. An unreadable file counts as broken at once. A readable one is read
    // again as a recording and replayed headless, with its output dropped and only the first bytes
    // of its error messages kept for the verdict.
    const auto files = runs.files();
    if (files.empty()) {
        out << "No best runs kept yet (" << printable(dir, 200) << ").\n";
        return 0;
    }
    out << row("NAME", "MODE", "LEVEL", "TIME", "SCORE", "DATE", "CHECK") << '\n';
    int broken = 0;
    for (const KeptFile& f : files) {
        if (!f.run) {
            ++broken;
            out << row(f.name, "-", "-", "-", "-", "-", "CANNOT BE READ: the file " + f.problem) << '\n' << std::flush;
            continue;
        }
        const KeptRun& r = *f.run;
        const std::string what = row(r.name(), printable(r.mode, 9), printable(r.difficulty, 7),
                                     std::to_string(r.time) + "s", std::to_string(r.score), printable(r.date, 20), "");
        std::string verdict, why;
        std::optional<Recording> rec = readRecording(f.path, why);
        if (!rec) {
            verdict = "DOES NOT REPRODUCE (not a recording: " + firstLine(why) + ")";
        } else {
            FirstBytes dropped, messages;
            std::ostream sink(&dropped), errors(&messages);
            const auto started = std::chrono::steady_clock::now();
            auto said = started;
            headless::RunOptions options;
            // The runner calls this during the replay, and a non-empty string stops it. The
            // outside stop is asked first. A progress note goes to err at most once every
            // sayAfter; because said starts at started, the first note comes after about sayAfter.
            // The wall limit comes last.
            options.stop = [&]() -> std::string {
                if (check.stop)
                    if (std::string s = check.stop(); !s.empty()) return s;
                const auto now = std::chrono::steady_clock::now();
                if (now - said > check.sayAfter) {
                    said = now;
                    err << "velorix: still checking " << r.name() << " ("
                        << std::chrono::duration_cast<std::chrono::seconds>(now - started).count() << " s)...\n"
                        << std::flush;
                }
                if (now - started > check.wallLimit)
                    return "the check took longer than " +
                           std::to_string(std::chrono::duration_cast<std::chrono::seconds>(check.wallLimit).count()) +
                           " s";
                return "";
            };
            const int status = headless::runLines(rec->lines, rec->start, sink, errors, options);
            // A stop counts as the user's only while check.stop still gives a reason, and it ends
            // the whole listing at once. A stop from the wall limit does not match and is reported
            // as a run that does not reproduce.
            if (status == headless::kStatusStopped && check.stop && !check.stop().empty()) {
                out << what << "NOT CHECKED (stopped)\n" << std::flush;
                return headless::kStatusStopped;
            }
            if (status != headless::kStatusOk)
                verdict =
                    "DOES NOT REPRODUCE (status " + std::to_string(status) + ": " + firstLine(messages.text) + ")";
        }
        // Every failed check adds one, so the result is 1 when any kept run is unreadable or does
        // not reproduce.
        broken += !verdict.empty();
        out << what << (verdict.empty() ? "reproduces" : verdict) << '\n' << std::flush;
    }
    return broken ? 1 : 0;
}

} // namespace vx

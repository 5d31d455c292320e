// The kept best runs: their files, their first lines, keeping a faster one.
#include "app/best_runs.h"

#include <QDateTime>
#include <QDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <sstream>

#include "app/counters.h"
#include "app/form1.h"
#include "app/recording_check.h"
#include "ui/bounded_file.h"
#include "ui/printable.h"

namespace vx {

namespace {
// Every kept file's first line starts with this: header() writes it, and fromHeader() rejects any
// line that does not begin with it.
constexpr const char* kTag = "# best run:";

// An exclusive lock on a folder (flock, released when the game ends by any
// means), held while it lives.
class FolderLock {
public:
    // The folder itself is opened (O_DIRECTORY), and the lock lives on that descriptor; O_CLOEXEC
    // keeps the descriptor, and with it the lock, out of any program this process starts.
    explicit FolderLock(const std::string& dir) : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        // The lock call is retried only when a signal interrupts it. Any other failure records the
        // reason, closes the descriptor and sets fd_ to -1, so held() is false.
        while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0)
            if (errno != EINTR) {
                error_ = std::strerror(errno);
                ::close(fd_);
                fd_ = -1;
                return;
            }
        // A failed lock has already returned, so reaching here with fd_ < 0 means open itself
        // failed, and errno still holds open's reason.
        if (fd_ < 0 && error_.empty()) error_ = std::strerror(errno);
    }
    ~FolderLock()
    {
        // Closing the descriptor drops the lock, so in offer() the lock ends at whichever return
        // follows its taking.
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would hold the same descriptor number and close it a second time.
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }

private:
    int fd_;
    std::string error_;
};

// Accepts only a whole string that parses as a long. For example, "95" gives 95, while "95s", ""
// and an overflowing value give -1, which fromHeader then rejects as a missing field.
long number(const std::string& s)
{
    long v = -1;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() ? v : -1;
}
} // namespace

// The fields are joined by single spaces, and fromHeader splits on whitespace, so no field may
// contain a blank. describe() fills them with such values (ISODate has none).
std::string KeptRun::header() const
{
    return std::string(kTag) + " mode=" + mode + " difficulty=" + difficulty + " time=" + std::to_string(time) +
           " score=" + std::to_string(score) + " date=" + date;
}

// The text after the tag is read word by word as key=value. Words without '=' and unknown keys are
// skipped, and a repeated key keeps its last value. time and score start at -1 so that a missing
// field fails the check below. date may be absent.
std::optional<KeptRun> KeptRun::fromHeader(const std::string& line)
{
    if (!line.starts_with(kTag)) return std::nullopt;
    std::istringstream in(line.substr(std::string(kTag).size()));
    KeptRun r;
    r.time = r.score = -1;
    for (std::string field; in >> field;) {
        const auto eq = field.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = field.substr(0, eq), value = field.substr(eq + 1);
        if (key == "mode")
            r.mode = value;
        else if (key == "difficulty")
            r.difficulty = value;
        else if (key == "time")
            r.time = number(value);
        else if (key == "score")
            r.score = number(value);
        else if (key == "date")
            r.date = value;
    }
    if (r.mode.empty() || r.difficulty.empty() || r.time < 0 || r.score < 0) return std::nullopt;
    return r;
}

bool KeptRun::beats(const KeptRun& other) const
{
    // For example, a time of 90 beats 95 whatever the scores are. At 95 against 95, a score of
    // 1300 beats 1200. An equal time and score do not beat, so a tie leaves the kept run in place.
    return time < other.time || (time == other.time && score > other.score);
}

KeptRun BestRuns::describe(TForm1& f)
{
    KeptRun r;
    // The difficulty is checked hard first, then normal, and anything else counts as simple. time
    // and score are the global counters narrowed to 32 bits.
    r.mode = f.Label5->caption() == "Training" ? "training" : "levels";
    r.difficulty = f.RadioButton3->checked() ? "hard" : f.RadioButton2->checked() ? "normal" : "simple";
    r.time = std::int32_t(TimeCount);
    r.score = std::int32_t(PointCount);
    r.date = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    return r;
}

std::vector<std::string> BestRuns::names()
{
    // There are six names, levels before training and simple, normal, hard within each. files(),
    // and so every listing, follows this order.
    std::vector<std::string> out;
    for (const char* mode : {"levels", "training"})
        for (const char* difficulty : {"simple", "normal", "hard"})
            out.push_back(std::string(mode) + "-" + difficulty);
    return out;
}

KeptFile BestRuns::read(const std::string& name) const
{
    KeptFile f{name, pathOf(name), std::nullopt, {}};
    // The read is capped at the size a recording may have. A missing file or a dangling link gives
    // neither a run nor a problem, and files() treats it as absent.
    const BoundedRead file = readBoundedFile(f.path, kMaxRecordingBytes);
    if (!file.ok()) {
        // A link to nothing holds no run: it is as if there were none.
        f.problem = file.missing ? "" : file.error;
        return f;
    }
    // With no newline, find gives npos and the whole text is taken as the first line.
    const std::string first = file.text.substr(0, file.text.find('\n'));
    f.run = KeptRun::fromHeader(first);
    // A valid header that names another mode or difficulty than the file's name is a problem too,
    // so a file copied under the wrong name is never compared as that run.
    if (!f.run || f.run->name() != name) {
        f.run.reset();
        f.problem = "does not start with the line of a kept " + name + " run";
    }
    return f;
}

std::vector<KeptFile> BestRuns::files() const
{
    std::vector<KeptFile> out;
    for (const std::string& name : names()) {
        struct stat st {};
        // A name with nothing at its path is skipped without being read. A dangling link passes
        // lstat, but read() then returns it empty, and the condition below drops it.
        if (::lstat(pathOf(name).c_str(), &st) != 0) continue;
        if (KeptFile f = read(name); f.run || !f.problem.empty()) out.push_back(std::move(f));
    }
    return out;
}

std::vector<KeptRun> BestRuns::list() const
{
    std::vector<KeptRun> runs;
    for (const KeptFile& f : files())
        if (f.run) runs.push_back(*f.run);
    return runs;
}

std::optional<std::string> BestRuns::find(const std::string& name) const
{
    // Matches any file present under the name, including one whose run cannot be read. An unknown
    // name gives nullopt.
    for (const KeptFile& f : files())
        if (f.name == name) return f.path;
    return std::nullopt;
}

bool BestRuns::offer(const KeptRun& run, const std::string& script, std::string& error) const
{
    error.clear();
    const std::string text = run.header() + "\n" + script;
    // The header is part of the text that is checked, so the exact bytes that would be written are
    // the ones that pass.
    if (!parseRecording(text, error)) {
        error = "the run is not kept: " + error;
        return false;
    }
    if (!QDir().mkpath(QString::fromStdString(dir_))) {
        error = "cannot create the folder \"" + printable(dir_, 200) + "\"";
        return false;
    }
    // Another game may keep a run at the same moment: the compare and the
    // replace are one step for both.
    const FolderLock lock(dir_);
    if (!lock.held()) {
        error = "cannot lock the folder \"" + printable(dir_, 200) + "\": " + lock.error();
        return false;
    }
    const std::string path = pathOf(run);
    // An existing kept file that cannot be read blocks keeping, so it is never overwritten unseen.
    if (const KeptFile kept = read(run.name()); !kept.problem.empty()) {
        error = "the kept run \"" + printable(path, 200) + "\" " + kept.problem +
                "; it is left alone and this run is not kept";
        return false;
    } else if (kept.run && !run.beats(*kept.run)) {
        // Returns false with an empty error: not faster is no failure, and callers tell the two
        // apart by error.
        return false;
    }
    // Written whole beside it, then renamed over the name: the kept run it
    // replaces stays until then, and a link at the name is replaced itself.
    std::string temp = dir_ + "/." + run.name() + ".vxs.XXXXXX";
    // mkstemp fills in the XXXXXX in temp itself, so temp now holds the real name used by rename
    // and unlink. The leading dot keeps it apart from every pathOf() name.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = "cannot keep the run in \"" + printable(path, 200) + "\": " + std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    // errno is cleared so that a short write that sets no errno is reported below as ENOSPC. The
    // loop retries on EINTR and stops on 0 or an error.
    errno = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += std::size_t(n);
    }
    const int writeError = done == text.size() ? 0 : (errno ? errno : ENOSPC);
    const bool written = !writeError && ::fsync(fd) == 0;
    // fsync's errno is saved before close can overwrite it. It is used only when the write
    // succeeded and fsync failed.
    const int syncError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
        // The reason is the write's error if there was one, else fsync's, else errno from close or
        // rename. The temporary file is removed, so a failure leaves only the old kept run.
        const int why = writeError ? writeError : !written ? syncError : errno;
        ::unlink(temp.c_str());
        error = "cannot keep the run in \"" + printable(path, 200) + "\": " + std::strerror(why);
        return false;
    }
    return true;
}

} // namespace vx

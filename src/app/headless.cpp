#include "app/headless.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <exception>
#include <memory>
#include <ostream>
#include <sstream>

#include "app/game.h"
#include "app/headless_actions.h"
#include "app/headless_items.h"
#include "app/headless_script.h"
#include "app/headless_timedemo.h"
#include "ui/bounded_file.h"
#include "ui/printable.h"
#include "ui/qt/screenshot.h"
#include "ui/recording_sound.h"

namespace vx::headless {

namespace {

constexpr const char* kProgram = "velorix: ";

// Writes a value of print on one line: line ends become \n and \r.
std::string oneLine(const std::string& v)
{
    std::string out;
    for (char c : v) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// Why print or dump output failed; errno says it when the stream set it.
std::string outputError()
{
    std::string m = "cannot write the output";
    if (errno) m += std::string(": ") + std::strerror(errno);
    return m;
}

class Runner {
public:
    Runner(std::ostream& out, std::ostream& err, const RunOptions& options, const StartLines& start = {})
        : out_(out), err_(err), startGui_(options.startGui), stop_(options.stop)
    {
        const auto seed = options.seed ? options.seed : start.seed;
        game_ = std::make_unique<Game>(clock_, sound_, seed, start.width, start.height);
        // The program's default error report goes to the error stream, as
        // a message box would show it in the window.
        game_->app().setErrorReporter([this](const std::string& m) { err_ << kProgram << printable(m, 1000) << '\n'; });
        items_ = std::make_unique<Items>(*game_, clock_, sound_);
        actions_ = std::make_unique<Actions>(*game_, clock_, *items_);
    }

    int run(const std::vector<ScriptLine>& lines)
    {
        for (const ScriptLine& line : lines) {
            std::optional<int> status = stopped(line);
            if (status) return *status;
            try {
                if (!actions_->run(line.command))
                    status = std::visit([this, &line](const auto& cmd) { return exec(line, cmd); }, line.command);
            } catch (const LineError& e) {
                err_ << kProgram << "script line " << line.number << ": " << printable(e.message, 4000) << '\n';
                return kStatusBadScript;
            }
            if (status) return *status;
            if (game_->ended()) {
                err_ << kProgram << "the program ended at line " << line.number << " (time " << clock_.now()
                     << " ms) with status " << game_->exitCode() << '\n';
                return game_->exitCode();
            }
        }
        return kStatusOk;
    }

    Millis now() const { return clock_.now(); }

private:
    // A reason to stop (options.stop) ends the run at `line`.
    std::optional<int> stopped(const ScriptLine& line)
    {
        if (!stop_) return std::nullopt;
        const std::string why = stop_();
        if (why.empty()) return std::nullopt;
        err_ << kProgram << "script line " << line.number << " (time " << clock_.now() << " ms): stopped: " << why
             << '\n';
        return kStatusStopped;
    }

    std::optional<int> exec(const ScriptLine& line, const WaitCmd& w)
    {
        const Millis until = clock_.now() + w.ms;
        // With a reason to stop to ask, a second of game time at a time: the
        // ticks fall at the same game times as in one step. A tick that fails
        // is reported and the wait goes on with the next one; a pause ends it.
        const Millis step = stop_ ? 1000 : w.ms;
        bool first = true, failed = false;
        while (!game_->ended() && (first || failed || (clock_.now() < until && !game_->app().paused()))) {
            if (!first)
                if (auto s = stopped(line)) return s;
            first = false;
            failed = true;
            actions_->guarded([&] {
                game_->advance(clock_, std::min(step, until - clock_.now()));
                failed = false;
            });
        }
        return std::nullopt;
    }

    // seed and screen are read before the game starts (see run below); the
    // inputs are the Actions' (see run above).
    std::optional<int> exec(const ScriptLine&, const auto&) { return std::nullopt; }

    std::string valueOf(const std::string& item) const
    {
        std::string error;
        auto v = items_->value(item, error);
        if (!v) throw LineError{error};
        return *v;
    }

    std::optional<int> exec(const ScriptLine&, const PrintCmd& p)
    {
        // Every item is looked up before anything is written.
        std::vector<std::string> values;
        for (const auto& item : p.items)
            values.push_back(valueOf(item));
        errno = 0; // a failed write leaves its reason
        for (std::size_t i = 0; i < values.size(); ++i)
            out_ << p.items[i] << '=' << oneLine(values[i]) << '\n';
        flushOutput();
        return std::nullopt;
    }

    std::optional<int> exec(const ScriptLine& line, const ExpectCmd& e)
    {
        const std::string actual = valueOf(e.item);
        if (compare(actual, e.op, e.value)) return std::nullopt;
        out_.flush();
        err_ << kProgram << "script line " << line.number << ": expectation failed: " << printable(line.text, 200)
             << " (actual: " << printable(e.item) << '=' << printable(quoteIfNeeded(actual), 200) << ")\n";
        return kStatusExpectFailed;
    }

    std::optional<int> exec(const ScriptLine&, const DumpCmd&)
    {
        errno = 0;
        items_->forEach([this](const Object& o) {
            out_ << items_->nameOf(o) << ' ' << o.kindName() << " parent=" << items_->parentOf(o);
            for (const auto& [name, value] : items_->properties(o))
                out_ << ' ' << name << '=' << quoteIfNeeded(value);
            out_ << '\n';
        });
        flushOutput();
        return std::nullopt;
    }

    std::optional<int> exec(const ScriptLine&, const ScreenshotCmd& s)
    {
        if (!QCoreApplication::instance() && startGui_) startGui_();
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            throw LineError{"screenshots need a Qt GUI application"};
        const QImage image = qt::screenshotWindow(game_->form1());
        // Encoded first, then written and flushed, so that a full disk is
        // found and not left as a short file that looks written.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        const std::string failed = "cannot write the screenshot \"" + printable(s.file, 200) + "\"";
        if (image.isNull() || !image.save(&buffer, "PNG")) throw LineError{failed};
        QFile file(QString::fromStdString(s.file));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw LineError{failed + ": " + file.errorString().toStdString()};
        const bool written = file.write(png) == png.size() && file.flush();
        file.close();
        if (!written || file.error() != QFileDevice::NoError)
            throw LineError{failed + ": " + file.errorString().toStdString()};
        return std::nullopt;
    }

    // print and dump: output that cannot be written stops the run.
    void flushOutput()
    {
        if (out_.flush()) return;
        throw LineError{outputError()};
    }

    std::ostream& out_;
    std::ostream& err_;
    std::function<void()> startGui_;
    std::function<std::string()> stop_;
    VirtualClock clock_;
    RecordingSound sound_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<Items> items_;
    std::unique_ptr<Actions> actions_;
};

} // namespace

int run(std::istream& script, std::ostream& out, std::ostream& err, const RunOptions& options)
{
    auto parsed = parseScript(script);
    if (auto* e = std::get_if<ScriptError>(&parsed)) {
        err << kProgram << "script line " << e->line << ": " << e->message << '\n';
        return kStatusBadScript;
    }
    if (script.bad()) {
        err << kProgram << "cannot read the script" << (errno ? std::string(": ") + std::strerror(errno) : "") << '\n';
        return kStatusBadScript;
    }
    const auto& lines = std::get<std::vector<ScriptLine>>(parsed);
    StartLines start;
    if (auto bad = readStartLines(lines, start)) {
        err << kProgram << "script line " << bad->line << ": " << bad->message << '\n';
        return kStatusBadScript;
    }
    return runLines(lines, start, out, err, options);
}

int runLines(const std::vector<ScriptLine>& lines, const StartLines& start, std::ostream& out, std::ostream& err,
             const RunOptions& options)
{
    std::unique_ptr<Runner> runner;
    try {
        runner = std::make_unique<Runner>(out, err, options, start);
    } catch (const std::exception& e) {
        err << kProgram << "the game could not start: " << e.what() << '\n';
        return kStatusBadScript;
    }
    // A timedemo times the play alone: from the first line to the end of the run.
    const PlayStopwatch watch;
    int status = runner->run(lines);
    if (options.timing) options.timing->record(runner->now(), watch);
    // Output that could not be written is a failed run, even at the end
    // (a run that failed already said why).
    errno = 0;
    if (!out.flush() && status == kStatusOk) {
        err << kProgram << outputError() << '\n';
        status = kStatusBadScript;
    }
    if (!err.flush() && status == kStatusOk) status = kStatusBadScript;
    return status;
}

int runFile(const std::string& path, std::ostream& out, std::ostream& err, const RunOptions& options)
{
    if (path == "-") {
        // Standard input is read to its end, or to one byte past the bound.
        // A signal ends a wait for more (the stream's own reads would retry).
        std::string text;
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(0, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR && !(options.stop && !options.stop().empty())) continue;
            if (n < 0 && errno == EINTR) {
                err << kProgram << "stopped while reading the script: " << options.stop() << '\n';
                return kStatusStopped;
            }
            if (n < 0) {
                err << kProgram << "cannot read the script: " << std::strerror(errno) << '\n';
                return kStatusBadScript;
            }
            if (n == 0) break;
            text.append(buffer, std::size_t(n));
            if (text.size() > kMaxScriptBytes) {
                err << kProgram << "the script on standard input is larger than " << byteSize(kMaxScriptBytes) << '\n';
                return kStatusBadScript;
            }
        }
        std::istringstream in(text);
        return run(in, out, err, options);
    }
    // A folder or a device would read as an empty or endless script.
    const BoundedRead file = readBoundedFile(path, kMaxScriptBytes);
    if (!file.ok()) {
        err << kProgram << "the script \"" << printable(path, 200) << "\" " << file.error << '\n';
        return kStatusBadScript;
    }
    std::istringstream in(file.text);
    return run(in, out, err, options);
}

} // namespace vx::headless

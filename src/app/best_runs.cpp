#include "app/best_runs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "app/counters.h"
#include "app/form1.h"

namespace vx {

namespace {
constexpr const char* kTag = "# best run:";

long number(const std::string& s)
{
    long v = -1;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() ? v : -1;
}
} // namespace

std::string KeptRun::header() const
{
    return std::string(kTag) + " mode=" + mode + " difficulty=" + difficulty + " time=" + std::to_string(time) +
           " score=" + std::to_string(score) + " date=" + date;
}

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
    return time < other.time || (time == other.time && score > other.score);
}

KeptRun BestRuns::describe(TForm1& f)
{
    KeptRun r;
    r.mode = f.Label5->caption() == "Training" ? "training" : "levels";
    r.difficulty = f.RadioButton3->checked() ? "hard" : f.RadioButton2->checked() ? "normal" : "simple";
    r.time = std::int32_t(TimeCount);
    r.score = std::int32_t(PointCount);
    r.date = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    return r;
}

std::vector<KeptRun> BestRuns::list() const
{
    std::vector<KeptRun> runs;
    const QDir dir(QString::fromStdString(dir_));
    for (const QString& name : dir.entryList({"*.vxs"}, QDir::Files, QDir::Name)) {
        std::ifstream in(dir.filePath(name).toStdString());
        std::string first;
        std::getline(in, first);
        if (auto r = KeptRun::fromHeader(first); r && r->name() + ".vxs" == name.toStdString()) runs.push_back(*r);
    }
    return runs;
}

std::optional<std::string> BestRuns::find(const std::string& name) const
{
    for (const KeptRun& r : list())
        if (r.name() == name) return pathOf(r);
    return std::nullopt;
}

bool BestRuns::offer(const KeptRun& run, const std::string& script, std::string& error) const
{
    for (const KeptRun& kept : list())
        if (kept.name() == run.name() && !run.beats(kept)) return false;
    if (!QDir().mkpath(QString::fromStdString(dir_))) {
        error = "cannot create the folder \"" + dir_ + "\"";
        return false;
    }
    // Written whole or not at all: the kept run it replaces stays until then.
    QSaveFile file(QString::fromStdString(pathOf(run)));
    const std::string text = run.header() + "\n" + script;
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()) ||
        !file.commit()) {
        error = "cannot keep the run in \"" + pathOf(run) + "\"";
        return false;
    }
    return true;
}

} // namespace vx

#pragma once
// The best runs kept: when a windowed run ends with "Winner!", its recording
// is kept in the user's data folder if it is the fastest so far for its mode
// (levels or training) and difficulty; a tie on time goes to the higher
// score. One file a mode and difficulty, e.g. training-hard.vxs, whose first
// line says what it holds. Keeping is atomic against other games winning at
// the same moment (a lock on the folder around compare and replace), a new
// file replaces the name (a link there is replaced, never written through),
// and a kept run that cannot be read is left alone and named.
#include <optional>
#include <string>
#include <vector>

class TForm1;
namespace vx {

struct KeptRun {
    std::string mode;       // "levels" or "training"
    std::string difficulty; // "simple", "normal" or "hard"
    long time = 0;          // race clock, s
    long score = 0;         // PointCount
    std::string date;       // UTC, ISO 8601
    std::string name() const { return mode + "-" + difficulty; }
    // The first line of a kept file.
    std::string header() const;
    static std::optional<KeptRun> fromHeader(const std::string& line);
    // Faster, or as fast with a higher score.
    bool beats(const KeptRun& other) const;
};

// A file where a kept run may lie: the run its first line names, or why it
// cannot be read.
struct KeptFile {
    std::string name; // "training-hard"
    std::string path;
    std::optional<KeptRun> run;
    std::string problem; // "is not a regular file", ...; empty when run is set
};

class BestRuns {
public:
    // The folder the runs are kept in (the windowed game passes its
    // AppDataLocation + "/best-runs").
    explicit BestRuns(std::string dir) : dir_(std::move(dir)) {}

    // The run the game stands in now (a win on the screen).
    static KeptRun describe(TForm1& f);
    // Every name a kept run may have, "levels-simple" to "training-hard".
    static std::vector<std::string> names();

    // The kept runs' files there are, readable or not, in the order of names()
    // (a link to nothing is none).
    std::vector<KeptFile> files() const;
    // The kept runs that can be read.
    std::vector<KeptRun> list() const;
    std::string pathOf(const KeptRun& run) const { return pathOf(run.name()); }
    std::string pathOf(const std::string& name) const { return dir_ + "/" + name + ".vxs"; }
    // The file of the kept run named `name` ("training-hard"), if there is one.
    std::optional<std::string> find(const std::string& name) const;

    // Keeps `script` when `run` beats the kept one (or there is none) and it
    // is a recording (recording_check.h). Returns whether it was kept;
    // `error` says why when it could not be (a file that cannot be written,
    // a kept run that cannot be read, a script that is no recording).
    bool offer(const KeptRun& run, const std::string& script, std::string& error) const;

private:
    KeptFile read(const std::string& name) const;
    std::string dir_;
};

} // namespace vx

#pragma once
// The best runs kept: when a windowed run ends with "Winner!", its recording
// is kept in the user's data folder if it is the fastest so far for its mode
// (levels or training) and difficulty; a tie on time goes to the higher
// score. One file a mode and difficulty, e.g. training-hard.vxs, whose first
// line says what it holds.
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

class BestRuns {
public:
    // The folder the runs are kept in (the windowed game passes its
    // AppDataLocation + "/best-runs").
    explicit BestRuns(std::string dir) : dir_(std::move(dir)) {}

    // The run the game stands in now (a win on the screen).
    static KeptRun describe(TForm1& f);

    std::vector<KeptRun> list() const;
    std::string pathOf(const KeptRun& run) const { return dir_ + "/" + run.name() + ".vxs"; }
    // The file of the kept run named `name` ("training-hard"), if there is one.
    std::optional<std::string> find(const std::string& name) const;

    // Keeps `script` when `run` beats the kept one (or there is none).
    // Returns whether it was kept; a file that cannot be written gives `error`.
    bool offer(const KeptRun& run, const std::string& script, std::string& error) const;

private:
    std::string dir_;
};

} // namespace vx

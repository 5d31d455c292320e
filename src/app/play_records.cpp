// `velorix --records`: the kept best runs, each run headless to see whether
// it still reproduces (a change of the game's rules can break one).
#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>
#include <sstream>

#include "app/best_runs.h"
#include "app/headless.h"
#include "app/play.h"

namespace vx {

int listRecords(std::FILE* out)
{
    const std::string dir =
        (QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/best-runs").toStdString();
    const BestRuns runs(dir);
    const auto kept = runs.list();
    if (kept.empty()) {
        std::fprintf(out, "No best runs kept yet (%s).\n", dir.c_str());
        return 0;
    }
    std::fprintf(out, "%-16s %-9s %-7s %6s %6s  %-20s %s\n", "NAME", "MODE", "LEVEL", "TIME", "SCORE", "DATE", "CHECK");
    int broken = 0;
    for (const KeptRun& r : kept) {
        std::ostringstream sink, err;
        const int status = vx::headless::runFile(runs.pathOf(r), sink, err);
        const bool ok = status == vx::headless::kStatusOk;
        broken += !ok;
        std::fprintf(out, "%-16s %-9s %-7s %5lds %6ld  %-20s %s\n", r.name().c_str(), r.mode.c_str(),
                     r.difficulty.c_str(), r.time, r.score, r.date.c_str(),
                     ok ? "reproduces" : ("DOES NOT REPRODUCE (status " + std::to_string(status) + ")").c_str());
    }
    return broken ? 1 : 0;
}

} // namespace vx

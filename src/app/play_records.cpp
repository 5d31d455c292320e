// `velorix --records` in the program: the player's folder of kept runs, checked.
#include <QStandardPaths>

#include <iostream>

#include "app/best_runs.h"
#include "app/best_runs_check.h"
#include "app/play.h"

namespace vx {

std::string bestRunsDir()
{
    return (QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/best-runs").toStdString();
}

int listRecords(const std::function<std::string()>& stop)
{
    const std::string dir = bestRunsDir();
    RecordsCheck check;
    check.stop = stop;
    return checkKeptRuns(BestRuns(dir), dir, std::cout, std::cerr, check);
}

} // namespace vx

#pragma once
// What must hold after every step of a random run, read from the runner's
// own output, and how a run ended.
#include <optional>
#include <string>
#include <vector>

#include "fuzz_script.h"

namespace vx::fuzz {

// One finished (or stopped) run of the program.
struct RunResult {
    int status = 0;
    bool crashed = false; // killed by a signal
    bool hung = false;    // stopped after the time limit
    std::string out;
    std::string err;
    std::vector<std::string> strayFiles; // written outside the folders the script names
};

struct Failure {
    std::string kind;   // what went wrong, the same for every script that shows it
    std::string detail; // the values that show it
    int step = -1;      // the step after which it was seen, from 0; -1 when not known
};

// The first thing wrong with `run` of `steps`, or nothing. `deep` counts
// the steps after which the result panel, the codes panel and the position
// shortcuts were seen, for the summary.
struct Depth {
    int resultPanel = 0;
    int codesPanel = 0;
    int shortcuts = 0;
    int onDecks = 0; // the car above the road
};
std::optional<Failure> check(const std::vector<Step>& steps, const Catalog& catalog, const RunResult& run,
                             Depth* deep = nullptr);

} // namespace vx::fuzz

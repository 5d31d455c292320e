// vx_fuzz: seeded random-input runs of the headless runner, checked after
// every step. A failure prints the seed and the shortest script that shows
// it, ready for `velorix --headless --script FILE --seed N`.
//
//   vx_fuzz [--program PATH] [--game-dir DIR] [--seed N] [--runs N] [--steps N]
//           [--timeout SECONDS] [--shrink RUNS]
#include <QCoreApplication>
#include <QFileInfo>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "fuzz_check.h"
#include "fuzz_run.h"
#include "fuzz_script.h"
#include "fuzz_shrink.h"

namespace {

// Defaults for every flag; gameDir stays empty until main fills it from the program's folder.
struct Options {
    QString program = VX_BINARY;
    QString gameDir;
    std::uint32_t seed = 1;
    int runs = 20;
    int steps = 150;
    int timeoutS = 180;
    int shrinkBudget = 200; // program runs spent on shrinking a failure
};

// Reads arguments as flag/value pairs. An unknown flag, a value out of range, or a flag left
// without a value fails the whole command line. The final argc test covers the last case: with
// "--seed 5 --runs", the loop stops before the dangling flag, and argc is 4, which is even.
bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        const char* v = argv[i + 1];
        char* end = nullptr;
        const unsigned long n = std::strtoul(v, &end, 10);
        // strtoul accepts "-1" and wraps it, so a leading minus, an empty value or trailing text
        // such as "12x" all mark the value as not a number.
        const bool number = end && *end == '\0' && *v != '\0' && *v != '-';
        if (a == "--program")
            o.program = v;
        else if (a == "--game-dir")
            o.gameDir = v;
        else if (a == "--seed" && number && n <= 0xFFFFFFFFul)
            o.seed = std::uint32_t(n);
        else if (a == "--runs" && number && n >= 1 && n <= 100000)
            o.runs = int(n);
        else if (a == "--steps" && number && n >= 1 && n <= 100000)
            o.steps = int(n);
        else if (a == "--timeout" && number && n >= 1 && n <= 3600)
            o.timeoutS = int(n);
        else if (a == "--shrink" && number && n <= 100000)
            o.shrinkBudget = int(n);
        else
            return false;
    }
    return argc % 2 == 1;
}

// Screenshot files the steps ask for; runScript treats them as expected output rather than stray
// files.
std::vector<std::string> shots(const std::vector<vx::fuzz::Step>& steps)
{
    std::vector<std::string> files;
    for (const auto& s : steps)
        if (!s.shot.empty()) files.push_back(s.shot);
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Options o;
    if (!parse(argc, argv, o)) {
        std::fputs("usage: vx_fuzz [--program PATH] [--game-dir DIR] [--seed N] [--runs N] [--steps N] "
                   "[--timeout SECONDS] [--shrink RUNS]\n",
                   stderr);
        return 2;
    }
    // Without --game-dir, the game's files are looked for next to the program.
    if (o.gameDir.isEmpty()) o.gameDir = QFileInfo(o.program).absolutePath();
    vx::fuzz::RunConfig config{o.program, o.gameDir, o.timeoutS * 1000};

    // The names come from the game itself.
    const auto listing = vx::fuzz::runScript(config, "dump\n", 0, {});
    // The control catalog comes from a run of the script "dump" with seed 0. A nonzero status ends
    // the tool with 2, the same as a usage error.
    if (listing.status != 0) {
        std::cerr << "vx_fuzz: the program does not list its controls (status " << listing.status << ")\n"
                  << listing.err;
        return 2;
    }
    const vx::fuzz::Catalog catalog = vx::fuzz::parseDump(listing.out);
    if (catalog.buttons.empty() || catalog.edits.empty() || catalog.ranges.empty()) {
        std::cerr << "vx_fuzz: the dump names no buttons, edits or bars\n";
        return 2;
    }
    std::cout << "vx_fuzz: seed " << o.seed << ", " << o.runs << " runs of " << o.steps << " steps\n" << std::flush;

    const auto started = std::chrono::steady_clock::now();
    vx::fuzz::Depth depth;
    long long stepsRun = 0, gameMs = 0;
    for (int run = 0; run < o.runs; ++run) {
        // Run r uses seed o.seed + r, wrapping at 2^32. The seed drives both the script generator
        // and the program, so a printed seed reproduces the run.
        const std::uint32_t seed = o.seed + std::uint32_t(run);
        auto steps = vx::fuzz::Generator(catalog, seed).script(o.steps);
        // Only the first, full run of each seed passes depth, so shrinking runs never add to the
        // summary counts.
        auto outcome = [&](const std::vector<vx::fuzz::Step>& s, vx::fuzz::Depth* d = nullptr) {
            const auto r = vx::fuzz::runScript(config, vx::fuzz::scriptText(s, catalog), seed, shots(s));
            return vx::fuzz::check(s, catalog, r, d);
        };
        const auto failure = outcome(steps, &depth);
        // Totals for the summary. They include a run that fails, and game time is the sum of the
        // waits, not wall time.
        stepsRun += long(steps.size());
        for (const auto& s : steps)
            gameMs += s.waitMs;
        if (!failure) continue;

        std::cout << "vx_fuzz: FAILED with seed " << seed << ": " << failure->kind << "\n  " << failure->detail
                  << "\nvx_fuzz: shrinking the script of " << steps.size() << " steps...\n"
                  << std::flush;
        // A shorter script counts as showing the fault only if it fails with the same kind; a
        // different fault met while shrinking does not.
        const std::function<bool(const std::vector<vx::fuzz::Step>&)> same = [&](const auto& s) {
            const auto f = outcome(s);
            return f && f->kind == failure->kind;
        };
        // What follows the step that shows the fault plays no part in it.
        if (failure->step >= 0) steps.resize(std::size_t(failure->step) + 1);
        // Every call of same costs a program run; shrinkBudget caps how many runs are spent.
        steps = vx::fuzz::shrink(steps, same, o.shrinkBudget);
        // The shrunk script is run once more to show its own detail; if it no longer fails, the
        // first run's detail is printed instead.
        const auto last = outcome(steps);
        // The script may hold any bytes a player can type: kept exactly in a file too.
        const std::string file = "fuzz-failure-" + std::to_string(seed) + ".vxs";
        std::ofstream(file, std::ios::binary) << vx::fuzz::scriptText(steps, catalog, 2);
        std::cout << "vx_fuzz: seed " << seed << ": " << failure->kind << "\n  "
                  << (last ? last->detail : failure->detail) << "\n"
                  << "vx_fuzz: the shortest script found (" << steps.size() << " steps, kept in " << file
                  << "); replay it with\n"
                  << "  velorix --headless --seed " << seed << " --script " << file << "\n"
                  << "----- 8< -----\n"
                  << vx::fuzz::scriptText(steps, catalog, 2) << "----- 8< -----\n";
        // The first failing seed ends the tool with status 1; later seeds are not tried.
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Integer division drops the remainder: 2999 ms of waits prints as 2 s.
    std::cout << "vx_fuzz: " << o.runs << " runs, " << stepsRun << " steps, " << gameMs / 1000 << " s of game time in "
              << int(seconds) << " s; every check held\n"
              << "vx_fuzz: steps after which were seen: the result panel " << depth.resultPanel << ", the codes panel "
              << depth.codesPanel << ", the position shortcuts " << depth.shortcuts << ", the car above the road "
              << depth.onDecks << "\n";
    return 0;
}

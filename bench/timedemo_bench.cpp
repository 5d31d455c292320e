// What a player feels of the program's speed: a recorded winning run played
// through the timedemo, and a headless run that does nothing, from start to
// exit, as a process of its own. Run from the game folder.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/headless_timedemo.h"

extern char** environ;

namespace {

// The recording's play alone, as --timedemo times it; the counters are the
// game time played per second of wall time and of processor time (times
// real time).
void BM_TimedemoWinningRun(benchmark::State& state)
{
    double gameSeconds = 0, wallSeconds = 0, cpuSeconds = 0;
    for (auto _ : state) {
        std::ostringstream out, err;
        vx::headless::PlayTiming timing;
        vx::headless::RunOptions options;
        options.seed = 1u;
        options.timing = &timing;
        const int status = vx::headless::runTimedemo(VX_WINNING_RUN, out, err, options);
        if (status != vx::headless::kStatusOk || !err.str().empty() || out.str().rfind("timed ", 0) != 0) {
            state.SkipWithError(("the winning run failed: " + err.str()).c_str());
            break;
        }
        const double wall = std::chrono::duration<double>(timing.wall).count();
        state.SetIterationTime(wall);
        gameSeconds += double(timing.gameMs) / 1000;
        wallSeconds += wall;
        cpuSeconds += std::chrono::duration<double>(timing.cpu).count();
    }
    if (wallSeconds > 0) state.counters["x_real_time"] = gameSeconds / wallSeconds;
    // The same by the playing thread's processor time: what a busy machine shows of a quiet one.
    if (cpuSeconds > 0) state.counters["x_real_time_cpu"] = gameSeconds / cpuSeconds;
}
BENCHMARK(BM_TimedemoWinningRun)->UseManualTime()->Unit(benchmark::kMillisecond);

// The processor time (user and system) of `velorix --headless` with an empty
// script, from exec to exit: what every scripted run pays before its first line.
void BM_EmptyRunStartToExit(benchmark::State& state)
{
    // An empty script file of its own (scripts must be regular files).
    char folder[] = "/tmp/vx_bench_XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    std::string emptyPath = std::string(folder) + "/empty.vxs";
    if (std::FILE* f = std::fopen(emptyPath.c_str(), "w")) std::fclose(f);
    char headless[] = "--headless", script[] = "--script";
    char program[] = VX_BINARY;
    char* argv[] = {program, headless, script, emptyPath.data(), nullptr};
    for (auto _ : state) {
        pid_t pid;
        if (posix_spawn(&pid, VX_BINARY, nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start " VX_BINARY);
            break;
        }
        int wstatus = 0;
        rusage usage{};
        if (wait4(pid, &wstatus, 0, &usage) != pid || !WIFEXITED(wstatus) || WEXITSTATUS(wstatus) != 0) {
            state.SkipWithError("the empty run failed");
            break;
        }
        const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
        state.SetIterationTime(seconds(usage.ru_utime) + seconds(usage.ru_stime));
    }
    std::remove(emptyPath.c_str());
    rmdir(folder);
}
BENCHMARK(BM_EmptyRunStartToExit)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

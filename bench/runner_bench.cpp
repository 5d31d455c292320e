// The headless runner: ten minutes of game time, from start, with every
// timer of the game ticking. Run from the game folder (the fountain loads
// its pictures from Data/).
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/headless.h"

namespace {

void BM_RunnerTenMinutes(benchmark::State& state)
{
    for (auto _ : state) {
        std::istringstream script("wait 600000\n");
        std::ostringstream out, err;
        const int status = vx::headless::run(script, out, err, {1u});
        // The game must still run at the end: nothing on the error stream.
        if (status != vx::headless::kStatusOk || !err.str().empty()) {
            state.SkipWithError(("the run failed: " + err.str()).c_str());
            break;
        }
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_RunnerTenMinutes)->Unit(benchmark::kMillisecond);

} // namespace

// The scheduler must never be what limits a headless run: ten minutes of game
// time with every timer the layout enables firing into handlers that only count.
#include <benchmark/benchmark.h>

#include "scene/layout.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/recording_sound.h"

namespace {

void BM_TenMinutesOfLayoutTimers(benchmark::State& state)
{
    long long ticks = 0;
    for (auto _ : state) {
        vx::VirtualClock clock;
        vx::RecordingSound sound;
        vx::Application app(clock, sound);
        vx::Form main(app, "Form1");
        vx::Form scaling(app, "Form3");
        for (const auto* layout : {&vx::scene::form1Layout(), &vx::scene::form3Layout()}) {
            vx::Form& form = layout == &vx::scene::form1Layout() ? main : scaling;
            for (const vx::scene::TimerDef& def : layout->timers) {
                vx::Timer* t = form.addTimer(std::string(def.name), def.interval, def.enabled);
                if (!def.handler.empty()) t->setHandler([&ticks] { ++ticks; });
            }
        }
        app.scheduler().advance(clock, 10 * 60 * 1000, [] { return true; });
    }
    state.counters["ticks/run"] = double(ticks) / double(state.iterations());
}
BENCHMARK(BM_TenMinutesOfLayoutTimers)->Unit(benchmark::kMillisecond);

} // namespace

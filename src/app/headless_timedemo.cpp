#include "app/headless_timedemo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <streambuf>

#include <time.h>

namespace vx::headless {

std::chrono::nanoseconds PlayStopwatch::threadCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

std::string timedemoLine(const PlayTiming& timing)
{
    // A play too short for the clock still counts as one nanosecond.
    const double wallNs = double(std::max<std::chrono::nanoseconds::rep>(timing.wall.count(), 1));
    const double ratio = double(timing.gameMs) * 1e6 / wallNs;
    char line[128];
    std::snprintf(line, sizeof line, "timed %lld ms of game time in %.1f ms of wall time: %.0fx",
                  static_cast<long long>(timing.gameMs), wallNs / 1e6, std::floor(ratio));
    return line;
}

int runTimedemo(const std::string& path, std::ostream& out, std::ostream& err, RunOptions options)
{
    // Everything written here is dropped, and every write succeeds (a stream
    // without a buffer would fail them, which the runner reports).
    struct DropAll : std::streambuf {
        int_type overflow(int_type c) override { return traits_type::not_eof(c); }
        std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
    } sink;
    std::ostream dropped(&sink);
    PlayTiming own;
    if (!options.timing) options.timing = &own;
    const int status = runFile(path, dropped, err, options);
    if (options.timing->played) out << timedemoLine(*options.timing) << std::endl;
    return status;
}

} // namespace vx::headless

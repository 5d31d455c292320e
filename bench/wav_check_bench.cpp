// What judging a sound file costs the user-interface thread: the game's own
// track, and wave files whose valid header is followed by millions of tiny
// unknown chunks (one over the player's size cap, one under it).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/qt/sound/qt_sound_output.h"
#include "ui/wav_check.h"

namespace {

void put32(std::vector<char>& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(char(v >> (8 * i)));
}

void tag(std::vector<char>& b, const char* s)
{
    b.insert(b.end(), s, s + 4);
}

// RIFF/WAVE, a PCM 'fmt ' chunk, `junkBytes` of empty 8-byte 'junk' chunks and
// a short 'data' chunk at the end.
bool writeJunkWav(const std::string& path, std::uint64_t junkBytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::vector<char> head;
    tag(head, "RIFF");
    put32(head, 0xFFFFFFFFu);
    tag(head, "WAVE");
    tag(head, "fmt ");
    put32(head, 16);
    const char fmt[16] = {1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x22, 0x56, 0, 0, 1, 0, 8, 0}; // 22050 Hz, mono, 8 bit
    head.insert(head.end(), fmt, fmt + 16);
    bool ok = std::fwrite(head.data(), 1, head.size(), f) == head.size();
    std::vector<char> junk;
    for (int i = 0; i < 8192; ++i) {
        tag(junk, "junk");
        put32(junk, 0);
    }
    for (std::uint64_t left = junkBytes; ok && left > 0;) {
        const std::size_t n = std::size_t(std::min<std::uint64_t>(left, junk.size()));
        ok = std::fwrite(junk.data(), 1, n, f) == n;
        left -= n;
    }
    std::vector<char> data;
    tag(data, "data");
    put32(data, 64);
    data.resize(data.size() + 64, char(128));
    ok = ok && std::fwrite(data.data(), 1, data.size(), f) == data.size();
    return std::fclose(f) == 0 && ok;
}

struct JunkFiles {
    QTemporaryDir dir;
    std::string big, underCap;
    JunkFiles()
    {
        big = dir.filePath("junk-200MB.wav").toStdString();
        underCap = dir.filePath("junk-60MB.wav").toStdString();
        if (!writeJunkWav(big, 200ull << 20) || !writeJunkWav(underCap, 60ull << 20)) big.clear();
    }
};

const JunkFiles& junk()
{
    static const JunkFiles files;
    return files;
}

const std::string& fileFor(int which)
{
    static const std::string track = "Data/Sound/ZOvovi AG.sd"; // the bench runs in the game folder
    return which == 0 ? track : which == 1 ? junk().underCap : junk().big;
}

const char* const kNames[] = {"game menu track", "60 MB of junk chunks", "200 MB of junk chunks"};

void BM_WavCheck(benchmark::State& state)
{
    const std::string& path = fileFor(int(state.range(0)));
    if (path.empty()) return state.SkipWithError("cannot write the junk files");
    state.SetLabel(kNames[state.range(0)]);
    std::string why;
    bool playable = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(playable = vx::isPlayableWav(path, &why));
    state.counters["playable"] = playable;
}
BENCHMARK(BM_WavCheck)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->Iterations(3);

// The whole play() call as the game makes it: the game track is handed to
// QSoundEffect (which loads it on its own thread), junk files never reach Qt.
void BM_SoundOutputPlay(benchmark::State& state)
{
    const std::string& path = fileFor(int(state.range(0)));
    if (path.empty()) return state.SkipWithError("cannot write the junk files");
    state.SetLabel(kNames[state.range(0)]);
    vx::QtSoundOutput out(vx::QtSoundOutput::DeviceCheck::Skip);
    for (auto _ : state)
        out.play(path, 1);
}
BENCHMARK(BM_SoundOutputPlay)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->Iterations(3);

} // namespace

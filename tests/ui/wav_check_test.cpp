// isPlayableWav: which files may be handed to the audio system.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "ui/wav_check.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& b, unsigned v)
{
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
void put32(Bytes& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(std::uint8_t(v >> (8 * i)));
}
void tag(Bytes& b, const char* s)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(std::uint8_t(s[i]));
}

struct Fmt {
    unsigned format = 1, channels = 1, rate = 22050, bits = 8;
};

Bytes fmtChunk(const Fmt& f)
{
    Bytes b;
    tag(b, "fmt ");
    put32(b, 16);
    put16(b, f.format);
    put16(b, f.channels);
    put32(b, f.rate);
    put32(b, f.rate * f.channels * f.bits / 8);
    put16(b, f.channels * f.bits / 8);
    put16(b, f.bits);
    return b;
}

// `declared` is the data length written in the header, `actual` the bytes that follow.
Bytes dataChunk(std::uint32_t declared, std::uint32_t actual)
{
    Bytes b;
    tag(b, "data");
    put32(b, declared);
    for (std::uint32_t i = 0; i < actual; ++i)
        b.push_back(std::uint8_t(128 + (i % 7)));
    return b;
}

Bytes riff(const std::vector<Bytes>& chunks, const char* kind = "WAVE")
{
    Bytes body;
    for (const Bytes& c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    tag(b, "RIFF");
    put32(b, std::uint32_t(4 + body.size()));
    tag(b, kind);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

Bytes wav(const Fmt& f, std::uint32_t dataLen = 400)
{
    return riff({fmtChunk(f), dataChunk(dataLen, dataLen)});
}

Bytes listChunk()
{ // an odd-sized chunk the reader must skip, pad byte included
    Bytes b;
    tag(b, "LIST");
    put32(b, 5);
    b.insert(b.end(), {'I', 'N', 'F', 'O', 'x', 0});
    return b;
}

Bytes firstBytes(Bytes b, size_t n)
{
    b.resize(n);
    return b;
}

Bytes chunk(const char* id, std::uint32_t declared, std::uint32_t actual)
{
    Bytes b;
    tag(b, id);
    put32(b, declared);
    b.resize(b.size() + actual, 0);
    return b;
}

// 'fmt ', then `extra` empty chunks, then 'data': how files full of tiny
// unknown chunks look.
Bytes junkChunks(int extra)
{
    std::vector<Bytes> chunks{fmtChunk({})};
    for (int i = 0; i < extra; ++i)
        chunks.push_back(chunk("junk", 0, 0));
    chunks.push_back(dataChunk(64, 64));
    return riff(chunks);
}

// 'fmt ', then `n` chunks as long as a read window, then 'data': each chunk
// header lies in a window of its own.
Bytes longChunks(int n)
{
    std::vector<Bytes> chunks{fmtChunk({})};
    for (int i = 0; i < n; ++i)
        chunks.push_back(chunk("LIST", vx::kWavReadWindow, vx::kWavReadWindow));
    chunks.push_back(dataChunk(64, 64));
    return riff(chunks);
}

// A header whose 'data' chunk claims the rest of a file of `total` bytes;
// the file is then grown to that size (sparse, so it costs no disk).
Bytes dataUpTo(std::uintmax_t total)
{
    const Bytes head = riff({fmtChunk({}), dataChunk(0, 0)});
    return riff({fmtChunk({}), dataChunk(std::uint32_t(total - head.size()), 0)});
}

// A PCM 'fmt ' chunk whose header claims `declared` bytes.
Bytes fmtClaiming(std::uint32_t declared)
{
    Bytes b = fmtChunk({});
    for (int i = 0; i < 4; ++i)
        b[4 + i] = std::uint8_t(declared >> (8 * i));
    return b;
}

enum class Kind { Bytes, Missing, Directory };

struct Case {
    const char* name; // also the file name: the extension must not matter
    Kind kind;
    Bytes content;
    bool playable;
    const char* reason;        // part of the explanation for an unplayable file
    std::uintmax_t growTo = 0; // when set, the file is then grown to this size with zeros
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class WavCheck : public ::testing::TestWithParam<Case> {
protected:
    static fs::path dir()
    {
        static const vx::test::TempDir d("vx_wav_check_");
        return d.path();
    }
};

TEST_P(WavCheck, DecidesByContent)
{
    const Case& c = GetParam();
    const fs::path path = dir() / c.name;
    if (c.kind == Kind::Bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(c.content.data()), std::streamsize(c.content.size()));
        ASSERT_TRUE(out.good());
        out.close();
        if (c.growTo) fs::resize_file(path, c.growTo);
    } else if (c.kind == Kind::Directory) {
        fs::create_directories(path);
    }
    std::string why;
    EXPECT_EQ(vx::isPlayableWav(path.string(), &why), c.playable) << why;
    EXPECT_EQ(vx::isPlayableWav(path.string()), c.playable); // without an explanation too
    if (!c.playable) {
        EXPECT_NE(why.find(c.reason), std::string::npos) << "explanation was: " << why;
    }
}

Bytes garbage()
{
    std::string text = "This is the track list of the game, not a sound at all. It goes on for a while.";
    return Bytes(text.begin(), text.end());
}

const Fmt k8bit{1, 1, 22050, 8};
const Fmt k16bit{1, 1, 11025, 16};

INSTANTIATE_TEST_SUITE_P(
    Files, WavCheck,
    ::testing::Values(
        Case{"valid8.wav", Kind::Bytes, wav(k8bit), true, ""}, Case{"valid16.wav", Kind::Bytes, wav(k16bit), true, ""},
        Case{"stereo16_44k.wav", Kind::Bytes, wav({1, 2, 44100, 16}), true, ""},
        Case{"named like music.sd", Kind::Bytes, wav(k8bit), true, ""},
        Case{"extra_chunk.wav", Kind::Bytes, riff({listChunk(), fmtChunk(k16bit), listChunk(), dataChunk(64, 64)}),
             true, ""},
        Case{"missing.wav", Kind::Missing, {}, false, "not found"}, Case{"empty.wav", Kind::Bytes, {}, false, "empty"},
        Case{"truncated_header.wav", Kind::Bytes, firstBytes(wav(k8bit), 30), false, "fmt"},
        Case{"truncated_riff.wav", Kind::Bytes, firstBytes(wav(k8bit), 8), false, "too short"},
        Case{"truncated_data.wav", Kind::Bytes, riff({fmtChunk(k8bit), dataChunk(1000, 100)}), false, "truncated"},
        Case{"garbage.wav", Kind::Bytes, garbage(), false, "RIFF/WAVE"},
        Case{"riff_avi.wav", Kind::Bytes, riff({fmtChunk(k8bit), dataChunk(10, 10)}, "AVI "), false, "RIFF/WAVE"},
        Case{"float.wav", Kind::Bytes, wav({3, 1, 22050, 16}), false, "format code 3"},
        Case{"extensible.wav", Kind::Bytes, wav({0xFFFE, 1, 22050, 16}), false, "format code 65534"},
        Case{"24bit.wav", Kind::Bytes, wav({1, 1, 22050, 24}), false, "24 bits"},
        Case{"six_channels.wav", Kind::Bytes, wav({1, 6, 22050, 16}), false, "6 channels"},
        Case{"rate_zero.wav", Kind::Bytes, wav({1, 1, 0, 8}), false, "sample rate"},
        Case{"rate_huge.wav", Kind::Bytes, wav({1, 1, 1000000, 8}), false, "sample rate"},
        Case{"data_first.wav", Kind::Bytes, riff({dataChunk(10, 10), fmtChunk(k8bit)}), false, "before"},
        Case{"no_data.wav", Kind::Bytes, riff({fmtChunk(k8bit)}), false, "no 'data'"},
        Case{"no_fmt.wav", Kind::Bytes, riff({listChunk()}), false, "no 'fmt '"},
        Case{"no_samples.wav", Kind::Bytes, wav(k8bit, 0), false, "no samples"},
        Case{"a_directory.wav", Kind::Directory, {}, false, "not a regular file"},
        // Bounds: whatever a file holds, only its first chunks are looked at
        // and the player is never handed more than it can hold.
        Case{"chunks_up_to_the_cap.wav", Kind::Bytes, junkChunks(vx::kMaxWavChunks - 2), true, ""},
        Case{"chunks_past_the_cap.wav", Kind::Bytes, junkChunks(vx::kMaxWavChunks - 1), false, "first 64 chunks"},
        Case{"junk_chunks_then_data.wav", Kind::Bytes, junkChunks(100000), false, "first 64 chunks"},
        Case{"long_chunk_before_data.wav", Kind::Bytes,
             riff({fmtChunk(k8bit), chunk("LIST", 3 * vx::kWavReadWindow + 1, 3 * vx::kWavReadWindow + 2), listChunk(),
                   dataChunk(64, 64)}),
             true, ""},
        Case{"long_chunks_within_the_reads.wav", Kind::Bytes, longChunks(vx::kMaxWavReads - 1), true, ""},
        Case{"long_chunks_past_the_reads.wav", Kind::Bytes, longChunks(vx::kMaxWavReads), false, "spread over"},
        Case{"data_claims_4GB.wav", Kind::Bytes, riff({fmtChunk(k8bit), dataChunk(0xFFFFFFFFu, 100)}), false,
             "truncated"},
        Case{"fmt_claims_4GB.wav", Kind::Bytes, riff({fmtClaiming(0xFFFFFFF0u), dataChunk(64, 64)}), false,
             "no 'data'"},
        Case{"as_large_as_allowed.wav", Kind::Bytes, dataUpTo(vx::kMaxSoundFileBytes), true, "",
             vx::kMaxSoundFileBytes},
        Case{"one_byte_too_large.wav", Kind::Bytes, dataUpTo(vx::kMaxSoundFileBytes), false, "too large",
             vx::kMaxSoundFileBytes + 1},
        Case{"4GB_file.wav", Kind::Bytes, dataUpTo(0xFFFFFFFFu), false, "too large", 0xFFFFFFFFu}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string n = info.param.name;
        for (char& ch : n) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return n;
    });

} // namespace

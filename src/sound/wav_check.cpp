/*
 * Decides whether a path names a plain PCM WAVE file. It checks the file itself first, then the
 * 12-byte RIFF header, then walks the chunks until a 'data' chunk follows a valid 'fmt ' chunk.
 * Each failure returns false and, when why is non-null, stores a short reason there.
 */
#include "sound/wav_check.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace vx {
namespace {

// Reads little-endian no matter what the host's byte order is. For example, the bytes 10 00 00 00
// give 16.
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

// Returns false so that a check can be written as return fail(...).
bool fail(std::string* why, const std::string& reason) {
    if (why) *why = reason;
    return false;
}

}  // namespace

bool isPlayableWav(const std::string& path, std::string* why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (path.empty()) return fail(why, "no file name");
    // These are the error_code overloads, so an unreadable or missing path gives false and a
    // reason instead of throwing.
    if (!fs::is_regular_file(path, ec)) return fail(why, fs::exists(path, ec) ? "not a regular file" : "file not found");
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return fail(why, "cannot read file size");
    // Fewer than 12 bytes cannot hold "RIFF", the size field and "WAVE".
    if (size < 12) return fail(why, size == 0 ? "empty file" : "too short for a RIFF header");

    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(why, "cannot open file");
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12)) return fail(why, "cannot read RIFF header");
    if (std::string(reinterpret_cast<char*>(head), 4) != "RIFF" || std::string(reinterpret_cast<char*>(head) + 8, 4) != "WAVE")
        return fail(why, "not a RIFF/WAVE file");

    bool haveFormat = false;
    std::uintmax_t pos = 12;
    // The walk is bounded by the real file size, not the RIFF size field, and it stops once a full
    // 8-byte chunk header no longer fits.
    while (pos + 8 <= size) {
        unsigned char chunk[8];
        in.seekg(std::streamoff(pos));
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) return fail(why, "cannot read chunk header");
        const std::string id(reinterpret_cast<char*>(chunk), 4);
        const std::uint32_t len = le32(chunk + 4);
        const std::uintmax_t body = pos + 8;
        if (id == "fmt ") {
            // Only the first 16 bytes of 'fmt ' are read. Any longer body is skipped by the
            // advance at the end of the loop.
            if (len < 16 || body + 16 > size) return fail(why, "'fmt ' chunk too short");
            unsigned char f[16];
            if (!in.read(reinterpret_cast<char*>(f), 16)) return fail(why, "cannot read 'fmt ' chunk");
            const std::uint16_t format = le16(f);
            const std::uint16_t channels = le16(f + 2);
            const std::uint32_t rate = le32(f + 4);
            const std::uint16_t blockAlign = le16(f + 12);
            const std::uint16_t bits = le16(f + 14);
            if (format != 1) return fail(why, "not PCM (format code " + std::to_string(format) + ")");
            if (channels != 1 && channels != 2) return fail(why, std::to_string(channels) + " channels");
            if (bits != 8 && bits != 16) return fail(why, std::to_string(bits) + " bits per sample");
            if (rate < 4000 || rate > 96000) return fail(why, "sample rate " + std::to_string(rate) + " Hz");
            // For example, stereo 16-bit needs a block size of 2 * 16 / 8 = 4.
            if (blockAlign != channels * bits / 8) return fail(why, "inconsistent block size");
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return fail(why, "'data' before 'fmt '");
            if (len == 0) return fail(why, "no samples");
            if (body + len > size) return fail(why, "'data' chunk longer than the file (truncated)");
            // Success comes at the first usable 'data' chunk. Chunks after it are never examined.
            return true;
        }
        // An odd length gets one pad byte. For example, a chunk at 12 with length 17 puts the next
        // chunk at 12 + 8 + 17 + 1 = 38.
        pos = body + len + (len & 1u);  // chunks are padded to even length
    }
    return fail(why, haveFormat ? "no 'data' chunk" : "no 'fmt ' chunk");
}

}  // namespace vx

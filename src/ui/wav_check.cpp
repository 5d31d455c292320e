/*
 * Decides whether a file is a wave file the game can play, and reports the first reason it is not
 * through an optional string. isPlayableWav checks the name, the file type and the size on disk.
 * It then reads the RIFF header and walks the chunk list through a Window, a buffer that only
 * moves forward, until it reaches a 'data' chunk that comes after a valid PCM 'fmt ' chunk. Caps
 * on the chunk count and the read count bound the work on a file with many or widely spread
 * chunks.
 */
#include "ui/wav_check.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace vx {
namespace {

// RIFF stores its integers little-endian. Each byte is widened before it is shifted, so byte 3 is
// never shifted into the sign bit of an int.
std::uint32_t le32(const unsigned char* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t le16(const unsigned char* p)
{
    return std::uint16_t(p[0] | p[1] << 8);
}

bool fail(std::string* why, const std::string& reason)
{
    if (why) *why = reason;
    return false;
}

// Rounds up to whole mebibytes: 1 byte gives 1 MB, 1048576 bytes give 1 MB, and 1048577 bytes give
// 2 MB.
std::string megabytes(std::uintmax_t bytes)
{
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB";
}

// The file seen through one buffer that only moves forward: bytes already
// in the buffer cost nothing, others one seek and one read of a window.
class Window {
public:
    Window(std::ifstream& in, std::uintmax_t size) : in_(in), size_(size), buffer_(kWavReadWindow) {}

    // The n bytes at pos, or nullptr when they cannot be read or when that
    // would take more than kMaxWavReads reads (then spent() is true).
    const unsigned char* at(std::uintmax_t pos, std::size_t n)
    {
        // It is a miss when any of the n bytes lies outside the buffered range. The refill then
        // starts exactly at pos.
        if (pos < start_ || pos + n > start_ + length_) {
            if (reads_ == kMaxWavReads) {
                spent_ = true;
                return nullptr;
            }
            ++reads_;
            // Asks for a full window, or for what is left of the file after pos. min(pos, size_)
            // keeps the subtraction from wrapping when pos lies past the end.
            const std::uintmax_t want = std::min<std::uintmax_t>(buffer_.size(), size_ - std::min(pos, size_));
            if (want < n) return nullptr;
            // Clears the eof or fail state left by an earlier short read; without this, seekg
            // would fail.
            in_.clear();
            if (!in_.seekg(std::streamoff(pos))) return nullptr;
            in_.read(reinterpret_cast<char*>(buffer_.data()), std::streamsize(want));
            start_ = pos;
            length_ = std::size_t(in_.gcount());
            if (length_ < n) return nullptr;
        }
        return buffer_.data() + (pos - start_);
    }
    bool spent() const { return spent_; }

private:
    std::ifstream& in_;
    std::uintmax_t size_;
    std::vector<unsigned char> buffer_;
    std::uintmax_t start_ = 0;
    std::size_t length_ = 0;
    int reads_ = 0;
    bool spent_ = false;
};

std::string tooSpread()
{
    return "chunks before 'data' spread over more than " + std::to_string(kMaxWavReads * kWavReadWindow / 1024) +
           " KiB in " + std::to_string(kMaxWavReads) + " reads";
}

} // namespace

bool isPlayableWav(const std::string& path, std::string* why)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (path.empty()) return fail(why, "no file name");
    if (!fs::is_regular_file(path, ec))
        return fail(why, fs::exists(path, ec) ? "not a regular file" : "file not found");
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return fail(why, "cannot read file size");
    // The 12 bytes are 'RIFF', a 4-byte length and 'WAVE'.
    if (size < 12) return fail(why, size == 0 ? "empty file" : "too short for a RIFF header");
    if (size > kMaxSoundFileBytes)
        return fail(why, "too large to play (" + megabytes(size) + "; sounds of up to " +
                             megabytes(kMaxSoundFileBytes) + " are played)");

    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(why, "cannot open file");
    Window file(in, size);
    const unsigned char* head = file.at(0, 12);
    if (!head) return fail(why, "cannot read RIFF header");
    if (std::string(reinterpret_cast<const char*>(head), 4) != "RIFF" ||
        std::string(reinterpret_cast<const char*>(head) + 8, 4) != "WAVE")
        return fail(why, "not a RIFF/WAVE file");

    bool haveFormat = false;
    std::uintmax_t pos = 12;
    // A chunk header takes 8 bytes, so fewer trailing bytes than that end the walk.
    for (int chunks = 0; pos + 8 <= size; ++chunks) {
        if (chunks == kMaxWavChunks)
            return fail(why, "no 'data' chunk within the first " + std::to_string(kMaxWavChunks) + " chunks");
        const unsigned char* chunk = file.at(pos, 8);
        if (!chunk) return fail(why, file.spent() ? tooSpread() : "cannot read chunk header");
        const std::string id(reinterpret_cast<const char*>(chunk), 4);
        const std::uint32_t len = le32(chunk + 4);
        const std::uintmax_t body = pos + 8;
        if (id == "fmt ") {
            // Only the first 16 bytes of 'fmt ' are read; extra fields in a longer chunk are
            // skipped by its length.
            if (len < 16 || body + 16 > size) return fail(why, "'fmt ' chunk too short");
            const unsigned char* f = file.at(body, 16);
            if (!f) return fail(why, file.spent() ? tooSpread() : "cannot read 'fmt ' chunk");
            const std::uint16_t format = le16(f);
            const std::uint16_t channels = le16(f + 2);
            const std::uint32_t rate = le32(f + 4);
            const std::uint16_t blockAlign = le16(f + 12);
            const std::uint16_t bits = le16(f + 14);
            if (format != 1) return fail(why, "not PCM (format code " + std::to_string(format) + ")");
            if (channels != 1 && channels != 2) return fail(why, std::to_string(channels) + " channels");
            if (bits != 8 && bits != 16) return fail(why, std::to_string(bits) + " bits per sample");
            if (rate < 4000 || rate > 96000) return fail(why, "sample rate " + std::to_string(rate) + " Hz");
            // Stereo at 16 bits, for example, needs a block of 2 * 16 / 8 = 4 bytes.
            if (blockAlign != channels * bits / 8) return fail(why, "inconsistent block size");
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return fail(why, "'data' before 'fmt '");
            if (len == 0) return fail(why, "no samples");
            // Only the declared length is checked against the file size; the samples themselves
            // are never read.
            if (body + len > size) return fail(why, "'data' chunk longer than the file (truncated)");
            return true;
        }
        // For example, a chunk of length 5 at pos 36 moves pos to 36 + 8 + 5 + 1 = 50.
        pos = body + len + (len & 1u); // chunks are padded to even length
    }
    return fail(why, haveFormat ? "no 'data' chunk" : "no 'fmt ' chunk");
}

} // namespace vx

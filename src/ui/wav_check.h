#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace vx {

// The bounds of the check, so that any file is judged in a few small reads
// on the user-interface thread, whatever it holds.
//
// The player keeps a whole sound in memory, so larger files are refused
// before they are opened: 64 MiB hold 6 minutes of 44.1 kHz 16-bit stereo,
// and the game restarts a track every 115 s.
inline constexpr std::uintmax_t kMaxSoundFileBytes = std::uintmax_t(64) << 20;
// Chunks looked at before 'data'. Real files carry a handful ('fmt ',
// 'fact', 'LIST', 'bext', 'JUNK', 'PAD ', 'cue ', ...).
inline constexpr int kMaxWavChunks = 64;
// The header region is read front to back in windows of this size; a chunk
// that reaches past the window costs one more read, and at most
// kMaxWavReads are made (64 KiB in all), so even a cold disk is asked for
// only a few blocks. Real files have their 'data' within the first window
// or, after one long chunk ('LIST', 'bext', 'iXML'), the second.
inline constexpr std::size_t kWavReadWindow = 16 * 1024;
inline constexpr int kMaxWavReads = 4;

// True when `path` holds a wave file we can hand to the audio system
// safely: at most kMaxSoundFileBytes, RIFF/WAVE, a PCM 'fmt ' chunk (format
// 1, 1 or 2 channels, 8 or 16 bits, a sane sample rate) followed, within
// kMaxWavChunks chunks and kMaxWavReads reads, by a 'data' chunk that is
// really there in full.
// The content decides, not the file name. Missing, empty, truncated,
// oversized or foreign files and directories are not playable; `why`
// (optional) then says what is wrong.
bool isPlayableWav(const std::string& path, std::string* why = nullptr);

} // namespace vx

#pragma once
#include <string>

namespace vx {

// True when `path` holds a wave file we can hand to the audio system
// safely: RIFF/WAVE, a PCM 'fmt ' chunk (format 1, 1 or 2 channels, 8 or
// 16 bits, a sane sample rate) followed by a 'data' chunk that is really
// there in full. The content decides, not the file name. Missing, empty,
// truncated or foreign files and directories are not playable; `why`
// (optional) then says what is wrong.
bool isPlayableWav(const std::string& path, std::string* why = nullptr);

}  // namespace vx

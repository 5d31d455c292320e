#pragma once
// The music's files and timing, shared by its timers and the options panel.
#include <cstdint>

namespace vx {

inline constexpr const char* kMenuTrack = "Data/Sound/ZOvovi AG.sd";
inline constexpr const char* kRaceTrack = "Data/Sound/Machine Track.sd";
// A track does not loop by itself: its timer restarts it every 115 s.
inline constexpr std::uint32_t kMusicRestartMs = 115000;
// What one press of "- ADD" or "+ ADD" shifts the menu track's interval by.
inline constexpr std::uint32_t kMusicShiftMs = 10000;

} // namespace vx

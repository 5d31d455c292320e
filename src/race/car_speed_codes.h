#pragma once
// The car-speed codes a player may type into the car-code field Edit2, with
// the extra pixels each gives the car per press of the three drive commands.
// The codes differ, so at most one matches the field's whole text; a step of
// 0 means the command has no row for that code. The level start swaps any
// code for kCarSpeedCodeGone.
#include <array>
#include <string_view>

namespace vx::race {

struct CarSpeedCode {
    std::string_view text;
    int forward; // Insert
    int turbo;   // Ctrl+Insert
    int back;    // Delete
};

// clang-format off
inline constexpr std::array<CarSpeedCode, 4> kCarSpeedCodes{{
    {"Yla Zzdvy = ZB Mmaqqxp", 10, 30, -5},
    {"Dsv Jobhs = KNomn",       3,  6, -2},
    {"Xvq Wtlfm = HEnq",        1,  3, -1},
    {"Nfu Jesft = BMc",         0,  1,  0},
}};
// clang-format on

inline constexpr std::string_view kCarSpeedCodeGone = "Car Speed = SP";

} // namespace vx::race

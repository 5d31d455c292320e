#pragma once
// Plain value types shared by the widget model: colours, fonts, window enums.
#include <climits>
#include <cstdint>
#include <string>

namespace vx {

// 0x00RRGGBB, or one of the special values below.
using Color = std::uint32_t;
constexpr Color rgb(int r, int g, int b)
{
    return Color((r << 16) | (g << 8) | b);
}
// "No colour": the control paints nothing of its own.
constexpr Color clNone = 0x1FFFFFFF;
// The desktop's background colour.
constexpr Color clBackground = 0x1F000001;
constexpr Color clBtnFace = 0x1F000002;
constexpr Color clBlack = rgb(0, 0, 0);
constexpr Color clWhite = rgb(255, 255, 255);
constexpr Color clRed = rgb(255, 0, 0);
constexpr Color clSilver = rgb(192, 192, 192);
constexpr Color clGray = rgb(128, 128, 128);
constexpr Color clNavy = rgb(0, 0, 128);

// What a special colour stands for when something has to be painted.
constexpr Color resolvedColor(Color c)
{
    if (c == clBackground) return rgb(58, 110, 165);
    if (c == clBtnFace) return rgb(212, 208, 200);
    return c;
}

// value + delta, stopping at the end of the int range instead of overflowing.
// Positions and counters have no bounds in the game; this keeps a sprite
// pushed for ever, or a counter that passes two thousand million, defined.
constexpr int saturatingAdd(int value, int delta)
{
    int r = 0;
    if (__builtin_add_overflow(value, delta, &r)) return delta > 0 ? INT_MAX : INT_MIN;
    return r;
}

struct Font {
    std::string face = "MS Sans Serif";
    int height = 11; // pixels
    Color color = clBlack;
    bool bold = false;
    bool italic = false;
    bool operator==(const Font&) const = default;
};

enum class BorderStyle { bsNone, bsSingle, bsDialog, bsToolWindow };
enum class WindowState { wsNormal, wsMinimized, wsMaximized };
enum class FormPosition { poDesigned, poDefault };
enum class FormStyle { fsNormal, fsMDIForm };
enum class Cursor { crDefault, crHourGlass };

const char* toString(BorderStyle v);
const char* toString(WindowState v);
const char* toString(FormPosition v);
const char* toString(FormStyle v);
const char* toString(Cursor v);

} // namespace vx

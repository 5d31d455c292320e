#include "ui/zoom.h"

#include <algorithm>

#include "ui/application.h"

namespace vx {

namespace {

std::string screenText(int w, int h)
{
    return "the " + std::to_string(w) + " x " + std::to_string(h) + " screen";
}

} // namespace

ZoomChoice chooseZoom(int asked, int screenWidth, int screenHeight)
{
    if (screenWidth <= 0 || screenHeight <= 0) return {asked == kZoomFit ? 1.0 : double(asked), ""};
    // The largest whole zoom that fits, 0 when not even the game's own size does.
    const int whole = std::min(screenWidth / kMinScreenWidth, screenHeight / kMinScreenHeight);
    if (asked != kZoomFit && asked <= whole) return {double(asked), ""};
    const std::string wish = asked == kZoomFit ? "the " + std::to_string(kMinScreenWidth) + " x " +
                                                     std::to_string(kMinScreenHeight) + " game"
                                               : "zoom " + std::to_string(asked);
    if (whole >= 1) {
        if (asked == kZoomFit) return {1.0, ""};
        return {double(whole), wish + " does not fit " + screenText(screenWidth, screenHeight) + ": zoom " +
                                   std::to_string(whole) + " is used"};
    }
    // In 1024ths, rounded down, so that the window never ends a pixel past the
    // screen and the factor is exact in binary.
    const int k = std::min(screenWidth * 1024 / kMinScreenWidth, screenHeight * 1024 / kMinScreenHeight);
    const double factor = std::max(k, 1) / 1024.0;
    return {factor, wish + " does not fit " + screenText(screenWidth, screenHeight) +
                        ": the window is scaled down to " + std::to_string(int(factor * 100)) + " % to fit"};
}

} // namespace vx

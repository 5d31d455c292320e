#pragma once
// Text from a script or the command line made safe for a message: control
// bytes and bytes that are not UTF-8 become \xHH (line ends and tabs \n, \r,
// \t, as the runner writes values), and long text is cut short.
#include <cstddef>
#include <string>
#include <string_view>

namespace vx {

// The longest name a message shows, in bytes of the original text.
constexpr std::size_t kShownNameBytes = 80;

// `text` escaped; when it is longer than maxBytes, its first maxBytes (to the
// last whole character) followed by "..." and the full length.
std::string printable(std::string_view text, std::size_t maxBytes = kShownNameBytes);

} // namespace vx

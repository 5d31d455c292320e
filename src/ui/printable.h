#pragma once
// Text from a file, a path, the command line or the environment made safe for
// a message: control bytes and bytes that are not UTF-8 become \xHH (line ends
// and tabs \n, \r, \t, as the runner writes values), and long text is cut
// short. Every message that shows such text passes it through here.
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

#pragma once
// Reading a file the player, a folder or the environment named: only a
// regular file, and only up to a bound, so that a FIFO, a device, a folder or
// a huge file can neither hang the game nor fill its memory. The one way the
// game reads its settings, recordings and kept runs.
#include <cstddef>
#include <cstdint>
#include <string>

namespace vx {

struct BoundedRead {
    std::string text;
    // Empty when the whole file was read; else why not, worded to follow the
    // file's name: "is not a regular file", "is larger than 16 MiB",
    // "cannot be opened: Permission denied".
    std::string error;
    bool missing = false; // there is nothing at the path
    bool ok() const { return error.empty(); }
};

// The whole of `path` when it is a regular file (a link to one counts) of at
// most maxBytes. Never blocks on a FIFO and never reads more than maxBytes + 1
// bytes, whatever the file is.
BoundedRead readBoundedFile(const std::string& path, std::size_t maxBytes);

// A size for a message: "512 bytes", "64 KiB", "16 MiB".
std::string byteSize(std::uintmax_t bytes);

} // namespace vx

// Bounded reads of regular files (see bounded_file.h).
#include "ui/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vx {

namespace {

std::string because(const char* what, int error)
{
    return std::string(what) + ": " + std::strerror(error);
}

} // namespace

std::string byteSize(std::uintmax_t bytes)
{
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

BoundedRead readBoundedFile(const std::string& path, std::size_t maxBytes)
{
    BoundedRead r;
    // Looked at before it is opened: opening a device may already do something.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        r.missing = errno == ENOENT;
        r.error = r.missing ? "does not exist" : because("cannot be opened", errno);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.error = S_ISDIR(st.st_mode) ? "is a folder, not a regular file" : "is not a regular file";
        return r;
    }
    // O_NONBLOCK: should a FIFO take the file's place meanwhile, the open
    // does not wait for a writer; fstat then sees what was really opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        r.error = because("cannot be opened", errno);
        return r;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.error = "is not a regular file";
        return r;
    }
    const std::string tooLarge = "is larger than " + byteSize(maxBytes);
    if (std::uintmax_t(st.st_size) > maxBytes) {
        ::close(fd);
        r.error = tooLarge;
        return r;
    }
    // The size may change while it is read: at most one byte past the bound
    // is read to see that it grew too large.
    r.text.resize(std::size_t(st.st_size) + 1);
    std::size_t got = 0;
    for (;;) {
        if (got == r.text.size()) {
            if (got > maxBytes) break;
            r.text.resize(std::min(maxBytes + 1, got * 2 + 4096));
        }
        const ssize_t n = ::read(fd, r.text.data() + got, r.text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.error = because("cannot be read", errno);
            break;
        }
        if (n == 0) break;
        got += std::size_t(n);
    }
    ::close(fd);
    if (r.error.empty() && got > maxBytes) r.error = tooLarge;
    r.text.resize(r.error.empty() ? got : 0);
    return r;
}

} // namespace vx

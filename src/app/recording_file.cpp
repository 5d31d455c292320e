// The recording's file, written with checked whole-line appends (see recording_file.h).
#include "app/recording_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "ui/printable.h"

namespace vx {

std::unique_ptr<RecordingFile> RecordingFile::create(const std::string& path, std::string& error)
{
    const std::string name = "the recording \"" + printable(path, 200) + "\"";
    // Looked at before it is opened: opening a FIFO for writing waits for a
    // reader, and a device is no place for a recording.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = "cannot write " + name + ": it is not a regular file";
        return nullptr;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        error = "cannot write " + name + ": " + std::strerror(errno);
        return nullptr;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "cannot write " + name + ": it is not a regular file";
        return nullptr;
    }
    if (::ftruncate(fd, 0) != 0) {
        error = "cannot write " + name + ": " + std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<RecordingFile>(new RecordingFile(fd, path));
}

RecordingFile::~RecordingFile()
{
    ::close(fd_);
}

bool RecordingFile::fail(const char* what, int error)
{
    error_ = std::string(what) + " \"" + printable(path_, 200) + "\": " + std::strerror(error);
    // What part of a line got out is taken back; should even that fail, the
    // size still says where the last whole line ends.
    if (::ftruncate(fd_, off_t(size_)) != 0) error_ += " (and it could not be cut back to its last whole line)";
    return false;
}

bool RecordingFile::append(const std::string& lines)
{
    if (!error_.empty()) return false;
    std::size_t done = 0;
    while (done < lines.size()) {
        const ssize_t n = ::pwrite(fd_, lines.data() + done, lines.size() - done, off_t(size_ + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("cannot write the recording", n < 0 ? errno : ENOSPC);
        done += std::size_t(n);
    }
    size_ += done;
    return true;
}

bool RecordingFile::cutTo(std::size_t size)
{
    if (!error_.empty()) return false;
    if (size > size_) return true;
    if (::ftruncate(fd_, off_t(size)) != 0) return fail("cannot cut the recording", errno);
    size_ = size;
    return true;
}

} // namespace vx

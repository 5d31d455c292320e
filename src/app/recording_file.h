#pragma once
// The file a recording is written to: a regular file (a FIFO or a device is
// refused when it is opened, before any window shows), to which whole lines
// are appended with every write checked. A write that fails (a full disk) is
// undone to the last whole line, so that the file always ends at a line a
// headless run reads; from then on the file is left as it stands.
#include <cstddef>
#include <memory>
#include <string>

namespace vx {

class RecordingFile {
public:
    // Creates `path` or empties it; nothing and `error` when it is not a
    // regular file or cannot be written.
    static std::unique_ptr<RecordingFile> create(const std::string& path, std::string& error);
    ~RecordingFile();
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    // Appends `lines` (whole lines) at the end; false, with `error()` set,
    // when they could not all be written, and for every call after that.
    bool append(const std::string& lines);
    // Cuts the file back to `size` bytes (a line end); false as append.
    bool cutTo(std::size_t size);

    std::size_t size() const { return size_; }
    const std::string& path() const { return path_; }
    // Why writing stopped; empty while every write succeeded.
    const std::string& error() const { return error_; }

private:
    RecordingFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    bool fail(const char* what, int error);

    int fd_;
    std::string path_;
    std::size_t size_ = 0; // what is on disk, always whole lines
    std::string error_;
};

} // namespace vx

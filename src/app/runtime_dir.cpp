#include "app/runtime_dir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace vx {

RuntimeDir::RuntimeDir(const std::string& tempRoot)
{
    const char* set = std::getenv("XDG_RUNTIME_DIR");
    if (set && *set) return;
    std::string name = (tempRoot.empty() ? std::string("/tmp") : tempRoot) + "/velorix-runtime-XXXXXX";
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    // mkdtemp makes a new directory or fails: it never reuses or follows
    // anything already there.
    if (!::mkdtemp(buffer.data())) {
        error_ = "cannot make a runtime folder in " + tempRoot + ": " + std::strerror(errno);
        return;
    }
    path_ = buffer.data();
    ::setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
}

RuntimeDir::~RuntimeDir()
{
    if (path_.empty()) return;
    if (const char* now = std::getenv("XDG_RUNTIME_DIR"); now && path_ == now) ::unsetenv("XDG_RUNTIME_DIR");
    // remove_all deletes symbolic links themselves, never what they point to.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace vx

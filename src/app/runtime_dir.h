#pragma once
// A private runtime folder for a session that has none (XDG_RUNTIME_DIR
// unset, as in CI and on servers), so that Qt neither warns nor falls back to
// a shared, predictable folder of its own.
#include <string>

namespace vx {

class RuntimeDir {
public:
    // When XDG_RUNTIME_DIR is unset: makes a fresh folder
    // "<tempRoot>/velorix-runtime-XXXXXX" (mkdtemp: created atomically, mode
    // 0700, a name nobody could plant anything under) and points
    // XDG_RUNTIME_DIR at it. When it is set, leaves everything alone.
    explicit RuntimeDir(const std::string& tempRoot);
    // Removes the folder it made, with whatever was put in it, and unsets
    // XDG_RUNTIME_DIR again.
    ~RuntimeDir();
    RuntimeDir(const RuntimeDir&) = delete;
    RuntimeDir& operator=(const RuntimeDir&) = delete;

    // The folder made; empty when none was needed or none could be made.
    const std::string& path() const { return path_; }
    // Why no folder could be made; empty otherwise.
    const std::string& error() const { return error_; }

private:
    std::string path_;
    std::string error_;
};

} // namespace vx

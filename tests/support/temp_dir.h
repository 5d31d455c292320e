#pragma once
// A fresh private folder under the system's temporary folder for one test
// program, removed with everything in it when the guard goes (also after a
// failed test: gtest returns from RUN_ALL_TESTS and statics are destroyed).
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace vx::test {

class TempDir {
public:
    explicit TempDir(const std::string& prefix)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Empty when the folder could not be made.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace vx::test

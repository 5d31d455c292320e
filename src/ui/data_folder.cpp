// Finding the data folder and resolving the game's file names against it.
#include "ui/data_folder.h"

#include <filesystem>
#include <system_error>

#include "ui/printable.h"

namespace fs = std::filesystem;

namespace vx {

namespace {
// The folder that setDataFolder stored. While it is empty, dataFile returns names unchanged.
std::string g_folder;

bool holdsData(const fs::path& dir)
{
    std::error_code ec;
    // The error_code overload makes an unreadable or missing path count as holding no data instead
    // of throwing.
    return fs::is_directory(dir / "Data", ec);
}

// The clean absolute form, so messages and later lookups do not depend on
// "..", "." or the working folder.
std::string absoluteClean(const std::string& dir)
{
    std::error_code ec;
    fs::path p = fs::absolute(dir, ec);
    // When absolute fails, the given string is normalised as it stands.
    if (ec) p = dir;
    p = p.lexically_normal();
    std::string s = p.string();
    // Drops a trailing slash, so "/games/vx/" becomes "/games/vx". The size check keeps a bare "/"
    // intact.
    if (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}
} // namespace

void setDataFolder(std::string folder)
{
    g_folder = std::move(folder);
}
const std::string& dataFolder()
{
    return g_folder;
}

std::string dataFile(const std::string& name)
{
    // For example, with the folder "/opt/vx", "td.wav" becomes "/opt/vx/td.wav". An empty folder,
    // an empty name or a name starting with '/' comes back as it was.
    if (g_folder.empty() || name.empty() || name.front() == '/') return name;
    return g_folder + "/" + name;
}

DataFolderResult findDataFolder(const DataSearch& s)
{
    DataFolderResult r;
    // The folder named by the player is the only one looked at. On failure, the result carries the
    // error with no fallback to the executable's folder.
    auto chosen = [&](const std::string& dir, const std::string& how) {
        const std::string abs = absoluteClean(dir);
        r.searched.push_back(abs);
        std::error_code ec;
        if (holdsData(abs))
            r.folder = abs;
        else
            r.error = "no game data in " + printable(abs, 200) + " (named by " + how +
                      "): " + (fs::is_directory(abs, ec) ? "it holds no Data folder" : "no such folder");
        return r;
    };
    // --data wins over VELORIX_DATA, and either one, when given, skips the search beside the
    // executable.
    if (!s.option.empty()) return chosen(s.option, "--data");
    if (!s.environment.empty()) return chosen(s.environment, "VELORIX_DATA");

    std::vector<std::string> candidates;
    if (!s.exeDir.empty()) {
        candidates.push_back(s.exeDir);
        // The install-relative folder is tried only when the executable's folder is known, and
        // only after that folder itself.
        if (!s.installRel.empty()) candidates.push_back((fs::path(s.exeDir) / s.installRel).string());
    }
    for (const std::string& c : candidates) {
        const std::string abs = absoluteClean(c);
        r.searched.push_back(abs);
        if (holdsData(abs)) {
            r.folder = abs;
            return r;
        }
    }
    std::string list;
    for (const std::string& d : r.searched)
        list += (list.empty() ? "" : ", ") + printable(d, 200);
    // The searched list is empty only when exeDir was unknown, because then no candidates were
    // added.
    if (list.empty()) list = "(the program's own folder is unknown)";
    r.error = "cannot find the game data (a folder holding Data); looked in " + list +
              "; name it with --data DIR or VELORIX_DATA";
    return r;
}

std::string executableDir(const char* argv0)
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        // A bare argv0 with no slash was found through PATH and cannot be located, so the result
        // is empty. A name with a slash is resolved against the current working folder.
        if (!argv0 || std::string(argv0).find('/') == std::string::npos) return {};
        exe = fs::absolute(argv0, ec);
        if (ec) return {};
    }
    // The result is the folder holding the executable, not the executable's own path.
    return exe.parent_path().lexically_normal().string();
}

} // namespace vx

#pragma once
// The game's own files ("Data/fushb.ico", "Data/Sound/...", "td.wav") live in
// one data folder: beside the executable in a build, under share/velorix in an
// installed copy, or wherever --data or VELORIX_DATA point. The game keeps its
// relative names; they resolve here, at the moment a file is opened, so the
// working folder stays the player's (scripts and screenshots are theirs).
#include <string>
#include <vector>

#include "ui/sound.h"

namespace vx {

// The folder the game's names resolve against; empty (the default, and what
// tests use) means the working folder.
void setDataFolder(std::string folder);
const std::string& dataFolder();

// name resolved against the data folder; absolute names stay as they are.
std::string dataFile(const std::string& name);

// The real sound output opens the game's sound files through the data
// folder; what the handlers asked for ("td.wav") stays the name they used.
class DataFolderSound final : public SoundOutput {
public:
    explicit DataFolderSound(SoundOutput& files) : files_(files) {}
    void play(const std::string& path, unsigned flags) override { files_.play(dataFile(path), flags); }
    void setPaused(bool on) override { files_.setPaused(on); }

private:
    SoundOutput& files_;
};

// Where to look for the data folder, in order.
struct DataSearch {
    std::string option;      // --data DIR, empty when not given
    std::string environment; // $VELORIX_DATA, empty when unset
    std::string exeDir;      // the folder of the running executable
    std::string installRel;  // the installed data folder relative to exeDir
};

struct DataFolderResult {
    std::string folder;                // the data folder; empty when none was found
    std::vector<std::string> searched; // every folder looked at, in order
    std::string error;                 // one line for the player when none was found (paths made printable)
};

// --data, else VELORIX_DATA (each taken alone when given: the player chose
// it), else beside the executable, else the installed data folder. A data
// folder is one that holds a Data folder.
DataFolderResult findDataFolder(const DataSearch& search);

// The folder of the running executable (from /proc/self/exe, else argv0).
std::string executableDir(const char* argv0);

} // namespace vx

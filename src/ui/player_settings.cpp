// The player's settings file, read line by line: every good line counts, and
// each bad one is named with its number (see player_settings.h).
#include "ui/player_settings.h"

#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "ui/bounded_file.h"
#include "ui/printable.h"

namespace vx {

namespace {

// Longer than any settings file a person writes; a larger one is refused whole.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;
// A file full of faults gives this many warnings and a count of the rest.
constexpr int kMaxWarnings = 20;
// The longest piece of a line a warning quotes.
constexpr std::size_t kShownBytes = 120;

std::string joined(const std::vector<KeyChord>& keys)
{
    std::string out;
    for (const KeyChord& k : keys)
        out += (out.empty() ? "" : ", ") + toString(k);
    return out.empty() ? "no key" : out;
}

std::string trimmed(const std::string& s)
{
    const auto from = s.find_first_not_of(" \t");
    if (from == std::string::npos) return {};
    return s.substr(from, s.find_last_not_of(" \t") - from + 1);
}

std::string shown(const std::string& s)
{
    return printable(s, kShownBytes);
}

// Warnings, at most kMaxWarnings of them, each naming the file and its line.
class Warnings {
public:
    Warnings(const std::function<void(const std::string&)>& warn, std::string where)
        : warn_(warn), where_(std::move(where))
    {
    }
    ~Warnings()
    {
        if (left_ > 0) warn_(where_ + ": " + std::to_string(left_) + " more problems are not shown");
    }
    void operator()(int line, const std::string& message)
    {
        if (given_ == kMaxWarnings) {
            ++left_;
            return;
        }
        ++given_;
        warn_(where_ + (line ? " line " + std::to_string(line) : "") + ": " + message);
    }

private:
    const std::function<void(const std::string&)>& warn_;
    std::string where_;
    int given_ = 0, left_ = 0;
};

// One entry of the file: its full name ("zoom", "keys/forward"), its value
// and the line it stands on.
struct Entry {
    std::string value;
    int line;
};

// The entries of the file's text; unknown or repeated entries and lines that
// are no entry are named and left out.
std::map<std::string, Entry> readEntries(const std::string& text, Warnings& warn)
{
    std::vector<std::string> known{"zoom"};
    for (KeyAction a : KeyBindings::actions())
        known.push_back("keys/" + KeyBindings::nameOf(a));
    std::map<std::string, Entry> entries;
    std::string section; // "" before any [section] and in [General]
    bool knownSection = true;
    int number = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line = trimmed(line);
        ++number;
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line[0] == '[') {
            const std::string name = line.back() == ']' ? trimmed(line.substr(1, line.size() - 2)) : "";
            knownSection = name == "keys" || name == "General";
            section = name == "keys" ? "keys/" : "";
            if (!knownSection) warn(number, "unknown section \"" + shown(line) + "\"; its entries are ignored");
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos) {
            warn(number, "\"" + shown(line) + "\" is not an entry (write NAME = VALUE); it is ignored");
            continue;
        }
        if (!knownSection) continue;
        const std::string name = section + trimmed(line.substr(0, eq));
        // A ";" starts a comment at the end of a line.
        const std::string value = trimmed(line.substr(eq + 1, line.find(';', eq) - eq - 1));
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            warn(number, "unknown entry \"" + shown(name) + "\" is ignored");
            continue;
        }
        const auto [it, isNew] = entries.try_emplace(name, Entry{value, number});
        if (!isNew)
            warn(number,
                 name + " is set twice (first on line " + std::to_string(it->second.line) + "); this line is ignored");
    }
    return entries;
}

std::vector<std::string> wordsOf(const std::string& value)
{
    std::vector<std::string> words;
    for (std::size_t at = 0; at <= value.size();) {
        std::size_t comma = value.find(',', at);
        if (comma == std::string::npos) comma = value.size();
        if (std::string w = trimmed(value.substr(at, comma - at)); !w.empty()) words.push_back(std::move(w));
        at = comma + 1;
    }
    return words;
}

} // namespace

QString playerSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Velorix/velorix.ini";
}

PlayerSettings loadPlayerSettings(const QString& path, const std::function<void(const std::string&)>& warnLine)
{
    PlayerSettings out;
    const std::string file = QFile::encodeName(path).toStdString();
    const BoundedRead read = readBoundedFile(file, kMaxSettingsBytes);
    if (read.missing) return out;
    Warnings warn(warnLine, "settings " + printable(file, 200));
    if (!read.ok()) {
        warn(0, "the file " + read.error + "; the defaults are used");
        return out;
    }
    const std::map<std::string, Entry> entries = readEntries(read.text, warn);

    if (auto z = entries.find("zoom"); z != entries.end()) {
        const std::string& v = z->second.value;
        if (v == "fit")
            out.zoom = kZoomFit;
        else if (v.size() == 1 && v[0] >= '0' + kMinZoom && v[0] <= '0' + kMaxZoom)
            out.zoom = v[0] - '0';
        else
            warn(z->second.line,
                 "zoom = " + shown(v) + " is neither a whole number from 1 to 4 nor fit; the zoom fits the screen");
    }

    // First each entry by itself, then keys that two commands would share.
    const KeyBindings defaults;
    std::vector<std::pair<KeyAction, int>> fromFile; // with their lines
    for (KeyAction a : KeyBindings::actions()) {
        const std::string name = "keys/" + KeyBindings::nameOf(a);
        const auto e = entries.find(name);
        if (e == entries.end()) continue;
        std::vector<KeyChord> keys;
        for (const std::string& w : wordsOf(e->second.value)) {
            const auto chord = parseKeyChord(w);
            if (!chord) {
                warn(e->second.line, name + " = " + shown(e->second.value) + ": \"" + shown(w) +
                                         "\" is not a key; the default (" + joined(defaults.keys(a)) + ") is used");
                keys = defaults.keys(a);
                break;
            }
            keys.push_back(*chord);
        }
        if (keys != defaults.keys(a)) fromFile.emplace_back(a, e->second.line);
        out.keys.set(a, keys);
    }
    auto sharedKey = [&out](KeyAction a) -> std::optional<std::pair<KeyChord, KeyAction>> {
        for (const KeyChord& k : out.keys.keys(a))
            for (KeyAction other : KeyBindings::actions()) {
                const auto& theirs = out.keys.keys(other);
                if (other != a && std::find(theirs.begin(), theirs.end(), k) != theirs.end())
                    return std::pair{k, other};
            }
        return std::nullopt;
    };
    for (auto [a, line] : fromFile)
        if (auto shared = sharedKey(a)) {
            warn(line, "keys/" + KeyBindings::nameOf(a) + ": " + toString(shared->first) + " already does " +
                           KeyBindings::nameOf(shared->second) + "; the default (" + joined(defaults.keys(a)) +
                           ") is used");
            out.keys.set(a, defaults.keys(a));
        }
    return out;
}

} // namespace vx

#include "ui/player_settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <utility>

namespace vx {

namespace {

std::string joined(const std::vector<KeyChord>& keys)
{
    std::string out;
    for (const KeyChord& k : keys)
        out += (out.empty() ? "" : ", ") + toString(k);
    return out.empty() ? "no key" : out;
}

// QSettings hands "Right, D" over as a list and "Right" as one string.
QStringList wordsOf(const QVariant& v)
{
    QStringList words = v.toStringList();
    if (words.isEmpty() && !v.toString().isEmpty()) words << v.toString();
    for (QString& w : words)
        w = w.trimmed();
    words.removeAll(QString());
    return words;
}

} // namespace

QString playerSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Velorix/velorix.ini";
}

PlayerSettings loadPlayerSettings(const QString& path, const std::function<void(const std::string&)>& warn)
{
    PlayerSettings out;
    if (!QFileInfo::exists(path)) return out;
    const std::string where = "settings " + path.toStdString() + ": ";
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) {
        warn(where + "the file cannot be read as an INI file; the defaults are used");
        return out;
    }

    std::vector<std::string> known{"zoom"};
    for (KeyAction a : KeyBindings::actions())
        known.push_back("keys/" + KeyBindings::nameOf(a));
    for (const QString& key : file.allKeys())
        if (std::find(known.begin(), known.end(), key.toStdString()) == known.end())
            warn(where + "unknown entry \"" + key.toStdString() + "\" is ignored");

    if (file.contains("zoom")) {
        bool ok = false;
        const QString text = file.value("zoom").toString().trimmed();
        const int zoom = text.toInt(&ok);
        if (text == "fit")
            out.zoom = kZoomFit;
        else if (ok && zoom >= kMinZoom && zoom <= kMaxZoom)
            out.zoom = zoom;
        else
            warn(where + "zoom = " + file.value("zoom").toString().toStdString() +
                 " is neither a whole number from 1 to 4 nor fit; the zoom fits the screen");
    }

    // First each entry by itself, then keys that two commands would share.
    const KeyBindings defaults;
    std::vector<KeyAction> fromFile;
    for (KeyAction a : KeyBindings::actions()) {
        const QString key = "keys/" + QString::fromStdString(KeyBindings::nameOf(a));
        if (!file.contains(key)) continue;
        const QStringList words = wordsOf(file.value(key));
        std::vector<KeyChord> keys;
        for (const QString& w : words) {
            const auto chord = parseKeyChord(w.toStdString());
            if (!chord) {
                warn(where + key.toStdString() + " = " + words.join(", ").toStdString() + ": \"" + w.toStdString() +
                     "\" is not a key; the default (" + joined(defaults.keys(a)) + ") is used");
                keys = defaults.keys(a);
                break;
            }
            keys.push_back(*chord);
        }
        if (keys != defaults.keys(a)) fromFile.push_back(a);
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
    for (KeyAction a : fromFile)
        if (auto shared = sharedKey(a)) {
            warn(where + "keys/" + KeyBindings::nameOf(a) + ": " + toString(shared->first) + " already does " +
                 KeyBindings::nameOf(shared->second) + "; the default (" + joined(defaults.keys(a)) + ") is used");
            out.keys.set(a, defaults.keys(a));
        }
    return out;
}

} // namespace vx

#include "ui/keys.h"

#include <QKeySequence>
#include <QString>

#include <map>
#include <mutex>
#include <string>

namespace vx {

namespace {

std::optional<KeyChord> parseUncached(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    const QKeySequence seq =
        QKeySequence::fromString(QString::fromUtf8(text.data(), int(text.size())), QKeySequence::PortableText);
    if (seq.count() != 1 || seq[0].key() == Qt::Key_unknown) return std::nullopt;
    const QKeyCombination c = seq[0];
    if (c.key() == 0) return std::nullopt;
    return KeyChord{int(c.key()), c.keyboardModifiers()};
}

} // namespace

std::optional<KeyChord> parseKeyChord(std::string_view text)
{
    // Qt's parser costs a tenth of a millisecond a call, and a recorded run
    // names the same few keys thousands of times.
    static std::mutex mutex;
    static std::map<std::string, std::optional<KeyChord>, std::less<>> parsed;
    const std::lock_guard lock(mutex);
    if (auto it = parsed.find(text); it != parsed.end()) return it->second;
    if (parsed.size() >= 256) parsed.clear(); // any text may be asked for: keep the memory small
    return parsed.emplace(std::string(text), parseUncached(text)).first->second;
}

std::string toString(const KeyChord& k)
{
    return QKeySequence(QKeyCombination(k.mods, Qt::Key(k.key))).toString(QKeySequence::PortableText).toStdString();
}

} // namespace vx

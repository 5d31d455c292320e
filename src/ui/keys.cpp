#include "ui/keys.h"

#include <QKeySequence>
#include <QString>

namespace vx {

std::optional<KeyChord> parseKeyChord(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    const QKeySequence seq = QKeySequence::fromString(QString::fromUtf8(text.data(), int(text.size())),
                                                      QKeySequence::PortableText);
    if (seq.count() != 1 || seq[0].key() == Qt::Key_unknown) return std::nullopt;
    const QKeyCombination c = seq[0];
    if (c.key() == 0) return std::nullopt;
    return KeyChord{int(c.key()), c.keyboardModifiers()};
}

std::string toString(const KeyChord& k)
{
    return QKeySequence(QKeyCombination(k.mods, Qt::Key(k.key))).toString(QKeySequence::PortableText).toStdString();
}

} // namespace vx

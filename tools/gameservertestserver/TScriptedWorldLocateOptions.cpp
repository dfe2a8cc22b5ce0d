// The locate-spell options of an optional-PvP world: the character lets its
// guild, its party and the characters of its white list locate it; the
// world takes what the client asks for and answers with the flags and the
// names that changed.
#include "gameservertestserver/TScriptedWorld.h"

namespace dravo::testserver {

namespace {

QStringList allOf(const std::set<QString> &names)
{
    return QStringList(names.begin(), names.end());
}

} // namespace

void TScriptedWorld::writeLocateOptions(TWriter &writer) const
{
    writer.updateLocateOptions(m_Character.locateOptions.flags,
        { allOf(m_Character.locateOptions.characters), {}, allOf(m_Character.locateOptions.guilds), {} });
}

void TScriptedWorld::updateLocateOptions(TClientMessageReader &reader, TWriter &writer)
{
    for (bool &flag : m_Character.locateOptions.flags)
        flag = reader.u8() != 0;
    std::array<QStringList, 4> asked;
    for (QStringList &names : asked) {
        const quint16 count = reader.u16();
        for (quint16 i = 0; i < count; ++i)
            names.append(reader.string());
    }
    // Only what really changed goes back: the client applies the names as changes.
    std::array<QStringList, 4> changed;
    const auto apply = [](std::set<QString> &list, const QStringList &add, const QStringList &remove,
                           QStringList &added, QStringList &removed) {
        for (const QString &name : add) {
            if (list.insert(name).second)
                added.append(name);
        }
        for (const QString &name : remove) {
            if (list.erase(name) != 0)
                removed.append(name);
        }
    };
    apply(m_Character.locateOptions.characters, asked[0], asked[1], changed[0], changed[1]);
    apply(m_Character.locateOptions.guilds, asked[2], asked[3], changed[2], changed[3]);
    writer.updateLocateOptions(m_Character.locateOptions.flags, changed);
}

} // namespace dravo::testserver

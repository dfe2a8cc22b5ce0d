// Spells in the scripted world: said aloud, the words of a spell of the
// world's book cast it as a game server casts one. A spell the character's
// vocation cannot use, one she has not learnt, one still cooling down, or
// one that asks more level or mana than she has, and an attack spell with
// no monster in sight or its target beyond the spell's reach, is refused on
// the status line with a puff where she stands, and nothing is said nor
// paid; a spell cast takes its mana, is spoken in the words of a spell,
// starts its cooldowns and, for a healing spell, gives hitpoints back, for
// an attack spell strikes its target.
#include "WorldObjectTypes.h"
#include "gameservertestserver/ScriptedWorldProtocol.h"
#include "gameservertestserver/ScriptedWorldSpells.h"
#include "gameservertestserver/TScriptedWorld.h"

#include <QDateTime>

#include <algorithm>
#include <cstdlib>

namespace dravo::testserver {

namespace {

constexpr quint8 Attack = 1, Healing = 2, Support = 3;
const std::set<quint8> Everyone { 1, 2, 3, 4 };
// How far the player sees monsters, as the client's map shows the world
// around her.
constexpr int SightX = 8, SightY = 6;

int fieldsBetween(const TWorldPosition &a, const TWorldPosition &b)
{
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

quint16 effectNamed(const char *name)
{
    return worldobjects::findEffectType(QLatin1String(name))->id;
}

// The spell whose words begin the text, its longest words winning ("kalen
// sim" over "kalen"); what follows them is the spell's parameter. Null when
// the text is no spell.
const TWorldSpell *spellSaid(const QString &text)
{
    const QString said = text.trimmed().toLower();
    const TWorldSpell *pFound = nullptr;
    for (const TWorldSpell &spell : worldSpells()) {
        const QString words = QLatin1String(spell.words);
        const bool begins = said == words || said.startsWith(words + QLatin1Char(' '));
        if (begins && (!pFound || words.size() > static_cast<int>(qstrlen(pFound->words))))
            pFound = &spell;
    }
    return pFound;
}

} // namespace

const std::vector<TWorldSpell> &worldSpells()
{
    static const std::vector<TWorldSpell> spells {
        { 1, "kalen", { 2, 3, 4 }, 8, 20, Healing, 1000, 1000, 30 },
        { 6, "moran fen", Everyone, 50, 98, Support, 2000, 2000, 0 },
        { 20, "kivne", Everyone, 8, 20, Support, 2000, 2000, 0 },
        { 29, "kasta ulg", Everyone, 31, 397, Healing, 1000, 1000, 0 },
        { 45, "monar ept", { 1, 2 }, 53, 105, Support, 2000, 2000, 0 },
        // The knight's strike the fields around her, the others' reach
        // three fields.
        { 80, "karum", { 1 }, 28, 60, Attack, 2000, 2000, 0, 1, 30 },
        { 105, "karum dor", { 1 }, 23, 385, Attack, 2000, 2000, 0, 1, 60 },
        { 169, "karum lis brun", { 1 }, 21, 217, Attack, 2000, 2000, 0, 1, 45 },
        { 172, "karum sim gol", { 4 }, 8, 20, Attack, 2000, 2000, 0, 3, 10 },
        { 173, "kavor sim niv fen", { 4 }, 8, 30, Attack, 2000, 2000, 0, 3, 12 },
        { 174, "kalen sim", { 2, 3, 4 }, 8, 25, Healing, 1000, 1000, 40 },
        { 175, "kalen sim hul", { 1 }, 8, 25, Healing, 1000, 1000, 40 },
        { 177, "karum sim zar", { 3 }, 8, 20, Attack, 2000, 2000, 0, 3, 10 },
        { 178, "kavor sim brun fen", { 3 }, 8, 30, Attack, 2000, 2000, 0, 3, 12 },
        { 270, "karum sim pir", { 2 }, 0, 20, Attack, 2000, 2000, 0, 3, 10 },
        { 271, "karum sim lis", { 1 }, 0, 10, Attack, 2000, 2000, 0, 1, 10 },
    };
    return spells;
}

bool TScriptedWorld::castSpell(const QString &text, TWriter &writer)
{
    const TWorldSpell *pSpell = spellSaid(text);
    if (!pSpell)
        return false;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const QString refusal = castRefusal(*pSpell, now);
    if (!refusal.isEmpty()) {
        refuse(refusal, writer);
        writer.graphicalEffect(playerPosition(), effectNamed("puff"));
        return true;
    }
    m_Character.values.mana -= pSpell->mana;
    m_SpellReadyAt[pSpell->id] = now + pSpell->cooldown;
    m_SpellGroupReadyAt[pSpell->group] = now + pSpell->groupCooldown;
    emit playerSaid(text);
    writer.talk(
        { creature(playerID()).name, m_Character.values.level, SpellMode, playerPosition(), 0, text });
    writer.spellDelay(pSpell->id, pSpell->cooldown);
    writer.spellGroupDelay(pSpell->group, pSpell->groupCooldown);
    if (pSpell->healing != 0) {
        writer.graphicalEffect(playerPosition(), effectNamed("sparkle"));
        restorePlayer(pSpell->healing, 0, writer);
        return true;
    }
    writePlayerValues(writer);
    if (pSpell->group == Attack)
        damageMonster(spellTarget(), pSpell->damage, writer);
    return true;
}

quint32 TScriptedWorld::spellTarget() const
{
    if (m_AttackTarget != 0 && isAlive(m_AttackTarget))
        return m_AttackTarget;
    const TWorldPosition here = playerPosition();
    quint32 nearest = 0;
    int nearestFields = 0;
    for (const auto &[id, monster] : m_Monsters) {
        const TWorldPosition there = creaturePosition(id);
        const int fields = fieldsBetween(here, there);
        const bool seen =
            there.z == here.z && std::abs(there.x - here.x) <= SightX && std::abs(there.y - here.y) <= SightY;
        if (seen && (nearest == 0 || fields < nearestFields)) {
            nearest = id;
            nearestFields = fields;
        }
    }
    return nearest;
}

QString TScriptedWorld::castRefusal(const TWorldSpell &spell, qint64 now) const
{
    const auto readyAt = [now](const auto &times, auto key) {
        const auto found = times.find(key);
        return found == times.end() ? now : found->second;
    };
    if (spell.vocations.count(m_Character.vocation) == 0)
        return QStringLiteral("Your vocation cannot use this spell.");
    if (std::find(m_Character.knownSpells.begin(), m_Character.knownSpells.end(), spell.id) ==
        m_Character.knownSpells.end())
        return QStringLiteral("You need to learn this spell first.");
    if (readyAt(m_SpellReadyAt, spell.id) > now || readyAt(m_SpellGroupReadyAt, spell.group) > now)
        return QStringLiteral("You are exhausted.");
    if (m_Character.values.level < spell.level)
        return QStringLiteral("You do not have enough level.");
    if (m_Character.values.mana < spell.mana)
        return QStringLiteral("You do not have enough mana.");
    if (spell.group != Attack)
        return {};
    const quint32 target = spellTarget();
    if (target == 0)
        return QStringLiteral("There is no creature in sight to attack.");
    const TWorldPosition there = creaturePosition(target);
    if (there.z != playerPosition().z || fieldsBetween(there, playerPosition()) > spell.reach)
        return QStringLiteral("Your target is too far away.");
    return {};
}

} // namespace dravo::testserver

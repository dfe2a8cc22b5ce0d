#pragma once

#include <QtGlobal>

#include <set>
#include <vector>

namespace dravo::testserver {

// A spell the scripted worlds let their characters cast, as the world's own
// book gives it: the words, what casting asks of the caster and what it
// costs, the hitpoints a healing spell gives back, and how far an attack
// spell reaches and what it takes. The client knows every
// spell from its own table; a test holds the two to each other.
struct TWorldSpell {
    quint16 id = 0;
    const char *words = "";
    // 1 knight, 2 paladin, 3 sorcerer, 4 druid.
    std::set<quint8> vocations;
    quint16 level = 0;
    quint32 mana = 0;
    quint8 group = 0;
    // Of the spell and of its group, in milliseconds.
    quint32 cooldown = 0;
    quint32 groupCooldown = 0;
    quint32 healing = 0;
    // For an attack spell, how many fields away its target may stand, and
    // the hitpoints it takes.
    int reach = 0;
    int damage = 0;
};

// The spells the worlds' characters learn and those of a new character's
// default action bars.
const std::vector<TWorldSpell> &worldSpells();

} // namespace dravo::testserver

#pragma once

#include <QString>

#include <cstdint>

namespace dravo::creatures {

// A creature of the game world, shared by pointer between the world map, the
// battle list and the dialogs.
class TCreature
{
public:
    TCreature(std::uint32_t id, const QString &name);
    virtual ~TCreature();

    virtual std::uint32_t getId() const;
    // For the player creature, the character's name.
    virtual QString getName() const;

private:
    std::uint32_t m_id;
    QString m_name;
};

} // namespace dravo::creatures

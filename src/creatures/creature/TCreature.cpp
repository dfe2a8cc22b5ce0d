#include "creatures/creature/TCreature.h"

namespace dravo::creatures {

TCreature::TCreature(std::uint32_t id, const QString &name)
    : m_id(id)
    , m_name(name)
{
}

TCreature::~TCreature() = default;

std::uint32_t TCreature::getId() const
{
    return m_id;
}

QString TCreature::getName() const
{
    return m_name;
}

} // namespace dravo::creatures

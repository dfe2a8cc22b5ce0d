#pragma once

#include <QMetaType>

#include <cstdint>
#include <memory>

namespace dravo::creatures {

class TCreature;

// The server's id of a creature, unique among the creatures it keeps known.
using TCreatureID = std::uint32_t;

} // namespace dravo::creatures

// Signals carry creatures this way; declared here so that a class that only
// names creatures in its signals has the type registered by its moc code.
Q_DECLARE_METATYPE(std::weak_ptr<dravo::creatures::TCreature>)

#pragma once

#include "WorldObjectTypes.h"
#include "protocol/translator/TSpecialAppearancesForProtocolParsing.h"

#include <unordered_set>
#include <utility>

// The special object types as the client derives them from the appearances
// of the world object table, so that the scripted worlds' messages read as
// the client reads them.
inline dravo::protocol::TSpecialAppearancesForProtocolParsing worldSpecialObjects()
{
    namespace wo = dravo::worldobjects;
    dravo::protocol::TSpecialAppearancesForProtocolParsing sets;
    for (const wo::TObjectType &type : wo::objectTypes()) {
        const std::pair<wo::EObjectFlag, std::unordered_set<std::uint16_t> *> memberships[] = {
            { wo::Cumulative, &sets.cumulative }, { wo::Liquid, &sets.liquid },
            { wo::Container, &sets.container }, { wo::Upgradeable, &sets.upgradeable },
            { wo::Expiring, &sets.expire }
        };
        for (const auto &[flag, pSet] : memberships) {
            if (type.has(flag))
                pSet->insert(type.id);
        }
    }
    return sets;
}

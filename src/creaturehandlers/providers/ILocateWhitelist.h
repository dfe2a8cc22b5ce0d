#pragma once

#include <QString>

#include <set>

namespace dravo::creatures {

// The characters that may locate the player by spell. The locate-spell
// options stand above the creature handlers and answer through this.
class ILocateWhitelist {
public:
    virtual ~ILocateWhitelist() = default;
    virtual std::set<QString> getCharacterWhitelist() const = 0;
};

} // namespace dravo::creatures

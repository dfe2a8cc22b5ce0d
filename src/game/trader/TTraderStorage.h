#pragma once

#include "assets/consumers/ITraderDataConsumer.h"

#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace dravo::appearances {
struct TAppearanceType;
}

namespace dravo::game {

// Which objects each trader buys, taken once from the object appearance types
// when the appearances are loaded; the stash dialog filters by it.
class TTraderStorage : public assets::ITraderDataConsumer {
public:
    TTraderStorage() = default;
    ~TTraderStorage() override;

    // Adds to what is stored; an NPC entry without a buy price makes no trader.
    void addTraders(const std::vector<appearances::TAppearanceType> &appearanceTypes) override;
    // Empty for a name that buys nothing: trader names come from the server.
    virtual std::set<std::uint16_t> getObjectsBoughtBy(const QString &traderName) const;

private:
    std::map<QString, std::set<std::uint16_t>> m_ObjectsBoughtByTrader;
};

} // namespace dravo::game

#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <vector>

namespace dravo::store {

using TOfferID = std::uint32_t;

// A world a character may move to, as the server offers it with a transfer.
struct TWorldTransferTargetWorld {
    QString name;
    bool premiumOnly = false;
    bool lockedForTransfer = false;
    // An `EWorldType` value, 0 to 4; anything else is shown as unknown.
    std::int32_t pvpType = 0;
};

// What stands in the way of a world transfer, and where it may go. Each flag
// is set when the character has that hindrance.
struct TWorldTransferInformation {
    bool isExpressWorldTransfer = false;
    bool hasRedSkull = false;
    bool hasBlackSkull = false;
    bool isGuildLeader = false;
    bool isHouseOwner = false;
    bool hasCoinOffers = false;
    std::vector<TWorldTransferTargetWorld> targetWorlds;
};

// A character of the account that may become its main character.
struct TPossibleMainCharacterInformation {
    QString characterName;
    QString worldName;
    QString vocation;
    std::int32_t level = 0;
};

} // namespace dravo::store

Q_DECLARE_METATYPE(dravo::store::TWorldTransferInformation)
Q_DECLARE_METATYPE(std::vector<dravo::store::TPossibleMainCharacterInformation>)

namespace dravo::store {

// Signals name these types by their aliases, which the meta-object system
// must know for spies and queued connections.
inline void registerStoreServiceMetaTypes()
{
    qRegisterMetaType<TOfferID>("dravo::store::TOfferID");
    qRegisterMetaType<TWorldTransferInformation>("dravo::store::TWorldTransferInformation");
    qRegisterMetaType<std::vector<TPossibleMainCharacterInformation>>(
        "std::vector<dravo::store::TPossibleMainCharacterInformation>");
}

} // namespace dravo::store

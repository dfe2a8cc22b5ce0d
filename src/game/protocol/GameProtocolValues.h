#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace dravo::appearances {
class TAppearanceInstance;
}

namespace dravo::game {

// Why the server ends the session; passed on as the server names it.
enum ESessionEndInformation : std::int32_t {
    SessionEndLogout = 0,
    SessionEnd1 = 1,
    SessionEnd2 = 2,
    SessionEnd3 = 3,
    SessionEnd4 = 4,
    SessionEnd99 = 99,
    SessionEnd100 = 100,
};

enum EDeathType : std::int32_t {
    DeathRegular = 0,
    // The fair-fight factor lowers the penalty.
    DeathUnfair = 1,
    DeathUnderAdventurersBlessing = 2,
    DeathWithoutPenalty = 3,
};

// The percentage of the penalty taken off for an unfair fight, 0 to 99.
using TFairFightFactor = std::uint8_t;

// The window that asked for an inspection list.
enum EInspectionListWindow : std::int32_t {
    InspectionDialogWindow = 0,
    ItemInformationWindow = 1,
};

// The costs and owners of the golden and the token outfits.
struct TOutfitMemorialData {
    std::uint32_t baseGoldenOutfitCost = 0;
    std::uint32_t oneAddonGoldenOutfitCost = 0;
    std::uint32_t fullGoldenOutfitCost = 0;
    QStringList baseGoldenOutfitOwners;
    QStringList oneAddonGoldenOutfitOwners;
    QStringList fullGoldenOutfitOwners;
    std::uint32_t baseTokenOutfitSilverToken = 0;
    std::uint32_t baseTokenOutfitGoldToken = 0;
    std::uint32_t oneAddonTokenOutfitSilverToken = 0;
    std::uint32_t oneAddonTokenOutfitGoldToken = 0;
    std::uint32_t fullTokenOutfitSilverToken = 0;
    std::uint32_t fullTokenOutfitGoldToken = 0;
    QStringList baseTokenOutfitOwners;
    QStringList oneAddonTokenOutfitOwners;
    QStringList fullTokenOutfitOwners;
};

} // namespace dravo::game

namespace dravo::gamewindow {

// One inspected object, as the inspection dialogs show it.
struct TInspectObjectData {
    // The equipment slot of an object of an inspected player.
    static constexpr std::int32_t NoSlot = 99;

    TInspectObjectData(QString name, std::int32_t slot, std::vector<std::pair<QString, QString>> details,
        std::shared_ptr<appearances::TAppearanceInstance> pAppearanceInstance, QString countText,
        std::vector<std::uint32_t> imbuementIcons)
        : name(std::move(name))
        , slot(slot)
        , details(std::move(details))
        , pAppearanceInstance(std::move(pAppearanceInstance))
        , countText(std::move(countText))
        , imbuementIcons(std::move(imbuementIcons))
    {
    }

    QString name;
    std::int32_t slot;
    // Key and value, in the order of the message.
    std::vector<std::pair<QString, QString>> details;
    // None when the message names neither an object nor an outfit.
    std::shared_ptr<appearances::TAppearanceInstance> pAppearanceInstance;
    // The count of a stack of more than one, else empty.
    QString countText;
    std::vector<std::uint32_t> imbuementIcons;
};

} // namespace dravo::gamewindow

Q_DECLARE_METATYPE(dravo::game::ESessionEndInformation)
Q_DECLARE_METATYPE(dravo::game::EDeathType)
Q_DECLARE_METATYPE(dravo::game::EInspectionListWindow)
Q_DECLARE_METATYPE(dravo::game::TOutfitMemorialData)
Q_DECLARE_METATYPE(std::vector<dravo::gamewindow::TInspectObjectData>)

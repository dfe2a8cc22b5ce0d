#pragma once

#include "appearances/types/EAppearanceCategory.h"
#include "appearances/types/EObjectCategory.h"
#include "appearances/types/TAppearanceMarketProperties.h"
#include "appearances/types/TFrameGroup.h"
#include "appearances/types/TNpcTradeData.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace dravo::appearances {

// How one kind of object, outfit, effect or missile looks and behaves.
struct TAppearanceType {
    TAppearanceType() = default;
    TAppearanceType(const TAppearanceType &) = default;
    TAppearanceType &operator=(const TAppearanceType &) = default;
    // A moved-from type is left with the default values.
    TAppearanceType(TAppearanceType &&other);
    TAppearanceType &operator=(TAppearanceType &&other);

    // The object's group, or the outfit's idle group when it has none.
    const TFrameGroup &getInitialFrameGroup() const;
    const TFrameGroup &getIdleFrameGroup() const;
    const TFrameGroup &getMovingFrameGroup() const;
    // Where the type is drawn among the things of one field, lower first: 0
    // missiles, 1 and 2 effects, 3 tops, 4 what the caller's flag marks, 5 and
    // 6 common objects, 7 bottoms, 8 clips, 9 grounds.
    int drawOrderClass(bool callerFlag) const;

    std::uint16_t m_ID = 0;
    EAppearanceCategory m_Category = APPEARANCE_CATEGORY_OBJECT;
    QString m_Name;
    QString m_Description;
    std::optional<std::uint16_t> m_BankWaypoints;
    bool m_IsClip = false;
    bool m_IsBottom = false;
    bool m_IsTop = false;
    bool m_IsContainer = false;
    bool m_IsCumulative = false;
    bool m_IsForceUse = false;
    bool m_IsMultiUse = false;
    bool m_IsWritable = false;
    bool m_IsWritableOnce = false;
    bool m_IsReportable = false;
    bool m_IsWrappable = false;
    bool m_IsUnwrappable = false;
    bool m_IsTopEffect = false;
    bool m_IsCorpse = false;
    bool m_IsPlayerCorpse = false;
    bool m_IsLiquidPool = false;
    bool m_IsLiquidContainer = false;
    bool m_IsUnpassable = false;
    bool m_IsUnmovable = false;
    bool m_IsBlockingSight = false;
    bool m_IsAvoid = false;
    bool m_HasNoMovementAnimation = false;
    bool m_IsTakeable = false;
    bool m_IsHangable = false;
    bool m_IsAmmo = false;
    // 1 south, 2 east.
    std::uint32_t m_HookDirection = 0;
    bool m_IsRotatable = false;
    std::uint8_t m_LightBrightness = 0;
    QColor m_LightColor;
    bool m_IsDontHide = false;
    bool m_IsTranslucent = false;
    std::uint8_t m_Elevation = 0;
    std::uint32_t m_ShiftX = 0;
    std::uint32_t m_ShiftY = 0;
    bool m_IsLyingObject = false;
    QColor m_AutomapColor;
    std::uint32_t m_LensHelpID = 0;
    bool m_IsFullBank = false;
    bool m_IsIgnoreLook = false;
    std::optional<std::uint16_t> m_ClothesSlot;
    std::optional<std::int32_t> m_DefaultAction;
    bool m_IsUsable = false;
    std::optional<std::uint16_t> m_CyclopediaType;
    common::EObjectCategory m_ObjectCategory = common::OBJECT_CATEGORY_NONE;
    std::shared_ptr<TAppearanceMarketProperties> m_pMarketProperties;
    std::shared_ptr<std::vector<TNpcTradeData>> m_pNpcTradeData;
    std::optional<std::uint8_t> m_UpgradeClassification;
    std::map<int, TFrameGroup> m_FrameGroups;
    bool m_IsOpaque = false;
    std::optional<std::uint16_t> m_ChangedToExpireFormerID;
    std::optional<std::uint16_t> m_ExpireCounterpartID;
    bool m_IsShowOffSocket = false;
    bool m_IsWearout = false;
    bool m_IsExpire = false;
    bool m_IsExpireStop = false;
    bool m_IsReverseAddonsEast = false;
    bool m_IsReverseAddonsWest = false;
    bool m_IsReverseAddonsNorth = false;
    bool m_IsReverseAddonsSouth = false;
    bool m_IsDecoItemKit = false;
    // Gem quality id, vocation id.
    std::optional<std::pair<std::uint32_t, std::uint32_t>> m_SkillWheelGem;

private:
    const TFrameGroup &getFrameGroup(int key) const;
    void resetToDefaults();
};

// Inline: every thing made asks for its group, twice.
inline const TFrameGroup &TAppearanceType::getInitialFrameGroup() const
{
    // The initial group has the lowest key, so it is the first when present.
    if (!m_FrameGroups.empty() && m_FrameGroups.begin()->first == FRAME_GROUP_OBJECT_INITIAL)
        return m_FrameGroups.begin()->second;
    return getIdleFrameGroup();
}

// A type as the market, depot search and item information list it.
struct TUpgradeableAppearanceType {
    TAppearanceType m_AppearanceType;
    std::optional<std::uint8_t> m_UpgradeTier;
};

} // namespace dravo::appearances

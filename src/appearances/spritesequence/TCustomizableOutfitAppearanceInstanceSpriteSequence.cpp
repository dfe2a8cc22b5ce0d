/*
 * Builds one sprite info per animation phase for an outfit in its chosen colours and add-ons.
 * setPattern walks the phases of the frame group, gets the base and each wanted add-on from
 * partInfo, and stacks them when there is more than one. The stored configuration is read only
 * while the infos are built, so a change to it shows after the next setPattern.
 */
#include "appearances/spritesequence/TCustomizableOutfitAppearanceInstanceSpriteSequence.h"

#include "appearances/outfit/OutfitColorPalette.h"
#include "appearances/spriteinfo/TLayeredAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteinfo/TMaskedAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteinfo/TSpritesheetAppearanceInstanceSpriteInfo.h"

namespace dravo::appearances {

namespace {

// Pattern rows of the frame group; row 0 is the base outfit.
constexpr std::uint32_t FirstAddOnRow = 1;
constexpr std::uint32_t SecondAddOnRow = 2;

} // namespace

void TCustomizableOutfitAppearanceInstanceSpriteSequence::setOutfitConfiguration(
    const TOutfitConfiguration &configuration)
{
    m_Configuration = configuration;
}

std::shared_ptr<IAppearanceInstanceSpriteInfo> TCustomizableOutfitAppearanceInstanceSpriteSequence::partInfo(
    const TAppearanceInstancePattern &pattern, std::uint64_t phase, const QRect &boundingRect) const
{
    // With fewer than two layers there is no second layer to colour by, so layer 0 is used as it
    // is and the configured colours have no effect.
    if (m_pFrameGroup->m_Layers < 2)
        return std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(
            spriteAt(pattern, phase, 0), boundingRect);
    // Position alone tells these colours apart, so the order head, torso, legs, detail must stay.
    const std::array<QColor, 4> colors { outfitColorFromIndex(m_Configuration.m_HeadColor),
        outfitColorFromIndex(m_Configuration.m_TorsoColor), outfitColorFromIndex(m_Configuration.m_LegsColor),
        outfitColorFromIndex(m_Configuration.m_DetailColor) };
    return std::make_shared<TMaskedAppearanceInstanceSpriteInfo>(
        spriteAt(pattern, phase, 0), spriteAt(pattern, phase, 1), colors, boundingRect);
}

void TCustomizableOutfitAppearanceInstanceSpriteSequence::setPattern(
    const TAppearanceInstancePattern &pattern, const TAnimationInfo &animationInfo,
    const TReverseAddonFlags &reverseAddons)
{
    TSpriteInfos &infos = showOwnSpriteInfos();
    const QRect boundingRect = boundingRectFor(pattern.m_X);
    const std::uint32_t height = m_pFrameGroup->m_PatternHeight;
    // An add-on needs its own row in the pattern: with a height of 2, row 1 exists but row 2 does
    // not, so a configured second add-on is left out.
    const bool firstAddOn = m_Configuration.m_HasFirstAddOn != 0 && height > FirstAddOnRow;
    const bool secondAddOn = m_Configuration.m_HasSecondAddOn != 0 && height > SecondAddOnRow;
    const bool reversed = reverseAddons.isReversed(pattern.m_X);
    const auto row = [&pattern](std::uint32_t y) {
        return TAppearanceInstancePattern { pattern.m_X, y, pattern.m_Z };
    };

    const std::uint64_t phases = m_pFrameGroup->getPhaseCount();
    infos.reserve(static_cast<std::size_t>(phases));
    for (std::uint64_t phase = 0; phase < phases; ++phase) {
        // The base and up to two add-ons.
        std::vector<std::shared_ptr<IAppearanceInstanceSpriteInfo>> parts;
        parts.reserve(3);
        parts.push_back(partInfo(row(0), phase, boundingRect));
        const auto addPart = [&](bool wanted, std::uint32_t y) {
            if (wanted)
                parts.push_back(partInfo(row(y), phase, boundingRect));
        };
        // The base stays first either way. With both add-ons on, the rows are 0, 1, 2 normally and
        // 0, 2, 1 when this direction is reversed; with one or none, the flag changes nothing.
        if (reversed) {
            addPart(secondAddOn, SecondAddOnRow);
            addPart(firstAddOn, FirstAddOnRow);
        } else {
            addPart(firstAddOn, FirstAddOnRow);
            addPart(secondAddOn, SecondAddOnRow);
        }
        if (parts.size() == 1)
            infos.push_back(std::move(parts.front()));
        else
            infos.push_back(
                std::make_shared<TLayeredAppearanceInstanceSpriteInfo>(std::move(parts), boundingRect));
    }
    resetAnimator(animationInfo.m_StartTime);
}

} // namespace dravo::appearances

/*
 * Draws a podium with an optional figure and mount as up to three sprites on one field. The
 * socket's own entry comes first if it is visible, then mount and figure, both placed by
 * getContentOffset and shifted by the podium's elevation. Both show their idle sprites with no
 * movement offset.
 */
#include "appearances/instances/TShowOffSocketAppearanceInstance.h"

#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapSubfieldExtent.h"

namespace dravo::appearances {

TShowOffSocketAppearanceInstance::TShowOffSocketAppearanceInstance(const TAppearanceType &type,
    bool isSocketVisible, std::shared_ptr<TOutfitAppearanceInstance> pFigure,
    std::shared_ptr<TOutfitAppearanceInstance> pMount, const TAnimationInfo &animationInfo)
    : TObjectAppearanceInstance(type, animationInfo)
    , m_IsSocketVisible(isSocketVisible)
    , m_pFigure(std::move(pFigure))
    , m_pMount(std::move(pMount))
{
}

bool TShowOffSocketAppearanceInstance::updateAnimation(::shared::TMilliseconds now)
{
    return TObjectAppearanceInstance::updateAnimation(now) ||
        (m_pFigure && m_pFigure->updateAnimation(now)) || (m_pMount && m_pMount->updateAnimation(now));
}

worldmap::TWorldMapSubfieldExtent TShowOffSocketAppearanceInstance::getContentOffset() const
{
    // Without a figure the offset is zero, even for a mount alone.
    if (!m_pFigure)
        return worldmap::TWorldMapSubfieldExtent(0, 0, 0);
    // The mount's shift serves for both, so that the rider stays on it; without a mount the
    // figure's own shift is used.
    const worldmap::TWorldMapSubfieldExtent shift = (m_pMount ? m_pMount : m_pFigure)->getSpriteOffset();
    return worldmap::TWorldMapSubfieldExtent(shift.x, shift.y, getElevation());
}

void TShowOffSocketAppearanceInstance::collectSpriteDrawCommandInfos(
    const worldmap::TWorldMapCoordinate &field,
    std::vector<TAppearanceInstanceSpriteDrawCommandInfo> &infos) const
{
    std::int32_t lift = 0;
    if (m_IsSocketVisible) {
        TObjectAppearanceInstance::collectSpriteDrawCommandInfos(field, infos);
        lift = getAppearanceType().m_Elevation;
    }
    // A hidden socket leaves lift at 0. With a visible one of elevation 8, an offset of (8, 8)
    // becomes (16, 16); z isn't lifted.
    worldmap::TWorldMapSubfieldExtent offset = getContentOffset();
    offset.x += lift;
    offset.y += lift;
    const worldmap::TWorldMapSubfieldExtent still(0, 0, 0);
    // The entries carry the podium's appearance type, not that of the mount or figure.
    if (m_pMount)
        infos.push_back({ &getAppearanceType(), m_pMount->getIdleSpriteInfo(), field, offset, still,
            MountDrawLayer, false });
    if (m_pFigure)
        infos.push_back({ &getAppearanceType(), m_pFigure->getIdleSpriteInfo(), field, offset, still,
            OutfitDrawLayer, false });
}

} // namespace dravo::appearances

#include "appearances/types/TAppearanceType.h"

namespace dravo::appearances {

namespace {

const char *const InvalidFrameGroup = "invalid frame group requested";

} // namespace

TAppearanceType::TAppearanceType(TAppearanceType &&other)
    : TAppearanceType(std::as_const(other))
{
    other.resetToDefaults();
}

TAppearanceType &TAppearanceType::operator=(TAppearanceType &&other)
{
    if (this != &other) {
        *this = std::as_const(other);
        other.resetToDefaults();
    }
    return *this;
}

void TAppearanceType::resetToDefaults()
{
    static const TAppearanceType defaults;
    *this = defaults;
}

TFrameGroup TAppearanceType::getFrameGroup(int key) const
{
    const auto it = m_FrameGroups.find(key);
    if (it == m_FrameGroups.end())
        throw std::invalid_argument(InvalidFrameGroup);
    return it->second;
}

TFrameGroup TAppearanceType::getInitialFrameGroup() const
{
    if (m_FrameGroups.count(FRAME_GROUP_OBJECT_INITIAL) != 0)
        return getFrameGroup(FRAME_GROUP_OBJECT_INITIAL);
    return getFrameGroup(FRAME_GROUP_OUTFIT_IDLE);
}

TFrameGroup TAppearanceType::getIdleFrameGroup() const
{
    return getFrameGroup(FRAME_GROUP_OUTFIT_IDLE);
}

TFrameGroup TAppearanceType::getMovingFrameGroup() const
{
    return getFrameGroup(FRAME_GROUP_OUTFIT_MOVING);
}

} // namespace dravo::appearances

/*
 * Holds one sprite info per animation phase for the current pattern of a frame group and picks the
 * one to show from the animator's phase. setPattern() either builds a list of the sequence's own
 * or points to one cached in the group, then resets the animator if the group is animated.
 * updateAnimation() moves the phase on, and getCurrentSpriteInfo() uses it as an index into the
 * list. Before a list is set, the getters give empty results.
 */
#include "appearances/spritesequence/TAppearanceInstanceSpriteSequence.h"

#include "animation/animator/TAnimator.h"
#include "animation/animator/TMovingOutfitAnimator.h"
#include "appearances/spriteinfo/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/tracker/TInstanceBlockPool.h"

namespace dravo::appearances {

namespace {

// The getters return references, so "no info" needs an object that outlives the call.
const std::shared_ptr<IAppearanceInstanceSpriteInfo> NoSpriteInfo;

const std::shared_ptr<sprites::TSpriteFromSpritesheetInfo> &emptySpriteRecord()
{
    static const auto record = [] {
        auto sprite = std::make_shared<sprites::TSpriteFromSpritesheetInfo>();
        // QRect counts both corners as inside, so a bottom right of -1, -1 makes width and height
        // 0.
        sprite->m_SourceRect = QRect(QPoint(0, 0), QPoint(-1, -1));
        return sprite;
    }();
    return record;
}

// a * b + c without wrapping; none when the result leaves 64 bits.
std::optional<std::uint64_t> mulAdd(std::uint64_t a, std::uint64_t b, std::uint64_t c)
{
    std::uint64_t product = 0;
    std::uint64_t sum = 0;
    if (__builtin_mul_overflow(a, b, &product) || __builtin_add_overflow(product, c, &sum))
        return std::nullopt;
    return sum;
}

} // namespace

// Stores only a pointer to the group, which must outlive the sequence. There is no list or
// animator until setPattern is called.
TAppearanceInstanceSpriteSequence::TAppearanceInstanceSpriteSequence(
    const TFrameGroup &frameGroup, bool usesMovingOutfitAnimator, bool sharesSpriteInfos)
    : m_pFrameGroup(&frameGroup)
    , m_UsesMovingOutfitAnimator(usesMovingOutfitAnimator)
    , m_SharesSpriteInfos(sharesSpriteInfos)
{
}

// Fills a list for the pattern and moves it into the cache slot, which owns it from then on; the
// returned pointer is only borrowed. The slot is set after the filling, so it never holds a
// half-made list.
const TSpriteInfos *TAppearanceInstanceSpriteSequence::fillSharedSpriteInfos(
    const TAppearanceInstancePattern &pattern, std::unique_ptr<const TSpriteInfos> &pShared) const
{
    auto pInfos = std::make_unique<TSpriteInfos>();
    fillSpriteInfos(pattern, *pInfos);
    pShared = std::move(pInfos);
    return pShared.get();
}

void TAppearanceInstanceSpriteSequence::resetAnimator(::shared::TMilliseconds startTime)
{
    if (!m_pFrameGroup->m_IsAnimated)
        return;
    if (!m_UsesMovingOutfitAnimator) {
        // The group outlives the sequence and so its animator, as long as
        // no one keeps the animator beyond the thing.
        m_pAnimator =
            std::allocate_shared<animation::TAnimator>(TInstanceBlockAllocator<animation::TAnimator>(),
                animation::TLastingAnimationDescription { m_pFrameGroup->lastingAnimation() }, startTime);
        return;
    }
    // A moving animator is kept across pattern changes and only told the new number of phases;
    // startTime plays no part on this path.
    if (const auto moving = std::dynamic_pointer_cast<animation::TMovingOutfitAnimator>(m_pAnimator)) {
        moving->setCycleLength(m_pFrameGroup->m_Phases.size());
        return;
    }
    m_pAnimator = std::allocate_shared<animation::TMovingOutfitAnimator>(
        TInstanceBlockAllocator<animation::TMovingOutfitAnimator>(), m_pFrameGroup->lastingAnimation());
}

// Flattens the coordinates into one index, with the layer running fastest, then X, Y, Z and the
// phase. With width 4, two layers and height and depth 1, phase 1, X 2, layer 1 gives (1 * 4 + 2)
// * 2 + 1 = 13. Only the final index is checked, so each coordinate must lie within its own extent
// to reach its own sprite.
std::shared_ptr<sprites::TSpriteFromSpritesheetInfo> TAppearanceInstanceSpriteSequence::spriteAt(
    const TAppearanceInstancePattern &pattern, std::uint64_t phase, std::uint64_t layer) const
{
    const TFrameGroup &group = *m_pFrameGroup;
    std::optional<std::uint64_t> index = mulAdd(phase, group.m_PatternDepth, pattern.m_Z);
    if (index)
        index = mulAdd(*index, group.m_PatternHeight, pattern.m_Y);
    if (index)
        index = mulAdd(*index, group.m_PatternWidth, pattern.m_X);
    if (index)
        index = mulAdd(*index, group.m_Layers, layer);
    // Compared in 64 bits before the cast below, so a large index cannot be cut down to a valid
    // one.
    if (!index || *index >= group.m_Sprites.size())
        return {};
    return group.m_Sprites[static_cast<std::size_t>(*index)];
}

// Takes the group's box for this X, or else a rectangle of the first sprite's size, or 32 by 32
// without a sprite.
QRect TAppearanceInstanceSpriteSequence::boundingRectFor(std::uint32_t patternX) const
{
    const TFrameGroup &group = *m_pFrameGroup;
    if (patternX < group.m_BoundingBoxes.size()) {
        const TBoundingBox &box = group.m_BoundingBoxes[patternX];
        return QRect(QPoint(static_cast<int>(box.m_Left), static_cast<int>(box.m_Top)),
            QPoint(static_cast<int>(box.m_Right), static_cast<int>(box.m_Bottom)));
    }
    int width = 32;
    int height = 32;
    if (!group.m_Sprites.empty() && group.m_Sprites.front()) {
        width = static_cast<int>(group.m_Sprites.front()->m_Width);
        height = static_cast<int>(group.m_Sprites.front()->m_Height);
    }
    // The corner is inclusive, hence the minus one: a width of 64 ends at 63.
    return QRect(QPoint(0, 0), QPoint(width - 1, height - 1));
}

void TAppearanceInstanceSpriteSequence::fillSpriteInfos(
    const TAppearanceInstancePattern &pattern, TSpriteInfos &infos) const
{
    const QRect boundingRect = boundingRectFor(pattern.m_X);
    const std::uint64_t phases = m_pFrameGroup->getPhaseCount();
    infos.reserve(static_cast<std::size_t>(phases));
    for (std::uint64_t phase = 0; phase < phases; ++phase) {
        std::shared_ptr<sprites::TSpriteFromSpritesheetInfo> sprite = spriteAt(pattern, phase, 0);
        // A missing sprite still takes its place in the list, because the position in the list is
        // the phase.
        if (!sprite)
            sprite = emptySpriteRecord();
        infos.push_back(
            std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(std::move(sprite), boundingRect));
    }
}

void TAppearanceInstanceSpriteSequence::setPattern(const TAppearanceInstancePattern &pattern,
    const TAnimationInfo &animationInfo, const TReverseAddonFlags &)
{
    if (!m_SharesSpriteInfos) {
        // fillSpriteInfos only appends, so it relies on being handed an emptied list.
        fillSpriteInfos(pattern, showOwnSpriteInfos());
    } else {
        // Pointed to, not owned: see m_pSpriteInfos.
        m_pSpriteInfos = std::shared_ptr<const TSpriteInfos>(
            std::shared_ptr<const TSpriteInfos>(), sharedSpriteInfos(pattern));
    }
    // Most things do not animate: asked here, they spare the call.
    if (m_pFrameGroup->m_IsAnimated)
        resetAnimator(animationInfo.m_StartTime);
}

TSpriteInfos &TAppearanceInstanceSpriteSequence::showOwnSpriteInfos()
{
    // A group's list is held by no one (a count of 0); a list only this
    // sequence holds is its own, made as a changeable list below.
    if (m_pSpriteInfos.use_count() == 1) {
        const auto pOwn = std::const_pointer_cast<TSpriteInfos>(m_pSpriteInfos);
        // Keeps the capacity but destroys the entries, so a reference from getCurrentSpriteInfo
        // does not last beyond the next pattern; copy the pointer to keep an info.
        pOwn->clear();
        return *pOwn;
    }
    auto pOwn = std::make_shared<TSpriteInfos>();
    m_pSpriteInfos = pOwn;
    return *pOwn;
}

TSpriteInfos TAppearanceInstanceSpriteSequence::getSpriteInfos() const
{
    return m_pSpriteInfos ? *m_pSpriteInfos : TSpriteInfos {};
}

const std::shared_ptr<IAppearanceInstanceSpriteInfo> &
TAppearanceInstanceSpriteSequence::getCurrentSpriteInfo() const
{
    if (!m_pAnimator)
        return getFirstSpriteInfo();
    const std::uint64_t phase = m_pAnimator->phase();
    // The animator counts phases on its own, so its phase is checked against the list before it
    // serves as an index.
    if (!m_pSpriteInfos || phase >= m_pSpriteInfos->size())
        return NoSpriteInfo;
    return (*m_pSpriteInfos)[static_cast<std::size_t>(phase)];
}

const std::shared_ptr<IAppearanceInstanceSpriteInfo> &
TAppearanceInstanceSpriteSequence::getFirstSpriteInfo() const
{
    return !m_pSpriteInfos || m_pSpriteInfos->empty() ? NoSpriteInfo : m_pSpriteInfos->front();
}

std::shared_ptr<animation::TAnimator> TAppearanceInstanceSpriteSequence::getAnimator() const
{
    return m_pAnimator;
}

bool TAppearanceInstanceSpriteSequence::updateAnimation(::shared::TMilliseconds now)
{
    if (!m_pAnimator)
        return false;
    const std::uint64_t before = m_pAnimator->phase();
    m_pAnimator->update(now);
    // Compares phase numbers only: an update that runs a full cycle back to the same phase counts
    // as no change.
    return m_pAnimator->phase() != before;
}

// Has an effect only with a moving outfit animator; with another one, or none, the cast gives
// null. A negative duration becomes 0 before the cast to unsigned, where -1 would turn into a huge
// number.
void TAppearanceInstanceSpriteSequence::setMovementTiming(
    ::shared::TMilliseconds stepDuration, ::shared::TMilliseconds stepStart)
{
    if (const auto moving = std::dynamic_pointer_cast<animation::TMovingOutfitAnimator>(m_pAnimator))
        moving->setStepDuration(
            static_cast<std::uint64_t>(std::max<::shared::TMilliseconds>(stepDuration, 0)), stepStart);
}

} // namespace dravo::appearances

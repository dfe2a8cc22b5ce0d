#include "animation/animator/TAnimator.h"
#include "appearances/outfit/OutfitColorPalette.h"
#include "appearances/spriteinfo/TLayeredAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteinfo/TMaskedAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteinfo/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/spritesequence/TCustomizableOutfitAppearanceInstanceSpriteSequence.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace dravo::appearances;
using dravo::sprites::TSpriteFromSpritesheetInfo;

// A frame group whose sprite records carry their own index as sprite id.
TFrameGroup numberedGroup(
    std::uint32_t width, std::uint32_t height, std::uint32_t layers, std::uint32_t spriteCount)
{
    TFrameGroup group;
    group.m_PatternWidth = width;
    group.m_PatternHeight = height;
    group.m_Layers = layers;
    for (std::uint32_t id = 0; id < spriteCount; ++id) {
        auto sprite = std::make_shared<TSpriteFromSpritesheetInfo>();
        sprite->m_SpriteID = id;
        sprite->m_Width = 64;
        sprite->m_Height = 32;
        group.m_Sprites.push_back(sprite);
    }
    return group;
}

std::uint32_t spriteIdOf(const std::shared_ptr<IAppearanceInstanceSpriteInfo> &info)
{
    return std::dynamic_pointer_cast<TSpritesheetAppearanceInstanceSpriteInfo>(info)->getSpriteID();
}

void animate(TFrameGroup &group, std::size_t phases, bool synchronized)
{
    group.m_IsAnimated = true;
    group.m_Phases.assign(phases, { 100, 100 });
    group.m_TotalMinDuration = group.m_TotalMaxDuration = 100 * static_cast<std::int64_t>(phases);
    group.m_IsSynchronized = synchronized;
}

// A moment of an animation and the phase each sequence shows then.
struct TPhasesAtMoment {
    std::int64_t now;
    std::vector<std::uint64_t> phases;
};

// Moves the sequences on together to each moment and checks every
// sequence's phase.
void expectPhasesAtMoments(const std::vector<TAppearanceInstanceSpriteSequence *> &sequences,
    const std::vector<TPhasesAtMoment> &moments)
{
    for (const TPhasesAtMoment &moment : moments) {
        for (std::size_t i = 0; i < sequences.size(); ++i) {
            sequences[i]->updateAnimation(moment.now);
            EXPECT_EQ(sequences[i]->getAnimator()->phase(), moment.phases.at(i))
                << "sequence " << i << " at " << moment.now;
        }
    }
}

TEST(SpriteSequenceTest, OneInfoPerPhaseForThePattern)
{
    const TFrameGroup group = numberedGroup(4, 1, 1, 8);
    TAppearanceInstanceSpriteSequence sequence(group, false);
    sequence.setPattern({ 3, 0, 0 }, {}, {});
    const auto infos = sequence.getSpriteInfos();
    ASSERT_EQ(infos.size(), 2U);
    EXPECT_EQ(spriteIdOf(infos[0]), 3U);
    EXPECT_EQ(spriteIdOf(infos[1]), 7U);
    EXPECT_EQ(infos[0]->getBoundingRect(), QRect(0, 0, 64, 32));
    EXPECT_EQ(infos[0]->getSpriteSize(), QSize(64, 32));

    // Not animated: never changes, always the first phase.
    EXPECT_FALSE(sequence.getAnimator());
    EXPECT_FALSE(sequence.updateAnimation(100000));
    EXPECT_EQ(sequence.getCurrentSpriteInfo(), infos[0]);
}

TEST(SpriteSequenceTest, ACopyTurnedToAnotherPatternLeavesTheOriginalsInfos)
{
    // Outfit previews turn a copy of the shown sequence.
    for (const bool sharesSpriteInfos : { false, true }) {
        const TFrameGroup group = numberedGroup(4, 1, 1, 8);
        TAppearanceInstanceSpriteSequence original(group, false, sharesSpriteInfos);
        original.setPattern({ 1, 0, 0 }, {}, {});
        TAppearanceInstanceSpriteSequence copy(original);
        copy.setPattern({ 2, 0, 0 }, {}, {});
        EXPECT_EQ(spriteIdOf(original.getCurrentSpriteInfo()), 1U) << sharesSpriteInfos;
        EXPECT_EQ(spriteIdOf(copy.getCurrentSpriteInfo()), 2U) << sharesSpriteInfos;

        original.setPattern({ 3, 0, 0 }, {}, {});
        EXPECT_EQ(spriteIdOf(original.getCurrentSpriteInfo()), 3U) << sharesSpriteInfos;
        EXPECT_EQ(spriteIdOf(copy.getCurrentSpriteInfo()), 2U) << sharesSpriteInfos;
    }
}

TEST(SpriteSequenceTest, ASharedListStaysShownWhenItsGroupChanges)
{
    // Sequences show their group's lists without holding them: a change of
    // the group must keep every list a sequence may still show.
    struct Change {
        const char *name;
        void (*apply)(TFrameGroup &);
    };
    const Change changes[] = {
        { "assigned anew", [](TFrameGroup &group) { group = numberedGroup(8, 1, 1, 8); } },
        { "made wider", [](TFrameGroup &group) { group.m_PatternWidth = 8; } },
    };
    for (const Change &change : changes) {
        TFrameGroup group = numberedGroup(4, 1, 1, 8);
        TAppearanceInstanceSpriteSequence shown(group, false, true);
        shown.setPattern({ 1, 0, 0 }, {}, {});
        change.apply(group);
        // The changed group's new lists, of one phase each, would take the
        // memory of lists let go.
        for (std::uint32_t x = 0; x < 8; ++x)
            TAppearanceInstanceSpriteSequence(group, false, true).setPattern({ x, 0, 0 }, {}, {});

        const TSpriteInfos infos = shown.getSpriteInfos();
        ASSERT_EQ(infos.size(), 2U) << change.name;
        EXPECT_EQ(spriteIdOf(infos[0]), 1U) << change.name;
        EXPECT_EQ(spriteIdOf(infos[1]), 5U) << change.name;
        EXPECT_EQ(spriteIdOf(shown.getCurrentSpriteInfo()), 1U) << change.name;
    }
}

TEST(SpriteSequenceTest, PatternOutsideTheSpritesUsesTheEmptyRecord)
{
    auto group = numberedGroup(4, 1, 1, 8);
    group.m_BoundingBoxes = { { 1, 2, 3, 4 } };
    TAppearanceInstanceSpriteSequence sequence(group, false);
    sequence.setPattern({ 0xFFFFFFFFU, 0xFFFFFFFFU, 0xFFFFFFFFU }, {}, {});
    const auto infos = sequence.getSpriteInfos();
    ASSERT_EQ(infos.size(), 2U);
    EXPECT_EQ(spriteIdOf(infos[0]), 0U);
    EXPECT_EQ(infos[0]->getSpriteSize(), QSize(0, 0));
    EXPECT_EQ(infos[0]->getBoundingRect(), QRect(0, 0, 64, 32));

    sequence.setPattern({ 0, 0, 0 }, {}, {});
    EXPECT_EQ(sequence.getFirstSpriteInfo()->getBoundingRect(), QRect(QPoint(1, 2), QPoint(3, 4)));
}

TEST(SpriteSequenceTest, AnimatedSequenceFollowsItsAnimator)
{
    auto group = numberedGroup(1, 1, 1, 3);
    animate(group, 3, false);
    TAppearanceInstanceSpriteSequence sequence(group, false);
    sequence.setPattern({ 0, 0, 0 }, TAnimationInfo { 5000 }, {});
    EXPECT_EQ(spriteIdOf(sequence.getCurrentSpriteInfo()), 0U);
    EXPECT_FALSE(sequence.updateAnimation(5099));
    EXPECT_TRUE(sequence.updateAnimation(5100));
    EXPECT_EQ(spriteIdOf(sequence.getCurrentSpriteInfo()), 1U);
    EXPECT_EQ(spriteIdOf(sequence.getFirstSpriteInfo()), 0U);

    // A new pattern starts the animation over.
    sequence.setPattern({ 0, 0, 0 }, TAnimationInfo { 6000 }, {});
    EXPECT_EQ(spriteIdOf(sequence.getCurrentSpriteInfo()), 0U);
}

// A sequence made showing a pattern shows what one made without and then
// turned to the pattern at the same start shows: the group's shared list of
// that pattern, and for an animated group the same phases from that start.
TEST(SpriteSequenceTest, MadeShowingAPatternItShowsWhatATurnToThePatternShows)
{
    struct TCase {
        const char *name;
        bool animated;
        TAppearanceInstancePattern pattern;
        std::int64_t startTime;
    };
    const TCase cases[] = {
        { "still, first cell", false, { 0, 0, 0 }, 0 },
        { "still, last cell", false, { 1, 2, 0 }, 700 },
        { "animated from zero", true, { 1, 0, 0 }, 0 },
        { "animated from later", true, { 0, 2, 0 }, 5050 },
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto group = numberedGroup(2, 3, 1, 18);
        if (c.animated)
            animate(group, 3, false);
        TAppearanceInstanceSpriteSequence turned(group, false, true);
        turned.setPattern(c.pattern, TAnimationInfo { c.startTime }, {});
        TAppearanceInstanceSpriteSequence made(group, c.pattern, c.startTime);

        EXPECT_EQ(made.getFirstSpriteInfo(), turned.getFirstSpriteInfo());
        ASSERT_EQ(made.getAnimator() != nullptr, c.animated);
        ASSERT_EQ(turned.getAnimator() != nullptr, c.animated);
        for (const std::int64_t later : { 0, 99, 100, 250 }) {
            made.updateAnimation(c.startTime + later);
            turned.updateAnimation(c.startTime + later);
            EXPECT_EQ(made.getCurrentSpriteInfo(), turned.getCurrentSpriteInfo()) << "at " << later;
        }
    }
}

// Animators made one after another, of groups with more and with fewer
// phases of other lengths, each keep the animation of their own group.
TEST(SpriteSequenceTest, EachAnimatorKeepsTheAnimationOfItsOwnGroup)
{
    auto fast = numberedGroup(1, 1, 1, 5);
    animate(fast, 5, false);
    auto slow = numberedGroup(1, 1, 1, 2);
    animate(slow, 2, false);
    slow.m_Phases.assign(2, { 300, 300 });
    slow.m_TotalMinDuration = slow.m_TotalMaxDuration = 600;
    TAppearanceInstanceSpriteSequence first(fast, false);
    TAppearanceInstanceSpriteSequence second(slow, false);
    TAppearanceInstanceSpriteSequence third(fast, false);
    for (TAppearanceInstanceSpriteSequence *pSequence : { &first, &second, &third })
        pSequence->setPattern({ 0, 0, 0 }, TAnimationInfo { 0 }, {});
    // The fast group's phase, the slow group's, and the fast group's again.
    expectPhasesAtMoments(
        { &first, &second, &third }, { { 350, { 3, 1, 3 } }, { 650, { 1, 0, 1 } }, { 1250, { 2, 0, 2 } } });
}

// Animators read their group's phases in place: a group changed after its
// first animator animates new things by its new phases, and the animators
// made before go on by the old ones.
TEST(SpriteSequenceTest, AGroupChangedAfterItsFirstAnimatorAnimatesEachThingByThePhasesItStartedWith)
{
    auto group = numberedGroup(1, 1, 1, 2);
    animate(group, 2, false);
    TAppearanceInstanceSpriteSequence before(group, false);
    before.setPattern({ 0, 0, 0 }, TAnimationInfo { 0 }, {});
    group.m_Phases.assign(2, { 300, 300 });
    group.m_TotalMinDuration = group.m_TotalMaxDuration = 600;
    TAppearanceInstanceSpriteSequence after(group, false);
    after.setPattern({ 0, 0, 0 }, TAnimationInfo { 0 }, {});
    TAppearanceInstanceSpriteSequence again(group, false);
    again.setPattern({ 0, 0, 0 }, TAnimationInfo { 0 }, {});
    // The one made before the change by the old phases of 100 ms, the two
    // made after it by the new ones of 300 ms.
    expectPhasesAtMoments(
        { &before, &after, &again }, { { 150, { 1, 0, 0 } }, { 350, { 1, 1, 1 } }, { 650, { 0, 0, 0 } } });
}

// A group changed in any part of its animation after its first animator:
// things made after the change animate as those of a group never animated,
// and the thing made before goes on as it started.
TEST(SpriteSequenceTest, AGroupChangedInAnyPartOfItsAnimationAnimatesNewThingsByTheChange)
{
    struct TCase {
        const char *name;
        void (*change)(TFrameGroup &);
    };
    const TCase cases[] = {
        { "longer phases",
            [](TFrameGroup &g) {
                g.m_Phases.assign(3, { 300, 300 });
                g.m_TotalMinDuration = g.m_TotalMaxDuration = 900;
            } },
        { "other phases of the same cycle",
            [](TFrameGroup &g) {
                g.m_Phases = { { 50, 50 }, { 100, 100 }, { 150, 150 } };
            } },
        { "shorter least durations",
            [](TFrameGroup &g) {
                g.m_Phases.assign(3, { 50, 100 });
            } },
        { "a phase more",
            [](TFrameGroup &g) {
                g.m_Phases.push_back({ 100, 100 });
                g.m_TotalMinDuration = g.m_TotalMaxDuration = 400;
            } },
        { "endless loops", [](TFrameGroup &g) { g.m_LoopKind = ANIMATION_LOOP_INFINITE; } },
        { "turning back at the end", [](TFrameGroup &g) { g.m_LoopKind = ANIMATION_LOOP_PINGPONG; } },
        { "a loop more", [](TFrameGroup &g) { g.m_LoopCount = 3; } },
        { "another start phase", [](TFrameGroup &g) { g.m_DefaultStartPhase = 1; } },
        { "synchronized", [](TFrameGroup &g) { g.m_IsSynchronized = true; } },
        { "no cycle", [](TFrameGroup &g) { g.m_TotalMaxDuration = 0; } },
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto group = numberedGroup(1, 1, 1, 4);
        animate(group, 3, false);
        group.m_LoopKind = ANIMATION_LOOP_COUNTED;
        group.m_LoopCount = 2;
        TAppearanceInstanceSpriteSequence before(group, false);
        before.setPattern({ 0, 0, 0 }, TAnimationInfo { 50 }, {});
        c.change(group);
        // A copy starts without the original's animation.
        const TFrameGroup neverAnimated = group;
        TAppearanceInstanceSpriteSequence after(group, false);
        after.setPattern({ 0, 0, 0 }, TAnimationInfo { 50 }, {});
        TAppearanceInstanceSpriteSequence fresh(neverAnimated, false);
        fresh.setPattern({ 0, 0, 0 }, TAnimationInfo { 50 }, {});
        bool beforeDiffers = false;
        for (const std::int64_t now : { 120, 350, 450, 650, 950 }) {
            for (TAppearanceInstanceSpriteSequence *pSequence : { &before, &after, &fresh })
                pSequence->updateAnimation(now);
            EXPECT_EQ(after.getAnimator()->phase(), fresh.getAnimator()->phase()) << "at " << now;
            beforeDiffers = beforeDiffers || before.getAnimator()->phase() != fresh.getAnimator()->phase();
        }
        EXPECT_TRUE(beforeDiffers) << "the change is one an animator shows";
    }
}

// The same for the parts that leave the phases to chance: of many things
// made after the change, some show another phase than the thing made before,
// whose phases chance did not draw.
TEST(SpriteSequenceTest, AGroupChangedToDrawItsPhasesByChanceDrawsThemForNewThings)
{
    struct TCase {
        const char *name;
        // Three phases of the durations, drawn from them or not.
        TAnimationPhase durations;
        bool drawn;
        void (*change)(TFrameGroup &);
        std::int64_t now;
    };
    const TCase cases[] = {
        { "a drawn start phase", { 100, 300 }, false, [](TFrameGroup &g) { g.m_IsRandomStartPhase = true; },
            0 },
        { "drawn durations", { 100, 300 }, false, [](TFrameGroup &g) { g.m_HasFixedPhaseDurations = false; },
            150 },
        { "longer drawn durations", { 100, 100 }, true,
            [](TFrameGroup &g) {
                g.m_Phases.assign(3, { 100, 300 });
            },
            150 },
    };
    // Each of them shows the phase of the thing made before by a chance of
    // a third at most, so all of them by far less than one in a billion.
    constexpr int Things = 32;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto group = numberedGroup(1, 1, 1, 3);
        animate(group, 3, false);
        group.m_Phases.assign(3, c.durations);
        group.m_HasFixedPhaseDurations = !c.drawn;
        TAppearanceInstanceSpriteSequence before(group, false);
        before.setPattern({ 0, 0, 0 }, TAnimationInfo { 0 }, {});
        before.updateAnimation(c.now);
        c.change(group);
        int otherPhases = 0;
        for (int i = 0; i < Things; ++i) {
            TAppearanceInstanceSpriteSequence sequence(group, false);
            sequence.setPattern({ 0, 0, 0 }, TAnimationInfo { 0 }, {});
            sequence.updateAnimation(c.now);
            if (sequence.getAnimator()->phase() != before.getAnimator()->phase())
                ++otherPhases;
        }
        EXPECT_GT(otherPhases, 0);
    }
}

TEST(SpriteSequenceTest, AnimationWithMorePhasesThanSpritesShowsNothingBeyond)
{
    auto group = numberedGroup(1, 1, 1, 2);
    animate(group, 3, false);
    TAppearanceInstanceSpriteSequence sequence(group, false);
    sequence.setPattern({ 0, 0, 0 }, TAnimationInfo { 0 }, {});
    sequence.updateAnimation(250);
    EXPECT_EQ(sequence.getAnimator()->phase(), 2U);
    EXPECT_FALSE(sequence.getCurrentSpriteInfo());
}

TEST(SpriteSequenceTest, SynchronizedSequencesShowTheSamePhase)
{
    auto group = numberedGroup(1, 1, 1, 4);
    animate(group, 4, true);
    TAppearanceInstanceSpriteSequence first(group, false);
    TAppearanceInstanceSpriteSequence second(group, false);
    first.setPattern({ 0, 0, 0 }, TAnimationInfo { 120 }, {});
    second.setPattern({ 0, 0, 0 }, TAnimationInfo { 7777 }, {});
    for (std::int64_t now = 7777; now < 9000; now += 45) {
        first.updateAnimation(now);
        second.updateAnimation(now);
        ASSERT_EQ(spriteIdOf(first.getCurrentSpriteInfo()), spriteIdOf(second.getCurrentSpriteInfo())) << now;
    }
}

TEST(SpriteSequenceTest, MovingOutfitAnimatorFollowsTheStep)
{
    auto group = numberedGroup(1, 1, 1, 4);
    animate(group, 4, false);
    TAppearanceInstanceSpriteSequence sequence(group, true);
    sequence.setPattern({ 0, 0, 0 }, {}, {});
    sequence.setMovementTiming(400, 1000);
    sequence.updateAnimation(1250);
    EXPECT_EQ(spriteIdOf(sequence.getCurrentSpriteInfo()), 2U);
    const auto animator = sequence.getAnimator();
    sequence.setPattern({ 0, 0, 0 }, {}, {});
    EXPECT_EQ(sequence.getAnimator(), animator); // survives the pattern change
}

struct AddOnCase {
    const char *name;
    std::uint8_t firstAddOn, secondAddOn;
    bool reversed;
    std::vector<std::uint32_t> layerRows; // pattern rows of the layers, bottom first
};

class CustomizableOutfitTest : public ::testing::TestWithParam<AddOnCase> { };

TEST_P(CustomizableOutfitTest, LayersBaseAndAddOnsInOrder)
{
    const AddOnCase &c = GetParam();
    // 4 directions x 3 rows x 2 layers (sprite and mask), one phase.
    const TFrameGroup group = numberedGroup(4, 3, 2, 24);
    TCustomizableOutfitAppearanceInstanceSpriteSequence sequence(group, false);
    sequence.setOutfitConfiguration({ 19, 1, 0, 133, c.firstAddOn, c.secondAddOn });
    TReverseAddonFlags reverse;
    reverse.m_South = c.reversed;
    sequence.setPattern({ 2, 0, 0 }, {}, reverse);
    const auto infos = sequence.getSpriteInfos();
    ASSERT_EQ(infos.size(), 1U);

    std::vector<std::shared_ptr<IAppearanceInstanceSpriteInfo>> layers { infos[0] };
    if (c.layerRows.size() > 1) {
        ASSERT_EQ(infos[0]->getSpriteInfoKind(), SPRITE_INFO_LAYERED);
        layers = std::static_pointer_cast<TLayeredAppearanceInstanceSpriteInfo>(infos[0])->getLayers();
    }
    ASSERT_EQ(layers.size(), c.layerRows.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        ASSERT_EQ(layers[i]->getSpriteInfoKind(), SPRITE_INFO_MASKED);
        const auto &masked = static_cast<const TMaskedAppearanceInstanceSpriteInfo &>(*layers[i]);
        const std::uint32_t base = (c.layerRows[i] * 4 + 2) * 2;
        EXPECT_EQ(masked.getSprite()->m_SpriteID, base) << i;
        EXPECT_EQ(masked.getMaskSprite()->m_SpriteID, base + 1) << i;
        EXPECT_EQ(masked.getColors()[TMaskedAppearanceInstanceSpriteInfo::COLOR_HEAD], QColor(219, 219, 219));
        EXPECT_EQ(
            masked.getColors()[TMaskedAppearanceInstanceSpriteInfo::COLOR_TORSO], QColor(255, 212, 191));
        EXPECT_EQ(masked.getColors()[TMaskedAppearanceInstanceSpriteInfo::COLOR_LEGS], QColor(255, 255, 255));
        EXPECT_EQ(masked.getColors()[TMaskedAppearanceInstanceSpriteInfo::COLOR_DETAIL], QColor(0, 0, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(AddOns, CustomizableOutfitTest,
    ::testing::Values(AddOnCase { "None", 0, 0, false, { 0 } },
        AddOnCase { "Both", 1, 1, false, { 0, 1, 2 } }, AddOnCase { "BothReversed", 1, 1, true, { 0, 2, 1 } },
        AddOnCase { "SecondOnly", 0, 1, false, { 0, 2 } }),
    [](const ::testing::TestParamInfo<AddOnCase> &info) { return std::string(info.param.name); });

TEST(CustomizableOutfitSequenceTest, SingleLayerOutfitsAndMissingRecords)
{
    // One layer: plain sheet infos; rows beyond the sprites give empty records.
    const TFrameGroup group = numberedGroup(4, 2, 1, 8);
    TCustomizableOutfitAppearanceInstanceSpriteSequence sequence(group, false);
    sequence.setOutfitConfiguration({ 0, 0, 0, 0, 1, 0 });
    sequence.setPattern({ 3, 0, 9 }, {}, {});
    ASSERT_EQ(sequence.getSpriteInfos().size(), 1U);
    const auto layered =
        std::dynamic_pointer_cast<TLayeredAppearanceInstanceSpriteInfo>(sequence.getSpriteInfos().front());
    ASSERT_TRUE(layered);
    for (const auto &layer : layered->getLayers()) {
        const auto &sheet = static_cast<const TSpritesheetAppearanceInstanceSpriteInfo &>(*layer);
        EXPECT_FALSE(sheet.getSprite());
        EXPECT_EQ(sheet.getSpriteID(), 0U);
        EXPECT_EQ(sheet.hash(), 0U);
    }
}

TEST(OutfitColorPaletteTest, Colors)
{
    const std::pair<int, QColor> rows[] = { { 0, QColor(255, 255, 255) }, { 1, QColor(255, 212, 191) },
        { 18, QColor(255, 191, 191) }, { 19, QColor(219, 219, 219) }, { 133, QColor(0, 0, 0) },
        { 134, QColor(255, 255, 255) }, { 255, QColor(255, 255, 255) } };
    for (const auto &[index, color] : rows)
        EXPECT_EQ(outfitColorFromIndex(static_cast<std::uint8_t>(index)), color) << index;
}

} // namespace

/*
 * Checks the records from which creature HUDs are drawn: which creatures get one, what it shows,
 * where it hangs and whether it counts as covered. The first test uses a provider without map or
 * creatures, connected to the options by their signal, and looks at the mirrored options alone.
 * The others place creatures in a small world and ask a provider over it for records. That
 * provider is not connected to the signal, so a test that changes options after it was made has to
 * call applyClientOptions itself.
 */
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "config/ClientOptionsTestSupport.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "game/player/TPlayerData.h"
#include "renderer/TRenderProviderWorld.h"
#include "renderer/creaturehud/TCreatureHUDRenderProvider.h"

#include <gtest/gtest.h>

namespace {

using dravo::config::EClientOption;
using dravo::config::TClientOptions;
using dravo::creatures::TCreature;
using dravo::testsupport::TRenderProviderWorld;
using dravo::worldmap::TCreatureHUDRenderInfo;
using dravo::worldmap::TCreatureHUDRenderProvider;
using dravo::worldmap::TWorldMapCoordinate;
using dravo::worldmap::TWorldMapSubfieldCoordinate;

// The provider as the session wires it: made with the options and told of
// every change of their HUD group.
struct WiredProvider {
    // The five null pointers are the map, creature and player sources, which mirroring the options
    // does not need. Giving the provider as context ends the connection when the provider is
    // destroyed, so the lambda cannot run with a dangling this.
    explicit WiredProvider(std::shared_ptr<TClientOptions> pOptions)
        : provider(nullptr, nullptr, nullptr, nullptr, nullptr, pOptions)
    {
        QObject::connect(pOptions.get(), &TClientOptions::creatureHUDRenderProviderOptionsChanged, &provider,
            [this] { provider.applyClientOptions(); });
    }
    TCreatureHUDRenderProvider provider;
};

TEST(CreatureHUDRenderProviderTest, MirrorsTheHUDOptionsFromTheStart)
{
    auto pOptions = std::make_shared<TClientOptions>();
    // Set before the provider exists: no signal can bring these values to it, so its constructor
    // has to read them.
    pOptions->setBoolOption(EClientOption::playerHudShowArcs, true);
    pOptions->setFloatOption(EClientOption::playerHudArcHeight, 0.5F);
    WiredProvider wired(pOptions);
    // A reference and not a copy. The checks further down read new values through it, so the
    // provider has to update its options in place.
    const auto &options = wired.provider.getOptions();
    EXPECT_TRUE(options.playerHudShowArcs);
    EXPECT_FLOAT_EQ(options.arcHeight, 0.5F);
    // The distance and the width were not set above, so these are the default values.
    EXPECT_FLOAT_EQ(options.arcDistance, 0.25F);
    EXPECT_EQ(options.arcWidth, 10);

    // The options announce a changed group once per turn of the event loop.
    pOptions->setBoolOption(EClientOption::creatureShowName, false);
    // Until the event loop has run, the provider has not been told and would still hold the old
    // value.
    ASSERT_TRUE(passEventLoop());
    EXPECT_FALSE(options.creatureShowName);
    EXPECT_TRUE(options.creatureShowHealth);
    // Two changes in one turn arrive with one announcement, so applying it has to read the whole
    // group and not a single option.
    pOptions->setBoolOption(EClientOption::creatueShowNpcIcon, false);
    pOptions->setIntOption(EClientOption::playerHudArcWidth, 400);
    ASSERT_TRUE(passEventLoop());
    EXPECT_FALSE(options.creatureShowNpcIcon);
    EXPECT_EQ(options.arcWidth, 400);
}

// The player at (100, 100, 7) with the provider over the session's storages.
class CreatureHUDRecordsTest : public ::testing::Test {
protected:
    // Builds a creature with 40 percent health and places it, making the field first so that there
    // is one to stand on. The types used here are 0 for a player, 1 for a monster, 2 for a
    // non-player character and 3 for a summon. The shared pointer is returned so that a test can
    // adjust the creature after placing it.
    std::shared_ptr<TCreature> creatureAt(
        const TWorldMapCoordinate &coordinate, std::uint32_t id, std::uint8_t type)
    {
        auto pCreature = m_World.m_pCreatures->createCreature(id);
        pCreature->setType(type);
        pCreature->setName(QStringLiteral("creature %1").arg(id));
        pCreature->setHealthPercent(40);
        m_World.m_pStorage->fieldOrCreate(coordinate);
        m_World.m_pStorage->placeCreature(pCreature->getPlaceholderAppearanceInstance(), coordinate);
        return pCreature;
    }

    // Made at the first call, so a test can place creatures and set options before it. Later calls
    // return the same provider, which keeps the options it last applied.
    TCreatureHUDRenderProvider &provider()
    {
        if (!m_pProvider) {
            m_pProvider =
                std::make_unique<TCreatureHUDRenderProvider>(m_World.m_pStorage, m_World.m_pCreatures,
                    m_World.m_pMapViewport, m_World.m_pRenderProvider, m_pPlayerData, m_World.m_pOptions);
        }
        return *m_pProvider;
    }

    // Points into the given vector, so the result is valid just as long as that vector is. Null
    // means that the creature has no record.
    const TCreatureHUDRenderInfo *recordOf(
        const std::vector<TCreatureHUDRenderInfo> &records, std::uint32_t id)
    {
        for (const auto &record : records) {
            if (record.creatureId == id)
                return &record;
        }
        return nullptr;
    }

    TRenderProviderWorld m_World;
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayerData = std::make_shared<dravo::game::TPlayerData>();
    std::unique_ptr<TCreatureHUDRenderProvider> m_pProvider;
};

TEST_F(CreatureHUDRecordsTest, EachKindShowsWhatItsOptionsAllow)
{
    auto pPlayer = creatureAt(TRenderProviderWorld::Player, TRenderProviderWorld::PlayerID, 0);
    pPlayer->setGuildFlag(3);
    // 50 of 200 gives 25 percent. creatureAt gave the creature itself 40, so the check below shows
    // that the own health comes from the player data.
    m_pPlayerData->setMaxHitpoints(200);
    m_pPlayerData->setCurrentHitpoints(50);
    m_pPlayerData->setMaxMana(10);
    m_pPlayerData->setCurrentMana(10);
    auto pMonster = creatureAt({ 101, 100, 7 }, 2, 1);
    // Kind 1 and value 7 are looked for in the record below.
    pMonster->addIcon({ 1, 5, 7 });
    auto pNpc = creatureAt({ 102, 100, 7 }, 3, 2);
    pNpc->setNpcCategory(4);
    // Set so that there is a party flag to leave out: the record must show 0 for it.
    pNpc->setPartyFlag(2);
    auto pOwnSummon = creatureAt({ 103, 100, 7 }, 4, 3);
    // The summoner decides the mark: the own player's summon gets 1, and one of the unrelated
    // creature 99 gets 2.
    pOwnSummon->setSummonerID(TRenderProviderWorld::PlayerID);
    auto pForeignSummon = creatureAt({ 104, 100, 7 }, 5, 3);
    pForeignSummon->setSummonerID(99);
    auto pOtherPlayer = creatureAt({ 105, 100, 7 }, 6, 0);
    pOtherPlayer->setPlayerKillerMark(2);

    const auto records = provider().getCreatureHUDRenderInfos();
    ASSERT_EQ(records.size(), 6U);

    const auto *pOwn = recordOf(records, TRenderProviderWorld::PlayerID);
    ASSERT_NE(pOwn, nullptr);
    EXPECT_TRUE(pOwn->isOwnCharacter);
    EXPECT_EQ(pOwn->healthPercent, 25);
    EXPECT_EQ(pOwn->manaPercent, 100);
    EXPECT_TRUE(pOwn->showMana);
    EXPECT_EQ(pOwn->marks.guild, 3);
    // One field is 32 units wide, so field 100 gives 100 * 32 = 3200.
    EXPECT_EQ(pOwn->anchor, TWorldMapSubfieldCoordinate(3200, 3200, 7));

    const auto *pMonsterRecord = recordOf(records, 2);
    EXPECT_EQ(pMonsterRecord->healthPercent, 40);
    // 255 lies outside the range of a percentage and goes with showMana being off.
    EXPECT_EQ(pMonsterRecord->manaPercent, 255);
    EXPECT_FALSE(pMonsterRecord->showMana);
    ASSERT_EQ(pMonsterRecord->marks.otherIcons.size(), 1U);
    EXPECT_EQ(pMonsterRecord->marks.otherIcons[0].kind, 1);
    EXPECT_EQ(pMonsterRecord->marks.otherIcons[0].value, 7);

    // A non-player character shows its speech icon only, never health or party.
    const auto *pNpcRecord = recordOf(records, 3);
    EXPECT_EQ(pNpcRecord->marks.speech, 4);
    EXPECT_EQ(pNpcRecord->marks.party, 0);
    EXPECT_FALSE(pNpcRecord->showHealth);

    EXPECT_EQ(recordOf(records, 4)->marks.summon, 1);
    EXPECT_EQ(recordOf(records, 5)->marks.summon, 2);
    EXPECT_EQ(recordOf(records, 6)->marks.playerKiller, 2);
    EXPECT_FALSE(recordOf(records, 6)->isOwnCharacter);

    // With every part of other creatures' HUDs off, only the own one stays.
    m_World.m_pOptions->setBoolOption(EClientOption::creatureShowName, false);
    m_World.m_pOptions->setBoolOption(EClientOption::creatureShowHealth, false);
    m_World.m_pOptions->setBoolOption(EClientOption::creatureShowMarks, false);
    m_World.m_pOptions->setBoolOption(EClientOption::creatueShowNpcIcon, false);
    // Needed because nothing connects the options to this provider; without it the second list
    // would equal the first.
    provider().applyClientOptions();
    const auto ownOnly = provider().getCreatureHUDRenderInfos();
    ASSERT_EQ(ownOnly.size(), 1U);
    EXPECT_TRUE(ownOnly[0].isOwnCharacter);
}

// The name is drawn over the map in every frame: a server's name as long as
// the protocol allows shows its start only.
TEST_F(CreatureHUDRecordsTest, ALongNameIsShortenedAndAShortOneKeptWhole)
{
    // Replaces the name from creatureAt. What remains is 1000 characters, the capital N and 999
    // small ones, followed by an ellipsis as one more character.
    creatureAt({ 101, 100, 7 }, 2, 1)->setName(QString(65000, QLatin1Char('n')));
    creatureAt({ 102, 100, 7 }, 3, 1);
    const auto records = provider().getCreatureHUDRenderInfos();
    ASSERT_NE(recordOf(records, 2), nullptr);
    // The creature capitalises its name.
    EXPECT_EQ(recordOf(records, 2)->name.toStdString(),
        QString(QLatin1Char('N') + QString(999, QLatin1Char('n')) + QChar(0x2026)).toStdString());
    EXPECT_EQ(recordOf(records, 3)->name.toStdString(), "Creature 3");
}

TEST_F(CreatureHUDRecordsTest, OwnCharacterOffScreenStillGetsItsHUD)
{
    // Another creature takes the player's usual field, so the visible floor is not empty and the
    // order of the two records can be checked: the own one comes after it.
    creatureAt(TRenderProviderWorld::Player, 2, 1);
    // The own character stands on another floor of the stored map.
    auto pPlayer = creatureAt({ 100, 100, 6 }, TRenderProviderWorld::PlayerID, 0);
    const auto records = provider().getCreatureHUDRenderInfos();
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].creatureId, 2U);
    EXPECT_EQ(records[1].creatureId, TRenderProviderWorld::PlayerID);

    // The own record depends on this option even off screen. The one record left is that of the
    // other creature.
    m_World.m_pOptions->setBoolOption(EClientOption::playerHudEnabled, false);
    provider().applyClientOptions();
    EXPECT_EQ(provider().getCreatureHUDRenderInfos().size(), 1U);
}

TEST_F(CreatureHUDRecordsTest, TallOutfitsHangTheirHUDHigher)
{
    // dx and dy are the offset from the plain anchor of the field, in units of which 32 make one
    // field.
    struct Row {
        std::uint16_t outfit;
        bool mounted;
        int dx;
        int dy;
    };
    // Outfit 1000 stays at the field's corner. The other two move by -5 and -12, and a mount
    // raises them further by a different amount each: 1102 to -17 and 1173 to -22.
    const Row rows[] = {
        { 1000, false, 0, 0 },
        { 1102, false, -5, -12 },
        { 1102, true, -5, -17 },
        { 1173, false, -5, -12 },
        { 1173, true, -5, -22 },
    };
    auto pMonster = creatureAt({ 101, 100, 7 }, 2, 1);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.outfit);
        SCOPED_TRACE(row.mounted);
        dravo::appearances::TAppearanceType outfit;
        outfit.m_ID = row.outfit;
        outfit.m_Category = dravo::appearances::APPEARANCE_CATEGORY_OUTFIT;
        // The local outfit is moved from here, so the type is read back from the world's list
        // afterwards.
        m_World.m_Types.push_back(dravo::appearances::completeFrameGroups(std::move(outfit)));
        const auto &type = m_World.m_Types.back();
        pMonster->setOutfitAppearanceInstance(std::make_shared<dravo::appearances::TOutfitAppearanceInstance>(
            type, 2, dravo::appearances::TAnimationInfo {}));
        pMonster->setMounted(row.mounted ? 1 : 0);
        const auto record = provider().createCreatureHUDRenderInfo(pMonster, 0);
        // For the last row this is 101 * 32 - 5 = 3227 across and 100 * 32 - 22 = 3178 down.
        EXPECT_EQ(record.anchor, TWorldMapSubfieldCoordinate(101 * 32 + row.dx, 100 * 32 + row.dy, 7));
    }
}

TEST_F(CreatureHUDRecordsTest, CreatureUnderARoofIsCovered)
{
    auto pMonster = creatureAt({ 101, 100, 7 }, 2, 1);
    // The second argument is the topmost floor that is looked at. Nothing lies above the monster
    // yet, so even floor 5 finds no cover.
    EXPECT_FALSE(provider().createCreatureHUDRenderInfo(pMonster, 5).covered);
    // Ground one floor up on the line of sight.
    m_World.put({ 102, 101, 6 }, m_World.object(Qt::red, [](auto &t) { t.m_BankWaypoints = 100; }));
    EXPECT_TRUE(provider().createCreatureHUDRenderInfo(pMonster, 5).covered);
    // With floor 7 as the topmost one, the ground on floor 6 is left out and covers nothing.
    EXPECT_FALSE(provider().createCreatureHUDRenderInfo(pMonster, 7).covered);
}

} // namespace

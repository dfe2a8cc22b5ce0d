/*
 * Drives the loot container dialog controller through a mocked game session that hands out real
 * storages, a real configuration and a real appearances manager. The fixture registers a few
 * object types, stubs the session's getters, starts recording published actions and then connects
 * the dialog. Tests play the server by changing the storages directly and play the user by calling
 * the dialog or its rows. They then compare the rows, the item list model and the recorded
 * actions, so the order in which actions arrive matters.
 */
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/types/TAppearanceType.h"
#include "appearances/view/lists/TAppearanceTypeListModel.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "container/view/dialogs/TManageLootContainerDialogController.h"
#include "game/player/TPlayerData.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationInventoryGameActionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "quickloot/lootlists/TQuickLootBlackWhitelistStorage.h"
#include "quickloot/storage/TManagedContainerStorage.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/TMockGameSession.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dravo::container::TLootContainerQMLInfo;
using dravo::container::TManageLootContainerDialogController;
using ::testing::NiceMock;
using ::testing::Return;

// The ids only have to differ from each other and from 60000, which the tests use as an id that
// has no registered type.
constexpr std::uint16_t ManageLootBackpack = 2854;
constexpr std::uint16_t ManageLootCorpse = 3100;
constexpr std::uint16_t ManageLootSword = 3264;
constexpr std::uint16_t ManageLootShield = 3410;

class ManageLootContainerDialogTest : public ::testing::Test {
protected:
    // The getters are stubbed before connectToGameSession() at the end, because an unstubbed
    // getter of the mock returns an empty pointer and the dialog would then find no storage to
    // show.
    ManageLootContainerDialogTest()
    {
        addType(ManageLootBackpack, "backpack", true, false);
        // The corpse is flagged as a container too, so a test that sees it refused knows that the
        // corpse flag decided and not a missing container flag.
        addType(ManageLootCorpse, "dead rat", true, true);
        addType(ManageLootSword, "sword", false, false);
        addType(ManageLootShield, "shield", false, false);
        // The configuration gets the very list object that the tests keep, so an entry added
        // through m_pLootList is an entry the dialog sees.
        m_pConfiguration->registerPart(m_pLootList);
        ON_CALL(*m_pSession, getManagedContainerStorage()).WillByDefault(Return(m_pManaged));
        ON_CALL(*m_pSession, getCharacterConfigurationManager()).WillByDefault(Return(m_pConfiguration));
        ON_CALL(*m_pSession, getAppearancesManager()).WillByDefault(Return(m_pAppearances));
        // Return() stores this one pointer, so each call hands out the same default player data.
        ON_CALL(*m_pSession, getPlayerData())
            .WillByDefault(Return(std::make_shared<dravo::game::TPlayerData>()));
        // Connected before the session is set, so that an action published while connecting would
        // be recorded as well.
        QObject::connect(&m_Dialog, &TManageLootContainerDialogController::publishGameAction,
            [this](const std::shared_ptr<dravo::input::IGameAction> &pAction) {
                m_Published.push_back(pAction);
            });
        m_Dialog.connectToGameSession(m_pSession);
    }

    // The id is both the key in the object category and the type's own m_ID; the two have to agree
    // for lookups by either to find the same type.
    void addType(std::uint16_t id, const char *name, bool container, bool corpse)
    {
        dravo::appearances::TAppearanceType type;
        type.m_ID = id;
        type.m_Name = QString::fromLatin1(name);
        type.m_IsContainer = container;
        type.m_IsCorpse = corpse;
        m_pAppearances->insertAppearanceType(dravo::appearances::APPEARANCE_CATEGORY_OBJECT, id, type);
    }
    // Looks a row up by its category because the row order does not follow the category numbers.
    // The reference points at the dialog's own row object, so it shows later updates.
    TLootContainerQMLInfo &row(std::int32_t category) const
    {
        for (const auto &pRow : m_Dialog.rows()) {
            if (pRow->category() == category)
                return *pRow;
        }
        // An exception fails the running test at once, where a null result would have to be
        // checked by each caller.
        throw std::logic_error("no row of that category");
    }
    // Reads the names through the model's role, in row order, as a view would. Comparing the
    // result therefore checks the order and the filtering as well as the names.
    std::vector<QString> shownItems()
    {
        std::vector<QString> names;
        auto &list = m_Dialog.itemList();
        for (int position = 0; position < list.rowCount(); ++position)
            names.push_back(list.index(position, 0)
                                .data(dravo::appearances::TAppearanceTypeListModel::TypeNameRole)
                                .toString());
        return names;
    }
    // Delivers a finished target selection straight to the dialog. The object context carries
    // nothing but the type id, so the dialog has to look up for itself whether that type is a
    // container or a corpse.
    void selectTarget(dravo::input::TGameActionContextPointer pLocation, std::uint16_t typeID)
    {
        m_Dialog.handleGameAction(
            std::make_shared<dravo::input::TGameActionTargetSelected>(std::move(pLocation),
                std::make_shared<dravo::input::TObjectApperanceTypeGameActionContext>(typeID)));
    }

    // Declared ahead of m_pConfiguration, whose initialiser reads the path: members are
    // initialised in the order of declaration.
    QTemporaryDir m_Directory;
    std::shared_ptr<dravo::appearances::TAppearancesManager> m_pAppearances =
        std::make_shared<dravo::appearances::TAppearancesManager>(
            std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>());
    std::shared_ptr<dravo::config::TCharacterConfigurationManager> m_pConfiguration =
        std::make_shared<dravo::config::TCharacterConfigurationManager>(
            std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                QDir(m_Directory.path()), std::make_shared<::shared::TFileSystemHelper>()));
    std::shared_ptr<dravo::quickloot::TQuickLootBlackWhitelistStorage> m_pLootList =
        std::make_shared<dravo::quickloot::TQuickLootBlackWhitelistStorage>();
    std::shared_ptr<dravo::quickloot::TManagedContainerStorage> m_pManaged =
        std::make_shared<dravo::quickloot::TManagedContainerStorage>();
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    TManageLootContainerDialogController m_Dialog { nullptr, nullptr, nullptr };
    // Published actions, oldest first. Tests clear it before a step they want to count.
    std::vector<std::shared_ptr<dravo::input::IGameAction>> m_Published;
};

TEST_F(ManageLootContainerDialogTest, RowsFollowTheServersContainersAndASessionChangeClearsThem)
{
    // The rows exist before the server has named a container. Their order is fixed by the dialog:
    // category 31 comes first and 25 last.
    ASSERT_EQ(m_Dialog.lootContainers().size(), 25);
    EXPECT_EQ(m_Dialog.rows().front()->category(), 31);
    EXPECT_FALSE(m_Dialog.rows().front()->isLockedByPremium());
    EXPECT_TRUE(m_Dialog.rows()[1]->isLockedByPremium());
    EXPECT_EQ(m_Dialog.rows().back()->category(), 25);

    // The spy is tied to one row object, so the count below also depends on updates changing the
    // rows in place instead of creating new ones.
    QSignalSpy lootChanged(&row(30), &TLootContainerQMLInfo::lootContainerAppearanceTypeIDChanged);
    // Each entry maps a category to a pair: the type for looting first, the type for obtaining
    // second.
    m_pManaged->setManagedContainers(
        { { 30, { ManageLootBackpack, TLootContainerQMLInfo::PlaceholderContainerType } } });
    EXPECT_EQ(row(30).lootContainerAppearanceTypeID(), ManageLootBackpack);
    EXPECT_TRUE(row(30).isLootContainerSet());
    EXPECT_EQ(row(30).obtainContainerAppearanceTypeID(), TLootContainerQMLInfo::PlaceholderContainerType)
        << "the server's stand-in type is shown";
    EXPECT_FALSE(row(30).isObtainContainerSet()) << "but it is no container";
    // Only the second half of category 30 changes here, from the placeholder to 0. The loot id
    // stays 2854, so the count remains at the single signal of the first update.
    m_pManaged->setManagedContainers({ { 30, { ManageLootBackpack, 0 } }, { 1, { 0, 0 } } });
    EXPECT_EQ(lootChanged.count(), 1) << "an unchanged id signals nothing";

    // A null session means no session: ids go back to 0, the fallback flag to false and the list
    // type to 0.
    m_Dialog.connectToGameSession(nullptr);
    EXPECT_EQ(row(30).lootContainerAppearanceTypeID(), 0) << "no row shows the ended session's containers";
    EXPECT_FALSE(m_Dialog.useMainBackpackAsFallback());
    EXPECT_EQ(m_Dialog.blackWhiteListType(), 0);
    m_Dialog.requestLootBlackWhitelistSwitch(1);
    m_Dialog.removeItemFromList(ManageLootSword);
    EXPECT_TRUE(m_Published.empty()) << "without a session the list operations do nothing";
}

TEST_F(ManageLootContainerDialogTest, TheFallbackIsOnlyAskedForWhenItDiffersFromTheServers)
{
    // The request is compared with the stored flag. With true stored, asking for true publishes
    // nothing, while asking for false publishes one action carrying false and leaves the stored
    // true alone.
    m_pManaged->setUseMainBackpackAsFallback(true);
    m_Dialog.setUseMainBackpackAsFallback(true);
    EXPECT_TRUE(m_Published.empty());
    m_Dialog.setUseMainBackpackAsFallback(false);
    ASSERT_EQ(m_Published.size(), 1u);
    // The cast proves the kind of action; the assertion after it ends the test before a null
    // result could be used.
    const auto *pFallback =
        dynamic_cast<const dravo::input::TGameActionSetLootContainerFallback *>(m_Published[0].get());
    ASSERT_NE(pFallback, nullptr);
    EXPECT_FALSE(pFallback->getValue());
    EXPECT_TRUE(m_Dialog.useMainBackpackAsFallback()) << "the flag changes with the server's answer only";
}

TEST_F(ManageLootContainerDialogTest, APickedContainerIsSentOnlyWhenTheCharacterCarriesIt)
{
    struct TCase {
        const char *what;
        dravo::input::TGameActionContextPointer pLocation;
        std::uint16_t typeID;
        bool accepted;
    };
    // The cases change one thing at a time: first the same backpack in three places, then the same
    // inventory slot with three types that must be refused.
    const std::vector<TCase> cases {
        { "a carried backpack", std::make_shared<dravo::input::TLocationInventoryGameActionContext>(3),
            ManageLootBackpack, true },
        { "a backpack in an open container",
            std::make_shared<dravo::input::TLocationContainerWithSlotGameActionContext>(0, 2),
            ManageLootBackpack, true },
        { "a backpack on the map",
            std::make_shared<dravo::input::TLocationWorldMapCoordinateContext>(
                dravo::worldmap::TWorldMapCoordinate { 100, 100, 7 }),
            ManageLootBackpack, false },
        { "a corpse", std::make_shared<dravo::input::TLocationInventoryGameActionContext>(3),
            ManageLootCorpse, false },
        { "no container", std::make_shared<dravo::input::TLocationInventoryGameActionContext>(3),
            ManageLootSword, false },
        { "an unknown type", std::make_shared<dravo::input::TLocationInventoryGameActionContext>(3), 60000,
            false },
    };
    for (const TCase &test : cases) {
        SCOPED_TRACE(test.what);
        m_Published.clear();
        // The click makes row 30 wait for a target and publishes the start of the selection. That
        // action is entry 0, so an accepted pick must appear as entry 1.
        row(30).onSelectObtainContainerClicked();
        ASSERT_EQ(m_Published.size(), 1u);
        EXPECT_EQ(m_Published[0]->getActionType(), dravo::input::TGameActionStartTargetSelection::ActionType);
        selectTarget(test.pLocation, test.typeID);
        if (test.accepted) {
            ASSERT_EQ(m_Published.size(), 2u);
            const auto *pSelect =
                dynamic_cast<const dravo::input::TGameActionSelectObtainContainer *>(m_Published[1].get());
            ASSERT_NE(pSelect, nullptr);
            EXPECT_EQ(pSelect->getObjectCategory(), 30);
            // This compares pointers, so the action has to carry the same location object that was
            // picked.
            EXPECT_EQ(pSelect->getLocation(), test.pLocation);
        } else {
            // The one action left is the start of the selection; instead of a second one the
            // dialog prepares its message about the invalid container.
            EXPECT_EQ(m_Published.size(), 1u) << "nothing is sent";
            EXPECT_EQ(m_Dialog.invalidContainerDialog().caption(),
                qtTrId("managecontainer_invalid_container_caption"));
        }
        // Ends the selection so the next case starts afresh. After the last case it also leaves no
        // row waiting, which the check after the loop depends on.
        m_Dialog.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
            dravo::input::EGameActionType::TargetSelectionEnded));
    }

    // The pick repeats the first accepted case exactly, so the missing click is the only reason
    // for it to be ignored.
    m_Published.clear();
    selectTarget(std::make_shared<dravo::input::TLocationInventoryGameActionContext>(3), ManageLootBackpack);
    EXPECT_TRUE(m_Published.empty()) << "a target picked for something else is not a loot container";
}

TEST_F(ManageLootContainerDialogTest, TheItemListShowsTheActiveListOnlyAndKeepsBoth)
{
    // List type 0 is active at the start, so both ids go into that list.
    m_pLootList->addObjectType(ManageLootSword);
    m_pLootList->addObjectType(60000);
    EXPECT_EQ(shownItems(), (std::vector<QString> { QStringLiteral("sword") }))
        << "an id without an object type is not shown";
    // Created after the first two additions, so it counts from the switch onwards: the switch, the
    // shield and the switch back give at least three signals.
    QSignalSpy listChanged(&m_Dialog, &TManageLootContainerDialogController::lootBlackWhitelistChanged);
    m_Dialog.requestLootBlackWhitelistSwitch(1);
    EXPECT_EQ(m_Dialog.blackWhiteListType(), 1);
    EXPECT_TRUE(shownItems().empty());
    // addObjectType() writes to the active list, which is now list 1, so the sword's list is not
    // touched.
    m_pLootList->addObjectType(ManageLootShield);
    EXPECT_EQ(shownItems(), (std::vector<QString> { QStringLiteral("shield") }));
    m_Dialog.requestLootBlackWhitelistSwitch(0);
    EXPECT_EQ(shownItems(), (std::vector<QString> { QStringLiteral("sword") }));
    // isInCurrentList() looks at the active list, so this is asked after switching back to list 0.
    EXPECT_TRUE(m_pLootList->isInCurrentList(60000)) << "the unknown id stays in the list";
    EXPECT_GE(listChanged.count(), 3);

    // Clearing goes through a confirmation whose caption depends on the active list, here the
    // blacklist, type 0. Emitting acceptClicked below plays the user's answer.
    m_Dialog.requestClearItemBlackWhitelist();
    EXPECT_EQ(
        m_Dialog.confirmClearDialog().caption(), qtTrId("managecontainer_confirm_clear_blacklist_caption"));
    emit m_Dialog.confirmClearDialog().acceptClicked(false);
    EXPECT_TRUE(shownItems().empty());
    m_Dialog.requestLootBlackWhitelistSwitch(1);
    EXPECT_EQ(shownItems(), (std::vector<QString> { QStringLiteral("shield") })) << "the other list is kept";
}

} // namespace

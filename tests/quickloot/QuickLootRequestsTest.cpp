/*
 * Drives quick loot from raw bytes to raw bytes. Hex strings delivered to the rig pass through the
 * protocol handler into the container storage, and game actions given to the action handler come
 * back out as hex payloads that the rig collects. The fixture joins the handlers to the rig's
 * queue by signals, and the tests read the payloads with takeSent, which empties the collection as
 * it goes. The loot list depends on order: nothing of it is sent until a character's configuration
 * has been loaded, after which a change to the list in force sends that list whole.
 */
#include "ProtocolRig.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/clientoptions/TClientOptions.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "proto/ClientContainerMessages.pb.h"
#include "proto/ContainerMessages.pb.h"
#include "protocol/writer/TGameActionContextHelper.h"
#include "quickloot/handlers/TManagedContainersProtocolMessageHandler.h"
#include "quickloot/handlers/TQuickLootGameActionHandler.h"
#include "quickloot/lootlists/TQuickLootBlackWhitelistStorage.h"
#include "quickloot/storage/TManagedContainerStorage.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

using namespace dravo::input;
using namespace dravo::quickloot;
using dravo::config::EClientOption;
using dravo::config::TCharacterConfigurationManager;
using TManagedContainers = TManagedContainerStorage::TManagedContainers;

// The numbers are picked to be recognisable in a payload: 0x7D00 is written low byte first as
// 007d, 0x7918 as 1879, then floor 07. The stack position 1 comes last, after the object type.
TGameActionContextPointer corpseOnTheMap()
{
    return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(
        dravo::worldmap::TWorldMapCoordinate(0x7D00, 0x7918, 7), std::uint8_t(1));
}

// Container 1, slot 4. In a payload this becomes a position whose first half is ffff, whose second
// half 4100 carries the container as 0x40 + 1, and whose floor byte holds the slot.
TGameActionContextPointer containerSlot()
{
    return std::make_shared<TLocationContainerWithSlotGameActionContext>(1, 4);
}

TGameActionContextPointer objectOfType(std::uint16_t typeID)
{
    return std::make_shared<TObjectApperanceTypeGameActionContext>(typeID);
}

// A session's quick loot: the managed containers, the character's loot list
// in its configuration, the handlers, and the real protocol road.
class QuickLootRequestsTest : public testing::Test {
protected:
    // The connections can be made here because the members are already constructed when the
    // constructor body runs. Without them the handlers would still emit their signals, but no
    // payload would reach the rig.
    QuickLootRequestsTest()
    {
        using Queue = dravo::protocol::TProtocolMessageQueue;
        QObject::connect(&m_Rig.queue, &Queue::receivedUpdateManagedContainersMessage,
            m_pProtocolHandler.get(),
            &TManagedContainersProtocolMessageHandler::handleUpdateManagedContainersMessage);
        QObject::connect(m_pProtocolHandler.get(), &TManagedContainersProtocolMessageHandler::sendQuickLoot,
            &m_Rig.queue, &Queue::sendQuickLoot);
        QObject::connect(m_pProtocolHandler.get(),
            &TManagedContainersProtocolMessageHandler::sendManagedContainer, &m_Rig.queue,
            &Queue::sendManagedContainer);
        QObject::connect(m_pProtocolHandler.get(),
            &TManagedContainersProtocolMessageHandler::sendQuickLootBlackWhitelist, &m_Rig.queue,
            &Queue::sendQuickLootBlackWhitelist);
        // There is no context object, so this connection lasts as long as m_ActionHandler. That is
        // a member of the fixture that the lambda captures, so the two belong to one object.
        QObject::connect(&m_ActionHandler, &TQuickLootGameActionHandler::publishGameAction,
            [this](const std::shared_ptr<IGameAction> &pAction) { m_Published.push_back(pAction); });
    }

    // The list storage has to be registered before a configuration is loaded, or loading would not
    // fill it. Two managers made over the same directory read and write the same files, which is
    // how a restart is played through below.
    static std::shared_ptr<TCharacterConfigurationManager> makeManager(
        const QTemporaryDir &base, const std::shared_ptr<TQuickLootBlackWhitelistStorage> &pLists)
    {
        auto pManager = std::make_shared<TCharacterConfigurationManager>(
            std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>()));
        pManager->registerPart(pLists);
        return pManager;
    }

    // Swapping with an empty vector hands over the payloads and leaves none behind, so a check
    // sees just what was sent since the previous call.
    std::vector<std::string> takeSent()
    {
        std::vector<std::string> sent;
        sent.swap(m_Rig.sentPayloads);
        return sent;
    }

    // Declared first and so destroyed last: the directory is still there while the manager and the
    // handlers are torn down.
    QTemporaryDir m_Base;
    TProtocolRig m_Rig;
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    std::shared_ptr<TQuickLootBlackWhitelistStorage> m_pLists =
        std::make_shared<TQuickLootBlackWhitelistStorage>();
    // The initialisers from here on use members declared above them, so the order of declaration
    // matters: the manager needs m_Base and m_pLists, the protocol handler needs m_pStorage and
    // m_pManager, and the action handler needs the protocol handler, the lists and the options.
    std::shared_ptr<TCharacterConfigurationManager> m_pManager = makeManager(m_Base, m_pLists);
    std::shared_ptr<TManagedContainerStorage> m_pStorage = std::make_shared<TManagedContainerStorage>();
    std::shared_ptr<TManagedContainersProtocolMessageHandler> m_pProtocolHandler =
        std::make_shared<TManagedContainersProtocolMessageHandler>(
            m_pStorage, m_pManager, std::make_shared<dravo::protocol::TGameActionContextHelper>());
    TQuickLootGameActionHandler m_ActionHandler { m_pProtocolHandler, m_pLists, m_pOptions };
    std::vector<std::shared_ptr<IGameAction>> m_Published;
};

// Update bytes: the fallback flag, the count, then per entry the category
// and the loot and obtain containers' types.
TEST_F(QuickLootRequestsTest, TheServersManagedContainersAreKeptAndOnlyChangesAnnounced)
{
    // The spies count from here on, so they have to exist before the first message is delivered.
    QSignalSpy updated(m_pStorage.get(), &TManagedContainerStorage::managedContainersUpdated);
    QSignalSpy fallback(m_pStorage.get(), &TManagedContainerStorage::useMainBackpackAsFallbackChanged);
    EXPECT_TRUE(m_pStorage->useMainBackpackAsFallback());

    // After the message type c0 come the flag 00 and three entries: category 1 with 0x0853,
    // category 31 (1f) with 1 and 2, and category 1 again with 0x0854. Numbers of two bytes have
    // the low byte first, so 5408 reads as 0x0854.
    const std::string twoForArmors = "c0"
                                     "00"
                                     "03"
                                     "01"
                                     "5308"
                                     "0000"
                                     "1f"
                                     "0100"
                                     "0200"
                                     "01"
                                     "5408"
                                     "0000";
    m_Rig.deliver(twoForArmors);
    EXPECT_EQ(
        m_pStorage->managedContainers(), (TManagedContainers { { 1, { 0x0854, 0 } }, { 31, { 1, 2 } } }))
        << "a later entry of a category wins";
    EXPECT_FALSE(m_pStorage->useMainBackpackAsFallback());
    // The same bytes again give an equal map, so the update signal stays at one, while the
    // fallback signal goes out a second time.
    m_Rig.deliver(twoForArmors);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(fallback.count(), 2) << "the flag is told on every update";

    // The first entry, category 2, is valid and the second, 1b or 27, is not. The good entry must
    // not be kept either, so the entries have to be converted before the stored map is replaced.
    EXPECT_EQ(m_Rig.refusal("c0"
                            "01"
                            "02"
                            "02"
                            "0100"
                            "0100"
                            "1b"
                            "0100"
                            "0100"),
        "EObjectCategory 27 couldn't be converted");
    EXPECT_EQ(m_pStorage->managedContainers().size(), 2u) << "a refused message changes nothing";
    EXPECT_EQ(updated.count(), 1);

    // The message field can hold more than the two bytes of the wire form, so the handler is
    // called directly with a message built by hand. 70000 is cut to 16 bits: 70000 - 65536 = 4464.
    // The container that is not set reads as 0.
    dravo::protobuf::protocol::GameserverMessageUpdateManagedContainers wide;
    dravo::protobuf::protocol::ManagedContainerInfo *pEntry = wide.add_containers();
    pEntry->set_category(5);
    pEntry->set_container_a(70000);
    m_pProtocolHandler->handleUpdateManagedContainersMessage(wide);
    EXPECT_EQ(m_pStorage->managedContainers(), (TManagedContainers { { 5, { 4464, 0 } } }));

    // A count of zero is a valid update that empties the map. It is the third change after the
    // first delivery and the wide message; the repeated and the refused message did not count.
    m_Rig.deliver("c0"
                  "01"
                  "00");
    EXPECT_TRUE(m_pStorage->managedContainers().empty());
    EXPECT_EQ(updated.count(), 3);
}

TEST_F(QuickLootRequestsTest, ActionsBecomeTheRequestsTheServerReads)
{
    // The position of corpseOnTheMap, then object type 100 as 6400, then stack position 1.
    const std::string corpse = "007d1879"
                               "07"
                               "6400"
                               "01";
    // The slot of containerSlot appears twice, as the floor byte of the position and again in the
    // place of the stack position, with object type 100 between them.
    const std::string backpack = "ffff4100"
                                 "04"
                                 "6400"
                                 "04";
    // The field sent lists the complete output of an action, so a surplus payload fails a row just
    // as a missing one does.
    struct Case {
        const char *name;
        bool areaOption;
        std::shared_ptr<IGameAction> pAction;
        std::vector<std::string> sent;
    };
    // Quick loot is 8f and a variant: 01 for a map position with the area option on, 00 for a
    // single target, and 02 for the area at the player, which carries no position. Container
    // requests are 90 and a number: 00 to 02 select, clear and open a loot container, 04 to 06 do
    // the same for an obtain container, and 03 sets the fallback. The category follows as one
    // byte, so 30 becomes 1e.
    const Case cases[] = {
        { "a corpse and those around it", true,
            std::make_shared<TGameActionQuickLoot>(corpseOnTheMap(), objectOfType(100)),
            { "8f01" + corpse } },
        { "the corpse alone", false,
            std::make_shared<TGameActionQuickLoot>(corpseOnTheMap(), objectOfType(100)),
            { "8f00" + corpse } },
        { "no area around a container", true,
            std::make_shared<TGameActionQuickLoot>(containerSlot(), objectOfType(100)),
            { "8f00" + backpack } },
        { "the area at the player", true,
            std::make_shared<dravo::input::gameactions::TGameActionSimple>(
                dravo::input::EGameActionType::QuickLootAreaAtPlayer),
            { "8f02" } },
        { "select a loot container", true,
            std::make_shared<TGameActionSelectLootContainer>(4, containerSlot(), objectOfType(100)),
            { "9000"
              "04" +
                backpack } },
        { "clear a loot container", true, std::make_shared<TGameActionClearLootContainer>(4), { "900104" } },
        { "open a loot container", true, std::make_shared<TGameActionOpenLootContainer>(30), { "90021e" } },
        { "select an obtain container", true,
            std::make_shared<TGameActionSelectObtainContainer>(4, containerSlot(), objectOfType(100)),
            { "9004"
              "04" +
                backpack } },
        { "clear an obtain container", true, std::make_shared<TGameActionClearObtainContainer>(4),
            { "900504" } },
        { "open an obtain container", true, std::make_shared<TGameActionOpenObtainContainer>(4),
            { "900604" } },
        { "no fallback, though it was not either", true,
            std::make_shared<TGameActionSetLootContainerFallback>(false), { "900300" } },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        // The option is set before the action because it decides between the variants 01 and 00
        // while the action is handled. It is set anew for each row, so no row inherits it from the
        // one before.
        m_pOptions->setBoolOption(EClientOption::quickLootAllCorpsesInAreaEnabled, test.areaOption);
        m_ActionHandler.handleGameAction(test.pAction);
        EXPECT_EQ(takeSent(), test.sent);
    }
    // Outgoing categories go through the same check as incoming ones and fail with the same text.
    // The exception leaves handleGameAction, and no part of a request may have been sent by then.
    try {
        m_ActionHandler.handleGameAction(std::make_shared<TGameActionOpenLootContainer>(27));
        ADD_FAILURE() << "category 27 was sent";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "EObjectCategory 27 couldn't be converted");
    }
    EXPECT_TRUE(takeSent().empty());
}

// The list goes to the server once the character's configuration is read and
// after every change the player makes, and it is read back after a restart.
TEST_F(QuickLootRequestsTest, TheListInForceIsSentWhenReadAndChangedAndSurvivesARestart)
{
    // The type is added while no configuration is loaded. The load that follows puts the
    // character's own list in its place, which is empty here, so the payload shows list type 00
    // and a count of 0000.
    m_ActionHandler.handleGameAction(std::make_shared<TGameActionToggleBlackWhitelistStatus>(
        dravo::input::EGameActionType::AddToLootBlackWhitelist, 3031));
    EXPECT_TRUE(takeSent().empty()) << "nothing is sent before the character's list is read";
    m_pManager->loadConfigurationForCharacter(42);
    EXPECT_EQ(takeSent(),
        std::vector<std::string> { "91"
                                   "00"
                                   "0000" })
        << "the character's list replaced it";

    // 3031 is 0x0BD7 and is written as d70b. The second add finds it listed and sends nothing,
    // which leaves one payload for two actions.
    m_ActionHandler.handleGameAction(std::make_shared<TGameActionToggleBlackWhitelistStatus>(
        dravo::input::EGameActionType::AddToLootBlackWhitelist, 3031));
    m_ActionHandler.handleGameAction(std::make_shared<TGameActionToggleBlackWhitelistStatus>(
        dravo::input::EGameActionType::AddToLootBlackWhitelist, 3031));
    EXPECT_EQ(takeSent(),
        std::vector<std::string> { "91"
                                   "00"
                                   "0100"
                                   "d70b" })
        << "a listed type is added once";
    m_ActionHandler.handleGameAction(std::make_shared<TGameActionToggleBlackWhitelistStatus>(
        dravo::input::EGameActionType::RemoveFromLootBlackWhitelist, 3035));
    EXPECT_TRUE(takeSent().empty()) << "removing what is not listed changes nothing";
    // Changing the list type sends the other list at once, still empty, and the add then sends it
    // again with 3035, or 0x0BDB. That makes two payloads, in this order.
    m_pLists->setListType(Whitelist);
    m_ActionHandler.handleGameAction(std::make_shared<TGameActionToggleBlackWhitelistStatus>(
        dravo::input::EGameActionType::AddToLootBlackWhitelist, 3035));
    EXPECT_EQ(takeSent(),
        (std::vector<std::string> { "91"
                                    "01"
                                    "0000",
            "91"
            "01"
            "0100"
            "db0b" }));
    // 3031 is on the blacklist while the whitelist is in force. Removal looks at the current list
    // alone, so nothing changes and nothing is sent; the last check of this test finds 3031 still
    // there.
    m_ActionHandler.handleGameAction(std::make_shared<TGameActionToggleBlackWhitelistStatus>(
        dravo::input::EGameActionType::RemoveFromLootBlackWhitelist, 3031));
    EXPECT_TRUE(takeSent().empty()) << "a type of the list not in force stays there";
    // The second manager reads from the same directory, so the save has to be finished before it
    // loads.
    m_pManager->saveConfiguration();
    m_pManager->waitUntilSaved();

    // Fresh lists, a fresh manager and a fresh handler share nothing with the first lists but the
    // files, so what they send must have come from the disk. The queue is still the rig's.
    auto pReadLists = std::make_shared<TQuickLootBlackWhitelistStorage>();
    const auto pRestarted = makeManager(m_Base, pReadLists);
    TManagedContainersProtocolMessageHandler restartedHandler(
        m_pStorage, pRestarted, std::make_shared<dravo::protocol::TGameActionContextHelper>());
    // This has to be connected before the load, because the load is what sends the list.
    QObject::connect(&restartedHandler,
        &TManagedContainersProtocolMessageHandler::sendQuickLootBlackWhitelist, &m_Rig.queue,
        &dravo::protocol::TProtocolMessageQueue::sendQuickLootBlackWhitelist);
    pRestarted->loadConfigurationForCharacter(42);
    EXPECT_EQ(takeSent(),
        std::vector<std::string> { "91"
                                   "01"
                                   "0100"
                                   "db0b" });
    // Both lists were saved, along with which one was in force: the whitelist came back first, and
    // switching now brings out the blacklist with 3031.
    pReadLists->setListType(Blacklist);
    EXPECT_EQ(takeSent(),
        std::vector<std::string> { "91"
                                   "00"
                                   "0100"
                                   "d70b" });
}

TEST_F(QuickLootRequestsTest, AFullListRefusesAnotherTypeOnTheStatusLine)
{
    m_pManager->loadConfigurationForCharacter(42);
    // Fills the list to its limit with the types from 1 upwards. The limit has to stay below 3031,
    // or that type would already be listed, and below the largest 16-bit number, or the loop would
    // not end.
    for (std::uint16_t typeID = 1; typeID <= TQuickLootBlackWhitelistStorage::MaximumListSize; ++typeID)
        m_pLists->addObjectType(typeID);
    // Drops the payloads sent while filling, so that the check for silence below concerns the
    // refused type alone.
    takeSent();
    m_ActionHandler.handleGameAction(std::make_shared<TGameActionToggleBlackWhitelistStatus>(
        dravo::input::EGameActionType::AddToLootBlackWhitelist, 3031));
    EXPECT_FALSE(m_pLists->isInCurrentList(3031));
    EXPECT_EQ(m_pLists->currentList().size(), TQuickLootBlackWhitelistStorage::MaximumListSize);
    EXPECT_TRUE(takeSent().empty());
    // This must stop the test on failure, since the next line reads the first element.
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pStatus = std::dynamic_pointer_cast<TGameActionSetStatusLine>(m_Published[0]);
    ASSERT_NE(pStatus, nullptr);
    // No list was saved for this character, so the blacklist is in force and the text is the one
    // for blacklisted items.
    EXPECT_EQ(pStatus->getText(), qtTrId("iteminfo_maximum_number_of_blacklisted_items"));

    // Removing type 1 frees one place, and the type refused a moment ago is accepted. The count of
    // published actions stays at one, so no second status line appeared.
    m_ActionHandler.handleGameAction(std::make_shared<TGameActionToggleBlackWhitelistStatus>(
        dravo::input::EGameActionType::RemoveFromLootBlackWhitelist, 1));
    m_ActionHandler.handleGameAction(std::make_shared<TGameActionToggleBlackWhitelistStatus>(
        dravo::input::EGameActionType::AddToLootBlackWhitelist, 3031));
    EXPECT_TRUE(m_pLists->isInCurrentList(3031));
    EXPECT_EQ(m_Published.size(), 1u);
}

TEST_F(QuickLootRequestsTest, AListTypeThatIsNeitherIsNotSent)
{
    // The cast makes a value besides the two list types, which are sent as 00 and 01. Calling the
    // handler directly avoids the list storage, and the failure has to come before anything is
    // sent.
    EXPECT_THROW(m_pProtocolHandler->transmitQuickLootBlackWhitelist(EQuickLootListType(2), { 1 }),
        std::runtime_error);
    EXPECT_TRUE(takeSent().empty());
}

} // namespace

// The imbuing dialog's controller over a session's real imbuing storage and
// handler: what it shows for each slot, the two confirmations and what they
// send, and that every close tells the server.
#include "ManualClock.h"
#include "ProtocolRig.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "imbuing/handlers/TImbuingProtocolMessageHandler.h"
#include "imbuing/storage/TImbuementDurationsStorage.h"
#include "imbuing/storage/TImbuingStorage.h"
#include "imbuing/view/ImbuingQmlObjects.h"
#include "imbuing/view/ImbuingTestTranslation.h"
#include "imbuing/view/ImbuingViewQmlTypeRegistration.h"
#include "imbuing/view/TImbuingDialogController.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "store/view/StoreViewQmlTypeRegistration.h"
#include "support/GeneratedAppearances.h"
#include "support/TMockGameSession.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace dravo::imbuing;
using dravo::protocol::TProtocolMessageQueue;
using testing::NiceMock;
using testing::Return;

// The values differ enough to tell apart in the texts: an icon id is always the id plus 100, so id
// 1 gives icon 101. A chance of 0.4 reads as 40%, and the prices of 1000 and 500 add up to 1,500
// when the protection is bought too. Without sources the imbuement needs none.
TImbuementInformation imbuement(std::uint32_t id, const QString &name, const QString &category,
    std::vector<TAstralSourceInformation> sources = {})
{
    TImbuementInformation information;
    information.id = id;
    information.name = name;
    information.category = category;
    information.iconID = id + 100;
    information.duration = 72000;
    information.astralSources = std::move(sources);
    information.goldCost = 1000;
    information.protectionGoldCost = 500;
    information.successRate = 0.4;
    return information;
}

// A default-made slot, written {} in the tests, stands for an empty one, so isEmpty has to be
// cleared here along with setting the imbuement.
TImbuementSlotInformation occupied(const TImbuementInformation &imbuement, std::int64_t secondsLeft)
{
    TImbuementSlotInformation slot;
    slot.imbuement = imbuement;
    slot.remainingDuration = secondsLeft;
    slot.clearingGoldCost = 15000;
    slot.isEmpty = false;
    return slot;
}

// A source is written as object id, count and name. Here the count is what is needed, while in the
// stock lists given to refresh() the same type carries what the player holds.
const TImbuementInformation Void = imbuement(1, "Basic Void", "Mana Leech", { { 3602, 2, "Apple" } });
const TImbuementInformation Vampirism = imbuement(2, "Basic Vampirism", "Life Leech");
const TImbuementInformation Strike = imbuement(3, "Basic Strike", "Critical Hit");

class ImbuingDialogControllerTest : public ::testing::Test {
protected:
    // The session hands out the same storage and handler that the tests drive directly. The
    // handler's send signals go to the rig's queue, so whatever the controller sends can be read
    // as hex text in m_Rig.sentPayloads.
    ImbuingDialogControllerTest()
    {
        ON_CALL(*m_pSession, getImbuingStorage()).WillByDefault(Return(m_pStorage));
        ON_CALL(*m_pSession, getImbuingProtocolMessageHandler()).WillByDefault(Return(m_pHandler));
        using H = TImbuingProtocolMessageHandler;
        QObject::connect(m_pHandler.get(), &H::sendApplyImbuement, &m_Rig.queue,
            &TProtocolMessageQueue::sendApplyImbuement);
        QObject::connect(m_pHandler.get(), &H::sendApplyClearingCharm, &m_Rig.queue,
            &TProtocolMessageQueue::sendApplyClearingCharm);
        QObject::connect(m_pHandler.get(), &H::sendCloseImbuingDialog, &m_Rig.queue,
            &TProtocolMessageQueue::sendCloseImbuingDialog);
        // The getters are set up before this call because an unset getter of the mock returns a
        // null pointer.
        m_Controller.connectToGameSession(m_pSession);
        // Tests compare the whole list of payloads, so nothing sent during the setup may stay in
        // it.
        m_Rig.sentPayloads.clear();
    }

    // The server's refresh as the handler writes it into the storage, then
    // its request to show the dialog.
    void refresh(std::vector<TImbuementSlotInformation> slotRecords,
        std::vector<TImbuementInformation> offers, std::vector<TAstralSourceInformation> stock = {})
    {
        // The storage is filled before the signal, so that whoever reacts to the request finds the
        // new content already in place.
        m_pStorage->replaceContent(
            3351, std::nullopt, std::move(slotRecords), std::move(offers), std::move(stock));
        emit m_pHandler->requestShowOrRefreshImbuingDialog();
    }

    // The index is passed on to the list as it is and the cast is not checked, so it must lie
    // inside the list, which the tests expect to have three entries after a refresh. Fetch the
    // object again after each refresh instead of keeping the reference.
    TQmlImbuementSlots &slotObject(int index) const
    {
        return *static_cast<TQmlImbuementSlots *>(m_Controller.imbuementSlots().at(index));
    }
    // There must be current data: after a close the pointer is null and this would dereference it.
    // Tests that are not sure of it assert currentImbuementData() first.
    TQmlImbuementData &data() const
    {
        return *static_cast<TQmlImbuementData *>(m_Controller.currentImbuementData());
    }
    TQmlAstralSource &source(int index) const
    {
        return *static_cast<TQmlAstralSource *>(data().astralSources().at(index));
    }

    // Declared first, so the texts are installed before the controller is made and stay until
    // after it has gone.
    test::TImbuingTestTranslation m_Translation;
    TProtocolRig m_Rig;
    // Before the storages, which hold the instances it makes: it ends after
    // them, as the tracker the instances report their end to must.
    std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> m_pFactory =
        makeGeneratedAppearanceFactory();
    std::shared_ptr<TImbuingStorage> m_pStorage = std::make_shared<TImbuingStorage>();
    std::shared_ptr<TImbuingProtocolMessageHandler> m_pHandler =
        std::make_shared<TImbuingProtocolMessageHandler>(m_pStorage,
            std::make_shared<TImbuementDurationsStorage>(), m_pFactory, std::make_shared<TManualClock>());
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    // The objects the controller deleted later hold instances of the factory:
    // they go when the controller has gone, while the factory is still there.
    struct TDeferredDeletes {
        // No event loop runs here, so the posted deletes have to be sent by hand. Members end in
        // reverse order: the controller first, then this one, and the factory after both.
        ~TDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    } m_DeleteWhatTheControllerLeft;
    // Made without an engine or a parent item, so these tests read the controller's data and
    // signals alone. ImbuingDialogQmlTest passes both.
    TImbuingDialogController m_Controller { nullptr, nullptr, nullptr, m_pFactory };
};

TEST_F(ImbuingDialogControllerTest, AnItemWithOneSlotShowsTwoLockedSlotsAndForgetsASelectionBeyondIt)
{
    // Slot numbers start at 0, so 2 is the last of the three and stops existing with the next
    // refresh.
    refresh({ {}, {}, {} }, { Void });
    m_Controller.requestSelectImbuementSlot(2);
    EXPECT_TRUE(slotObject(2).isActiveInUi());

    refresh({ occupied(Void, 3600) }, { Void });
    ASSERT_EQ(m_Controller.imbuementSlots().size(), 3);
    EXPECT_TRUE(slotObject(0).isActiveInUi()) << "the selection falls back to the first slot";
    // 101 is the icon id of Void: id 1 plus 100.
    EXPECT_EQ(slotObject(0).imageSource(), "image://imbuement-icons/101");
    for (const int locked : { 1, 2 }) {
        EXPECT_FALSE(slotObject(locked).isAvailableForImbuement()) << locked;
        EXPECT_EQ(slotObject(locked).imageSource(), "/images/imbuing/imbuing-slot-locked.png") << locked;
        // A locked slot keeps its place as its id, although the item has no such slot.
        EXPECT_EQ(slotObject(locked).slotId(), static_cast<uint>(locked));
    }
}

// A slot names the imbuement it holds, and forgets it once a refresh shows it
// cleared; empty and locked slots name none.
TEST_F(ImbuingDialogControllerTest, EachSlotNamesTheImbuementItHoldsUntilItIsCleared)
{
    // Two slots come from the item and the third is the locked one added to fill up the three.
    refresh({ occupied(Vampirism, 60), {} }, { Void });
    EXPECT_EQ(slotObject(0).imbuementName(), "Basic Vampirism");
    EXPECT_EQ(slotObject(1).imbuementName(), "");
    EXPECT_EQ(slotObject(2).imbuementName(), "");

    // The two slots swap their state, so this covers both a name that has to go and one that has
    // to appear.
    refresh({ {}, occupied(Void, 60) }, { Void });
    EXPECT_EQ(slotObject(0).imbuementName(), "");
    EXPECT_EQ(slotObject(1).imbuementName(), "Basic Void");
}

TEST_F(ImbuingDialogControllerTest, WithoutAnythingToImbueThePlaceholderIsShown)
{
    // A refresh without any slot cannot select one: three locked slots.
    refresh({}, {});
    ASSERT_EQ(m_Controller.imbuementSlots().size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(slotObject(i).isAvailableForImbuement()) << i;
    EXPECT_EQ(m_Controller.imbuementCategories(), QStringList({ "-" }));
    EXPECT_EQ(m_Controller.imbuementNamesForCategory(), QStringList({ "-" }));
    // Even with nothing on offer there is a data object, a dummy that carries the explaining text.
    // The pointer is null only where the dialog has no content, as after a close.
    ASSERT_TRUE(m_Controller.currentImbuementData());
    EXPECT_TRUE(data().isDummyWhenNoImbuementAvailable());
    EXPECT_FALSE(data().enoughAstralSourcesForImbuement());
    EXPECT_EQ(data().description(), "Nothing to imbue.");
    EXPECT_FALSE(m_Controller.existingImbuement());

    // Nothing is sent for a slot the item does not have.
    m_Controller.requestImbue(false);
    // Emitting the confirmation's signal stands for the player's yes. It comes although no
    // question could be asked, and must still send nothing.
    emit m_Controller.imbueConfirmation().acceptClicked(false);
    EXPECT_TRUE(m_Rig.sentPayloads.empty());
}

TEST_F(ImbuingDialogControllerTest, AnOccupiedSlotShowsItsImbuementAloneWithItsTime)
{
    refresh({ {}, occupied(Void, 3 * 3600 + 125) }, { Vampirism, Void });
    EXPECT_EQ(m_Controller.imbuementCategories(), QStringList({ "Life Leech", "Mana Leech" }));

    std::vector<std::string> order;
    // Both signals write into one list, so the check covers their order and also that each came
    // exactly once for one selection.
    QObject::connect(&m_Controller, &TImbuingDialogController::imbuingCategoriesChanged,
        [&] { order.push_back("categories"); });
    QObject::connect(
        &m_Controller, &TImbuingDialogController::imbuingQmlDataChanged, [&] { order.push_back("data"); });
    m_Controller.requestSelectImbuementSlot(1);
    EXPECT_THAT(order, testing::ElementsAre("categories", "data"));
    // The offers still hold both categories, but an occupied slot narrows the lists to the
    // imbuement it holds.
    EXPECT_EQ(m_Controller.imbuementCategories(), QStringList({ "Mana Leech" }));
    EXPECT_EQ(m_Controller.imbuementNamesForCategory(), QStringList({ "Basic Void" }));
    auto *pExisting = static_cast<TQmlExistingImbuement *>(m_Controller.existingImbuement());
    ASSERT_TRUE(pExisting);
    // 3 * 3600 + 125 is 10925 seconds, or 3 hours, 2 minutes and 5 seconds. The seconds are
    // dropped.
    EXPECT_EQ(pExisting->remainingDuration(), "3h 2min");
    // Despite its name the value is a share of the full duration, not a number up to 100: 10925 /
    // 72000 is about 0.15.
    EXPECT_DOUBLE_EQ(pExisting->remainingDurationPercentage(), (3 * 3600 + 125) / 72000.0);
    EXPECT_EQ(pExisting->clearingGoldCostString(), "15,000");

    // Back on the empty slot the choice starts over with the first category.
    m_Controller.requestSelectImbuementSlot(0);
    EXPECT_FALSE(m_Controller.existingImbuement());
    // Basic Void was shown for the occupied slot a moment ago, but it does not carry over: Life
    // Leech comes first, and with it Basic Vampirism.
    EXPECT_EQ(data().name(), "Basic Vampirism");
}

TEST_F(ImbuingDialogControllerTest, AnImbuementWithoutDurationShowsNothingLeft)
{
    TImbuementInformation endless = Void;
    // The remaining time is divided by the duration, so 600 / 0 has to be caught and give 0
    // instead of infinity.
    endless.duration = 0;
    refresh({ occupied(endless, 600) }, { Void });
    // The only slot is selected without a request, so its imbuement is there right after the
    // refresh.
    auto *pExisting = static_cast<TQmlExistingImbuement *>(m_Controller.existingImbuement());
    ASSERT_TRUE(pExisting);
    EXPECT_EQ(pExisting->remainingDurationPercentage(), 0.0);
}

TEST_F(ImbuingDialogControllerTest, TheSourcesCountAgainstWhatThePlayerHolds)
{
    const TImbuementInformation twoSources =
        imbuement(4, "Powerful Void", "Mana Leech", { { 3602, 2, "Apple" }, { 3603, 5, "Wolf Paw" } });
    // The player holds one of the two objects 3602 and the stock has no entry for 3603, which
    // counts as none held. The third source is a filler with neither name nor count.
    refresh({ {} }, { twoSources }, { { 3602, 1, {} } });
    EXPECT_FALSE(data().enoughAstralSourcesForImbuement());
    EXPECT_EQ(source(0).resourceString(), "1/2");
    EXPECT_EQ(source(1).resourceString(), "0/5");
    EXPECT_TRUE(source(2).resourceString().isEmpty());
    EXPECT_EQ(source(2).name(), "");

    // Only three are shown; all four count.
    const TImbuementInformation fourSources = imbuement(5, "Intricate Void", "Mana Leech",
        { { 3602, 1, "Apple" }, { 3603, 1, "Wolf Paw" }, { 3600, 1, "Cheese" }, { 3601, 1, "Ham" } });
    // The three shown sources are covered nine times over and only 3601 is missing, so the fourth,
    // which has no place in the view, decides the answer.
    refresh({ {} }, { fourSources }, { { 3602, 9, {} }, { 3603, 9, {} }, { 3600, 9, {} } });
    EXPECT_EQ(data().astralSources().size(), 3);
    EXPECT_FALSE(data().enoughAstralSourcesForImbuement());
    // Holding exactly the one that is needed is enough.
    refresh({ {} }, { fourSources }, { { 3602, 9, {} }, { 3603, 9, {} }, { 3600, 9, {} }, { 3601, 1, {} } });
    EXPECT_TRUE(data().enoughAstralSourcesForImbuement());
}

TEST_F(ImbuingDialogControllerTest, CategoryAndImbuementChoicesSurviveARefresh)
{
    // A copy, so that the shared Strike stays without the premium flag for the other tests.
    TImbuementInformation premium = Strike;
    premium.premiumOnly = true;
    const TImbuementInformation lesserStrike = imbuement(6, "Lesser Strike", "Critical Hit");
    refresh({ {} }, { Void, premium, lesserStrike });
    // Void is offered first, yet Critical Hit comes before Mana Leech: categories are ordered by
    // name, not by offer.
    EXPECT_EQ(data().name(), "Basic Strike") << "the first imbuement of the first category";
    // The premium mark belongs to the entries of the list only. The name in the data above stays
    // without it.
    EXPECT_EQ(
        m_Controller.imbuementNamesForCategory(), QStringList({ "Basic Strike (premium)", "Lesser Strike" }));

    m_Controller.requestSelectImbuement(1);
    EXPECT_EQ(data().name(), "Lesser Strike");
    // A new category starts with its first imbuement, so the index 1 chosen in the old one does
    // not carry over.
    m_Controller.requestSelectImbuementCategory(1);
    EXPECT_EQ(data().name(), "Basic Void");
    refresh({ {} }, { Void, premium, lesserStrike });
    // A choice that was lost would show here as Basic Strike, the default for these offers.
    EXPECT_EQ(data().name(), "Basic Void");

    // An index outside the list takes the first category.
    m_Controller.requestSelectImbuementCategory(7);
    EXPECT_EQ(data().name(), "Basic Strike");
    // The category has two names, so -1 and 2 are the nearest indexes outside the list on either
    // side.
    m_Controller.requestSelectImbuement(-1);
    m_Controller.requestSelectImbuement(2);
    EXPECT_EQ(data().name(), "Basic Strike");

    // An imbuement the server no longer offers gives way to the first one.
    refresh({ {} }, { Void });
    // The whole category of the former choice has gone with it, so the first one is now Mana
    // Leech.
    EXPECT_EQ(data().name(), "Basic Void");
}

TEST_F(ImbuingDialogControllerTest, ImbuingWithTheCharmAsksAtACertainChanceAndSendsTheCharm)
{
    refresh({ {}, {} }, { Void });
    m_Controller.requestSelectImbuementSlot(1);
    m_Controller.requestImbue(true);
    // The charm changes both numbers: 40% becomes 100%, and its 500 gold are added to the 1,000.
    EXPECT_EQ(m_Controller.imbueConfirmation().message(), "Imbue with Basic Void at 100% for 1,500 gold?");
    emit m_Controller.imbueConfirmation().acceptClicked(false);
    // The payload names slot 1 and imbuement 1, and its last byte tells whether the charm is used:
    // 01 here, 00 in the second one below.
    EXPECT_THAT(m_Rig.sentPayloads, testing::ElementsAre("d5010100000001"));

    m_Controller.requestImbue(false);
    EXPECT_EQ(m_Controller.imbueConfirmation().message(), "Imbue with Basic Void at 40% for 1,000 gold?");
    emit m_Controller.imbueConfirmation().acceptClicked(false);
    // The first payload is still in the list, so only the newest is compared.
    EXPECT_EQ(m_Rig.sentPayloads.back(), "d5010100000000");
}

TEST_F(ImbuingDialogControllerTest, ANameWithPlaceMarkersStaysAsItIsInTheQuestion)
{
    // Filling the text one value at a time would take the %2 and %3 of the name for places of the
    // chance and the price. All values have to go in at once.
    refresh({ {} }, { imbuement(9, "Odd %2 %3", "Odd") });
    m_Controller.requestImbue(false);
    EXPECT_EQ(m_Controller.imbueConfirmation().message(), "Imbue with Odd %2 %3 at 40% for 1,000 gold?");
}

TEST_F(ImbuingDialogControllerTest, ClearingAsksWithThePriceAndSendsTheSlot)
{
    refresh({ {}, occupied(Vampirism, 60) }, { Void });
    // The first slot is selected after the refresh and is empty, so no question may come up.
    m_Controller.requestClearImbuement();
    EXPECT_TRUE(m_Controller.clearingConfirmation().message().isEmpty())
        << "nothing to clear in an empty slot";
    m_Controller.requestSelectImbuementSlot(1);
    m_Controller.requestClearImbuement();
    EXPECT_EQ(m_Controller.clearingConfirmation().message(), "Clear for 15,000 gold: Basic Vampirism?");
    emit m_Controller.clearingConfirmation().acceptClicked(false);
    // Clearing sends only the slot: 01 after the leading d6.
    EXPECT_THAT(m_Rig.sentPayloads, testing::ElementsAre("d601"));
}

TEST_F(ImbuingDialogControllerTest, EveryCloseTellsTheServerOnceAndEndsTheConfirmations)
{
    refresh({ {} }, { Void });
    // Opens the confirmation, so that the close below has one to end.
    m_Controller.requestImbue(false);
    QSignalSpy closed(&m_Controller, &TImbuingDialogController::dialogClosed);
    QSignalSpy confirmationClosed(
        &m_Controller.imbueConfirmation(), &dravo::gamewindow::TMessageDialogController::dialogClosed);
    m_Controller.requestClose();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(confirmationClosed.count(), 1);
    EXPECT_THAT(m_Rig.sentPayloads, testing::ElementsAre("d7"));
    // The content goes with the dialog, so slotObject() and data() must not be used from here on.
    EXPECT_TRUE(m_Controller.imbuementSlots().isEmpty());
    EXPECT_FALSE(m_Controller.currentImbuementData());

    // The server's close and a death close what is not shown, and still tell it.
    emit m_pHandler->requestCloseImbuingDialog();
    // The dialog is closed by now, yet both the server's close and the death are answered with
    // another d7, which makes three.
    m_pHandler->handleDeadMessage({});
    EXPECT_THAT(m_Rig.sentPayloads, testing::ElementsAre("d7", "d7", "d7"));

    // A new session: the old one hears of the close, the new one's refreshes reach the dialog.
    auto pNext = std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    m_Controller.connectToGameSession(pNext);
    // The fourth close goes through the old session's handler. Only that one is connected to the
    // rig, so the controller has to send it before it lets go of the old session.
    EXPECT_EQ(m_Rig.sentPayloads.size(), 4u);
    // Still writes to the first session's storage and emits from its handler.
    refresh({ {} }, { Void });
    EXPECT_TRUE(m_Controller.imbuementSlots().isEmpty()) << "the old session's storage is no longer followed";
}

TEST_F(ImbuingDialogControllerTest, ThePremiumFlagFollowsThePremiumStorage)
{
    EXPECT_FALSE(m_Controller.isPremium());
    auto pPremium = std::make_shared<dravo::game::TPremiumTimeStorage>(std::make_shared<TManualClock>());
    // Set up before the storage is connected, so changes announced by the connecting count as
    // well. The check below therefore asks for a lower bound and not an exact count.
    QSignalSpy changed(&m_Controller, &TImbuingDialogController::premiumStatusChanged);
    m_Controller.connectToPremiumTimeStorage(pPremium);
    pPremium->setPremiumData(true, 0);
    EXPECT_TRUE(m_Controller.isPremium());
    EXPECT_GE(changed.count(), 2);
}

TEST_F(ImbuingDialogControllerTest, ThePremiumButtonOpensTheStoresPremiumCategory)
{
    dravo::input::TGameActionTypes published {};
    // unused
    QObject::connect(&m_Controller, &TImbuingDialogController::publishGameAction,
        [&](const std::shared_ptr<dravo::input::IGameAction> &pAction) {
            published.push_back(pAction->getActionType());
        });
    // The controller does not open the store itself. It publishes an action for others to carry
    // out, and exactly one is expected.
    m_Controller.requestOpenStoreWithPremiumCategory();
    EXPECT_THAT(published, testing::ElementsAre(dravo::input::EGameActionType::OpenStore));
}

// The view in front of its controller: what it shows of a slot and of the
// protection charm, and that its choices reach the controller.
class ImbuingDialogQmlTest : public ImbuingDialogControllerTest {
protected:
    // The type registrars have to be added before registerQmlTypes() runs them, and both come
    // before the view follows the session and gets content to show.
    ImbuingDialogQmlTest()
    {
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::store::registerStoreViewQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&registerImbuingViewQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        // An item without a window or a set size is 0 by 0, which would leave the dialog no room.
        m_Parent.setSize(QSizeF(1024, 768));
        // The view and the inherited m_Controller now follow the same session, so one refresh()
        // reaches both. data() and slotObject() still read m_Controller, so what the view chose
        // has to be read from m_View.
        m_View.connectToGameSession(m_pSession);
    }

    // An item that is not found gives an invalid variant, which reads as false, 0 or an empty
    // text. An expectation of one of these values does not prove that the item exists.
    QVariant shown(const QString &objectName, const char *property) const
    {
        // The objects of earlier rebuilds go first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QQuickItem *pItem = item(m_View.dialogItem(), objectName);
        return pItem ? pItem->property(property) : QVariant();
    }

    // Repeated items are the view's children, not the objects'.
    static QQuickItem *item(QQuickItem *pParent, const QString &objectName)
    {
        // Covers a dialog item that does not exist yet, so shown() can be called at any time.
        if (!pParent)
            return nullptr;
        for (QQuickItem *pChild : pParent->childItems()) {
            // Goes depth first through the children and takes the first match. The item passed in
            // is not compared itself.
            if (pChild->objectName() == objectName)
                return pChild;
            if (QQuickItem *pFound = item(pChild, objectName))
                return pFound;
        }
        return nullptr;
    }

    // The engine and the parent item are declared before the view so that they outlive it.
    QQmlEngine m_Engine;
    QQuickItem m_Parent;
    TImbuingDialogController m_View { &m_Engine, &m_Parent, nullptr, makeGeneratedAppearanceFactory() };
};

TEST_F(ImbuingDialogQmlTest, TheViewShowsTheChoiceAndTheCharmMakesItCertain)
{
    refresh({ {}, occupied(Vampirism, 600) }, { Void, Strike });
    ASSERT_TRUE(m_View.dialogItem());
    // The test imbuements have no description, so an empty text is right here.
    EXPECT_EQ(shown("imbuingDescription", "text").toString(), "");
    // Critical Hit is entry 0 and Mana Leech entry 1, although Void is offered first.
    EXPECT_EQ(shown("imbuingCategoryBox", "currentIndex").toInt(), 0);
    EXPECT_EQ(shown("imbuingSuccessRate", "text").toString(), "40%");
    EXPECT_FALSE(shown("imbuingImbueButton", "enabled").toBool()) << "no gold";
    EXPECT_FALSE(shown("imbuingRemainingTime", "visible").toBool());

    // The pointer is used again after the category choice, so that choice has to keep the button
    // itself and may only change its state.
    QObject *pCharm = item(m_View.dialogItem(), "imbuingProtectionButton");
    ASSERT_TRUE(pCharm);
    pCharm->setProperty("checked", true);
    EXPECT_EQ(shown("imbuingSuccessRate", "text").toString(), "100%");
    // A choice of another category reaches the controller and takes the charm back.
    QObject *pCategories = item(m_View.dialogItem(), "imbuingCategoryBox");
    // Setting currentIndex from code would not count as the player's choice: a combo box emits
    // activated only for that, so the test raises the signal itself.
    QMetaObject::invokeMethod(pCategories, "activated", Q_ARG(int, 1));
    EXPECT_EQ(static_cast<TQmlImbuementData *>(m_View.currentImbuementData())->name(), "Basic Void");
    EXPECT_FALSE(pCharm->property("checked").toBool());
    EXPECT_EQ(shown("imbuingSource_0", "text").toString(), "0/2") << "no apples";

    m_View.requestSelectImbuementSlot(1);
    EXPECT_TRUE(shown("imbuingRemainingTime", "visible").toBool());
    // 600 seconds are exactly 10 minutes, and below an hour the hours are left out.
    EXPECT_EQ(shown("imbuingRemainingTime", "text").toString(), "10min");
    EXPECT_TRUE(shown("imbuingClearButton", "visible").toBool());
    // An occupied slot leaves nothing to choose until it is cleared.
    EXPECT_FALSE(shown("imbuingCategoryBox", "enabled").toBool());
}

} // namespace

// The forge dialog over a session's real exaltation storage and handlers:
// how it opens and closes, what it asks and tells, its conversion and
// history pages, and its result dialog.
#include "ForgeQmlTypes.h"
#include "ProtocolRig.h"
#include "exaltation/handlers/TExaltationProtocolMessageHandler.h"
#include "exaltation/storage/TExaltationResultInfo.h"
#include "exaltation/storage/TExaltationStorage.h"
#include "exaltation/view/TExaltationForgeConversionPageController.h"
#include "exaltation/view/TExaltationForgeDialogController.h"
#include "exaltation/view/TExaltationForgeFusionPageController.h"
#include "exaltation/view/TExaltationForgeHistoryPageController.h"
#include "exaltation/view/TExaltationForgeTransferPageController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "support/GeneratedAppearances.h"
#include "support/TMockGameSession.h"
#include "support/TableTranslator.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTranslator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace dravo::exaltation;
using Dialog = TExaltationForgeDialogController;
using testing::NiceMock;
using testing::Return;

// Runs the dialog with a real storage and protocol handler, which a mocked session hands out. What
// the pages send through the handler ends up as payloads in m_Rig, and what the dialog publishes
// is collected in m_Actions, so a test can tell the two ways out apart.
class ExaltationForgeDialogTest : public ::testing::Test {
protected:
    // The order matters: the session's answers are scripted first, then the pages are installed,
    // then the session is connected, so that it reaches pages that already exist. Several tests
    // read a page without ever opening the dialog and depend on this.
    ExaltationForgeDialogTest()
    {
        // QML can only create types that are registered, so this has to happen before the dialog
        // loads its item.
        registerForgeQmlTypes();
        m_Parent.setSize(QSizeF(1024, 768));
        // Without these answers the mock would return empty pointers when the dialog asks for its
        // collaborators.
        ON_CALL(*m_pSession, getExaltationStorage()).WillByDefault(Return(m_pStorage));
        ON_CALL(*m_pSession, getExaltationProtocolMessageHandler()).WillByDefault(Return(m_pHandler));
        ON_CALL(*m_pSession, getAppearanceInstanceFactory()).WillByDefault(Return(m_pFactory));
        // Stands in for the session's own wiring: the handler only emits a signal, and the rig's
        // queue turns it into the bytes that are checked.
        QObject::connect(m_pHandler.get(), &TExaltationProtocolMessageHandler::sendExaltationAction,
            &m_Rig.queue, &dravo::protocol::TProtocolMessageQueue::sendExaltationAction);
        auto pConversion = std::make_unique<TExaltationForgeConversionPageController>();
        // The plain pointer is taken before ownership moves into the dialog; afterwards the unique
        // pointer is empty.
        m_pConversion = pConversion.get();
        auto pFusion = std::make_unique<TExaltationForgeFusionPageController>(nullptr);
        m_pFusion = pFusion.get();
        m_Dialog.installPage(Dialog::Fusion, std::move(pFusion));
        auto pTransfer = std::make_unique<TExaltationForgeTransferPageController>(nullptr);
        m_pTransfer = pTransfer.get();
        m_Dialog.installPage(Dialog::Transfer, std::move(pTransfer));
        auto pHistory = std::make_unique<TExaltationForgeHistoryPageController>();
        m_pHistory = pHistory.get();
        m_Dialog.installPage(Dialog::Conversion, std::move(pConversion));
        m_Dialog.installPage(Dialog::History, std::move(pHistory));
        m_Dialog.connectToGameSession(m_pSession);
        // Connected last, so anything published during the setup is not recorded and each test
        // starts with an empty m_Actions.
        QObject::connect(&m_Dialog, &Dialog::publishGameAction,
            [this](
                const std::shared_ptr<dravo::input::IGameAction> &pAction) { m_Actions.push_back(pAction); });
    }

    // Feeds the dialog an action that carries nothing but its type. Actions with a value are built
    // in the tests themselves.
    void act(dravo::input::EGameActionType type)
    {
        m_Dialog.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(type));
    }

    // Reduces the recorded actions to their types, keeping the order in which they were published,
    // so that one comparison checks kind, number and order.
    dravo::input::TGameActionTypes actionTypes() const
    {
        dravo::input::TGameActionTypes types {};
        for (const auto &pAction : m_Actions)
            types.push_back(pAction->getActionType());
        return types;
    }

    TProtocolRig m_Rig;
    // Decides which type ids count as upgradeable objects. The generated sword does, the generated
    // rope does not, and the ids 3264 and 3357 used in some tests do not either.
    std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> m_pFactory =
        makeGeneratedAppearanceFactory();
    std::shared_ptr<TExaltationStorage> m_pStorage = std::make_shared<TExaltationStorage>();
    // Initialised from m_pStorage, which therefore has to be declared above it. Handler and pages
    // share that one storage.
    std::shared_ptr<TExaltationProtocolMessageHandler> m_pHandler =
        std::make_shared<TExaltationProtocolMessageHandler>(m_pStorage);
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    QQmlEngine m_Engine;
    QQuickItem m_Parent;
    // Declared after the engine and the parent whose addresses it takes, so that it is built after
    // them and destroyed before them.
    Dialog m_Dialog { nullptr, &m_Engine, &m_Parent };
    // This and the three pointers below refer to pages the dialog owns; they are valid only as
    // long as m_Dialog lives.
    TExaltationForgeFusionPageController *m_pFusion = nullptr;
    TExaltationForgeTransferPageController *m_pTransfer = nullptr;
    TExaltationForgeConversionPageController *m_pConversion = nullptr;
    TExaltationForgeHistoryPageController *m_pHistory = nullptr;
    std::vector<std::shared_ptr<dravo::input::IGameAction>> m_Actions;
};

// Opening through OpenExaltationForge gives the read-only dialog, in contrast to
// RefreshExaltationForge, which the next test uses.
TEST_F(ExaltationForgeDialogTest, ReadOnlyOpensOnTheHistoryAndAsksForTheBalances)
{
    act(dravo::input::EGameActionType::OpenExaltationForge);
    ASSERT_TRUE(m_Dialog.dialogItem());
    EXPECT_TRUE(m_Dialog.readOnlyMode());
    EXPECT_EQ(m_Dialog.dialogTab(), Dialog::History);
    std::vector<std::int32_t> balances;
    // Other actions are recorded among the balance requests, so the type is checked first; the
    // static cast itself would not notice a wrong type.
    for (const auto &pAction : m_Actions) {
        if (pAction->getActionType() == dravo::input::EGameActionType::RequestResourceBalance)
            balances.push_back(
                std::static_pointer_cast<dravo::input::TGameActionRequestResourceBalance>(pAction)
                    ->getValue());
    }
    // The vectors are compared element by element, so the order of the requests is fixed as well
    // as their values.
    EXPECT_EQ(balances, (std::vector<std::int32_t> { 0, 1, 70, 71, 72 }));
    // The last action shows that the history is asked for only after the balances.
    EXPECT_EQ(actionTypes().back(), dravo::input::EGameActionType::ExaltationForgeHistoryFirstPage)
        << "the history page asks for its first page";
}

// The refresh plays two parts here: on a closed dialog it opens the forge for use on the fusion
// tab, on an open one it leaves the chosen tab alone.
TEST_F(ExaltationForgeDialogTest, TheServersDataOpensItOnceAndTheTabStays)
{
    QSignalSpy tabs(&m_Dialog, &Dialog::dialogTabChanged);
    act(dravo::input::EGameActionType::RefreshExaltationForge);
    ASSERT_TRUE(m_Dialog.dialogItem());
    EXPECT_FALSE(m_Dialog.readOnlyMode());
    EXPECT_TRUE(m_Actions.empty()) << "no balance requests";
    EXPECT_EQ(m_Dialog.dialogTab(), Dialog::Fusion);
    // Only a lower bound, as the number of tab changes during an opening is not what is tested.
    EXPECT_GE(tabs.count(), 1);

    m_Dialog.requestTabSwitch(Dialog::Conversion);
    EXPECT_EQ(m_Dialog.dialogTab(), Dialog::Conversion);
    // Taken as the starting count, so that the next check does not depend on how many signals the
    // opening and the first switch produced.
    const int switches = tabs.count();
    m_Dialog.requestTabSwitch(Dialog::Conversion);
    EXPECT_EQ(tabs.count(), switches) << "the shown tab again is no news";
    act(dravo::input::EGameActionType::RefreshExaltationForge);
    EXPECT_EQ(m_Dialog.dialogTab(), Dialog::Conversion) << "a refresh of the open forge keeps its tab";

    m_Dialog.requestClose();
    EXPECT_FALSE(m_Dialog.dialogItem());
    // The comparison covers the whole test: opening, switching tabs and refreshing published
    // nothing, and only the user's close is told to the server.
    EXPECT_EQ(actionTypes(),
        dravo::input::TGameActionTypes { dravo::input::EGameActionType::ExaltationForgeClosed });
}

// Both ways of closing have to stay silent: a changed session and the server's own close action.
// Compare requestClose, which publishes ExaltationForgeClosed.
TEST_F(ExaltationForgeDialogTest, ANewSessionOrTheServerClosesWithoutTellingTheServer)
{
    act(dravo::input::EGameActionType::RefreshExaltationForge);
    // Only the success flag and the input object are set; the other fields keep their defaults.
    dravo::exaltation::TExaltationResultInfo result;
    result.wasSuccessful = true;
    result.inputObjectTypeID = 3264;
    m_Dialog.handleGameAction(std::make_shared<dravo::input::TGameActionShowExaltationResultDialog>(result));
    EXPECT_TRUE(m_Dialog.resultDialog().dialogItem());
    EXPECT_EQ(m_Dialog.resultDialog().inputObjectTypeId(), 3264);
    EXPECT_EQ(m_Dialog.resultDialog().goldCost(), 0u) << "an object without classification has no price";

    // Handing over the very same session again is enough: connecting closes both dialogs whether
    // or not the pointer differs.
    m_Dialog.connectToGameSession(m_pSession);
    EXPECT_FALSE(m_Dialog.dialogItem());
    EXPECT_FALSE(m_Dialog.resultDialog().dialogItem());
    EXPECT_EQ(m_Dialog.resultDialog().inputObjectTypeId(), 0) << "the result is forgotten";
    // Opened a second time because the connection above has already closed it, and the close
    // action needs an open dialog to act on.
    act(dravo::input::EGameActionType::RefreshExaltationForge);
    act(dravo::input::EGameActionType::CloseExaltationForge);
    EXPECT_FALSE(m_Dialog.dialogItem());
    // Checked once at the end, so it covers two openings, the result, the new session and the
    // server's close together.
    EXPECT_TRUE(m_Actions.empty());
}

TEST_F(ExaltationForgeDialogTest, TheForgesMessageIsShownAsPlainText)
{
    m_Dialog.handleGameAction(std::make_shared<dravo::input::TGameActionShowMessageDialog>(
        dravo::input::EGameActionType::ShowExaltationMessageDialog, QStringLiteral("<b>Cold</b> forge")));
    // The message is kept unchanged, tags included. It is the text format below that makes them
    // appear as characters instead of bold type, so the two checks belong together.
    EXPECT_EQ(m_Dialog.informationDialog().message(), "<b>Cold</b> forge");
    EXPECT_EQ(m_Dialog.informationDialog().messageDialogTextFormat(),
        dravo::gamewindow::TMessageDialogController::PLAIN_TEXT);
}

TEST_F(ExaltationForgeDialogTest, TheConversionPagePricesFromTheStorageAndSendsStraightAway)
{
    // Derived from the defaults: 3 slivers per conversion at 20 dust each cost 60 dust.
    EXPECT_EQ(m_pConversion->convertDustToSliversCost(), 60);
    EXPECT_EQ(m_pConversion->convertDustToSliversResult(), 3);
    EXPECT_EQ(m_pConversion->convertSliversToCoresCost(), 50);
    EXPECT_EQ(m_pConversion->increaseDustLimitCost(), 25);
    // A raise lifts the limit by one, here from 100 to 101.
    EXPECT_EQ(m_pConversion->increaseDustLimitResult(), 101);
    EXPECT_FALSE(m_pConversion->maxDustLimitReached());
    QSignalSpy limit(m_pConversion, &TExaltationForgeConversionPageController::increaseDustLimitValueChanged);
    // 225 is the default maximum, as no base data was set. Reaching it has to emit the signal, or
    // QML bindings to these values would keep the old ones.
    m_pStorage->setCurrentDustLimit(225);
    EXPECT_EQ(limit.count(), 1);
    EXPECT_TRUE(m_pConversion->maxDustLimitReached());

    // These calls send straight through the handler, while the fusion and transfer pages publish a
    // game action for their requests.
    m_pConversion->convertDust();
    m_pConversion->convertSlivers();
    m_pConversion->increaseDustLimit();
    // Payloads are compared as hexadecimal text. They share the first byte, and the second tells
    // the request: 02 converts dust, 03 converts slivers, 04 raises the limit. ElementsAre also
    // fixes their number and order.
    EXPECT_THAT(m_Rig.sentPayloads, testing::ElementsAre("bf02", "bf03", "bf04"));
}

TEST_F(ExaltationForgeDialogTest, TheHistoryShowsTheNewestFirstAndEscapesWhatItColours)
{
    // The entry with the lower time is stored first, so the model has to turn the order round:
    // time 200 becomes row 0 and time 100 row 1.
    m_pStorage->setHistory(
        0, 2, { { 100, "Fusion", "<i>axe</i>", false }, { 200, "Trans<fer>", "x", true } });
    auto &model = m_pHistory->historyModel();
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0)
                  .data(TExaltationForgeHistoryPageController::THistoryModel::DetailsStringRole)
                  .toString(),
        "x");
    // The action is wrapped in a font tag and is therefore rich text, so its own angle brackets
    // have to be escaped or they would be read as markup. The details carry no tag and stay as
    // they came.
    EXPECT_EQ(model.index(0)
                  .data(TExaltationForgeHistoryPageController::THistoryModel::ActionStringRole)
                  .toString(),
        "<font color=\"#3fbbca\">Trans&lt;fer&gt;</font>");
    EXPECT_EQ(model.index(1)
                  .data(TExaltationForgeHistoryPageController::THistoryModel::DetailsStringRole)
                  .toString(),
        "<i>axe</i>")
        << "shown as plain text by the page";
    EXPECT_EQ(m_pHistory->numberOfPages(), 2);

    // Turning a page only publishes a request; the new entries come later through the storage.
    m_pHistory->requestNextPage();
    m_pHistory->requestPreviousPage();
    EXPECT_EQ(actionTypes(),
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::ExaltationForgeHistoryNextPage,
            dravo::input::EGameActionType::ExaltationForgeHistoryPreviousPage }));
}

// Follows one fusion through the page: groups become a list of objects, a choice brings resource
// and prices, the request publishes an action and clears the choice. The same path is then taken
// in convergence mode, which reads its own groups.
TEST_F(ExaltationForgeDialogTest, TheFusionPageOffersTheGroupsObjectsAndPricesTheChosenOne)
{
    namespace generated = dravo::assetgenerator::generatedappearances;
    const auto sword = static_cast<std::uint16_t>(generated::Sword);
    const auto rope = static_cast<std::uint16_t>(generated::Rope);
    TExaltationStorage::TBaseData base;
    // The only price is for classification 2, which is the sword's, at tier 0. The other tier is
    // left out on purpose for the check further down.
    base.fusionGoldCosts = { { 2, 0, 1500 } };
    m_pStorage->setBaseData(base);
    // Two groups: the first with two swords of tier 0, the second with one sword of tier 1 and
    // four ropes. The page lists the objects of all groups together.
    m_pStorage->setFusionGroups({ { { sword, 0, 2 } }, { { sword, 1, 1 }, { rope, 0, 4 } } });
    act(dravo::input::EGameActionType::RefreshExaltationForge);
    ASSERT_TRUE(m_Dialog.dialogItem());
    // The reference is used again after the switch to convergence: the page refills this model and
    // does not put another in its place.
    TUpgradeableObjectModel &objects = m_pFusion->fusionObjects();
    ASSERT_EQ(objects.rowCount(), 2) << "the rope is no upgradeable object";
    EXPECT_EQ(objects.index(0, 0).data(TUpgradeableObjectModel::TierRole).toInt(), 1)
        << "the higher tier first";

    // Two swords of tier 0: the sword is its own resource, chosen at once.
    QSignalSpy resource(m_pFusion, &TExaltationForgeFusionPageController::resourceObjectChanged);
    m_pFusion->fusionObjectSelected(sword, 0);
    EXPECT_EQ(m_pFusion->resourceObjectTypeId(), sword);
    EXPECT_EQ(resource.count(), 1);
    // The count includes the sword chosen for the fusion, so two means one to upgrade and one to
    // consume.
    EXPECT_EQ(m_pFusion->resourceObjectCount(), 2u);
    EXPECT_EQ(m_pFusion->fusionGoldCost(), 1500u);
    // The default dust cost, as the base data above sets none.
    EXPECT_EQ(m_pFusion->dustCostForFusion(), 100);

    // One sword of tier 1: nothing to consume, and no price in the tables.
    m_pFusion->fusionObjectSelected(sword, 1);
    // The single sword is the one being fused, which leaves no candidate, and the resource chosen
    // before has to be cleared.
    EXPECT_EQ(m_pFusion->resourceObjects().rowCount(), 0);
    EXPECT_EQ(m_pFusion->resourceObjectTypeId(), 0);
    // The storage throws for a missing key, as its own tests show, but the page turns that into a
    // price of 0.
    EXPECT_EQ(m_pFusion->fusionGoldCost(), 0u) << "a tier the tables do not hold has no price";

    // Chosen again, because the selection of tier 1 above dropped the resource that a request
    // needs.
    m_pFusion->fusionObjectSelected(sword, 0);
    // The two flags ask for the chance core and the core against tier loss. Different values are
    // passed so that swapped arguments would be noticed.
    m_pFusion->requestFusion(true, false);
    // Fatal, because the first action is read next. It also shows that choosing objects publishes
    // nothing.
    ASSERT_EQ(actionTypes(),
        dravo::input::TGameActionTypes { dravo::input::EGameActionType::ExaltationForgeFusion });
    // The temporary pointer from the cast ends with this statement; the action itself stays alive
    // because m_Actions still holds it.
    const auto &fusion =
        std::static_pointer_cast<dravo::input::TGameActionExaltationForgeFusion>(m_Actions[0])->getValue();
    EXPECT_EQ(fusion.objectTypeID, sword);
    EXPECT_EQ(fusion.secondObjectTypeID, sword);
    EXPECT_TRUE(fusion.firstFlag);
    EXPECT_FALSE(fusion.secondFlag);
    EXPECT_EQ(m_pFusion->fusionObjectTypeId(), 0) << "the choice is gone after the request";

    // Convergence shows the convergence groups, of which there are none.
    m_pFusion->setConvergenceFusionEnabled(true);
    EXPECT_EQ(objects.rowCount(), 0);
    // Convergence has a dust cost of its own, 130 by default against 100 for the plain fusion.
    EXPECT_EQ(m_pFusion->dustCostForFusion(), 130);
    // Two swords of a tier: the group's one candidate is the second sword,
    // which the page shows without a list to choose it from.
    m_pStorage->setConvergenceFusionGroups({ { { sword, 0, 2 } } });
    // Called directly to make the page read the new groups before an object is chosen from them.
    m_pFusion->onFusionGroupsChanged();
    m_pFusion->fusionObjectSelected(sword, 0);
    ASSERT_EQ(m_pFusion->resourceObjects().rowCount(), 1);
    EXPECT_EQ(m_pFusion->resourceObjectTypeId(), sword) << "the one candidate is chosen in convergence too";
    EXPECT_EQ(m_pFusion->resourceObjectCount(), 2u);
    m_pFusion->requestConvergenceFusion();
    // The last action is taken, since the first one in the list is still the plain fusion from
    // above.
    const auto &convergence =
        std::static_pointer_cast<dravo::input::TGameActionExaltationForgeConvergenceFusion>(m_Actions.back())
            ->getValue();
    EXPECT_EQ(convergence.objectTypeID, sword);
    EXPECT_EQ(convergence.secondObjectTypeID, sword);
    // Convergence is still switched on at this point, so only the new opening can be what turns it
    // off.
    m_Dialog.closeDialog();
    act(dravo::input::EGameActionType::RefreshExaltationForge);
    EXPECT_FALSE(m_pFusion->convergenceFusionEnabled()) << "an opening starts without convergence";
}

// The texts that put the result's costs together; every other id stands for itself.
class TCostTranslator : public dravo::test::TTableTranslator {
public:
    // Only the text pieces are translated. The commas between the parts and the thousands
    // separator in 1,500 come from the code under test. One core has a text without a placeholder,
    // more than one use %1.
    TCostTranslator()
        : TTableTranslator({
              { "exaltation_result_paid", "paid %1" },
              { "exaltation_result_paid_gold", "%1 gold" },
              { "exaltation_result_paid_dust", "%1 dust" },
              { "exaltation_result_paid_core", "1 core" },
              { "exaltation_result_paid_cores", "%1 cores" },
          })
    {
    }
};

// Below the outcome the result tells what it cost: the item used up, lost
// or that lost a tier, and the gold, dust and cores paid at the prices of
// the forge's tables, the cores those the fusion's request paid, and less
// what a bonus gave back.
TEST_F(ExaltationForgeDialogTest, TheResultTellsWhatTheOutcomeUsedUpAndCost)
{
    TCostTranslator translator;
    // Has to be installed before the first result is shown, as the details are put together from
    // translated texts.
    QCoreApplication::installTranslator(&translator);
    const auto sword = static_cast<std::uint16_t>(dravo::assetgenerator::generatedappearances::Sword);
    TExaltationStorage::TBaseData base;
    // Plain fusion prices are keyed by classification and tier, the convergence prices and the
    // transfer cores by tier alone. For a plain transfer the core key is the tier the target
    // receives: a source of tier 2 gives tier 1, which costs 2 cores.
    base.fusionGoldCosts = { { 2, 0, 1500 }, { 2, 1, 3000 } };
    base.convergenceFusionGoldCosts = { { 1, 2000 } };
    base.convergenceTransferGoldCosts = { { 2, 4000 } };
    base.transferCoreCosts = { { 1, 2 } };
    m_pStorage->setBaseData(base);
    // One outcome: the fields up to the bonus go into the result, the two core flags into the
    // fusion request, and details is the complete text expected.
    struct Row {
        const char *what;
        bool fusion;
        bool convergence;
        bool successful;
        std::uint8_t tier;
        EFusionBonusEffect bonus;
        // The core buttons the fusion was requested with.
        bool chanceCore;
        bool lossCore;
        const char *details;
    };
    // A bonus removes only its own part of the costs. A failure at tier 0 loses the second item,
    // at tier 1 only a tier of it, and neither is mentioned when a core prevented the loss. The
    // transfer of tier 2 pays the fusion price of tier 1, 3,000 gold; the convergence transfer
    // takes its own price of 4,000 and no cores.
    const Row rows[] = {
        { "a failure at tier 0", true, false, false, 0, FusionBonusEffectNone, false, false,
            "exaltation_result_fusion_second_item_lost paid 1,500 gold, 100 dust" },
        { "a failure above tier 0", true, false, false, 1, FusionBonusEffectNone, false, false,
            "exaltation_result_fusion_second_item_lost_tier paid 3,000 gold, 100 dust" },
        { "a success with both cores", true, false, true, 1, FusionBonusEffectNone, true, true,
            "exaltation_result_fusion_second_item_used paid 3,000 gold, 100 dust, 2 cores" },
        { "a failure whose tier loss a core prevented", true, false, false, 1,
            FusionBonusEffectTierLossPreventionTriggered, false, true, "paid 3,000 gold, 100 dust, 1 core" },
        { "gold given back", true, false, true, 0, FusionBonusEffectNoGoldCost, false, false,
            "exaltation_result_fusion_second_item_used paid 100 dust" },
        { "dust given back", true, false, true, 0, FusionBonusEffectNoDustCost, true, false,
            "exaltation_result_fusion_second_item_used paid 1,500 gold, 1 core" },
        { "cores given back", true, false, true, 0, FusionBonusEffectNoCoreCost, true, true,
            "exaltation_result_fusion_second_item_used paid 1,500 gold, 100 dust" },
        { "the second item kept", true, false, true, 0, FusionBonusEffectKeepResourceObject, false, false,
            "paid 1,500 gold, 100 dust" },
        { "a convergence, which takes no cores", true, true, true, 1, FusionBonusEffectNone, true, false,
            "exaltation_result_fusion_second_item_used paid 2,000 gold, 130 dust" },
        { "a transfer of tier 2", false, false, true, 2, FusionBonusEffectNone, false, false,
            "exaltation_result_transfer_first_item_used paid 3,000 gold, 100 dust, 2 cores" },
        { "a convergence transfer of tier 2", false, true, true, 2, FusionBonusEffectNone, false, false,
            "exaltation_result_transfer_first_item_used paid 4,000 gold, 160 dust" },
    };
    for (const Row &row : rows) {
        // Adds the row's description to a failure, as all rows share the same check.
        SCOPED_TRACE(row.what);
        // Made before every result because the number of cores paid is known from the request. The
        // transfer rows pass false twice, so that no cores of an earlier row linger; theirs come
        // from the table.
        m_pFusion->requestFusion(row.chanceCore, row.lossCore);
        TExaltationResultInfo result;
        result.isFusion = row.fusion;
        result.isConvergence = row.convergence;
        result.wasSuccessful = row.successful;
        result.inputObjectTypeID = sword;
        result.inputObjectTier = row.tier;
        result.resultObjectTypeID = sword;
        // Only a plain transfer costs a tier; a convergence transfer hands on the full one.
        const bool tierLost = !row.fusion && !row.convergence;
        // At tier 1 a successful fusion gives 2 and a failed one stays at 1; at tier 2 a plain
        // transfer gives 1 and a convergence transfer 2. The cast is needed because the sums are
        // of type int.
        result.resultObjectTier = static_cast<std::uint8_t>(
            row.fusion && row.successful ? row.tier + 1 : (tierLost ? row.tier - 1 : row.tier));
        result.fusionBonus = row.bonus;
        m_Dialog.handleGameAction(
            std::make_shared<dravo::input::TGameActionShowExaltationResultDialog>(result));
        EXPECT_EQ(m_Dialog.resultDialog().outcomeDetails().toStdString(), row.details);
    }
    // The application holds only a pointer to this local object. Removing it also lets later tests
    // see the plain text ids again.
    QCoreApplication::removeTranslator(&translator);
}

// The target gets the source's tier less one. That resulting tier is the key for the cores and for
// the gold, which is the price of the fusion leading back up to the source's tier.
TEST_F(ExaltationForgeDialogTest, TheTransferPagePassesATierLessOneToAnotherKind)
{
    namespace generated = dravo::assetgenerator::generatedappearances;
    const auto sword = static_cast<std::uint16_t>(generated::Sword);
    TExaltationStorage::TBaseData base;
    // Tier 1 has no gold price, and cores are priced for tier 2 only, so a lookup with the wrong
    // tier would give 0 instead of the expected number.
    base.fusionGoldCosts = { { 2, 0, 1500 }, { 2, 2, 9000 } };
    base.transferCoreCosts = { { 2, 4 } };
    m_pStorage->setBaseData(base);
    // One transfer group with two lists: first the sources, swords of tier 3 and tier 1, then the
    // possible targets.
    m_pStorage->setTransferGroups(
        { { { { sword, 3, 1 }, { sword, 1, 1 } }, { { sword, 0, 2 }, { 3357, 0, 1 } } } });
    ASSERT_EQ(m_pTransfer->sourceObjects().rowCount(), 2);

    // A tier-1 source gives tier 0: no cores are priced, so nothing can be paid.
    m_pTransfer->sourceSelected(sword, 1);
    EXPECT_EQ(m_pTransfer->targetObjectUpgradeTier(), 0);
    EXPECT_EQ(m_pTransfer->transferCoreCost(), 0);
    EXPECT_EQ(m_pTransfer->transferGoldCost(), 1500u) << "the fusion one tier below";

    // Sets a target that the next selection can clear. The spy is created afterwards, so it counts
    // only the clearing.
    m_pTransfer->targetSelected(3357);
    QSignalSpy target(m_pTransfer, &TExaltationForgeTransferPageController::targetObjectChanged);
    m_pTransfer->sourceSelected(sword, 3);
    EXPECT_EQ(target.count(), 1) << "another source clears the target";
    EXPECT_EQ(m_pTransfer->targetObjectTypeId(), 0);
    EXPECT_EQ(m_pTransfer->targetObjectUpgradeTier(), 2);
    // The source of tier 3 gives tier 2, for which the tables hold 4 cores and, below, 9000 gold.
    EXPECT_EQ(m_pTransfer->transferCoreCost(), 4);
    EXPECT_EQ(m_pTransfer->transferGoldCost(), 9000u);
    EXPECT_EQ(m_pTransfer->targetObjects().rowCount(), 0)
        << "the source's own kind is never a target, and the other kind is no upgradeable object here";

    m_pTransfer->requestTransfer();
    ASSERT_EQ(actionTypes(),
        dravo::input::TGameActionTypes { dravo::input::EGameActionType::ExaltationForgeTransfer });
    // The action carries the source's own tier, 3, and not the 2 that the target would receive.
    EXPECT_EQ(std::static_pointer_cast<dravo::input::TGameActionExaltationForgeTransfer>(m_Actions[0])
                  ->getValue()
                  .donorTier,
        3);

    m_pTransfer->setConvergenceTransferEnabled(true);
    EXPECT_EQ(m_pTransfer->sourceObjects().rowCount(), 0) << "no convergence groups";
    // The default dust cost of a convergence transfer; nothing in the base data above changes it.
    EXPECT_EQ(m_pTransfer->dustCostForTransfer(), 160);
}

} // namespace

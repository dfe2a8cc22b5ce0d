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

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace dravo::exaltation;
using Dialog = TExaltationForgeDialogController;
using testing::NiceMock;
using testing::Return;

class ExaltationForgeDialogTest : public ::testing::Test {
protected:
    ExaltationForgeDialogTest()
    {
        registerForgeQmlTypes();
        m_Parent.setSize(QSizeF(1024, 768));
        ON_CALL(*m_pSession, getExaltationStorage()).WillByDefault(Return(m_pStorage));
        ON_CALL(*m_pSession, getExaltationProtocolMessageHandler()).WillByDefault(Return(m_pHandler));
        ON_CALL(*m_pSession, getAppearanceInstanceFactory()).WillByDefault(Return(m_pFactory));
        QObject::connect(m_pHandler.get(), &TExaltationProtocolMessageHandler::sendExaltationAction,
            &m_Rig.queue, &dravo::protocol::TProtocolMessageQueue::sendExaltationAction);
        auto pConversion = std::make_unique<TExaltationForgeConversionPageController>();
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
        QObject::connect(&m_Dialog, &Dialog::publishGameAction,
            [this](
                const std::shared_ptr<dravo::input::IGameAction> &pAction) { m_Actions.push_back(pAction); });
    }

    void act(dravo::input::EGameActionType type)
    {
        m_Dialog.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(type));
    }

    dravo::input::TGameActionTypes actionTypes() const
    {
        dravo::input::TGameActionTypes types {};
        for (const auto &pAction : m_Actions)
            types.push_back(pAction->getActionType());
        return types;
    }

    TProtocolRig m_Rig;
    std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory> m_pFactory =
        makeGeneratedAppearanceFactory();
    std::shared_ptr<TExaltationStorage> m_pStorage = std::make_shared<TExaltationStorage>();
    std::shared_ptr<TExaltationProtocolMessageHandler> m_pHandler =
        std::make_shared<TExaltationProtocolMessageHandler>(m_pStorage);
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    QQmlEngine m_Engine;
    QQuickItem m_Parent;
    Dialog m_Dialog { nullptr, &m_Engine, &m_Parent };
    TExaltationForgeFusionPageController *m_pFusion = nullptr;
    TExaltationForgeTransferPageController *m_pTransfer = nullptr;
    TExaltationForgeConversionPageController *m_pConversion = nullptr;
    TExaltationForgeHistoryPageController *m_pHistory = nullptr;
    std::vector<std::shared_ptr<dravo::input::IGameAction>> m_Actions;
};

TEST_F(ExaltationForgeDialogTest, ReadOnlyOpensOnTheHistoryAndAsksForTheBalances)
{
    act(dravo::input::EGameActionType::OpenExaltationForge);
    ASSERT_TRUE(m_Dialog.dialogItem());
    EXPECT_TRUE(m_Dialog.readOnlyMode());
    EXPECT_EQ(m_Dialog.dialogTab(), Dialog::History);
    std::vector<std::int32_t> balances;
    for (const auto &pAction : m_Actions) {
        if (pAction->getActionType() == dravo::input::EGameActionType::RequestResourceBalance)
            balances.push_back(
                std::static_pointer_cast<dravo::input::TGameActionRequestResourceBalance>(pAction)
                    ->getValue());
    }
    EXPECT_EQ(balances, (std::vector<std::int32_t> { 0, 1, 70, 71, 72 }));
    EXPECT_EQ(actionTypes().back(), dravo::input::EGameActionType::ExaltationForgeHistoryFirstPage)
        << "the history page asks for its first page";
}

TEST_F(ExaltationForgeDialogTest, TheServersDataOpensItOnceAndTheTabStays)
{
    QSignalSpy tabs(&m_Dialog, &Dialog::dialogTabChanged);
    act(dravo::input::EGameActionType::RefreshExaltationForge);
    ASSERT_TRUE(m_Dialog.dialogItem());
    EXPECT_FALSE(m_Dialog.readOnlyMode());
    EXPECT_TRUE(m_Actions.empty()) << "no balance requests";
    EXPECT_EQ(m_Dialog.dialogTab(), Dialog::Fusion);
    EXPECT_GE(tabs.count(), 1);

    m_Dialog.requestTabSwitch(Dialog::Conversion);
    EXPECT_EQ(m_Dialog.dialogTab(), Dialog::Conversion);
    const int switches = tabs.count();
    m_Dialog.requestTabSwitch(Dialog::Conversion);
    EXPECT_EQ(tabs.count(), switches) << "the shown tab again is no news";
    act(dravo::input::EGameActionType::RefreshExaltationForge);
    EXPECT_EQ(m_Dialog.dialogTab(), Dialog::Conversion) << "a refresh of the open forge keeps its tab";

    m_Dialog.requestClose();
    EXPECT_FALSE(m_Dialog.dialogItem());
    EXPECT_EQ(actionTypes(),
        dravo::input::TGameActionTypes { dravo::input::EGameActionType::ExaltationForgeClosed });
}

TEST_F(ExaltationForgeDialogTest, ANewSessionOrTheServerClosesWithoutTellingTheServer)
{
    act(dravo::input::EGameActionType::RefreshExaltationForge);
    dravo::exaltation::TExaltationResultInfo result;
    result.wasSuccessful = true;
    result.inputObjectTypeID = 3264;
    m_Dialog.handleGameAction(std::make_shared<dravo::input::TGameActionShowExaltationResultDialog>(result));
    EXPECT_TRUE(m_Dialog.resultDialog().dialogItem());
    EXPECT_EQ(m_Dialog.resultDialog().inputObjectTypeId(), 3264);
    EXPECT_EQ(m_Dialog.resultDialog().goldCost(), 0u) << "an object without classification has no price";

    m_Dialog.connectToGameSession(m_pSession);
    EXPECT_FALSE(m_Dialog.dialogItem());
    EXPECT_FALSE(m_Dialog.resultDialog().dialogItem());
    EXPECT_EQ(m_Dialog.resultDialog().inputObjectTypeId(), 0) << "the result is forgotten";
    act(dravo::input::EGameActionType::RefreshExaltationForge);
    act(dravo::input::EGameActionType::CloseExaltationForge);
    EXPECT_FALSE(m_Dialog.dialogItem());
    EXPECT_TRUE(m_Actions.empty());
}

TEST_F(ExaltationForgeDialogTest, TheForgesMessageIsShownAsPlainText)
{
    m_Dialog.handleGameAction(std::make_shared<dravo::input::TGameActionShowMessageDialog>(
        dravo::input::EGameActionType::ShowExaltationMessageDialog, QStringLiteral("<b>Cold</b> forge")));
    EXPECT_EQ(m_Dialog.informationDialog().message(), "<b>Cold</b> forge");
    EXPECT_EQ(m_Dialog.informationDialog().messageDialogTextFormat(),
        dravo::gamewindow::TMessageDialogController::PLAIN_TEXT);
}

TEST_F(ExaltationForgeDialogTest, TheConversionPagePricesFromTheStorageAndSendsStraightAway)
{
    EXPECT_EQ(m_pConversion->convertDustToSliversCost(), 60);
    EXPECT_EQ(m_pConversion->convertDustToSliversResult(), 3);
    EXPECT_EQ(m_pConversion->convertSliversToCoresCost(), 50);
    EXPECT_EQ(m_pConversion->increaseDustLimitCost(), 25);
    EXPECT_EQ(m_pConversion->increaseDustLimitResult(), 101);
    EXPECT_FALSE(m_pConversion->maxDustLimitReached());
    QSignalSpy limit(m_pConversion, &TExaltationForgeConversionPageController::increaseDustLimitValueChanged);
    m_pStorage->setCurrentDustLimit(225);
    EXPECT_EQ(limit.count(), 1);
    EXPECT_TRUE(m_pConversion->maxDustLimitReached());

    m_pConversion->convertDust();
    m_pConversion->convertSlivers();
    m_pConversion->increaseDustLimit();
    EXPECT_THAT(m_Rig.sentPayloads, testing::ElementsAre("bf02", "bf03", "bf04"));
}

TEST_F(ExaltationForgeDialogTest, TheHistoryShowsTheNewestFirstAndEscapesWhatItColours)
{
    m_pStorage->setHistory(
        0, 2, { { 100, "Fusion", "<i>axe</i>", false }, { 200, "Trans<fer>", "x", true } });
    auto &model = m_pHistory->historyModel();
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0)
                  .data(TExaltationForgeHistoryPageController::THistoryModel::DetailsStringRole)
                  .toString(),
        "x");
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

    m_pHistory->requestNextPage();
    m_pHistory->requestPreviousPage();
    EXPECT_EQ(actionTypes(),
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::ExaltationForgeHistoryNextPage,
            dravo::input::EGameActionType::ExaltationForgeHistoryPreviousPage }));
}

TEST_F(ExaltationForgeDialogTest, TheFusionPageOffersTheGroupsObjectsAndPricesTheChosenOne)
{
    namespace generated = dravo::assetgenerator::generatedappearances;
    const auto sword = static_cast<std::uint16_t>(generated::Sword);
    const auto rope = static_cast<std::uint16_t>(generated::Rope);
    TExaltationStorage::TBaseData base;
    base.fusionGoldCosts = { { 2, 0, 1500 } };
    m_pStorage->setBaseData(base);
    m_pStorage->setFusionGroups({ { { sword, 0, 2 } }, { { sword, 1, 1 }, { rope, 0, 4 } } });
    act(dravo::input::EGameActionType::RefreshExaltationForge);
    ASSERT_TRUE(m_Dialog.dialogItem());
    TUpgradeableObjectModel &objects = m_pFusion->fusionObjects();
    ASSERT_EQ(objects.rowCount(), 2) << "the rope is no upgradeable object";
    EXPECT_EQ(objects.index(0, 0).data(TUpgradeableObjectModel::TierRole).toInt(), 1)
        << "the higher tier first";

    // Two swords of tier 0: the sword is its own resource, chosen at once.
    QSignalSpy resource(m_pFusion, &TExaltationForgeFusionPageController::resourceObjectChanged);
    m_pFusion->fusionObjectSelected(sword, 0);
    EXPECT_EQ(m_pFusion->resourceObjectTypeId(), sword);
    EXPECT_EQ(resource.count(), 1);
    EXPECT_EQ(m_pFusion->resourceObjectCount(), 2u);
    EXPECT_EQ(m_pFusion->fusionGoldCost(), 1500u);
    EXPECT_EQ(m_pFusion->dustCostForFusion(), 100);

    // One sword of tier 1: nothing to consume, and no price in the tables.
    m_pFusion->fusionObjectSelected(sword, 1);
    EXPECT_EQ(m_pFusion->resourceObjects().rowCount(), 0);
    EXPECT_EQ(m_pFusion->resourceObjectTypeId(), 0);
    EXPECT_EQ(m_pFusion->fusionGoldCost(), 0u) << "a tier the tables do not hold has no price";

    m_pFusion->fusionObjectSelected(sword, 0);
    m_pFusion->requestFusion(true, false);
    ASSERT_EQ(actionTypes(),
        dravo::input::TGameActionTypes { dravo::input::EGameActionType::ExaltationForgeFusion });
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
    EXPECT_EQ(m_pFusion->dustCostForFusion(), 130);
    m_Dialog.closeDialog();
    act(dravo::input::EGameActionType::RefreshExaltationForge);
    EXPECT_FALSE(m_pFusion->convergenceFusionEnabled()) << "an opening starts without convergence";
}

TEST_F(ExaltationForgeDialogTest, TheTransferPagePassesATierLessOneToAnotherKind)
{
    namespace generated = dravo::assetgenerator::generatedappearances;
    const auto sword = static_cast<std::uint16_t>(generated::Sword);
    TExaltationStorage::TBaseData base;
    base.fusionGoldCosts = { { 2, 0, 1500 }, { 2, 2, 9000 } };
    base.transferCoreCosts = { { 2, 4 } };
    m_pStorage->setBaseData(base);
    m_pStorage->setTransferGroups(
        { { { { sword, 3, 1 }, { sword, 1, 1 } }, { { sword, 0, 2 }, { 3357, 0, 1 } } } });
    ASSERT_EQ(m_pTransfer->sourceObjects().rowCount(), 2);

    // A tier-1 source gives tier 0: no cores are priced, so nothing can be paid.
    m_pTransfer->sourceSelected(sword, 1);
    EXPECT_EQ(m_pTransfer->targetObjectUpgradeTier(), 0);
    EXPECT_EQ(m_pTransfer->transferCoreCost(), 0);
    EXPECT_EQ(m_pTransfer->transferGoldCost(), 1500u) << "the fusion one tier below";

    m_pTransfer->targetSelected(3357);
    QSignalSpy target(m_pTransfer, &TExaltationForgeTransferPageController::targetObjectChanged);
    m_pTransfer->sourceSelected(sword, 3);
    EXPECT_EQ(target.count(), 1) << "another source clears the target";
    EXPECT_EQ(m_pTransfer->targetObjectTypeId(), 0);
    EXPECT_EQ(m_pTransfer->targetObjectUpgradeTier(), 2);
    EXPECT_EQ(m_pTransfer->transferCoreCost(), 4);
    EXPECT_EQ(m_pTransfer->transferGoldCost(), 9000u);
    EXPECT_EQ(m_pTransfer->targetObjects().rowCount(), 0)
        << "the source's own kind is never a target, and the other kind is no upgradeable object here";

    m_pTransfer->requestTransfer();
    ASSERT_EQ(actionTypes(),
        dravo::input::TGameActionTypes { dravo::input::EGameActionType::ExaltationForgeTransfer });
    EXPECT_EQ(std::static_pointer_cast<dravo::input::TGameActionExaltationForgeTransfer>(m_Actions[0])
                  ->getValue()
                  .donorTier,
        3);

    m_pTransfer->setConvergenceTransferEnabled(true);
    EXPECT_EQ(m_pTransfer->sourceObjects().rowCount(), 0) << "no convergence groups";
    EXPECT_EQ(m_pTransfer->dustCostForTransfer(), 160);
}

} // namespace

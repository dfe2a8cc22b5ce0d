// The forge dialog over a session's real exaltation storage and handlers:
// how it opens and closes, what it asks and tells, its conversion and
// history pages, and its result dialog.
#include "ProtocolRig.h"
#include "exaltation/handlers/TExaltationProtocolMessageHandler.h"
#include "exaltation/storage/TExaltationResultInfo.h"
#include "exaltation/storage/TExaltationStorage.h"
#include "exaltation/view/ExaltationViewQmlTypeRegistration.h"
#include "exaltation/view/TExaltationForgeConversionPageController.h"
#include "exaltation/view/TExaltationForgeDialogController.h"
#include "exaltation/view/TExaltationForgeHistoryPageController.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "store/view/StoreViewQmlTypeRegistration.h"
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
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::store::registerStoreViewQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&registerExaltationViewQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        m_Parent.setSize(QSizeF(1024, 768));
        ON_CALL(*m_pSession, getExaltationStorage()).WillByDefault(Return(m_pStorage));
        ON_CALL(*m_pSession, getExaltationProtocolMessageHandler()).WillByDefault(Return(m_pHandler));
        ON_CALL(*m_pSession, getAppearanceInstanceFactory()).WillByDefault(Return(m_pFactory));
        QObject::connect(m_pHandler.get(), &TExaltationProtocolMessageHandler::sendExaltationAction,
            &m_Rig.queue, &dravo::protocol::TProtocolMessageQueue::sendExaltationAction);
        auto pConversion = std::make_unique<TExaltationForgeConversionPageController>();
        m_pConversion = pConversion.get();
        auto pHistory = std::make_unique<TExaltationForgeHistoryPageController>();
        m_pHistory = pHistory.get();
        m_Dialog.installPage(Dialog::Conversion, std::move(pConversion));
        m_Dialog.installPage(Dialog::History, std::move(pHistory));
        m_Dialog.connectToGameSession(m_pSession);
        QObject::connect(&m_Dialog, &Dialog::publishGameAction,
            [this](
                const std::shared_ptr<dravo::input::IGameAction> &pAction) { m_Actions.push_back(pAction); });
    }

    void act(int type)
    {
        m_Dialog.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(type));
    }

    std::vector<int> actionTypes() const
    {
        std::vector<int> types;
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
    TExaltationForgeConversionPageController *m_pConversion = nullptr;
    TExaltationForgeHistoryPageController *m_pHistory = nullptr;
    std::vector<std::shared_ptr<dravo::input::IGameAction>> m_Actions;
};

TEST_F(ExaltationForgeDialogTest, ReadOnlyOpensOnTheHistoryAndAsksForTheBalances)
{
    act(285);
    ASSERT_TRUE(m_Dialog.dialogItem());
    EXPECT_TRUE(m_Dialog.readOnlyMode());
    EXPECT_EQ(m_Dialog.dialogTab(), Dialog::History);
    std::vector<std::int32_t> balances;
    for (const auto &pAction : m_Actions) {
        if (pAction->getActionType() == 228)
            balances.push_back(
                std::static_pointer_cast<dravo::input::TGameActionRequestResourceBalance>(pAction)
                    ->getValue());
    }
    EXPECT_EQ(balances, (std::vector<std::int32_t> { 0, 1, 70, 71, 72 }));
    EXPECT_EQ(actionTypes().back(), 292) << "the history page asks for its first page";
}

TEST_F(ExaltationForgeDialogTest, TheServersDataOpensItOnceAndTheTabStays)
{
    QSignalSpy tabs(&m_Dialog, &Dialog::dialogTabChanged);
    act(287);
    ASSERT_TRUE(m_Dialog.dialogItem());
    EXPECT_FALSE(m_Dialog.readOnlyMode());
    EXPECT_TRUE(m_Actions.empty()) << "no balance requests";
    EXPECT_EQ(m_Dialog.dialogTab(), Dialog::NoTabInitialState) << "the fusion page is not installed";
    EXPECT_GE(tabs.count(), 1);

    m_Dialog.requestTabSwitch(Dialog::Conversion);
    EXPECT_EQ(m_Dialog.dialogTab(), Dialog::Conversion);
    const int switches = tabs.count();
    m_Dialog.requestTabSwitch(Dialog::Conversion);
    EXPECT_EQ(tabs.count(), switches) << "the shown tab again is no news";
    act(287);
    EXPECT_EQ(m_Dialog.dialogTab(), Dialog::Conversion) << "a refresh of the open forge keeps its tab";

    m_Dialog.requestClose();
    EXPECT_FALSE(m_Dialog.dialogItem());
    EXPECT_EQ(actionTypes(), std::vector<int> { 288 });
}

TEST_F(ExaltationForgeDialogTest, ANewSessionOrTheServerClosesWithoutTellingTheServer)
{
    act(287);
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
    act(287);
    act(286);
    EXPECT_FALSE(m_Dialog.dialogItem());
    EXPECT_TRUE(m_Actions.empty());
}

TEST_F(ExaltationForgeDialogTest, TheForgesMessageIsShownAsPlainText)
{
    m_Dialog.handleGameAction(std::make_shared<dravo::input::TGameActionShowMessageDialog>(
        296, QStringLiteral("<b>Cold</b> forge")));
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
    EXPECT_EQ(actionTypes(), (std::vector<int> { 293, 294 }));
}

} // namespace

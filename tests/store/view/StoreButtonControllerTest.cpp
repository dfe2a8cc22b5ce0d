// The button bar's store button: it opens the store where the server points,
// blinks for ten minutes when pointed or told of new or discounted offers,
// and stops when the store opens.
#include "gamewindow/buttonbar/TButtonBarController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "store/handlers/TStoreProtocolMessageHandler.h"
#include "store/storage/TStoreStorage.h"
#include "store/view/TStoreButtonController.h"
#include "support/TMockGameSession.h"

#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>

namespace {

using dravo::store::EStoreOpenAction;
using dravo::store::TStoreButtonController;
using dravo::store::TStoreOpenParameters;
using dravo::store::TStoreProtocolMessageHandler;

// A deep link that points somewhere.
TStoreOpenParameters deeplink(const QString &category = QStringLiteral("Potions"))
{
    // A default-built TStoreOpenParameters is the opposite: it opens at None and serves the tests
    // as the empty deeplink.
    return TStoreOpenParameters::atCategoryName(category);
}

// The handler is real and the session is a mock that hands it out. Tests emit the handler's
// signals themselves in place of server messages, and what the button publishes on a click is
// collected in m_Published.
class StoreButtonControllerTest : public ::testing::Test {
protected:
    StoreButtonControllerTest()
    {
        // The mock has to know the handler before the button connects, since the button gets it
        // from the session. Without this line the mock would return an empty pointer.
        ON_CALL(*m_pSession, getStoreProtocolMessageHandler()).WillByDefault(testing::Return(m_pHandler));
        m_Button.connectToGameSession(m_pSession);
        QObject::connect(&m_Button, &TStoreButtonController::publishGameAction,
            [this](std::shared_ptr<dravo::input::IGameAction> pAction) { m_Published.push_back(pAction); });
    }

    // The deeplink the next click opens the store at.
    TStoreOpenParameters clickedDeeplink()
    {
        m_Published.clear();
        m_Button.onOpenStoreButtonClicked();
        EXPECT_EQ(m_Published.size(), 1u);
        const auto *pOpen =
            dynamic_cast<const dravo::input::TGameActionOpenStore *>(m_Published.back().get());
        // The ASSERT macros cannot be used in a method that returns a value, so an action of
        // another kind is reported here and default parameters are returned. Those look just like
        // the start page, so without this check a wrong action could pass for it.
        EXPECT_NE(pOpen, nullptr);
        return pOpen ? pOpen->getValue() : TStoreOpenParameters();
    }

    std::shared_ptr<TStoreProtocolMessageHandler> m_pHandler =
        std::make_shared<TStoreProtocolMessageHandler>(std::make_shared<dravo::store::TStoreStorage>());
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    TStoreButtonController m_Button;
    std::vector<std::shared_ptr<dravo::input::IGameAction>> m_Published;
};

TEST_F(StoreButtonControllerTest, TheServersDeeplinkIsWhereTheButtonOpensTheStoreUntilTheStoreOpens)
{
    EXPECT_TRUE(clickedDeeplink().opensAt(EStoreOpenAction::None)) << "the start page";
    emit m_pHandler->storeButtonDeeplinkChanged(deeplink("Potions"));
    EXPECT_TRUE(m_Button.highlighted());
    const TStoreOpenParameters clicked = clickedDeeplink();
    EXPECT_TRUE(clicked.opensAt(EStoreOpenAction::CategoryName));
    EXPECT_EQ(clicked.categoryOrSearchText, "Potions");
    EXPECT_TRUE(m_Button.highlighted()) << "the click alone ends nothing";

    // The store's opening ends two things, the highlight and the remembered deeplink, so the next
    // click asks for None again.
    emit m_pHandler->requestOpenStoreDialog();
    EXPECT_FALSE(m_Button.highlighted());
    EXPECT_TRUE(clickedDeeplink().opensAt(EStoreOpenAction::None));
}

// What a sequence of server messages leaves of the highlight and the marks.
struct THighlightCase {
    const char *name;
    std::function<void(TStoreProtocolMessageHandler &)> messages;
    bool highlighted;
    bool saleFlag;
    bool newFlag;
};

TEST_F(StoreButtonControllerTest, TheIndicatorsProtectTheirHighlightFromAnEmptyDeeplink)
{
    // The indicator signal carries sale first, then new. A highlight that comes from a deeplink
    // alone ends with an empty deeplink, but one that comes from an indicator runs on. Clearing
    // both marks does not end it either. The store's opening does, and leaves the sale mark set,
    // so highlight and marks are states of their own.
    const std::vector<THighlightCase> cases {
        { "deeplink then empty deeplink",
            [](TStoreProtocolMessageHandler &handler) {
                emit handler.storeButtonDeeplinkChanged(deeplink());
                emit handler.storeButtonDeeplinkChanged(TStoreOpenParameters());
            },
            false, false, false },
        { "sale then empty deeplink",
            [](TStoreProtocolMessageHandler &handler) {
                emit handler.storeButtonIndicatorsChanged(true, false);
                emit handler.storeButtonDeeplinkChanged(TStoreOpenParameters());
            },
            true, true, false },
        { "sale and new in one message",
            [](TStoreProtocolMessageHandler &handler) {
                emit handler.storeButtonIndicatorsChanged(true, true);
            },
            true, true, true },
        { "marks cleared while the highlight runs",
            [](TStoreProtocolMessageHandler &handler) {
                emit handler.storeButtonIndicatorsChanged(false, true);
                emit handler.storeButtonIndicatorsChanged(false, false);
            },
            true, false, false },
        { "the store opens after the indicators",
            [](TStoreProtocolMessageHandler &handler) {
                emit handler.storeButtonIndicatorsChanged(true, false);
                emit handler.requestOpenStoreDialog();
            },
            false, true, false },
    };
    for (const THighlightCase &highlightCase : cases) {
        // A new button starts each case without highlight or marks. The fixture's m_Button listens
        // to the same handler and gathers the messages of all the cases, so its state tells
        // nothing about a single one.
        TStoreButtonController button;
        button.connectToGameSession(m_pSession);
        // The spy starts after the connection and counts only what the messages cause. How many
        // signals that takes is left open.
        QSignalSpy changed(&button, &TStoreButtonController::changed);
        highlightCase.messages(*m_pHandler);
        EXPECT_EQ(button.highlighted(), highlightCase.highlighted) << highlightCase.name;
        EXPECT_EQ(button.saleFlag(), highlightCase.saleFlag) << highlightCase.name;
        EXPECT_EQ(button.newFlag(), highlightCase.newFlag) << highlightCase.name;
        EXPECT_GT(changed.count(), 0) << highlightCase.name;
    }
}

TEST_F(StoreButtonControllerTest, TheHighlightsEndAlwaysEndsItAndForgetsTheDeeplink)
{
    // The sale mark protects the highlight, and the deeplink adds a target that the end has to
    // forget as well.
    emit m_pHandler->storeButtonIndicatorsChanged(true, false);
    emit m_pHandler->storeButtonDeeplinkChanged(deeplink());
    // The timer's end passes its protection flag, so even a protected highlight stops.
    m_Button.onHighlightStoreButtonEnds(true);
    EXPECT_FALSE(m_Button.highlighted());
    EXPECT_TRUE(m_Button.saleFlag()) << "the marks follow the server alone";
    EXPECT_TRUE(clickedDeeplink().opensAt(EStoreOpenAction::None));

    // Without a session nothing reaches the button any more.
    m_Button.connectToGameSession(nullptr);
    // The highlight is already off here, so a signal that still got through would switch it on and
    // be seen.
    emit m_pHandler->storeButtonDeeplinkChanged(deeplink());
    EXPECT_FALSE(m_Button.highlighted());
}

TEST(StoreButtonInTheBarTest, TheBarPassesTheStoreButtonsClickAndSessionsOn)
{
    dravo::gamewindow::TButtonBarController bar(nullptr, nullptr, nullptr);
    // The bar takes ownership of the button, so pButton below is a borrowed pointer that holds
    // only as long as the bar keeps the button.
    bar.setStoreButton(std::make_unique<TStoreButtonController>());
    auto *pButton = qobject_cast<TStoreButtonController *>(bar.storeButtonController());
    ASSERT_NE(pButton, nullptr);
    dravo::input::TGameActionTypes published {};
    QObject::connect(&bar, &dravo::gamewindow::TButtonBarController::publishGameAction,
        [&](std::shared_ptr<dravo::input::IGameAction> pAction) {
            published.push_back(pAction->getActionType());
        });
    // The click goes to the button but the action is read at the bar, so one recorded type means
    // that it was passed on exactly once.
    pButton->onOpenStoreButtonClicked();
    EXPECT_EQ(published, dravo::input::TGameActionTypes { dravo::input::TGameActionOpenStore::ActionType });

    auto pHandler =
        std::make_shared<TStoreProtocolMessageHandler>(std::make_shared<dravo::store::TStoreStorage>());
    auto pSession = std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    ON_CALL(*pSession, getStoreProtocolMessageHandler()).WillByDefault(testing::Return(pHandler));
    // Only the bar is given the session. The new mark on the button below shows that the bar
    // connected the button too.
    bar.connectToGameSession(pSession);
    emit pHandler->storeButtonIndicatorsChanged(false, true);
    EXPECT_TRUE(pButton->newFlag());
    // Session and handler are declared after the bar and so are destroyed before it. This call
    // ends the connection while both still exist.
    bar.connectToGameSession(nullptr);
}

} // namespace

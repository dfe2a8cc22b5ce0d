/*
 * Runs a trade widget controller with its real storage and protocol handler behind a mock session,
 * and checks what it shows and sends. Offers are set in m_pStorage and read back from the
 * controller. User actions called on m_Controller come out as signals of m_pHandler, which the
 * fixture records in m_Looked, m_Rejects and m_Accepts. gtest builds a new fixture for each test,
 * so these records start empty.
 */
#include "SidebarTestWindow.h"
#include "TIgnoredEventFilterModes.h"
#include "container/view/ContainerViewQmlTypeRegistration.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "proto/ClientContainerMessages.pb.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "support/TMockGameSession.h"
#include "trade/handlers/TPlayerTradeProtocolMessageHandler.h"
#include "trade/storage/TPlayerTradeStorage.h"
#include "trade/view/TPlayerTradeController.h"
#include "trade/view/TradeViewQmlTypeRegistration.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>

#include <functional>
#include <gtest/gtest.h>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::trade::TPlayerTradeController;
using testing::NiceMock;
using testing::Return;

class PlayerTradeControllerTest : public testing::Test {
protected:
    // initializeWidget comes last because the session must already hand out the storage and
    // handler when the controller receives it. Without the ON_CALL lines the mock would return
    // empty pointers.
    PlayerTradeControllerTest()
    {
        ON_CALL(*m_pSession, getPlayerTradeStorage()).WillByDefault(Return(m_pStorage));
        ON_CALL(*m_pSession, getPlayerTradeProtocolMessageHandler()).WillByDefault(Return(m_pHandler));
        QObject::connect(m_pHandler.get(), &dravo::trade::TPlayerTradeProtocolMessageHandler::sendLookTrade,
            [this](const pp::GameclientMessageLookTrade &message) {
                m_Looked.emplace_back(message.offer_side(), message.index());
            });
        QObject::connect(m_pHandler.get(), &dravo::trade::TPlayerTradeProtocolMessageHandler::sendRejectTrade,
            [this](const pp::GameclientMessageRejectTrade &) { ++m_Rejects; });
        QObject::connect(m_pHandler.get(), &dravo::trade::TPlayerTradeProtocolMessageHandler::sendAcceptTrade,
            [this](const pp::GameclientMessageAcceptTrade &) { ++m_Accepts; });
        m_Controller.initializeWidget(m_pSession);
    }

    static bool registerViews()
    {
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::container::registerContainerViewQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::trade::registerTradeViewQmlTypes);
        return true;
    }

    // Members are built in the order declared, so this one runs the registration before m_Window
    // and its QML engine are made. It has to stay above m_Window.
    bool m_ViewsRegistered = registerViews();
    TSidebarTestWindow m_Window;
    std::shared_ptr<dravo::trade::TPlayerTradeStorage> m_pStorage =
        std::make_shared<dravo::trade::TPlayerTradeStorage>();
    std::shared_ptr<dravo::trade::TPlayerTradeProtocolMessageHandler> m_pHandler =
        std::make_shared<dravo::trade::TPlayerTradeProtocolMessageHandler>(m_pStorage, nullptr, nullptr);
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    // Takes the window's root item and engine, so it stands after m_Window. Destruction runs in
    // reverse, so the controller goes before the session and the window.
    TPlayerTradeController m_Controller { m_Window.rootItem(), m_Window.engine() };
    std::vector<std::pair<int, quint32>> m_Looked;
    int m_Rejects = 0;
    int m_Accepts = 0;
};

// Both sides show with their names; an entry without an object is an empty
// slot of one piece. A rebuilt side lets its old slots go.
TEST_F(PlayerTradeControllerTest, TheWidgetShowsBothSidesAndRebuildsThemOnChange)
{
    EXPECT_TRUE(m_Controller.counterOffer().isEmpty());
    m_pStorage->setOwnOffer(QStringLiteral("Mira Stonehand"), { nullptr, nullptr });
    m_pStorage->setCounterOffer(QStringLiteral("Tomas Ashdown"), { nullptr });
    EXPECT_EQ(m_Controller.ownName(), QStringLiteral("Mira Stonehand"));
    EXPECT_EQ(m_Controller.tradePartnerName(), QStringLiteral("Tomas Ashdown"));
    ASSERT_EQ(m_Controller.ownOffer().size(), 2);
    ASSERT_EQ(m_Controller.counterOffer().size(), 1);
    const QObject *pSecond = m_Controller.ownOffer()[1];
    EXPECT_EQ(pSecond->property("slotID").toUInt(), 1u);
    EXPECT_EQ(pSecond->property("appearanceID").toUInt(), 0u);
    EXPECT_EQ(pSecond->property("objectCount").toUInt(), 1u);

    // A QPointer turns null when its object is destroyed, where a plain pointer would dangle. It
    // is taken before the side grows from one slot to three.
    const QPointer<QObject> pOld = m_Controller.counterOffer().front();
    m_pStorage->setCounterOffer(QStringLiteral("Tomas Ashdown"), { nullptr, nullptr, nullptr });
    EXPECT_EQ(m_Controller.counterOffer().size(), 3);
    // deleteLater only posts an event and no event loop runs here, so deferred deletes are
    // delivered by hand. Otherwise the old slot could still be alive at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pOld.isNull());

    TPlayerTradeController detached { m_Window.rootItem(), m_Window.engine() };
    detached.initializeWidget(nullptr);
    EXPECT_EQ(detached.tradePartnerName(), qtTrId("dummy_unknown"));
    detached.acceptTrade();
    detached.lookOwnTradeSide(0);
    // Neither count can be negative, so a sum of 0 means that both the accept and the look sent
    // nothing.
    EXPECT_EQ(m_Accepts + static_cast<int>(m_Looked.size()), 0) << "nothing is sent without a session";
}

// Look reaches only offered slots; accepting sends once; rejecting, by the
// button or the widget's close, sends the rejection and closes the widget.
TEST_F(PlayerTradeControllerTest, LookAcceptAndRejectReachTheWorld)
{
    m_pStorage->setOwnOffer(QStringLiteral("Mira Stonehand"), { nullptr });
    m_pStorage->setCounterOffer(QStringLiteral("Tomas Ashdown"), { nullptr, nullptr });
    m_Controller.lookCounterOfferTradeSide(1);
    // The partner offers slots 0 and 1, so 2 is the first index past the end; the -1 below tries
    // the other end.
    m_Controller.lookCounterOfferTradeSide(2);
    m_Controller.lookOwnTradeSide(0);
    m_Controller.lookOwnTradeSide(-1);
    // Side 1 is the partner's offer and side 0 the player's own. The four calls leave two pairs,
    // in call order.
    EXPECT_EQ(m_Looked, (std::vector<std::pair<int, quint32>> { { 1, 1 }, { 0, 0 } }));

    m_Controller.acceptTrade();
    EXPECT_EQ(m_Accepts, 1);
    // Created after acceptTrade, so the two closes counted below come from the two rejecting
    // calls. The second call shows that a controller that has closed once still rejects and
    // signals again.
    QSignalSpy closed(&m_Controller, &TPlayerTradeController::widgetClosed);
    m_Controller.onCloseClicked();
    m_Controller.rejectTrade();
    EXPECT_EQ(m_Rejects, 2);
    EXPECT_EQ(closed.count(), 2);
}

// The menu of a slot looks at it or inspects it; an index past the side
// inspects nothing.
TEST_F(PlayerTradeControllerTest, ASlotsMenuLooksAndInspects)
{
    dravo::gamewindow::TContextMenuController menu(
        m_Window.engine(), m_Window.rootItem(), std::make_shared<TIgnoredEventFilterModes>());
    m_pStorage->setCounterOffer(QStringLiteral("Tomas Ashdown"), { nullptr });
    QSignalSpy published(&m_Controller, &TPlayerTradeController::publishGameAction);
    // Reads the menu anew on each call, so entry pointers from one menu are not used after the
    // next is shown.
    const auto entries = [&] {
        std::vector<dravo::gamewindow::TContextMenuEntryItem *> found;
        for (dravo::gamewindow::TContextMenuEntryItem *pEntry : menu.entryItems())
            found.push_back(pEntry);
        return found;
    };

    m_Controller.showContextMenuCounterOfferTradeSide(0);
    ASSERT_EQ(entries().size(), 2u);
    emit entries()[0]->triggered();
    emit entries()[1]->triggered();
    EXPECT_EQ(m_Looked, (std::vector<std::pair<int, quint32>> { { 1, 0 } }));
    EXPECT_EQ(published.count(), 1);

    // One slot is offered, so index 1 is past the end. The menu still opens with two entries, but
    // the totals from above must stay at one look and one published action.
    m_Controller.showContextMenuCounterOfferTradeSide(1);
    ASSERT_EQ(entries().size(), 2u);
    emit entries()[0]->triggered();
    emit entries()[1]->triggered();
    EXPECT_EQ(m_Looked.size(), 1u);
    EXPECT_EQ(published.count(), 1);
}

// The partner's name is the server's text; markup in it is shown as typed.
TEST_F(PlayerTradeControllerTest, ThePartnersNameIsNoMarkup)
{
    const QString name = QStringLiteral("<b>Tomas</b> <img src=\"file:///etc/passwd\">");
    m_pStorage->setCounterOffer(name, { nullptr });
    QCoreApplication::processEvents();
    ASSERT_NE(m_Controller.widgetQuickItem(), nullptr);
    // The sides are made by a repeater, so the label hangs in the item tree only.
    const std::function<QQuickItem *(QQuickItem *)> find = [&find](QQuickItem *pItem) -> QQuickItem * {
        // Searches depth first and returns the first match, or null if the branch has none. The
        // lambda sits in a std::function so that it can call itself.
        if (pItem->objectName() == QLatin1String("playerTradeCounterOfferName"))
            return pItem;
        for (QQuickItem *pChild : pItem->childItems()) {
            if (QQuickItem *pFound = find(pChild))
                return pFound;
        }
        return nullptr;
    };
    const QQuickItem *pLabel = find(m_Controller.widgetQuickItem());
    ASSERT_NE(pLabel, nullptr);
    // An equal string shows that nothing was stripped or escaped. The format needs its own check,
    // as a rich text label would return the same string yet draw the tags.
    EXPECT_EQ(pLabel->property("text").toString(), name);
    EXPECT_EQ(pLabel->property("textFormat").toInt(), Qt::PlainText);
}

} // namespace

/*
 * Keeps at most one sidebar widget, opened and ended by the game session's signals. setGameSession
 * lets a subclass wire those signals up; openWidget then makes the widget, connects it, gives it
 * the session and places it through the sidebar manager. m_pWidget owns the widget and doubles as
 * the open flag, so a close by the player, a new session or the destructor comes down to emptying
 * it.
 */
#include "gamewindow/sidebar/TSessionOpenedSidebarWidgetCollection.h"

#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "shared/exception/MessageHandlingBoundary.h"

#include <QLoggingCategory>

namespace dravo::gamewindow {

namespace {

Q_LOGGING_CATEGORY(sessionOpenedWidgetLog, "dravo.gamewindow.sidebarwidgets")

} // namespace

void addSessionOpenedSidebarWidget(TSidebarWidgetsManager &widgetsManager,
    std::shared_ptr<TSessionOpenedSidebarWidgetCollection> pCollection)
{
    // Connected first, because the move below leaves pCollection empty.
    QObject::connect(pCollection.get(), &TSessionOpenedSidebarWidgetCollection::publishGameAction,
        &widgetsManager, &TSidebarWidgetsManager::publishGameAction);
    widgetsManager.addWidgetCollection(std::move(pCollection));
}

TSessionOpenedSidebarWidgetCollection::TSessionOpenedSidebarWidgetCollection(
    EWidgetType widgetType, std::shared_ptr<TSidebarManager> pSidebarManager, const char *openingName)
    : m_WidgetType(widgetType)
    , m_pSidebarManager(std::move(pSidebarManager))
    , m_OpeningName(openingName)
{
}

TSessionOpenedSidebarWidgetCollection::~TSessionOpenedSidebarWidgetCollection()
{
    // With the session's signals cut first, none of them can open a widget while the owner goes
    // away.
    m_SessionConnections.disconnectAll();
    closeAllWidgets();
}

std::map<std::int32_t, TSidebarWidgetControllerBase *>
TSessionOpenedSidebarWidgetCollection::openWidgets() const
{
    if (!m_pWidget)
        return {};
    return { { 0, m_pWidget.get() } };
}

std::shared_ptr<input::IGameAction> TSessionOpenedSidebarWidgetCollection::makeReopenAction(
    TSidebarID, std::uint8_t) const
{
    // It lasts as long as the server keeps it open; a stored layout never reopens it.
    return nullptr;
}

void TSessionOpenedSidebarWidgetCollection::setGameSession(
    std::shared_ptr<game::IGameSession> pGameSession, std::shared_ptr<config::TSidebarOptions>)
{
    // The widget closes while its session is still held here; a null session then leaves nothing
    // connected.
    closeAllWidgets();
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession)
        connectToGameSession(*m_pGameSession, m_SessionConnections);
}

void TSessionOpenedSidebarWidgetCollection::openWidget()
{
    if (m_pWidget || !m_pSidebarManager)
        return;
    shared::handleCatchingExceptions(sessionOpenedWidgetLog(), m_OpeningName, [this] {
        std::unique_ptr<TSidebarWidgetControllerBase> pWidget = makeWidget();
        TSidebarWidgetControllerBase *pRaw = pWidget.get();
        connect(pRaw, &TSidebarWidgetControllerBase::publishGameAction, this,
            &TSessionOpenedSidebarWidgetCollection::publishGameAction);
        // The widget announces its close from its own slot, so it goes a turn later.
        connect(
            pRaw, &TSidebarWidgetControllerBase::widgetClosed, this,
            [this, pRaw] {
                // The queued call may come after the widget has gone or another has taken its
                // place. pRaw is only compared here, not dereferenced, so it may dangle.
                if (m_pWidget.get() == pRaw)
                    closeAllWidgets();
            },
            Qt::QueuedConnection);
        // Stored before initializing and placing, so openWidgets already reports the widget during
        // both steps.
        m_pWidget = std::move(pWidget);
        pRaw->initializeWidget(m_pGameSession);
        placeWidget(*pRaw);
    });
}

void TSessionOpenedSidebarWidgetCollection::placeWidget(TSidebarWidgetControllerBase &widget)
{
    m_pSidebarManager->addWidgetToSidebarWithRoom(&widget);
    widget.showWidget();
}

void TSessionOpenedSidebarWidgetCollection::closeAllWidgets()
{
    if (!m_pWidget)
        return;
    // Moved out first, so a nested call finds nothing open and returns; the widget is destroyed at
    // the end of this method, after the sidebar has let go of it.
    const std::unique_ptr<TSidebarWidgetControllerBase> pWidget = std::move(m_pWidget);
    if (m_pSidebarManager)
        m_pSidebarManager->removeWidget(pWidget.get());
}

} // namespace dravo::gamewindow

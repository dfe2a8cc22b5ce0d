/*
 * Carries the session, premium and menu work that the analytics controllers build on. A subclass
 * calls attachSession first, passes the manager it returns to attachSidebarOptions, and then calls
 * onWidgetOptionsChanged itself, since attaching only listens for later changes. The size is read
 * and written through the member pointers in m_OptionsRecord, so a subclass names its record once,
 * in its constructor. The menu helpers are used in the order clear, add entries, show.
 */
#include "cyclopedia/view/analytics/TAnalyticsWidgetControllerBase.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "input/gameactions/FeatureGameActions.h"

namespace dravo::cyclopedia {

using gamewindow::TContextMenuController;
using gamewindow::TContextMenuEntryItem;

TAnalyticsWidgetControllerBase::TAnalyticsWidgetControllerBase(
    const QUrl &qmlUrl, QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine, TOptionsRecord optionsRecord)
    : TSidebarWidgetControllerBase(qmlUrl, pGameWindowQuickItem, pEngine)
    , m_OptionsRecord(optionsRecord)
{
}

TAnalyticsWidgetControllerBase::~TAnalyticsWidgetControllerBase()
{
    // Cut here, before the members are torn down, and not left to QObject's destructor, which runs
    // after they are gone.
    disconnect(m_PremiumConnection);
}

void TAnalyticsWidgetControllerBase::connectToPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Drops the link to the previous storage, so that a second call does not leave two. On the
    // first call the connection is still empty and this does nothing.
    disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        m_PremiumConnection = connect(m_pPremiumTimeStorage.get(),
            &game::TPremiumTimeStorage::premiumTimeChanged, this, [this] { premiumStatusChanged(); });
    }
    // Runs for a null storage too, which then counts as no premium.
    premiumStatusChanged();
}

bool TAnalyticsWidgetControllerBase::hasPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

config::TCharacterConfigurationManager *TAnalyticsWidgetControllerBase::attachSession(
    std::shared_ptr<game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    // Without this, a null session would leave saveWidgetOptions writing to the previous
    // character's options.
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    // Null without a session and also when the session has no manager; the plain pointer owns
    // nothing.
    return m_pGameSession ? m_pGameSession->getCharacterConfigurationManager().get() : nullptr;
}

void TAnalyticsWidgetControllerBase::attachSidebarOptions(config::TCharacterConfigurationManager &manager)
{
    m_pSidebarOptions = manager.getSidebarOptions();
    if (!m_pSidebarOptions)
        return;
    // The slot is virtual, so a subclass that overrides onWidgetOptionsChanged has its own version
    // called.
    m_SessionConnections.add(connect(m_pSidebarOptions.get(), m_OptionsRecord.changed, this,
        &TAnalyticsWidgetControllerBase::onWidgetOptionsChanged));
}

void TAnalyticsWidgetControllerBase::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    config::TSidebarWidgetBaseOptions options;
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    // The options announce the record only when it changed.
    ((*m_pSidebarOptions).*m_OptionsRecord.set)(options);
}

void TAnalyticsWidgetControllerBase::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    const config::TSidebarWidgetBaseOptions &options = ((*m_pSidebarOptions).*m_OptionsRecord.get)();
    setInitialContentHeightAndMaximized(options.contentHeight, options.contentMaximized);
}

void TAnalyticsWidgetControllerBase::publishOpenPremiumStore()
{
    emit publishGameAction(
        std::make_shared<input::TGameActionOpenStore>(store::TStoreOpenParameters::premiumCategory()));
}

// True only when a menu exists and has been cleared. The menu is shared, so entries left by
// another widget must go before new ones are added.
bool TAnalyticsWidgetControllerBase::clearContextMenu()
{
    TContextMenuController *pMenu = TContextMenuController::instance();
    if (pMenu == nullptr)
        return false;
    pMenu->clearEntries();
    return true;
}

TContextMenuEntryItem *TAnalyticsWidgetControllerBase::addMenuEntry(
    const char *textId, std::function<void()> onTriggered, const QString &shortcut)
{
    TContextMenuController *pMenu = TContextMenuController::instance();
    if (pMenu == nullptr)
        return nullptr;
    TContextMenuEntryItem *pEntry = pMenu->addEntry(qtTrId(textId), shortcut);
    // With this as the receiver the connection ends with the controller, so the callback may
    // capture the controller.
    connect(pEntry, &TContextMenuEntryItem::triggered, this, std::move(onTriggered));
    return pEntry;
}

TContextMenuEntryItem *TAnalyticsWidgetControllerBase::addCheckableMenuEntry(
    const char *textId, bool checked, std::function<void(bool)> onToggled, const QString &shortcut)
{
    TContextMenuController *pMenu = TContextMenuController::instance();
    if (pMenu == nullptr)
        return nullptr;
    TContextMenuEntryItem *pEntry = pMenu->addEntry(qtTrId(textId), shortcut);
    pEntry->setCheckable(true);
    // Set before toggled is connected, so that showing the present state does not count as a
    // user's choice.
    pEntry->setChecked(checked);
    connect(pEntry, &TContextMenuEntryItem::toggled, this, std::move(onToggled));
    return pEntry;
}

void TAnalyticsWidgetControllerBase::addMenuSeparator()
{
    if (TContextMenuController *pMenu = TContextMenuController::instance())
        pMenu->addSeparator();
}

void TAnalyticsWidgetControllerBase::showContextMenu()
{
    if (TContextMenuController *pMenu = TContextMenuController::instance())
        pMenu->requestShow();
}

QString TAnalyticsWidgetControllerBase::premiumShortcut(bool premium) const
{
    return premium ? QString() : qtTrId("context_premium_feature");
}

} // namespace dravo::cyclopedia

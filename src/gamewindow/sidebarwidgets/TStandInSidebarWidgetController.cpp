/*
 * Carries the size of a titled sidebar frame between the widget and the character's options.
 * initializeWidget binds the widget to a session's options and applies the stored size;
 * saveWidgetOptions writes the current one back. Both directions go through the access functions
 * given at construction, so one class serves different option records.
 */
#include "gamewindow/sidebarwidgets/TStandInSidebarWidgetController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "gamewindow/sidebar/SidebarTypes.h"

#include <QQuickItem>

namespace dravo::gamewindow {

TStandInSidebarWidgetController::TStandInSidebarWidgetController(EWidgetType type, const QString &title,
    TSidebarWidgetSizeAccess sizeAccess, QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine)
    , m_Type(type)
    , m_SizeAccess(std::move(sizeAccess))
{
    setItemProperty("title", title);
}

void TStandInSidebarWidgetController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The former session's connections and options go first, so after a null session a save does
    // nothing.
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    m_pSidebarOptions = sidebarOptionsOf(m_pGameSession.get());
    onWidgetOptionsChanged();
}

void TStandInSidebarWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions || !widgetQuickItem())
        return;
    config::TSidebarWidgetBaseOptions size;
    // Takes the maximized height even while the widget is minimized, so the height to return to is
    // kept.
    size.contentHeight = maximizedContentHeight();
    size.contentMaximized = isMaximized();
    m_SizeAccess.writeSize(*m_pSidebarOptions, size);
}

void TStandInSidebarWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    const config::TSidebarWidgetBaseOptions size = m_SizeAccess.readSize(*m_pSidebarOptions);
    setInitialContentHeightAndMaximized(size.contentHeight, size.contentMaximized);
}

} // namespace dravo::gamewindow

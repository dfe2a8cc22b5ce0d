/*
 * Takes and gives up the keyboard focus for a widget with text input. takeFocus marks the focus as
 * held, tells the filter manager, watches for clicks across the application and then listens to
 * the manager. Giving up takes two steps: releaseStep has the manager emit releaseDialogFocus, and
 * the slot on that signal undoes what takeFocus set up.
 */
#include "gamewindow/sidebar/TSidebarWidgetControllerWithFocusHandling.h"

#include "gamewindow/frame/TClickedOutsideEventFilter.h"
#include "inputhandling/eventfilters/TEventFilterManager.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QTimer>

namespace dravo::gamewindow {

TSidebarWidgetControllerWithFocusHandling::TSidebarWidgetControllerWithFocusHandling(const QUrl &qmlUrl,
    QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine,
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager)
    : TSidebarWidgetControllerBase(qmlUrl, pGameWindowQuickItem, pEngine)
    , m_pClickedOutsideFilter(new TClickedOutsideEventFilter(this))
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
    m_pClickedOutsideFilter->setWatchedItem(widgetQuickItem());
    connect(m_pClickedOutsideFilter, &TClickedOutsideEventFilter::clickedOutside, this,
        &TSidebarWidgetControllerWithFocusHandling::onClickedOutsideOfWidget);
}

TSidebarWidgetControllerWithFocusHandling::~TSidebarWidgetControllerWithFocusHandling()
{
    // With a manager, the slot on releaseDialogFocus runs within this call and clears m_HasFocus,
    // so the fallback below is skipped.
    releaseStep();
    // The manager answers a release with releaseDialogFocus; without it (no
    // manager) the filter still has to leave the application.
    if (m_HasFocus)
        onFocusTakenByEventFilterManager();
    m_pEventFilterManager.reset();
}

void TSidebarWidgetControllerWithFocusHandling::hideWidget()
{
    releaseStep();
    TSidebarWidgetControllerBase::hideWidget();
}

void TSidebarWidgetControllerWithFocusHandling::showWidget()
{
    TSidebarWidgetControllerBase::showWidget();
    if (!m_HasFocus)
        takeFocus();
    // The content moves the keyboard focus to its field once it is visible.
    QTimer::singleShot(0, this, &TSidebarWidgetControllerWithFocusHandling::requestWidgetControlToTakeFocus);
}

void TSidebarWidgetControllerWithFocusHandling::takeFocus()
{
    if (m_HasFocus)
        return;
    // Set before anything is emitted, so a slot that calls takeFocus again returns at once.
    m_HasFocus = true;
    emit focusChanged();
    if (m_pEventFilterManager) {
        m_pEventFilterManager->setDialogHasFocus(true);
        m_pEventFilterManager->updateEventFilters();
        emit m_pEventFilterManager->requestDialogFocus();
    }
    // Installed on the application, the filter also sees clicks meant for other items; it stays
    // there only while the focus is held.
    QCoreApplication::instance()->installEventFilter(m_pClickedOutsideFilter);
    // Connected after the request went out, so the widget does not react to its own.
    if (m_pEventFilterManager) {
        m_FocusConnections.add(
            connect(m_pEventFilterManager.get(), &input::TEventFilterManager::requestDialogFocus, this,
                &TSidebarWidgetControllerWithFocusHandling::releaseFocus));
        // A former holder answers the request above by emitting releaseDialogFocus. Connected any
        // earlier, this widget would take that for its own release.
        m_FocusConnections.add(
            connect(m_pEventFilterManager.get(), &input::TEventFilterManager::releaseDialogFocus, this,
                &TSidebarWidgetControllerWithFocusHandling::onFocusTakenByEventFilterManager));
    }
}

void TSidebarWidgetControllerWithFocusHandling::releaseFocus()
{
    releaseStep();
}

void TSidebarWidgetControllerWithFocusHandling::onClickedOutsideOfWidget()
{
    releaseStep();
}

void TSidebarWidgetControllerWithFocusHandling::releaseStep()
{
    // m_HasFocus is left alone here; the slot on releaseDialogFocus clears it.
    if (!m_HasFocus || !m_pEventFilterManager)
        return;
    m_pEventFilterManager->setDialogHasFocus(false);
    m_pEventFilterManager->updateEventFilters();
    emit m_pEventFilterManager->releaseDialogFocus();
}

void TSidebarWidgetControllerWithFocusHandling::onFocusTakenByEventFilterManager()
{
    if (!m_HasFocus)
        return;
    // Left in place, these connections would double with the next takeFocus.
    m_FocusConnections.disconnectAll();
    QCoreApplication::instance()->removeEventFilter(m_pClickedOutsideFilter);
    m_HasFocus = false;
    emit focusChanged();
}

} // namespace dravo::gamewindow

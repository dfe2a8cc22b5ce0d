/*
 * Fills the sidebar's prey widget from one game session at a time. initializeWidget() first lets
 * go of the previous session and then builds a view object for each prey slot and hunting task of
 * the new one. Changes in the prey storage are passed on to QML by connecting signal to signal,
 * and the getters behind them ask the storage anew on each call. Content height and maximized
 * state travel both ways between the widget and the character's sidebar options.
 */
#include "prey/view/TPreyWidgetController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "input/gameactions/TGameActionValue.h"
#include "prey/storage/TPreyHuntingTaskStorage.h"
#include "prey/storage/TPreyStorage.h"

namespace dravo::prey {

TPreyWidgetController::TPreyWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine)
{
}

TPreyWidgetController::~TPreyWidgetController() = default;

void TPreyWidgetController::clearLists()
{
    m_PreyList.clear();
    m_HuntingTaskList.clear();
}

void TPreyWidgetController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    clearLists();
    // The old storages are shared and may live on elsewhere, so dropping the pointers below would
    // not by itself stop their signals from reaching this widget.
    m_SessionConnections.disconnectAll();
    m_pPreyStorage.reset();
    m_pPreyHuntingTaskStorage.reset();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    // Without a session the lists stay empty, and the null storage pointer makes both flags false.
    if (!m_pGameSession)
        return;
    m_pPreyStorage = m_pGameSession->getPreyStorage();
    m_pPreyHuntingTaskStorage = m_pGameSession->getPreyHuntingTaskStorage();
    if (m_pPreyStorage) {
        std::vector<std::unique_ptr<TPreyRenderInfo>> preys;
        for (const std::shared_ptr<TPreyData> &pData : m_pPreyStorage->getPreyData())
            preys.push_back(std::make_unique<TPreyRenderInfo>(pData, m_pPreyStorage->getClockService()));
        m_PreyList.setObjects(std::move(preys));
        m_SessionConnections.add(connect(m_pPreyStorage.get(), &TPreyStorage::bonusRerollPossibleChanged,
            this, &TPreyWidgetController::bonusRerollPossibleChanged));
        m_SessionConnections.add(connect(m_pPreyStorage.get(), &TPreyStorage::choosePreyPossibleChanged, this,
            &TPreyWidgetController::lockPreyPossibleChanged));
        // The connections report only later changes, so QML has to be told once to read the values
        // of the new storage.
        emit bonusRerollPossibleChanged();
        emit lockPreyPossibleChanged();
    }
    if (m_pPreyHuntingTaskStorage) {
        std::vector<std::unique_ptr<TSinglePreyHuntingTaskController>> tasks;
        for (const std::shared_ptr<TPreyHuntingTaskData> &pData :
            m_pPreyHuntingTaskStorage->getHuntingTasks())
            tasks.push_back(std::make_unique<TSinglePreyHuntingTaskController>(
                pData, m_pPreyHuntingTaskStorage->getClockService()));
        m_HuntingTaskList.setObjects(std::move(tasks));
    }
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    // Comes last, so a session without a configuration manager or sidebar options still has its
    // slots filled.
    m_pSidebarOptions = pManager ? pManager->getSidebarOptions() : nullptr;
    if (!m_pSidebarOptions)
        return;
    m_SessionConnections.add(
        connect(m_pSidebarOptions.get(), &config::TSidebarOptions::preyWidgetOptionsChanged, this,
            &TPreyWidgetController::onWidgetOptionsChanged));
    // Applies the stored height and state once, since the signal fires only for changes after this
    // point.
    onWidgetOptionsChanged();
}

bool TPreyWidgetController::bonusRerollPossible() const
{
    return m_pPreyStorage && m_pPreyStorage->isBonusRerollPossible();
}

bool TPreyWidgetController::lockPreyPossible() const
{
    return m_pPreyStorage && m_pPreyStorage->isChoosePreyPossible();
}

void TPreyWidgetController::requestOpenPreyDialog()
{
    // Both requests publish the same action type; the number picks the page, 0 for the preys and 1
    // for the hunting tasks.
    emit publishGameAction(std::make_shared<input::TGameActionOpenPreyDialog>(0));
}

void TPreyWidgetController::requestOpenPreyHuntingTasksDialog()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenPreyDialog>(1));
}

void TPreyWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    config::TSidebarWidgetBaseOptions options;
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    // The options announce the record only when it changed.
    m_pSidebarOptions->setPreyWidgetOptions(options);
}

void TPreyWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    // Also reached after saveWidgetOptions() stores a changed record, and then gives the widget
    // back the values it has just saved.
    const config::TSidebarWidgetBaseOptions &options = m_pSidebarOptions->preyWidgetOptions();
    setInitialContentHeightAndMaximized(options.contentHeight, options.contentMaximized);
}

} // namespace dravo::prey

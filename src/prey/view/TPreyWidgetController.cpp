#include "prey/view/TPreyWidgetController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "input/gameactions/TGameActionValue.h"
#include "prey/storage/TPreyHuntingTaskStorage.h"
#include "prey/storage/TPreyStorage.h"
#include "prey/view/TPreyRenderInfo.h"
#include "prey/view/TSinglePreyHuntingTaskController.h"

namespace dravo::prey {

TPreyWidgetController::TPreyWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine)
{
}

TPreyWidgetController::~TPreyWidgetController()
{
    clearLists();
}

// QML lets go of the old lines before their objects go.
void TPreyWidgetController::clearLists()
{
    const QList<QObject *> oldPreys = std::exchange(m_PreyList, {});
    emit preyListChanged();
    for (QObject *pRenderInfo : oldPreys)
        pRenderInfo->deleteLater();
    const QList<QObject *> oldTasks = std::exchange(m_HuntingTaskList, {});
    emit preyHuntingTaskListChanged();
    for (QObject *pTask : oldTasks)
        pTask->deleteLater();
}

void TPreyWidgetController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    clearLists();
    m_SessionConnections.disconnectAll();
    m_pPreyStorage.reset();
    m_pPreyHuntingTaskStorage.reset();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    m_pPreyStorage = m_pGameSession->getPreyStorage();
    m_pPreyHuntingTaskStorage = m_pGameSession->getPreyHuntingTaskStorage();
    if (m_pPreyStorage) {
        for (const std::shared_ptr<TPreyData> &pData : m_pPreyStorage->getPreyData())
            m_PreyList.append(new TPreyRenderInfo(pData, m_pPreyStorage->getClockService()));
        emit preyListChanged();
        m_SessionConnections.add(connect(m_pPreyStorage.get(), &TPreyStorage::bonusRerollPossibleChanged,
            this, &TPreyWidgetController::bonusRerollPossibleChanged));
        m_SessionConnections.add(connect(m_pPreyStorage.get(), &TPreyStorage::choosePreyPossibleChanged, this,
            &TPreyWidgetController::lockPreyPossibleChanged));
        emit bonusRerollPossibleChanged();
        emit lockPreyPossibleChanged();
    }
    if (m_pPreyHuntingTaskStorage) {
        for (const std::shared_ptr<TPreyHuntingTaskData> &pData :
            m_pPreyHuntingTaskStorage->getHuntingTasks())
            m_HuntingTaskList.append(
                new TSinglePreyHuntingTaskController(pData, m_pPreyHuntingTaskStorage->getClockService()));
        emit preyHuntingTaskListChanged();
    }
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    m_pSidebarOptions = pManager ? pManager->getSidebarOptions() : nullptr;
    if (!m_pSidebarOptions)
        return;
    m_SessionConnections.add(
        connect(m_pSidebarOptions.get(), &config::TSidebarOptions::preyWidgetOptionsChanged, this,
            &TPreyWidgetController::onWidgetOptionsChanged));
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
    const config::TSidebarWidgetBaseOptions &options = m_pSidebarOptions->preyWidgetOptions();
    setInitialContentHeightAndMaximized(options.contentHeight, options.contentMaximized);
}

} // namespace dravo::prey

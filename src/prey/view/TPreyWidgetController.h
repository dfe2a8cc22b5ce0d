#pragma once

#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"

#include <QList>

#include <memory>

namespace dravo::config {
class TSidebarOptions;
}

namespace dravo::prey {

class TPreyHuntingTaskStorage;
class TPreyStorage;

// The sidebar's summary of the prey slots and the hunting tasks, one line per
// unlocked slot; a click opens the prey dialog at the matching page.
class TPreyWidgetController : public gamewindow::TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> preyList READ preyList NOTIFY preyListChanged)
    Q_PROPERTY(bool bonusRerollpossible READ bonusRerollPossible NOTIFY bonusRerollPossibleChanged)
    Q_PROPERTY(bool lockPreyPossible READ lockPreyPossible NOTIFY lockPreyPossibleChanged)
    Q_PROPERTY(
        QList<QObject *> preyHuntingTaskList READ preyHuntingTaskList NOTIFY preyHuntingTaskListChanged)

public:
    static constexpr const char *QmlFile = "qrc:/qml/preywidget.qml";

    TPreyWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine);
    ~TPreyWidgetController() override;

    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;

    QList<QObject *> preyList() const { return m_PreyList; }
    QList<QObject *> preyHuntingTaskList() const { return m_HuntingTaskList; }
    bool bonusRerollPossible() const;
    bool lockPreyPossible() const;

signals:
    void preyListChanged();
    void preyHuntingTaskListChanged();
    void bonusRerollPossibleChanged();
    void lockPreyPossibleChanged();

public slots:
    void requestOpenPreyDialog();
    void requestOpenPreyHuntingTasksDialog();
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private:
    void clearLists();

    std::shared_ptr<TPreyStorage> m_pPreyStorage;
    std::shared_ptr<TPreyHuntingTaskStorage> m_pPreyHuntingTaskStorage;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    QList<QObject *> m_PreyList;
    QList<QObject *> m_HuntingTaskList;
};

} // namespace dravo::prey

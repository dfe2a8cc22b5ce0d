/*
 * Puts the prey slots, the hunting tasks and two flags for the bonus reroll and the prey choice
 * within reach of QML, on top of the common sidebar widget base. Both lists are members that keep
 * their address from session to session, which is why their properties can be CONSTANT: only the
 * rows are replaced.
 */
#pragma once

#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"
#include "prey/view/TPreyRenderInfo.h"
#include "prey/view/TSinglePreyHuntingTaskController.h"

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
    Q_PROPERTY(QObject *preyList READ preyList CONSTANT)
    Q_PROPERTY(bool bonusRerollpossible READ bonusRerollPossible NOTIFY bonusRerollPossibleChanged)
    Q_PROPERTY(bool lockPreyPossible READ lockPreyPossible NOTIFY lockPreyPossibleChanged)
    Q_PROPERTY(QObject *preyHuntingTaskList READ preyHuntingTaskList CONSTANT)

public:
    static constexpr const char *QmlFile = "qrc:/qml/preywidget.qml";

    TPreyWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine);
    ~TPreyWidgetController() override;

    // May be called again for another session, or with null to empty the widget.
    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;

    TPreySlotModel *preyList() { return &m_PreyList; }
    TPreyHuntingTaskSlotModel *preyHuntingTaskList() { return &m_HuntingTaskList; }
    bool bonusRerollPossible() const;
    bool lockPreyPossible() const;

signals:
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

    // This and the next two pointers belong to the current session and can each be null, so the
    // methods test them before use.
    std::shared_ptr<TPreyStorage> m_pPreyStorage;
    std::shared_ptr<TPreyHuntingTaskStorage> m_pPreyHuntingTaskStorage;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    // Members are destroyed in reverse order, so both lists and their rows go before the storages
    // above.
    TPreySlotModel m_PreyList;
    TPreyHuntingTaskSlotModel m_HuntingTaskList;
};

} // namespace dravo::prey

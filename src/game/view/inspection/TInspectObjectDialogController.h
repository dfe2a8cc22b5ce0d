/*
 * Declares the controller that keeps the state of one object inspection: the session to ask, the
 * listener for the answer and the entries QML displays. Actions come in through handleGameAction,
 * and answers pass through showInspection into the list, whose change signal makes QML read it
 * again. A session has to be connected first; without one, inspect actions are ignored.
 */
#pragma once

#include "game/protocol/GameProtocolValues.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QList>

#include <memory>
#include <vector>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::input {
class TLocationNpcTradeGameActionContext;
class TLocationPlayerTradeGameActionContext;
} // namespace dravo::input

namespace dravo::game {

class IGameSession;

// Asks the server about an object the player inspects and shows its answer:
// every object of the list one below the other, with its details.
class TInspectObjectDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> inspectObjectList READ inspectObjectList NOTIFY inspectObjectListChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)

public:
    TInspectObjectDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem,
        std::shared_ptr<config::TClientOptions> pClientOptions, QObject *pParent = nullptr);
    ~TInspectObjectDialogController() override;

    // Creates the dialog item on the first call and keeps an existing one, so it may be called
    // before every showing.
    void createDialog() override;
    // Accepts null to end the use of a session. An open inspection is closed in both cases.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    // Hands out a copy of the list but not of the entries. These remain the property of the
    // controller, which deletes them.
    QList<QObject *> inspectObjectList() const { return m_ObjectList; }
    bool clientSettingSmoothFiltering() const;

signals:
    void inspectObjectListChanged();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void showInspection(std::vector<dravo::gamewindow::TInspectObjectData> InspectObjectList);
    // Does more than hide the dialog: it also empties the list and stops waiting for an answer.
    void closeDialog() override;
    void okButtonClicked();
    void copyToClipboarClicked();

private:
    void inspectNPCTradeObject(const input::TLocationNpcTradeGameActionContext &context) const;
    void inspectPlayerTradeObject(const input::TLocationPlayerTradeGameActionContext &context) const;
    // Both filling and emptying go through here, so that QML is told of a new list by
    // inspectObjectListChanged.
    void replaceList(QList<QObject *> objects);

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    QList<QObject *> m_ObjectList;
};

} // namespace dravo::game

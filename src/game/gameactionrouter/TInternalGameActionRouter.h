#pragma once

#include <QObject>
#include <QSet>

#include <memory>

namespace dravo::input {
class IGameAction;
}

namespace dravo::game {

// The bus of one router: every connected handler sees every action, in
// connection order. Each router has its own id so that an action passed on
// between routers is not handled twice.
class TInternalGameActionRouter : public QObject {
    Q_OBJECT

public:
    TInternalGameActionRouter();

    int getRouterID() const { return m_routerID; }

signals:
    void publishGameActionInternal(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void publishGameActionBetweenRouters(
        std::shared_ptr<dravo::input::IGameAction> pGameAction, QSet<int> IDsOfRouters);

public slots:
    void handleGameActionInternal(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void handleGameActionFromOtherRouter(
        std::shared_ptr<dravo::input::IGameAction> pGameAction, QSet<int> IDsOfRouters);

private:
    const int m_routerID;
};

} // namespace dravo::game

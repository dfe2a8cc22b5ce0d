#pragma once

#include <QObject>

#include <cstddef>
#include <memory>
#include <set>

namespace dravo::input {
class IGameAction;
}

namespace dravo::game {

// The bus of one router: every connected handler sees every action, in
// connection order. Routers chained to each other hand an action on with the
// set of routers it has reached so far, so that each router's handlers see it
// exactly once, however the routers are chained.
class TInternalGameActionRouter : public QObject {
    Q_OBJECT

public:
    TInternalGameActionRouter();

    std::size_t getRouterID() const { return m_ID; }

signals:
    void publishGameActionInternal(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // The set is shared by every router of one routing, so chained routers
    // see each other's marks, not copies.
    void publishGameActionBetweenRouters(
        std::shared_ptr<dravo::input::IGameAction> pGameAction, std::set<std::size_t> &IDsOfRouters);

public slots:
    void handleGameActionInternal(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void handleGameActionFromOtherRouter(
        std::shared_ptr<dravo::input::IGameAction> pGameAction, std::set<std::size_t> &IDsOfRouters);

private:
    const std::size_t m_ID;
};

} // namespace dravo::game

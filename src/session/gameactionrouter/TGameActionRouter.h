#pragma once

#include <QObject>

#include <memory>

namespace dravo::input {
class IGameAction;
}

namespace dravo::game {

class TInternalGameActionRouter;

// Where producers hand in game actions; handlers listen on the internal router.
class TGameActionRouter : public QObject {
    Q_OBJECT

public:
    TGameActionRouter();
    ~TGameActionRouter() override;

    const std::shared_ptr<TInternalGameActionRouter> &getInternalRouter() const { return m_pInternalRouter; }

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TInternalGameActionRouter> m_pInternalRouter;
};

} // namespace dravo::game

#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}

namespace dravo::effects {

class TEffectStorage;

// Places the tutorial's markers on map fields and clears them all, as the
// tutorial asks through its game actions.
class TEffectGameActionHandler : public QObject {
    Q_OBJECT

public:
    TEffectGameActionHandler(std::shared_ptr<TEffectStorage> pEffectStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory);
    ~TEffectGameActionHandler() override;

public slots:
    virtual void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TEffectStorage> m_pEffectStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
};

} // namespace dravo::effects

#pragma once

#include <QObject>

#include <memory>

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}

namespace dravo::prey {

class TPreyHuntingTaskStorage;
class TPreyStorage;

// Turns the server's prey and hunting task messages into the storages.
class TPreyProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TPreyProtocolMessageHandler(std::shared_ptr<TPreyStorage> pPreyStorage,
        std::shared_ptr<TPreyHuntingTaskStorage> pPreyHuntingTaskStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory)
        : m_pPreyStorage(std::move(pPreyStorage))
        , m_pPreyHuntingTaskStorage(std::move(pPreyHuntingTaskStorage))
        , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    {
    }

private:
    std::shared_ptr<TPreyStorage> m_pPreyStorage;
    std::shared_ptr<TPreyHuntingTaskStorage> m_pPreyHuntingTaskStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
};

} // namespace dravo::prey

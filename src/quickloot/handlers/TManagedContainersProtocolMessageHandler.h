#pragma once

#include <QObject>

#include <memory>

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}

namespace dravo::config {
class TCharacterConfigurationManager;
}

namespace dravo::protocol {
class TGameActionContextHelper;
}

namespace dravo::quickloot {

class TManagedContainerStorage;

// Turns the server's list of managed loot containers into the storage.
class TManagedContainersProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TManagedContainersProtocolMessageHandler(
        std::shared_ptr<TManagedContainerStorage> pManagedContainerStorage,
        std::shared_ptr<config::TCharacterConfigurationManager> pCharacterConfigurationManager,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<protocol::TGameActionContextHelper> pGameActionContextHelper)
        : m_pManagedContainerStorage(std::move(pManagedContainerStorage))
        , m_pCharacterConfigurationManager(std::move(pCharacterConfigurationManager))
        , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
        , m_pGameActionContextHelper(std::move(pGameActionContextHelper))
    {
    }

private:
    std::shared_ptr<TManagedContainerStorage> m_pManagedContainerStorage;
    std::shared_ptr<config::TCharacterConfigurationManager> m_pCharacterConfigurationManager;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<protocol::TGameActionContextHelper> m_pGameActionContextHelper;
};

} // namespace dravo::quickloot

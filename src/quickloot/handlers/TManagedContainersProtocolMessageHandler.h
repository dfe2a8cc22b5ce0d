#pragma once

#include "input/gameactions/ObjectGameActions.h"
#include "quickloot/lootlists/TQuickLootBlackWhitelistStorage.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace dravo::config {
class TCharacterConfigurationManager;
}

namespace dravo::protocol {
class TGameActionContextHelper;
}

namespace dravo::protobuf::protocol {
class GameclientMessageManagedContainer;
class GameclientMessageQuickLoot;
class GameclientMessageQuickLootBlackWhitelist;
class GameserverMessageUpdateManagedContainers;
} // namespace dravo::protobuf::protocol

namespace dravo::quickloot {

class TManagedContainerStorage;

// The object categories that may cross the wire are 1 to 26 and 28 to 31;
// any other throws std::runtime_error.
std::int32_t toProtocolObjectCategory(std::int32_t category);

// The protocol side of quick loot: applies the server's managed containers
// to their storage, builds the quick-loot, managed-container and loot-list
// requests, and sends the character's loot list in force whenever it changes
// and once the character's configuration is read.
class TManagedContainersProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    // Without a configuration manager the loot list is never sent.
    TManagedContainersProtocolMessageHandler(
        std::shared_ptr<TManagedContainerStorage> pManagedContainerStorage,
        std::shared_ptr<config::TCharacterConfigurationManager> pCharacterConfigurationManager,
        std::shared_ptr<protocol::TGameActionContextHelper> pGameActionContextHelper);

    // Loots everything in all corpses around a place on the map when asked
    // to and the object lies on the map, else the object alone.
    virtual void quickLootObject(const input::TGameActionContextPointer &pLocation,
        const input::TGameActionContextPointer &pObject, bool lootAllCorpsesInArea);
    virtual void quickLootAreaAtPlayer();
    // The category requests throw before sending for a category that cannot
    // cross the wire.
    virtual void selectLootContainer(const std::int32_t &category,
        const input::TGameActionContextPointer &pLocation, const input::TGameActionContextPointer &pObject);
    virtual void clearLootContainer(const std::int32_t &category);
    virtual void openLootContainer(const std::int32_t &category);
    virtual void selectObtainContainer(const std::int32_t &category,
        const input::TGameActionContextPointer &pLocation, const input::TGameActionContextPointer &pObject);
    virtual void clearObtainContainer(const std::int32_t &category);
    virtual void openObtainContainer(const std::int32_t &category);
    virtual void setLootContainerFallback(bool useMainBackpack);
    // A list type other than the two known ones throws std::runtime_error.
    virtual void transmitQuickLootBlackWhitelist(
        EQuickLootListType listType, const TQuickLootBlackWhitelistStorage::TObjectTypes &objectTypes);

signals:
    void sendQuickLoot(const dravo::protobuf::protocol::GameclientMessageQuickLoot &QuickLootMessage);
    void sendManagedContainer(const dravo::protobuf::protocol::GameclientMessageManagedContainer &Message);
    void sendQuickLootBlackWhitelist(const dravo::protobuf::protocol::GameclientMessageQuickLootBlackWhitelist
            &QuickLootBlackWhitelistMessage);

public slots:
    // A category that cannot cross the wire throws and leaves the storage as it was.
    void handleUpdateManagedContainersMessage(
        const dravo::protobuf::protocol::GameserverMessageUpdateManagedContainers &Message);

private slots:
    void onQuickLootBlackWhitelistConfigurationChanged();

private:
    void sendCategoryAction(std::int32_t action, std::int32_t category);
    void sendSelectAction(std::int32_t action, std::int32_t category,
        const input::TGameActionContextPointer &pLocation, const input::TGameActionContextPointer &pObject);

    std::shared_ptr<TManagedContainerStorage> m_pManagedContainerStorage;
    std::shared_ptr<config::TCharacterConfigurationManager> m_pCharacterConfigurationManager;
    std::shared_ptr<protocol::TGameActionContextHelper> m_pGameActionContextHelper;
};

} // namespace dravo::quickloot

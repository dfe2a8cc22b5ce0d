/*
 * Translates between the client's quick-loot state and protocol messages, in both directions.
 * Inbound, the server's container report is converted entry by entry into a map and handed to the
 * storage. Outbound, a request builds its protobuf message locally and emits it through one of
 * three signals; the sending itself is left to whatever is connected to them. The requests leave
 * the storage alone, which changes when the server's next report arrives. The loot list takes a
 * path of its own, from the configuration's signals through a slot that reads the list afresh.
 */
#include "quickloot/handlers/TManagedContainersProtocolMessageHandler.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "proto/ClientContainerMessages.pb.h"
#include "proto/ContainerMessages.pb.h"
#include "protocol/writer/TGameActionContextHelper.h"
#include "quickloot/storage/TManagedContainerStorage.h"

#include <stdexcept>

namespace dravo::quickloot {

namespace pp = dravo::protobuf::protocol;

namespace {

// What a quick-loot request loots.
enum EQuickLootType : std::int32_t {
    // These numbers go into the message's kind as they stand, so renumbering them changes what is
    // asked of the server.
    QUICK_LOOT_OBJECT = 0,
    QUICK_LOOT_ALL_CORPSES_IN_AREA = 1,
    QUICK_LOOT_AREA_AT_PLAYER = 2,
};

// The requests about managed containers.
enum EManagedContainerAction : std::int32_t {
    // Written unconverted into the message's action. Loot and obtain requests share one message
    // type and are told apart by this number alone.
    SELECT_LOOT_CONTAINER = 0,
    CLEAR_LOOT_CONTAINER = 1,
    OPEN_LOOT_CONTAINER = 2,
    SET_FALLBACK = 3,
    SELECT_OBTAIN_CONTAINER = 4,
    CLEAR_OBTAIN_CONTAINER = 5,
    OPEN_OBTAIN_CONTAINER = 6,
};

// Decides by the kind of the context, so a map coordinate counts with or without a stack position.
// A null location gets the kind -1 instead of being dereferenced.
bool isOnTheMap(const input::TGameActionContextPointer &pLocation)
{
    const int kind = pLocation ? pLocation->getKind() : -1;
    return kind == input::TLocationWorldMapCoordinateContext::Kind ||
        kind == input::TLocationWorldMapCoordinateWithStackPositionContext::Kind;
}

} // namespace

std::int32_t toProtocolObjectCategory(std::int32_t category)
{
    // The two ranges leave a gap at 27: 26 and 28 come back unchanged, while 0, 27 and 32 go on to
    // the throw.
    if ((category >= 1 && category <= 26) || (category >= 28 && category <= 31))
        return category;
    throw std::runtime_error(
        QStringLiteral("EObjectCategory %1 couldn't be converted").arg(category).toStdString());
}

TManagedContainersProtocolMessageHandler::TManagedContainersProtocolMessageHandler(
    std::shared_ptr<TManagedContainerStorage> pManagedContainerStorage,
    std::shared_ptr<config::TCharacterConfigurationManager> pCharacterConfigurationManager,
    std::shared_ptr<protocol::TGameActionContextHelper> pGameActionContextHelper)
    : m_pManagedContainerStorage(std::move(pManagedContainerStorage))
    , m_pCharacterConfigurationManager(std::move(pCharacterConfigurationManager))
    , m_pGameActionContextHelper(std::move(pGameActionContextHelper))
{
    // The member is tested, not the parameter, which has been moved from and is null by now.
    if (!m_pCharacterConfigurationManager)
        return;
    connect(m_pCharacterConfigurationManager.get(),
        &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
        &TManagedContainersProtocolMessageHandler::onQuickLootBlackWhitelistConfigurationChanged);
    // Looked up once, at construction: lists that getPart does not yield now get no change
    // connection later and are sent only on the loaded signal above.
    if (const auto pLists = m_pCharacterConfigurationManager->getPart<TQuickLootBlackWhitelistStorage>()) {
        connect(pLists.get(), &TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput, this,
            &TManagedContainersProtocolMessageHandler::onQuickLootBlackWhitelistConfigurationChanged);
    }
}

void TManagedContainersProtocolMessageHandler::handleUpdateManagedContainersMessage(
    const pp::GameserverMessageUpdateManagedContainers &message)
{
    // Filled as a local map first, since the conversion below can throw halfway through the
    // entries. It then replaces the stored map whole, so a category missing from the message loses
    // its containers.
    TManagedContainerStorage::TManagedContainers containers;
    for (const pp::ManagedContainerInfo &entry : message.containers()) {
        // The entry is made on first use; if a category comes twice, the later entry overwrites
        // the earlier one.
        TManagedContainerTypes &types = containers[toProtocolObjectCategory(entry.category())];
        types.lootContainerTypeId = static_cast<std::uint16_t>(entry.container_a());
        types.obtainContainerTypeId = static_cast<std::uint16_t>(entry.container_b());
    }
    // The containers are announced before the flag is set, so a slot run directly on that signal
    // still reads the old fallback flag.
    m_pManagedContainerStorage->setManagedContainers(containers);
    m_pManagedContainerStorage->setUseMainBackpackAsFallback(message.use_main_backpack_as_fallback());
}

void TManagedContainersProtocolMessageHandler::quickLootObject(
    const input::TGameActionContextPointer &pLocation, const input::TGameActionContextPointer &pObject,
    bool lootAllCorpsesInArea)
{
    pp::GameclientMessageQuickLoot message;
    // The area is looted only from a map location: with the flag set but a location of another
    // kind, or none, the kind stays QUICK_LOOT_OBJECT.
    message.set_kind(
        lootAllCorpsesInArea && isOnTheMap(pLocation) ? QUICK_LOOT_ALL_CORPSES_IN_AREA : QUICK_LOOT_OBJECT);
    // The submessage is created inside the message, which owns it, so the pointer must not be
    // deleted. It is filled for both kinds.
    pp::ObjectIdentifierAndPosition *pTarget = message.mutable_object_and_position();
    m_pGameActionContextHelper->fillObjectPosition(pLocation, *pTarget->mutable_position());
    m_pGameActionContextHelper->fillObjectIdentifier(pObject, *pTarget->mutable_identifier());
    emit sendQuickLoot(message);
}

void TManagedContainersProtocolMessageHandler::quickLootAreaAtPlayer()
{
    pp::GameclientMessageQuickLoot message;
    // The kind says everything here; the object and position stay unset.
    message.set_kind(QUICK_LOOT_AREA_AT_PLAYER);
    emit sendQuickLoot(message);
}

// Serves the clear and open requests, which name a category but no object, so position and object
// stay unset in the message.
void TManagedContainersProtocolMessageHandler::sendCategoryAction(std::int32_t action, std::int32_t category)
{
    pp::GameclientMessageManagedContainer message;
    message.set_action(action);
    message.set_category(toProtocolObjectCategory(category));
    emit sendManagedContainer(message);
}

// Serves the two select requests, which must also name the object chosen as container and where it
// lies.
void TManagedContainersProtocolMessageHandler::sendSelectAction(std::int32_t action, std::int32_t category,
    const input::TGameActionContextPointer &pLocation, const input::TGameActionContextPointer &pObject)
{
    pp::GameclientMessageManagedContainer message;
    message.set_action(action);
    message.set_category(toProtocolObjectCategory(category));
    m_pGameActionContextHelper->fillObjectPosition(pLocation, *message.mutable_position());
    m_pGameActionContextHelper->fillObjectIdentifier(pObject, *message.mutable_object());
    emit sendManagedContainer(message);
}

void TManagedContainersProtocolMessageHandler::selectLootContainer(const std::int32_t &category,
    const input::TGameActionContextPointer &pLocation, const input::TGameActionContextPointer &pObject)
{
    sendSelectAction(SELECT_LOOT_CONTAINER, category, pLocation, pObject);
}

void TManagedContainersProtocolMessageHandler::clearLootContainer(const std::int32_t &category)
{
    sendCategoryAction(CLEAR_LOOT_CONTAINER, category);
}

void TManagedContainersProtocolMessageHandler::openLootContainer(const std::int32_t &category)
{
    sendCategoryAction(OPEN_LOOT_CONTAINER, category);
}

void TManagedContainersProtocolMessageHandler::selectObtainContainer(const std::int32_t &category,
    const input::TGameActionContextPointer &pLocation, const input::TGameActionContextPointer &pObject)
{
    sendSelectAction(SELECT_OBTAIN_CONTAINER, category, pLocation, pObject);
}

void TManagedContainersProtocolMessageHandler::clearObtainContainer(const std::int32_t &category)
{
    sendCategoryAction(CLEAR_OBTAIN_CONTAINER, category);
}

void TManagedContainersProtocolMessageHandler::openObtainContainer(const std::int32_t &category)
{
    sendCategoryAction(OPEN_OBTAIN_CONTAINER, category);
}

void TManagedContainersProtocolMessageHandler::setLootContainerFallback(bool useMainBackpack)
{
    pp::GameclientMessageManagedContainer message;
    // The fallback belongs to no category, so that field stays unset and no conversion can throw.
    message.set_action(SET_FALLBACK);
    message.set_flag_5(useMainBackpack);
    emit sendManagedContainer(message);
}

void TManagedContainersProtocolMessageHandler::transmitQuickLootBlackWhitelist(
    EQuickLootListType listType, const TQuickLootBlackWhitelistStorage::TObjectTypes &objectTypes)
{
    // The value goes into the message as its number, 0 or 1, but an enum with a fixed underlying
    // type can also hold others, such as 2.
    if (listType != Blacklist && listType != Whitelist)
        throw std::runtime_error("unhandled enum value");
    pp::GameclientMessageQuickLootBlackWhitelist message;
    message.set_list_mode(listType);
    // The ids go out in the set's unspecified order. An empty list still gives a message, so
    // clearing the list is reported too.
    for (const std::uint16_t objectType : objectTypes)
        message.add_type_ids(objectType);
    emit sendQuickLootBlackWhitelist(message);
}

// Serves both signals connected in the constructor, which connects them only after finding a
// manager; hence no null check on it here.
void TManagedContainersProtocolMessageHandler::onQuickLootBlackWhitelistConfigurationChanged()
{
    // Nothing is sent before the character's own list is read.
    if (!m_pCharacterConfigurationManager->isConfigurationLoaded())
        return;
    const auto pLists = m_pCharacterConfigurationManager->getPart<TQuickLootBlackWhitelistStorage>();
    if (pLists)
        transmitQuickLootBlackWhitelist(pLists->listType(), pLists->currentList());
}

} // namespace dravo::quickloot

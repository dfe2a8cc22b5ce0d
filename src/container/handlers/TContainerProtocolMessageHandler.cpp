/*
 * Stands between the server's container messages and the client's storages. Incoming messages are
 * checked, converted from wide protobuf numbers to the client's narrower types and written to the
 * storages; where a dialog or widget is involved, a signal follows once the data is in place. In
 * the other direction, the request methods build messages and emit them without changing a
 * storage, so the client's state moves only when the server answers. Unusable entries in a list
 * are skipped one by one, whereas a bad identifier for a whole message drops it with a warning or
 * throws.
 */
#include "container/handlers/TContainerProtocolMessageHandler.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "container/storage/TContainerStorage.h"
#include "container/storage/TDepotSearchDetailListStorage.h"
#include "container/storage/TObjectAppearanceInstanceInfoStorage.h"
#include "container/storage/TStashStorage.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "proto/ClientContainerMessages.pb.h"
#include "proto/ClientSessionMessages.pb.h"
#include "proto/ContainerMessages.pb.h"
#include "proto/DialogMessages.pb.h"
#include "shared/clock/IClockService.h"
#include "shared/valuetypes/CheckedEnum.h"

#include <QLoggingCategory>

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace dravo::container {

namespace pp = dravo::protobuf::protocol;

namespace {

// Messages of info level and above are enabled by default, so the warning in isOpen shows without
// further setup.
Q_LOGGING_CATEGORY(containerMessagesCategory, "container.messages", QtInfoMsg)

// The server's message-dialog kinds that concern the containers.
constexpr int StashMessageDialogKind = 30;
constexpr int CapacityWarningDialogKind = 70;

// The request's count field is one byte.
constexpr int MaximumObjectsPerRequest = 0xFF;

// A container's slot count is one byte on the wire.
constexpr std::uint32_t MaximumCapacity = 0xFF;

// The server numbers the inventory slots 1 to 13; the client keeps 1 to 11.
void checkInventorySlot(std::int32_t slot)
{
    // The bounds are the server's, so slots 12 and 13 pass this check as well and are handed to
    // the inventory.
    shared::checkedEnum(slot, 1, 13);
}

// Type ids are 16 bits and tiers and variant bytes 8 on the wire; a wider
// value names no object.
std::optional<std::uint16_t> toTypeId(std::uint32_t typeId)
{
    // The range is tested before the cast because a cast alone would wrap: 70000 would become 4464
    // and name a different type.
    if (typeId > std::numeric_limits<std::uint16_t>::max())
        return std::nullopt;
    return static_cast<std::uint16_t>(typeId);
}

// Gives the key under which the info storage holds counts and names. Both parts must fit: a data
// value of 256 would otherwise wrap to 0 and be taken for the plain object.
std::optional<TObjectAppearanceInstanceInfoStorage::TObjectKey> toObjectKey(
    const pp::ObjectIdentifier &object)
{
    const auto typeId = toTypeId(object.type_id());
    if (!typeId || object.data() > std::numeric_limits<std::uint8_t>::max())
        return std::nullopt;
    return TObjectAppearanceInstanceInfoStorage::TObjectKey { *typeId,
        static_cast<std::uint8_t>(object.data()) };
}

// A tier that is absent reads as 0, so it gives the same key as an explicit tier 0. A caller that
// needs the difference must ask the message itself, as the detail list handler does.
std::optional<TObjectCountStorage::TTypeAndTier> toTypeAndTier(const pp::AppearanceTypeUpgradeable &type)
{
    const auto typeId = toTypeId(type.type_id());
    if (!typeId || type.tier() > std::numeric_limits<std::uint8_t>::max())
        return std::nullopt;
    return TObjectCountStorage::TTypeAndTier { *typeId, static_cast<std::uint8_t>(type.tier()) };
}

// The counts of a stash list by type, tier 0; a type listed twice keeps its later count.
TObjectCountStorage::TObjectCounts stashCounts(
    const google::protobuf::RepeatedPtrField<pp::AppearanceTypeAndCount> &entries)
{
    TObjectCountStorage::TObjectCounts counts;
    for (const pp::AppearanceTypeAndCount &entry : entries) {
        // An entry with too wide a type id is left out, and the rest of the list still counts.
        if (const auto typeId = toTypeId(entry.type_id()))
            counts[{ *typeId, 0 }] = entry.count();
    }
    return counts;
}

// Uses the storage's own keyOf, so a request names an object by the same type and data pair under
// which handleObjectInfoMessage stores the name.
void addObjectIdentifier(pp::GameclientMessageGetObjectInfo &message,
    const appearances::TObjectAppearanceInstanceTypeID &objectType)
{
    const auto [typeId, data] = TObjectAppearanceInstanceInfoStorage::keyOf(objectType);
    pp::ObjectIdentifier *pObject = message.add_objects();
    pObject->set_type_id(typeId);
    pObject->set_data(data);
}

} // namespace

TContainerProtocolMessageHandler::TContainerProtocolMessageHandler(
    std::shared_ptr<TContainerStorage> pContainerStorage, std::shared_ptr<TStashStorage> pStashStorage,
    std::shared_ptr<TObjectCountStorage> pObjectCountStorage,
    std::shared_ptr<TDepotSearchDetailListStorage> pDepotSearchDetailListStorage,
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pObjectAppearanceInstanceInfoStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pContainerStorage(std::move(pContainerStorage))
    , m_pStashStorage(std::move(pStashStorage))
    , m_pObjectCountStorage(std::move(pObjectCountStorage))
    , m_pDepotSearchDetailListStorage(std::move(pDepotSearchDetailListStorage))
    , m_pObjectAppearanceInstanceInfoStorage(std::move(pObjectAppearanceInstanceInfoStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

// Builds an object that lies in a container or slot rather than on the map, hence the fixed
// coordinate 0, 0, 0. The creation time is a parameter because depot search lists use a fixed one
// instead of the clock.
std::shared_ptr<appearances::TAppearanceInstance> TContainerProtocolMessageHandler::makeObject(
    const pp::AppearanceInstance &object, std::int64_t creationTime) const
{
    return m_pAppearanceInstanceFactory->createObjectInstanceFromProtocol(
        object, worldmap::TWorldMapCoordinate(0, 0, 0), appearances::TAnimationInfo { creationTime });
}

std::shared_ptr<appearances::TAppearanceInstance> TContainerProtocolMessageHandler::makeObject(
    const pp::AppearanceInstance &object) const
{
    // The clock is read once for each object, so the objects of one message may differ slightly in
    // their creation time.
    return makeObject(object, m_pClockService->getCurrentTimeMilliseconds());
}

void TContainerProtocolMessageHandler::handleSetInventoryMessage(
    const pp::GameserverMessageSetInventory &message)
{
    // A message without an object puts null in the slot, which is the same result as a delete
    // message.
    auto pObject = message.has_thing() ? makeObject(message.thing()) : nullptr;
    checkInventorySlot(message.inventory_slot());
    m_pContainerStorage->getInventory()->setObject(message.inventory_slot(), std::move(pObject));
}

void TContainerProtocolMessageHandler::handleDeleteInventoryMessage(
    const pp::GameserverMessageDeleteInventory &message)
{
    checkInventorySlot(message.inventory_slot());
    m_pContainerStorage->getInventory()->setObject(message.inventory_slot(), nullptr);
}

// Replaces all carried counts with those of the message. The piles are first added up by type and
// data, since one kind may be listed several times. These counts are what the action bars show as
// owned and what the equip handler tests before it sends anything.
void TContainerProtocolMessageHandler::handlePlayerInventoryMessage(
    const pp::GameserverMessagePlayerInventory &message)
{
    // Summed wide, so that piles of one kind never wrap; held at what a count can show.
    std::map<TObjectAppearanceInstanceInfoStorage::TObjectKey, std::uint64_t> counts;
    for (const pp::InventoryItemInfo &item : message.items()) {
        if (const auto key = toObjectKey(item.object()))
            counts[*key] += item.count();
    }
    // The old counts are dropped first; otherwise a kind that is no longer listed would keep its
    // last count.
    m_pObjectAppearanceInstanceInfoStorage->resetObjectCounts();
    for (const auto &[key, count] : counts) {
        // Two piles of 40000 and 30000 add up to 70000 and are stored as 65535. A 16-bit sum would
        // have wrapped to 4464.
        m_pObjectAppearanceInstanceInfoStorage->setObjectCount(key,
            static_cast<std::uint16_t>(
                std::min<std::uint64_t>(count, std::numeric_limits<std::uint16_t>::max())));
    }
}

// Builds a complete container from the message and hands it to the storage. The properties are
// gathered first and then moved into the container together with its objects.
void TContainerProtocolMessageHandler::handleContainerMessage(const pp::GameserverMessageContainer &message)
{
    // An id too large for the client's type can't be stored under its own number, and a cast would
    // give it that of another container, so the message is rejected with an exception.
    if (message.container_id() > std::numeric_limits<TContainerID>::max())
        throw std::runtime_error("container id " + std::to_string(message.container_id()) + " out of range");
    TContainerProperties properties;
    properties.containerID = static_cast<TContainerID>(message.container_id());
    // The object that represents the container is optional; without one the property keeps its
    // initial value.
    if (message.has_container_object())
        properties.pContainerObject = makeObject(message.container_object());
    properties.name = QString::fromStdString(message.name());
    // A larger slot count is held at the limit rather than rejected: 300 becomes 255.
    properties.capacity = std::min(message.slot_count(), MaximumCapacity);
    properties.hasParent = message.container_flag_a();
    properties.isDepotSearchAvailable = message.container_flag_b();
    properties.isUpdatable = message.container_flag_c();
    properties.isPaginated = message.container_flag_d();
    properties.totalObjectCount = message.count_a();
    // requestUpdateContainer later seeks to the container's first index to fetch the same page
    // again.
    properties.firstIndex = message.count_b();
    auto pFilterOptions = std::make_shared<TContainerFilterOptions>();
    for (const pp::ContainerFilterOption &option : message.filter_options())
        pFilterOptions->emplace(option.filter_id(), option.name());
    properties.pFilterOptions = std::move(pFilterOptions);
    properties.filter = message.container_value();
    properties.isSortable = message.container_flag_e();
    properties.canMoveContentToManagedContainers = message.container_flag_f();
    TContainer::TObjects objects;
    objects.reserve(static_cast<std::size_t>(message.objects_size()));
    for (const pp::AppearanceInstance &object : message.objects())
        objects.push_back(makeObject(object));
    m_pContainerStorage->addContainer(
        std::make_shared<TContainer>(std::move(properties), std::move(objects)));
}

// Guards the close, change, delete and create handlers, which cast the id without a further check
// after it returns true. A message for an unknown container is logged and dropped, not treated as
// an error.
bool TContainerProtocolMessageHandler::isOpen(std::uint32_t containerID, const char *pMessage) const
{
    // The range test must come first: the cast could otherwise turn a large id into that of a
    // container that is open.
    if (containerID <= std::numeric_limits<TContainerID>::max() &&
        m_pContainerStorage->getContainer(static_cast<TContainerID>(containerID)))
        return true;
    qCWarning(containerMessagesCategory)
        << "Dropped a" << pMessage << "message for container" << containerID << "which is not open";
    return false;
}

void TContainerProtocolMessageHandler::handleCloseContainerMessage(
    const pp::GameserverMessageCloseContainer &message)
{
    if (isOpen(message.container_id(), "close"))
        m_pContainerStorage->removeContainer(static_cast<TContainerID>(message.container_id()));
}

void TContainerProtocolMessageHandler::handleChangeInContainerMessage(
    const pp::GameserverMessageChangeInContainer &message)
{
    // Leaving here also avoids building an object that no container would take.
    if (!isOpen(message.container_id(), "change"))
        return;
    // A message without an object passes null on to the storage. The delete and create handlers
    // below treat a missing object the same way.
    m_pContainerStorage->changeObjectInContainer(static_cast<TContainerID>(message.container_id()),
        message.slot(), message.has_thing() ? makeObject(message.thing()) : nullptr);
}

void TContainerProtocolMessageHandler::handleDeleteInContainerMessage(
    const pp::GameserverMessageDeleteInContainer &message)
{
    if (!isOpen(message.container_id(), "delete"))
        return;
    m_pContainerStorage->deleteObjectInContainer(static_cast<TContainerID>(message.container_id()),
        message.slot(), message.has_thing() ? makeObject(message.thing()) : nullptr);
}

void TContainerProtocolMessageHandler::handleCreateInContainerMessage(
    const pp::GameserverMessageCreateInContainer &message)
{
    if (!isOpen(message.container_id(), "create"))
        return;
    m_pContainerStorage->createObjectInContainer(static_cast<TContainerID>(message.container_id()),
        message.slot(), message.has_thing() ? makeObject(message.thing()) : nullptr);
}

// Stores the names the server sends, in answer to requestGetObjectsInfo for example. An object
// whose id or data is too wide is skipped without affecting the others.
void TContainerProtocolMessageHandler::handleObjectInfoMessage(const pp::GameserverMessageObjectInfo &message)
{
    for (const pp::ObjectInfo &info : message.infos()) {
        if (const auto key = toObjectKey(info.object()))
            m_pObjectAppearanceInstanceInfoStorage->setObjectName(*key, QString::fromStdString(info.name()));
    }
}

void TContainerProtocolMessageHandler::handleStashMessage(const pp::GameserverMessageStash &message)
{
    // Counts and remaining slots are both stored before the signal, so a dialog that reads the
    // storage when it is shown or refreshed finds the new values.
    m_pStashStorage->setObjectCounts(stashCounts(message.objects()));
    m_pStashStorage->setRemainingDepotStashSlots(static_cast<std::uint16_t>(message.remaining_stash_slots()));
    emit requestShowOrRefreshStashDialog();
}

// Only two kinds of dialog are handled here: one passes the server's text to the stash dialog, the
// other becomes a game action and drops the text. Other kinds are ignored.
void TContainerProtocolMessageHandler::handleShowMessageDialogMessage(
    const pp::GameserverMessageShowMessageDialog &message)
{
    switch (message.dialog_kind()) {
    case StashMessageDialogKind:
        emit requestShowStashMessageDialog(QString::fromStdString(message.text()));
        break;
    case CapacityWarningDialogKind:
        emit publishGameAction(
            std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::CapacityWarning));
        break;
    default:
        break;
    }
}

void TContainerProtocolMessageHandler::handleSpecialContainersAvailableMessage(
    const pp::GameserverMessageSpecialContainersAvailable &message)
{
    const bool stashAvailable = message.special_container_a();
    // Losing access to the stash clears its counts and asks for its dialog to close. When the
    // stash is available the counts are left alone, and a stash message fills them.
    if (!stashAvailable) {
        m_pStashStorage->clearObjectCounts();
        emit requestCloseStashDialog();
    }
    m_pContainerStorage->setStashAvailable(stashAvailable);
    // The market flag is independent of the stash and is set in either case.
    m_pContainerStorage->setMarketAvailable(message.special_container_b());
}

// Takes a new overview of the depot search, counted by type and tier. If a type and tier pair is
// listed twice, the later count stands, and entries out of range are left out.
void TContainerProtocolMessageHandler::handleDepotSearchResultMessage(
    const pp::GameserverMessageDepotSearchResult &message)
{
    TObjectCountStorage::TObjectCounts counts;
    for (const pp::UpgradeableAppearanceTypeAndCount &entry : message.objects()) {
        if (const auto key = toTypeAndTier(entry.object()))
            counts[*key] = entry.count();
    }
    m_pObjectCountStorage->setObjectCounts(counts);
    // The details held so far belong to an earlier selection, so they are cleared before the
    // widget is asked to open.
    m_pDepotSearchDetailListStorage->clearDetailList();
    emit requestOpenDepotSearchWidget();
}

// Fills the details for a single object type: its objects in the depot, those in the inbox, and
// the stash counts. An unusable type throws here, unlike a bad list entry, because the whole
// message is about that one type.
void TContainerProtocolMessageHandler::handleDepotSearchDetailListMessage(
    const pp::GameserverMessageDepotSearchDetailList &message)
{
    const auto objectType = toTypeAndTier(message.object_type());
    if (!objectType)
        throw std::runtime_error("depot search detail list for an object type out of range");
    // The listed objects are not animated from any moment in particular.
    constexpr std::int64_t ListedObjectCreationTime = 0;
    TDepotSearchDetailListStorage::TObjects depotObjects;
    for (const pp::AppearanceInstance &object : message.first_objects())
        depotObjects.push_back(makeObject(object, ListedObjectCreationTime));
    TDepotSearchDetailListStorage::TObjects inboxObjects;
    for (const pp::AppearanceInstance &object : message.second_objects())
        inboxObjects.push_back(makeObject(object, ListedObjectCreationTime));
    // toTypeAndTier has already turned a missing tier into 0, so presence is read from the
    // message. A type sent without a tier gives an empty optional, one sent with tier 0 gives 0.
    const std::optional<std::uint8_t> tier =
        message.object_type().has_tier() ? std::optional<std::uint8_t>(objectType->second) : std::nullopt;
    // The totals come from the message rather than from the sizes of the two lists, so a total may
    // differ from the number of objects listed.
    m_pDepotSearchDetailListStorage->setDetailList(objectType->first, tier, std::move(depotObjects),
        message.first_total(), std::move(inboxObjects), message.second_total(),
        stashCounts(message.type_counts()));
    emit requestOpenDepotSearchWidget();
}

void TContainerProtocolMessageHandler::handleCloseDepotSearchMessage(
    const pp::GameserverMessageCloseDepotSearch &)
{
    // Only the widget is told to close; the counts and details in the storages stay as they are.
    emit requestCloseDepotSearchWidget();
}

// Sends the wish to close and leaves the container in the storage. It is removed when the server's
// close message arrives in handleCloseContainerMessage.
void TContainerProtocolMessageHandler::requestCloseContainer(TContainerID containerID)
{
    pp::GameclientMessageCloseContainer message;
    message.set_container_id(containerID);
    emit sendCloseContainerMessage(message);
}

void TContainerProtocolMessageHandler::requestUpContainer(TContainerID containerID)
{
    pp::GameclientMessageUpContainer message;
    message.set_container_id(containerID);
    emit sendUpContainerMessage(message);
}

// Shared by the two page requests and the update request. It adds the container's current filter,
// so the server gets the index together with the filter it applies to.
void TContainerProtocolMessageHandler::sendSeekInContainer(TContainerID containerID, std::uint32_t index)
{
    pp::GameclientMessageSeekInContainer message;
    message.set_container_id(containerID);
    message.set_index(index);
    message.set_value_3(m_pContainerStorage->getContainerFilter(containerID));
    emit sendSeekInContainerMessage(message);
}

void TContainerProtocolMessageHandler::requestNextPageForContainer(TContainerID containerID)
{
    // A container that isn't open has no page to turn, so the request is dropped silently. The
    // previous-page and update requests follow the same rule.
    if (m_pContainerStorage->getContainer(containerID))
        sendSeekInContainer(containerID, m_pContainerStorage->getFirstIndexOfNextPage(containerID));
}

void TContainerProtocolMessageHandler::requestPreviousPageForContainer(TContainerID containerID)
{
    if (m_pContainerStorage->getContainer(containerID))
        sendSeekInContainer(containerID, m_pContainerStorage->getFirstIndexOfPreviousPage(containerID));
}

// Asks for the current page again by seeking to the index at which it already starts.
void TContainerProtocolMessageHandler::requestUpdateContainer(TContainerID containerID)
{
    if (const auto pContainer = m_pContainerStorage->getContainer(containerID))
        sendSeekInContainer(containerID, pContainer->getFirstIndex());
}

// Splits the set into messages of at most 255 objects, as many as the one-byte count can express.
// For 600 types the loop sends 255 and 255, and the check after it sends the remaining 90.
void TContainerProtocolMessageHandler::requestGetObjectsInfo(const TObjectTypeSet &objectTypes)
{
    pp::GameclientMessageGetObjectInfo message;
    for (const appearances::TObjectAppearanceInstanceTypeID &objectType : objectTypes) {
        addObjectIdentifier(message, objectType);
        // The test follows each addition, so a message goes out the moment it is full. Clearing it
        // afterwards lets the same object collect the next batch.
        if (message.objects_size() == MaximumObjectsPerRequest) {
            emit sendGetObjectInfoMessage(message);
            message.Clear();
        }
    }
    // Keeps empty messages from being sent, both for an empty set and when the last batch was
    // exactly full: with 255 types the loop has already sent everything.
    if (message.objects_size() != 0)
        emit sendGetObjectInfoMessage(message);
}

void TContainerProtocolMessageHandler::requestGetObjectInfo(
    const appearances::TObjectAppearanceInstanceTypeID &objectType)
{
    pp::GameclientMessageGetObjectInfo message;
    addObjectIdentifier(message, objectType);
    emit sendGetObjectInfoMessage(message);
}

void TContainerProtocolMessageHandler::requestSortContainer(
    TContainerID containerID, EContainerSortCriteria sortOption, bool sortBackpacksFirst, bool sortRecursive)
{
    pp::GameclientMessageContainerAction message;
    message.set_container_id(containerID);
    // Calling mutable_sort marks the sort part as present, which is what tells this action from
    // the move action sent through the same message type.
    pp::ContainerActionSort *pSort = message.mutable_sort();
    pSort->set_sort_kind(sortOption);
    pSort->set_flag_2(sortBackpacksFirst);
    pSort->set_flag_3(sortRecursive);
    emit sendContainerActionMessage(message);
}

void TContainerProtocolMessageHandler::requestMoveContentToManagedContainers(
    TContainerID containerID, bool moveRecursive)
{
    pp::GameclientMessageContainerAction message;
    message.set_container_id(containerID);
    // The part counts as present even if the flag is false, so a non-recursive move still reaches
    // the server as a move request.
    message.mutable_move_to_managed_containers()->set_flag_1(moveRecursive);
    emit sendContainerActionMessage(message);
}

} // namespace dravo::container

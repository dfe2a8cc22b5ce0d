/*
 * Writes the messages about containers, looting, the stash, depot search and trade as fields of
 * the client protocol. Several of them begin with an action or kind byte that determines which
 * fields follow, so that byte has to be written before any branch is taken. Objects lying
 * somewhere go through one shared triple helper that takes a position and an object, whereas
 * objects in NPC trade are named by type id and data alone.
 */
#include "proto/ClientContainerMessages.pb.h"
#include "protocol/writer/TProtobufClientMessageTranslator.h"

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// The message holds no number for its action, only which member of the oneof is set, so these tags
// supply the byte that tells the reader which one follows.
constexpr quint8 ContainerActionSortTag = 0;
constexpr quint8 ContainerActionMoveToManagedTag = 1;
// Quick-loot kinds that name an object.
constexpr int QuickLootFirstObjectKind = 0;
// Kinds 0 and 1 form a closed range that writeQuickLoot tests with both ends included.
constexpr int QuickLootLastObjectKind = 1;
// Managed-container actions.
constexpr int ManagedContainerAssign = 0;
constexpr int ManagedContainerSetFlag = 3;
constexpr int ManagedContainerAssignOther = 4;
// Stash actions.
constexpr int StashStowCounted = 0;
// Upper end of the range of actions that name an object by position; action 3 lies outside it and
// has its own layout.
constexpr int StashLastObjectAction = 2;
constexpr int StashRetrieve = 3;

} // namespace

void TProtobufClientMessageTranslator::writeBuyToContainerChanged(
    const pp::GameclientMessageBuyToContainerChanged &message)
{
    writeBool(message.enabled());
}

void TProtobufClientMessageTranslator::writeCloseContainer(const pp::GameclientMessageCloseContainer &message)
{
    writeUInt8(message.container_id());
}

void TProtobufClientMessageTranslator::writeUpContainer(const pp::GameclientMessageUpContainer &message)
{
    writeUInt8(message.container_id());
}

void TProtobufClientMessageTranslator::writeSeekInContainer(
    const pp::GameclientMessageSeekInContainer &message)
{
    writeUInt8(message.container_id());
    writeUInt16(message.index());
    writeUInt8(message.value_3());
}

// The container id comes first, then the tag of the action held, then the fields of that action.
// Sorting container 3 with sort kind 1 gives 3, 0, 1 and the two flags; moving to managed
// containers gives 3, 1 and one flag.
void TProtobufClientMessageTranslator::writeContainerAction(
    const pp::GameclientMessageContainerAction &message)
{
    writeUInt8(message.container_id());
    switch (message.action_case()) {
    case pp::GameclientMessageContainerAction::kSort:
        writeUInt8(ContainerActionSortTag);
        writeUInt8(message.sort().sort_kind());
        writeBool(message.sort().flag_2());
        writeBool(message.sort().flag_3());
        break;
    case pp::GameclientMessageContainerAction::kMoveToManagedContainers:
        writeUInt8(ContainerActionMoveToManagedTag);
        writeBool(message.move_to_managed_containers().flag_1());
        break;
    case pp::GameclientMessageContainerAction::ACTION_NOT_SET:
        break;
    }
}

// Sends the position alone, without the object that writeGatherAll and writeTradeObject add to it.
void TProtobufClientMessageTranslator::writeOpenParentContainer(
    const pp::GameclientMessageOpenParentContainer &message)
{
    writeObjectPosition(message.position());
}

// Kinds 0 and 1 are followed by the object's triple; with kind 2 the message ends after the kind
// byte.
void TProtobufClientMessageTranslator::writeQuickLoot(const pp::GameclientMessageQuickLoot &message)
{
    writeUInt8(message.kind());
    if (message.kind() >= QuickLootFirstObjectKind && message.kind() <= QuickLootLastObjectKind)
        writeObjectTriple(
            message.object_and_position().position(), message.object_and_position().identifier());
}

// Three layouts share the action byte. Action 3 is followed by a flag and nothing else, actions 0
// and 4 by the category and the object triple, and others, such as 1, by the category only.
void TProtobufClientMessageTranslator::writeManagedContainer(
    const pp::GameclientMessageManagedContainer &message)
{
    writeUInt8(message.action());
    // Leaves early because this action has no category; going on would put an extra byte after the
    // flag.
    if (message.action() == ManagedContainerSetFlag) {
        writeBool(message.flag_5());
        return;
    }
    writeUInt8(message.category());
    if (message.action() == ManagedContainerAssign || message.action() == ManagedContainerAssignOther)
        writeObjectTriple(message.position(), message.object());
}

// The count precedes the ids so the reader knows where the list ends. An empty list still writes
// the mode and a count of zero. The ids are held in 32 bits but go out in 16.
void TProtobufClientMessageTranslator::writeQuickLootBlackWhitelist(
    const pp::GameclientMessageQuickLootBlackWhitelist &message)
{
    writeUInt8(message.list_mode());
    writeCount16(message.type_ids_size());
    for (const quint32 typeId : message.type_ids())
        writeUInt16(typeId);
}

void TProtobufClientMessageTranslator::writeGatherAll(const pp::GameclientMessageGatherAll &message)
{
    writeObjectTriple(message.position(), message.object());
}

// Actions 0 to 2 name the object by its triple, and only action 0 adds a count, in one byte.
// Action 3 has no position: it sends the type id, a 32-bit count and one more byte. The same count
// field is thus written in two widths, and the reader tells them apart by the action.
void TProtobufClientMessageTranslator::writeStashAction(const pp::GameclientMessageStashAction &message)
{
    writeUInt8(message.action());
    if (message.action() >= StashStowCounted && message.action() <= StashLastObjectAction) {
        writeObjectTriple(message.position(), message.object());
        if (message.action() == StashStowCounted)
            writeUInt8(message.count());
    } else if (message.action() == StashRetrieve) {
        writeUInt16(message.object().type_id());
        writeUInt32(message.count());
        writeUInt8(message.value_5());
    }
}

void TProtobufClientMessageTranslator::writeDepotSearchType(
    const pp::GameclientMessageDepotSearchType &message)
{
    writeUpgradeableType(message.type());
}

// Starts with the same type layout as writeDepotSearchType, since both use one helper, and adds a
// byte.
void TProtobufClientMessageTranslator::writeDepotSearchRetrieve(
    const pp::GameclientMessageDepotSearchRetrieve &message)
{
    writeUpgradeableType(message.type());
    writeUInt8(message.value_2());
}

void TProtobufClientMessageTranslator::writeLookNPCTrade(const pp::GameclientMessageLookNPCTrade &message)
{
    writeUInt16(message.object().type_id());
    writeUInt8(message.object().data());
}

// Differs from writeSellObject only in its end: buying sends two flags after the count, selling
// sends one.
void TProtobufClientMessageTranslator::writeBuyObject(const pp::GameclientMessageBuyObject &message)
{
    writeUInt16(message.object().type_id());
    writeUInt8(message.object().data());
    writeUInt16(message.count());
    writeBool(message.flag_3());
    writeBool(message.flag_4());
}

void TProtobufClientMessageTranslator::writeSellObject(const pp::GameclientMessageSellObject &message)
{
    writeUInt16(message.object().type_id());
    writeUInt8(message.object().data());
    writeUInt16(message.count());
    writeBool(message.flag_3());
}

void TProtobufClientMessageTranslator::writeTradeObject(const pp::GameclientMessageTradeObject &message)
{
    writeObjectTriple(message.position(), message.object());
    writeUInt32(message.creature_id());
}

void TProtobufClientMessageTranslator::writeLookTrade(const pp::GameclientMessageLookTrade &message)
{
    writeUInt8(message.offer_side());
    writeUInt8(message.index());
}

} // namespace dravo::protocol

// Container pages, inventory slots, the stash, depot search and managed
// containers. Objects carry the extra bytes their appearance type demands.
#include "proto/ContainerMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/iodevice/TIODeviceReader.h"

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// Reads entries of 2 + 4 = 6 bytes. The caller reads the count, because its width varies: 16 bits
// for the stash, 8 for the depot search details.
template<typename TList>
void readTypeCounts(shared::TIODeviceReader &reader, TList &list, int count)
{
    for (int i = 0; i < count; ++i) {
        pp::AppearanceTypeAndCount *pEntry = list.Add();
        pEntry->set_type_id(reader.readUInt16());
        pEntry->set_count(reader.readUInt32());
    }
}

// Takes the translator instead of the reader, since each object is decoded by its member function.
// The entries vary in length, so the list cannot be skipped by multiplying the count.
template<typename TList>
void readThings(TProtobufServerMessageTranslator &translator, TList &list, int count)
{
    for (int i = 0; i < count; ++i) {
        translator.readMapObjectOrCreature(*list.Add());
    }
}

} // namespace

void TProtobufServerMessageTranslator::readContainerFilterOption(pp::ContainerFilterOption &option)
{
    option.set_filter_id(m_pDeviceReader->readUInt8());
    option.set_name(readText());
}

// Reads a container page: a fixed header, the objects shown, then the filter options and two
// closing flags. The container's own object comes second and has a variable length, so nothing
// after it lies at a fixed offset.
void TProtobufServerMessageTranslator::readContainer(pp::GameserverMessageContainer &message)
{
    auto &reader = *m_pDeviceReader;
    message.set_container_id(reader.readUInt8());
    readMapObjectOrCreature(*message.mutable_container_object());
    message.set_name(readText());
    message.set_slot_count(reader.readUInt8());
    message.set_container_flag_a(reader.readBool());
    message.set_container_flag_b(reader.readBool());
    message.set_container_flag_c(reader.readBool());
    message.set_container_flag_d(reader.readBool());
    message.set_count_a(reader.readUInt16());
    message.set_count_b(reader.readUInt16());
    // The count is read while the arguments are evaluated, and so before the first object. The
    // other two arguments read nothing from the stream, which makes their order of evaluation
    // irrelevant.
    readThings(*this, *message.mutable_objects(), reader.readUInt8());
    message.set_container_value(reader.readUInt8());
    // The filter options have their own count after the single value byte. With 0 options the two
    // last flags follow at once.
    const quint8 optionCount = reader.readUInt8();
    for (int i = 0; i < optionCount; ++i) {
        readContainerFilterOption(*message.add_filter_options());
    }
    message.set_container_flag_e(reader.readBool());
    message.set_container_flag_f(reader.readBool());
}

void TProtobufServerMessageTranslator::readCloseContainer(pp::GameserverMessageCloseContainer &message)
{
    message.set_container_id(m_pDeviceReader->readUInt8());
}

// The object is optional here, and its type id doubles as the marker. With type id 0 the message
// ends after 1 + 2 + 2 = 5 bytes and the thing stays unset, so consumers should test for its
// presence.
void TProtobufServerMessageTranslator::readCreateInContainer(pp::GameserverMessageCreateInContainer &message)
{
    message.set_container_id(m_pDeviceReader->readUInt8());
    message.set_slot(m_pDeviceReader->readUInt16());
    const quint16 typeId = m_pDeviceReader->readUInt16();
    if (typeId != 0) {
        // The type id has already been taken from the stream, so it is passed along. The overload
        // without it, used by the character inspection, would not receive the id read here.
        readAppearanceInstance(*message.mutable_thing(), typeId);
    }
}

// Unlike creating and deleting, a change has no empty form: the object is read without testing the
// type id first.
void TProtobufServerMessageTranslator::readChangeInContainer(pp::GameserverMessageChangeInContainer &message)
{
    message.set_container_id(m_pDeviceReader->readUInt8());
    message.set_slot(m_pDeviceReader->readUInt16());
    readMapObjectOrCreature(*message.mutable_thing());
}

// Has the same layout as readCreateInContainer. A deletion may bring an object along, and a type
// id of 0 means that there is none.
void TProtobufServerMessageTranslator::readDeleteInContainer(pp::GameserverMessageDeleteInContainer &message)
{
    message.set_container_id(m_pDeviceReader->readUInt8());
    message.set_slot(m_pDeviceReader->readUInt16());
    const quint16 typeId = m_pDeviceReader->readUInt16();
    if (typeId != 0) {
        readAppearanceInstance(*message.mutable_thing(), typeId);
    }
}

void TProtobufServerMessageTranslator::readSetInventory(pp::GameserverMessageSetInventory &message)
{
    message.set_inventory_slot(m_pDeviceReader->readUInt8());
    readMapObjectOrCreature(*message.mutable_thing());
}

// Carries the slot alone; which object was there has to be known from earlier messages.
void TProtobufServerMessageTranslator::readDeleteInventory(pp::GameserverMessageDeleteInventory &message)
{
    message.set_inventory_slot(m_pDeviceReader->readUInt8());
}

// The free slots come after the list, so the whole list has to be read to reach them, even if only
// the number is of interest.
void TProtobufServerMessageTranslator::readStash(pp::GameserverMessageStash &message)
{
    readTypeCounts(*m_pDeviceReader, *message.mutable_objects(), m_pDeviceReader->readUInt16());
    message.set_remaining_stash_slots(m_pDeviceReader->readUInt16());
}

void TProtobufServerMessageTranslator::readSpecialContainersAvailable(
    pp::GameserverMessageSpecialContainersAvailable &message)
{
    message.set_special_container_a(m_pDeviceReader->readBool());
    message.set_special_container_b(m_pDeviceReader->readBool());
}

void TProtobufServerMessageTranslator::readDepotSearchResult(pp::GameserverMessageDepotSearchResult &message)
{
    const quint16 count = m_pDeviceReader->readUInt16();
    for (int i = 0; i < count; ++i) {
        pp::UpgradeableAppearanceTypeAndCount *pEntry = message.add_objects();
        readAppearanceTypeUpgradeable(*pEntry->mutable_object());
        // The count has 16 bits here, while readTypeCounts takes 32, so that helper does not fit
        // this list. The object before it may also vary in length, as it is read as an upgradeable
        // type.
        pEntry->set_count(m_pDeviceReader->readUInt16());
    }
}

// Describes one object type in three parts: two groups, each with a 32-bit total and a list of
// objects, and then plain type counts. The totals are stored apart from the lists and are not
// compared with them, so do not assume that a total equals the number of objects listed.
void TProtobufServerMessageTranslator::readDepotSearchDetailList(
    pp::GameserverMessageDepotSearchDetailList &message)
{
    readAppearanceTypeUpgradeable(*message.mutable_object_type());
    message.set_first_total(m_pDeviceReader->readUInt32());
    readThings(*this, *message.mutable_first_objects(), m_pDeviceReader->readUInt8());
    message.set_second_total(m_pDeviceReader->readUInt32());
    readThings(*this, *message.mutable_second_objects(), m_pDeviceReader->readUInt8());
    readTypeCounts(*m_pDeviceReader, *message.mutable_type_counts(), m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readUpdateManagedContainers(
    pp::GameserverMessageUpdateManagedContainers &message)
{
    // This flag comes before the count and applies to the message as a whole, not to a single
    // category.
    message.set_use_main_backpack_as_fallback(m_pDeviceReader->readBool());
    const quint8 count = m_pDeviceReader->readUInt8();
    for (int i = 0; i < count; ++i) {
        pp::ManagedContainerInfo *pContainer = message.add_containers();
        pContainer->set_category(m_pDeviceReader->readUInt8());
        // Each category brings two 16-bit container values. Both are read for each entry and
        // stored as sent, without a special case for 0.
        pContainer->set_container_a(m_pDeviceReader->readUInt16());
        pContainer->set_container_b(m_pDeviceReader->readUInt16());
    }
}

void TProtobufServerMessageTranslator::readObjectInfo(pp::GameserverMessageObjectInfo &message)
{
    const quint8 count = m_pDeviceReader->readUInt8();
    for (int i = 0; i < count; ++i) {
        pp::ObjectInfo *pInfo = message.add_infos();
        readObjectIdentifier(*pInfo->mutable_object());
        pInfo->set_name(readText());
    }
}

// Like readObjectInfo, this starts each entry with an object identifier, but the list length has
// 16 bits instead of 8 and a count takes the place of the name.
void TProtobufServerMessageTranslator::readPlayerInventory(pp::GameserverMessagePlayerInventory &message)
{
    const quint16 count = m_pDeviceReader->readUInt16();
    for (int i = 0; i < count; ++i) {
        pp::InventoryItemInfo *pItem = message.add_items();
        readObjectIdentifier(*pItem->mutable_object());
        pItem->set_count(m_pDeviceReader->readUInt16());
    }
}

} // namespace dravo::protocol

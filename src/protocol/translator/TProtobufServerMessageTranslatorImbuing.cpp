// Imbuing and the exaltation forge. Occupied slots and active imbuements are
// flagged by a leading bool, and only a set flag is followed by the rest of
// the element.
#include "proto/ContainerMessages.pb.h"
#include "proto/ImbuingMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/iodevice/TIODeviceReader.h"

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// The plain form of an item with a count, 4 bytes in total. It has no tier, unlike the upgradeable
// form below.
void readTypeAndCount(dravo::shared::TIODeviceReader &reader, pp::AppearanceTypeAndCount &item)
{
    item.set_type_id(reader.readUInt16());
    item.set_count(reader.readUInt16());
}

// The translator is passed in because this is a free function and the type has to be read by a
// member of that class. The count follows the type, so it can be read just after the type has been
// consumed completely.
void readUpgradeableTypeAndCount(TProtobufServerMessageTranslator &translator,
    dravo::shared::TIODeviceReader &reader, pp::UpgradeableAppearanceTypeAndCount &item)
{
    translator.readAppearanceTypeUpgradeable(*item.mutable_object());
    item.set_count(reader.readUInt16());
}

} // namespace

// Used for the imbuements in occupied slots as well as for the list behind the slots, so both
// places share one layout.
void TProtobufServerMessageTranslator::readImbuementData(pp::ImbuementData &imbuement)
{
    auto &reader = *m_pDeviceReader;
    imbuement.set_value_1(reader.readUInt32());
    imbuement.set_text_2(readText());
    imbuement.set_text_3(readText());
    imbuement.set_text_4(readText());
    imbuement.set_value_5(reader.readUInt16());
    imbuement.set_value_6(reader.readUInt32());
    imbuement.set_flag_7(reader.readBool());
    const quint8 sourceCount = reader.readUInt8();
    for (int i = 0; i < sourceCount; ++i) {
        auto &source = *imbuement.add_astral_sources();
        // On the wire the text stands between the type id and the count, although both of those
        // belong to the nested object. That rules out readTypeAndCount, which expects them side by
        // side.
        source.mutable_object()->set_type_id(reader.readUInt16());
        source.set_text(readText());
        source.mutable_object()->set_count(reader.readUInt16());
    }
    imbuement.set_value_9(reader.readUInt32());
    imbuement.set_value_10(reader.readUInt8());
    imbuement.set_value_11(reader.readUInt32());
}

// Reads the object, its slots, the list of imbuements and finally the items. The three lists have
// counts of 8, 16 and 32 bits, in that order.
void TProtobufServerMessageTranslator::readImbuingDialogRefresh(
    pp::GameserverMessageImbuingDialogRefresh &message)
{
    auto &reader = *m_pDeviceReader;
    // The dialog's own object is an upgradeable type stored in the message itself.
    pp::AppearanceTypeUpgradeable type;
    readAppearanceTypeUpgradeable(type);
    message.set_type_id(type.type_id());
    // Copied when present, so that an object without a tier leaves the message's tier unset.
    if (type.has_tier()) {
        message.set_tier(type.tier());
    }
    const quint8 slotCount = reader.readUInt8();
    for (int i = 0; i < slotCount; ++i) {
        // The slot is added before its flag is known, so the index in the message equals the
        // slot's position. With the flags 1, 0, 1 there are three slots, and the middle one holds
        // nothing but its flag.
        auto &slot = *message.add_imbuement_slots();
        slot.set_flag_1(reader.readBool());
        if (slot.flag_1()) {
            readImbuementData(*slot.mutable_imbuement());
            slot.set_value_3(reader.readUInt32());
            slot.set_value_4(reader.readUInt32());
        }
    }
    const quint16 imbuementCount = reader.readUInt16();
    for (int i = 0; i < imbuementCount; ++i) {
        readImbuementData(*message.add_imbuements());
    }
    // A full 32-bit count: each item needs four bytes, so a count beyond the
    // body runs out of bytes instead of growing the message.
    const quint32 itemCount = reader.readUInt32();
    // The index is unsigned with 32 bits like the count; an int could not reach the upper half of
    // the range.
    for (quint32 i = 0; i < itemCount; ++i) {
        readTypeAndCount(reader, *message.add_items());
    }
}

// A list of objects, each with a nested list of its imbuements. Both counts have 8 bits.
void TProtobufServerMessageTranslator::readImbuementDurations(
    pp::GameserverMessageImbuementDurations &message)
{
    auto &reader = *m_pDeviceReader;
    const quint8 objectCount = reader.readUInt8();
    for (int i = 0; i < objectCount; ++i) {
        auto &item = *message.add_items();
        item.set_value_1(reader.readUInt8());
        readAppearanceInstance(*item.mutable_object());
        const quint8 imbuementCount = reader.readUInt8();
        for (int j = 0; j < imbuementCount; ++j) {
            // Inactive imbuements are kept as elements too, with the flag as their sole content,
            // so positions within the object are preserved.
            auto &imbuement = *item.add_imbuements();
            imbuement.set_flag_1(reader.readBool());
            if (imbuement.flag_1()) {
                imbuement.set_text(readText());
                imbuement.set_value_3(reader.readUInt16());
                imbuement.set_value_4(reader.readUInt32());
                imbuement.set_flag_5(reader.readBool());
            }
        }
    }
}

// The variable lists come first and the fixed values last, so the low-numbered fields 2 to 14 can
// be reached just after all of the lists have been consumed.
void TProtobufServerMessageTranslator::readExaltationBaseData(
    pp::GameserverMessageExaltationBaseData &message)
{
    auto &reader = *m_pDeviceReader;
    // The groups are flattened: every cost records its group's leading byte.
    const quint8 groupCount = reader.readUInt8();
    for (int i = 0; i < groupCount; ++i) {
        const quint8 group = reader.readUInt8();
        const quint8 costCount = reader.readUInt8();
        for (int j = 0; j < costCount; ++j) {
            // Group 1 with two costs and group 2 with one give three elements with the groups 1, 1
            // and 2. A group with no costs leaves no trace in the message.
            auto &cost = *message.add_action_gold_costs();
            cost.set_group(group);
            cost.set_value_2(reader.readUInt8());
            cost.set_gold(reader.readUInt64());
        }
    }
    const quint8 transferCount = reader.readUInt8();
    for (int i = 0; i < transferCount; ++i) {
        auto &cost = *message.add_transfer_core_costs();
        cost.set_value_1(reader.readUInt8());
        cost.set_value_2(reader.readUInt8());
    }
    // Two lists in the same format with separate counts; the order in the braces is the wire
    // order.
    for (auto *costs : { message.mutable_convergence_costs_16(), message.mutable_convergence_costs_17() }) {
        const quint8 count = reader.readUInt8();
        for (int i = 0; i < count; ++i) {
            auto &cost = *costs->Add();
            cost.set_value_1(reader.readUInt8());
            cost.set_gold(reader.readUInt64());
        }
    }
    message.set_value_2(reader.readUInt8());
    message.set_value_3(reader.readUInt8());
    message.set_value_4(reader.readUInt8());
    message.set_value_5(reader.readUInt8());
    // This value and the next have 16 bits, while the other eleven in this tail have 8, which
    // makes 15 bytes in all.
    message.set_value_6(reader.readUInt16());
    message.set_value_7(reader.readUInt16());
    message.set_value_8(reader.readUInt8());
    message.set_value_9(reader.readUInt8());
    message.set_value_10(reader.readUInt8());
    message.set_value_11(reader.readUInt8());
    message.set_value_12(reader.readUInt8());
    message.set_value_13(reader.readUInt8());
    message.set_value_14(reader.readUInt8());
}

// The groups come in two fusion and two transfer lists, each pair sharing a lambda. The lambdas
// take the field as auto, so they do not name the group types.
void TProtobufServerMessageTranslator::readExaltationDialogRefresh(
    pp::GameserverMessageExaltationDialogRefresh &message)
{
    auto &reader = *m_pDeviceReader;
    // The outer count has 16 bits and the inner one 8. The transfer groups below have it the other
    // way round, so the two readers cannot share their count handling.
    const auto readFusionGroups = [&](auto &groups) {
        const quint16 count = reader.readUInt16();
        for (int i = 0; i < count; ++i) {
            auto &group = *groups.Add();
            const quint8 itemCount = reader.readUInt8();
            for (int j = 0; j < itemCount; ++j) {
                readUpgradeableTypeAndCount(*this, reader, *group.add_items());
            }
        }
    };
    // Each group holds two lists, upgradeable items first and plain items second. An empty list
    // still sends its 16-bit count, and an empty group is still added.
    const auto readTransferGroups = [&](auto &groups) {
        const quint8 count = reader.readUInt8();
        for (int i = 0; i < count; ++i) {
            auto &group = *groups.Add();
            const quint16 upgradeableCount = reader.readUInt16();
            for (int j = 0; j < upgradeableCount; ++j) {
                readUpgradeableTypeAndCount(*this, reader, *group.add_items_1());
            }
            const quint16 itemCount = reader.readUInt16();
            for (int j = 0; j < itemCount; ++j) {
                readTypeAndCount(reader, *group.add_items_2());
            }
        }
    };
    // Both fusion lists precede both transfer lists, and value 3 comes last. The field numbers 1,
    // 4, 2, 5, 3 do not reflect this, so the calls must not be sorted by them.
    readFusionGroups(*message.mutable_fusion_groups_1());
    readFusionGroups(*message.mutable_fusion_groups_4());
    readTransferGroups(*message.mutable_transfer_groups_2());
    readTransferGroups(*message.mutable_transfer_groups_5());
    message.set_value_3(reader.readUInt16());
}

// The layout of an entry is left to readHistoryEntry; its 8-bit count limits one message to 255
// entries.
void TProtobufServerMessageTranslator::readExaltationHistory(pp::GameserverMessageExaltationHistory &message)
{
    auto &reader = *m_pDeviceReader;
    message.set_value_1(reader.readUInt16());
    message.set_value_2(reader.readUInt16());
    const quint8 entryCount = reader.readUInt8();
    for (int i = 0; i < entryCount; ++i) {
        readHistoryEntry(*message.add_entries());
    }
}

// Reads a common head and then a tail that depends on the result byte.
void TProtobufServerMessageTranslator::readExaltationResult(pp::GameserverMessageExaltationResult &message)
{
    // Result kinds with a tail of their own.
    static constexpr int kResultWithByte = 2;
    // The range 4 to 8 is inclusive at both ends.
    static constexpr int kFirstResultWithType = 4;
    static constexpr int kLastResultWithType = 8;

    auto &reader = *m_pDeviceReader;
    message.set_value_1(reader.readUInt8());
    // Flag 8 comes before flag 2 on the wire. Both are bools, so swapping the reads would go
    // unnoticed and exchange their values.
    message.set_flag_8(reader.readBool());
    message.set_flag_2(reader.readBool());
    readAppearanceTypeUpgradeable(*message.mutable_type_3());
    readAppearanceTypeUpgradeable(*message.mutable_type_4());
    const quint8 result = reader.readUInt8();
    message.set_value_5(result);
    // Result 2 is followed by one byte, 4 to 8 by another upgradeable type. The remaining results,
    // such as 0, 3 or 9, end here; they are accepted without a tail and not treated as an error.
    if (result == kResultWithByte) {
        message.set_value_6(reader.readUInt8());
    } else if (result >= kFirstResultWithType && result <= kLastResultWithType) {
        readAppearanceTypeUpgradeable(*message.mutable_type_7());
    }
}

} // namespace dravo::protocol

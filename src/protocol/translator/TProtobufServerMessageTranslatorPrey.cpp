// Prey slots and hunting tasks. The state byte decides which fields follow,
// so the typed message holds exactly the fields of the state that was sent.
#include "proto/PreyMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/iodevice/TIODeviceReader.h"

#include <QString>

#include <stdexcept>

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

// The name comes before the outfit on the wire. State 2 and the list states 3 and 4 of
// readPreyData all go through here, so a change moves the bytes of all three.
void TProtobufServerMessageTranslator::readNameAndOutfit(pp::NameAndOutfit &nameAndOutfit)
{
    nameAndOutfit.set_name(readText());
    readOutfit(*nameAndOutfit.mutable_outfit(), true, true, true);
}

// After slot and state comes the block that the state selects, then a tail that each accepted
// state shares. No length is read for the block, so one byte too many or too few shifts everything
// behind it.
void TProtobufServerMessageTranslator::readPreyData(pp::GameserverMessagePreyData &message)
{
    auto &reader = *m_pDeviceReader;
    message.set_slot(reader.readUInt8());
    const quint8 state = reader.readUInt8();
    message.set_state(state);
    // Four bytes (8, 16 and 8 bits) that states 2, 4 and 6 have in common. The lambda captures by
    // reference, so it writes straight into the message and moves the shared reader forward.
    const auto readSelection = [&]() {
        message.set_value_5(reader.readUInt8());
        message.set_value_6(reader.readUInt16());
        message.set_value_7(reader.readUInt8());
    };
    switch (state) {
    case 0:
        message.set_value_3(reader.readUInt8());
        break;
    // Nothing of its own is read for this state; the shared tail follows the state byte directly.
    case 1:
        break;
    case 2:
        // Exactly one entry, so no count precedes it. The selection comes behind the name and
        // outfit here, but ahead of the list in state 4.
        readNameAndOutfit(*message.add_names_and_outfits());
        readSelection();
        message.set_value_8(reader.readUInt16());
        break;
    case 3:
    case 4: {
        // State 4 is the list of state 3 with the selection in front, and it must be taken before
        // the count byte.
        if (state == 4) {
            readSelection();
        }
        const quint8 count = reader.readUInt8();
        for (int i = 0; i < count; ++i) {
            readNameAndOutfit(*message.add_names_and_outfits());
        }
        break;
    }
    case 5:
    case 6: {
        if (state == 6) {
            readSelection();
        }
        // This count has 16 bits, unlike the 8-bit count of states 3 and 4. State 6 with two
        // values takes 4 + 2 + 4 = 10 bytes before the tail.
        const quint16 count = reader.readUInt16();
        for (int i = 0; i < count; ++i) {
            message.add_values_11(reader.readUInt16());
        }
        break;
    }
    // The size of an unknown block cannot be told, so the tail cannot be found either and reading
    // stops. Slot and state are already set in the message when the exception leaves.
    default:
        throw std::runtime_error(QStringLiteral("unknown prey slot state %1").arg(state).toStdString());
    }
    message.set_value_9(reader.readUInt32());
    message.set_value_10(reader.readUInt8());
}

void TProtobufServerMessageTranslator::readPreyTimeLeft(pp::GameserverMessagePreyTimeLeft &message)
{
    message.set_slot(m_pDeviceReader->readUInt8());
    message.set_time_left(m_pDeviceReader->readUInt16());
}

// Sixteen bytes in a fixed order, with no count and no branch. The widths are mixed, so the order
// of the reads is the layout.
void TProtobufServerMessageTranslator::readPreyPrices(pp::GameserverMessagePreyPrices &message)
{
    auto &reader = *m_pDeviceReader;
    message.set_value_1(reader.readUInt32());
    message.set_value_2(reader.readUInt8());
    message.set_value_3(reader.readUInt8());
    message.set_value_4(reader.readUInt32());
    message.set_value_5(reader.readUInt32());
    message.set_value_6(reader.readUInt8());
    message.set_value_7(reader.readUInt8());
}

// Two counted lists follow each other, with a 16-bit count for the races and an 8-bit count for
// the ratings. A race takes 3 bytes and a rating 10, so two races and one rating make 2 + 6 + 1 +
// 10 = 19 bytes.
void TProtobufServerMessageTranslator::readPreyHuntingTaskBaseData(
    pp::GameserverMessagePreyHuntingTaskBaseData &message)
{
    auto &reader = *m_pDeviceReader;
    const quint16 raceCount = reader.readUInt16();
    for (int i = 0; i < raceCount; ++i) {
        pp::PreyHuntingTaskRaceAndDifficulty *pRace = message.add_races();
        pRace->set_race_id(reader.readUInt16());
        pRace->set_difficulty(reader.readUInt8());
    }
    const quint8 ratingCount = reader.readUInt8();
    for (int i = 0; i < ratingCount; ++i) {
        pp::PreyHuntingTaskDifficultyRewardRating *pRating = message.add_ratings();
        pRating->set_difficulty(reader.readUInt8());
        pRating->set_value_2(reader.readUInt8());
        // The order in the braces is the wire order: reward_3 takes the first four bytes, reward_4
        // the next four. The mutable calls also create both rewards, even when their values are
        // zero.
        for (pp::PreyHuntingTaskAmountReward *pReward :
            { pRating->mutable_reward_3(), pRating->mutable_reward_4() }) {
            pReward->set_value_1(reader.readUInt16());
            pReward->set_value_2(reader.readUInt16());
        }
    }
}

void TProtobufServerMessageTranslator::readPreyHuntingTaskData(
    pp::GameserverMessagePreyHuntingTaskData &message)
{
    auto &reader = *m_pDeviceReader;
    message.set_slot(reader.readUInt8());
    const quint8 state = reader.readUInt8();
    message.set_state(state);
    switch (state) {
    case 0:
        message.set_value_3(reader.readUInt8());
        break;
    case 1:
        break;
    // Both states have the same counted list, and only the stored state tells them apart.
    case 2:
    case 3: {
        const quint16 count = reader.readUInt16();
        for (int i = 0; i < count; ++i) {
            pp::PreyHuntingTaskRaceAndUnlockState *pRace = message.add_races();
            pRace->set_race_id(reader.readUInt16());
            pRace->set_unlocked(reader.readBool());
        }
        break;
    }
    // A single race without a count. The wire has no unlock byte for it, so the field is set to
    // false here and not read.
    case 4:
    case 5: {
        pp::PreyHuntingTaskRaceAndUnlockState *pRace = message.add_races();
        pRace->set_race_id(reader.readUInt16());
        pRace->set_unlocked(false);
        message.set_flag_5(reader.readBool());
        // The wire order differs from the field numbers: value_7 comes before value_6. Both have
        // 16 bits, so sorting these lines would keep the length right and silently swap the
        // values.
        message.set_value_7(reader.readUInt16());
        message.set_value_6(reader.readUInt16());
        message.set_value_8(reader.readUInt8());
        break;
    }
    default:
        throw std::runtime_error(
            QStringLiteral("unknown hunting task slot state %1").arg(state).toStdString());
    }
    // Shared by all accepted states. It is the 32-bit value alone, without the extra byte that
    // ends readPreyData.
    message.set_value_9(reader.readUInt32());
}

} // namespace dravo::protocol

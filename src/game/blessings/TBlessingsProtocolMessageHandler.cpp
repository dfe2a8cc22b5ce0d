/*
 * Carries the blessings dialog between client and server. A request leaves as an empty message in
 * a signal; the answer is copied into a TBlessingDialogData and emitted in one piece. An unknown
 * blessing throws before the emit, so listeners don't get half-filled data.
 */
#include "game/blessings/TBlessingsProtocolMessageHandler.h"

#include "proto/ClientCombatMessages.pb.h"
#include "proto/PlayerMessages.pb.h"
#include "shared/valuetypes/CheckedEnum.h"

#include <algorithm>

namespace dravo::game {

namespace {

constexpr std::int32_t LastBlessingEventKind = 6;

// Caps where a bare cast would wrap: 300 gives 255, not 44.
std::uint8_t boundedByte(std::uint32_t value)
{
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(value, 255));
}

} // namespace

TBlessingsProtocolMessageHandler::TBlessingsProtocolMessageHandler()
{
    // Registered under the full name the signal uses, so that queued connections can copy the
    // data.
    qRegisterMetaType<TBlessingDialogData>("dravo::game::TBlessingDialogData");
}

void TBlessingsProtocolMessageHandler::askServerForBlessingsDialog()
{
    emit sendBlessingsDialog(protobuf::protocol::GameclientMessageBlessingsDialog());
}

void TBlessingsProtocolMessageHandler::handleBlessingsDialogMessage(
    const protobuf::protocol::GameserverMessageBlessingsDialog &BlessingsDialogMessage)
{
    const auto &message = BlessingsDialogMessage;
    TBlessingDialogData data;
    for (const auto &count : message.blessing_counts())
        data.blessings.push_back(
            { toBlessing(count.blessing()), boundedByte(count.count_a()), boundedByte(count.count_b()) });
    for (const auto &entry : message.history()) {
        shared::checkedEnum(entry.kind(), 0, LastBlessingEventKind, "blessing event kind");
        data.history.push_back({ entry.value_1(), entry.kind(), QString::fromStdString(entry.text()) });
    }
    data.promotionLossReduction = boundedByte(message.value_3());
    data.pvpDeathLower = boundedByte(message.value_4());
    data.pvpDeathUpper = boundedByte(message.value_5());
    data.pveDeath = boundedByte(message.value_6());
    // The message numbers its fields in another order than the data: 7 and 8 are the backpack
    // losses, 9 and 10 the item losses. Hence 9 is read before 8.
    data.backpackLossFirst = boundedByte(message.percent_7());
    data.itemLossFirst = boundedByte(message.percent_tenth_9());
    data.backpackLossSecond = boundedByte(message.percent_8());
    data.itemLossSecond = boundedByte(message.percent_tenth_10());
    data.promoted = message.flag_2();
    data.hasSkull = message.flag_11();
    data.amuletOfLoss = message.flag_12();
    emit requestBlessingsDialog(data);
}

} // namespace dravo::game

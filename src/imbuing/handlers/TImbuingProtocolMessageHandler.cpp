/*
 * Turns the server's decoded imbuing messages into plain records, hands them to two storages and
 * asks for the dialog by signal. A refresh message fills TImbuingStorage first and then requests
 * the dialog, so whoever answers the request finds the new data. A durations message goes to
 * TImbuementDurationsStorage alone and opens nothing. Both build their lists aside and swap them
 * in whole, so no entry of an earlier message survives. Result texts and close requests become
 * signals without touching a storage.
 */
#include "imbuing/handlers/TImbuingProtocolMessageHandler.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "imbuing/storage/TImbuementDurationsStorage.h"
#include "imbuing/storage/TImbuingStorage.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "proto/DialogMessages.pb.h"
#include "proto/ImbuingMessages.pb.h"
#include "proto/SessionMessages.pb.h"
#include "shared/clock/IClockService.h"
#include "shared/valuetypes/CheckedEnum.h"

namespace dravo::imbuing {
namespace {

namespace pp = dravo::protobuf::protocol;

// Both ends are valid positions: 1 and 13 pass, 0 and 14 do not.
constexpr int FirstInventoryPosition = 1;
constexpr int LastInventoryPosition = 13;

// The message-dialog kinds that carry the results of imbuing.
bool isImbuingMessageDialog(int kind)
{
    // Negative kinds, 4 to 9 and everything from 12 up give false, so their text is not shown from
    // here.
    return (kind >= 0 && kind <= 3) || kind == 10 || kind == 11;
}

QString fromProtocol(const std::string &text)
{
    return QString::fromStdString(text);
}

TImbuementInformation toImbuement(const pp::ImbuementData &data)
{
    TImbuementInformation imbuement;
    imbuement.id = data.value_1();
    imbuement.name = fromProtocol(data.text_2());
    imbuement.description = fromProtocol(data.text_3());
    imbuement.category = fromProtocol(data.text_4());
    imbuement.iconID = data.value_5();
    imbuement.duration = data.value_6();
    imbuement.premiumOnly = data.flag_7();
    for (const pp::ImbuementAstralSource &source : data.astral_sources()) {
        // The sources keep the order of the message, which is the order the dialog shows them in;
        // the type id is narrowed to the 16 bits in which the stock is compared.
        imbuement.astralSources.push_back({ static_cast<std::uint16_t>(source.object().type_id()),
            source.object().count(), fromProtocol(source.text()) });
    }
    imbuement.goldCost = data.value_9();
    // Whole percent becomes a fraction: 90 is stored as 0.9. The divisor has to be floating point,
    // as an integer division would turn everything below 100 into 0.
    imbuement.successRate = data.value_10() / 100.0;
    imbuement.protectionGoldCost = data.value_11();
    return imbuement;
}

} // namespace

TImbuingProtocolMessageHandler::TImbuingProtocolMessageHandler(
    std::shared_ptr<TImbuingStorage> pImbuingStorage,
    std::shared_ptr<TImbuementDurationsStorage> pImbuementDurationsStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pImbuingStorage(std::move(pImbuingStorage))
    , m_pImbuementDurationsStorage(std::move(pImbuementDurationsStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

void TImbuingProtocolMessageHandler::handleImbuingDialogRefreshMessage(
    const pp::GameserverMessageImbuingDialogRefresh &ImbuingDialogRefreshMessage)
{
    const pp::GameserverMessageImbuingDialogRefresh &message = ImbuingDialogRefreshMessage;
    std::vector<TImbuementSlotInformation> slotRecords;
    for (const pp::ImbuementSlotData &data : message.imbuement_slots()) {
        TImbuementSlotInformation slot;
        // The slot's own flag is not trusted: only an imbuement makes a slot occupied.
        if (data.has_imbuement()) {
            slot.imbuement = toImbuement(data.imbuement());
            slot.remainingDuration = data.value_3();
            slot.clearingGoldCost = data.value_4();
            slot.isEmpty = false;
        }
        // Empty slots are kept too, because an entry's index is the slot number the dialog shows
        // and sends back.
        slotRecords.push_back(std::move(slot));
    }
    std::vector<TImbuementInformation> imbuements;
    for (const pp::ImbuementData &data : message.imbuements())
        imbuements.push_back(toImbuement(data));
    std::vector<TAstralSourceInformation> stock;
    for (const pp::AppearanceTypeAndCount &item : message.items())
        stock.push_back({ static_cast<std::uint16_t>(item.type_id()), item.count(), QString() });
    // Stays without value when the message has no tier, which the dialog treats differently from a
    // tier of 0.
    std::optional<std::uint8_t> tier;
    if (message.has_tier())
        tier = static_cast<std::uint8_t>(message.tier());
    m_pImbuingStorage->replaceContent(static_cast<std::uint16_t>(message.type_id()), tier,
        std::move(slotRecords), std::move(imbuements), std::move(stock));
    emit requestShowOrRefreshImbuingDialog();
}

void TImbuingProtocolMessageHandler::handleShowMessageDialogMessage(
    const pp::GameserverMessageShowMessageDialog &ShowMessageDialogMessage)
{
    if (isImbuingMessageDialog(ShowMessageDialogMessage.dialog_kind()))
        emit requestShowResultDialog(fromProtocol(ShowMessageDialogMessage.text()));
}

void TImbuingProtocolMessageHandler::handleCloseImbuingDialogMessage(
    const pp::GameserverMessageCloseImbuingDialog &)
{
    emit requestCloseImbuingDialog();
}

void TImbuingProtocolMessageHandler::handleDeadMessage(const pp::GameserverMessageDead &)
{
    // Death ends imbuing in the same way as the server's own close message.
    emit requestCloseImbuingDialog();
}

void TImbuingProtocolMessageHandler::handleImbuementDurationsMessage(
    const pp::GameserverMessageImbuementDurations &Message)
{
    // Every position is checked before anything is made, so a bad one leaves
    // the storage as it was.
    for (const pp::ImbueableItemInfo &item : Message.items())
        shared::checkedEnum(item.value_1(), FirstInventoryPosition, LastInventoryPosition);
    // Read once, so that all objects of one message are created with the same time.
    const ::shared::TMilliseconds now = m_pClockService->getCurrentTimeMilliseconds();
    std::vector<TImbuedObjectInformation> objects;
    for (const pp::ImbueableItemInfo &item : Message.items()) {
        TImbuedObjectInformation object;
        object.inventoryPosition = item.value_1();
        object.appearanceInstance =
            m_pAppearanceInstanceFactory->createObjectInstanceFromProtocol(item.object(), {}, { now });
        for (const pp::ImbuementInfo &info : item.imbuements()) {
            TImbuementDurationInformation imbuement;
            // An unused entry keeps its defaults but is still added below, so the slots keep their
            // places.
            if (info.flag_1()) {
                imbuement.isUsed = true;
                imbuement.name = fromProtocol(info.text());
                imbuement.iconID = info.value_3();
                // Seconds become milliseconds: 90 is stored as 90000. Widening comes before the
                // multiplication because 3000000 seconds already make 3000000000, more than a
                // signed 32-bit number holds.
                imbuement.remainingTime = static_cast<std::int64_t>(info.value_4()) * 1000;
                imbuement.extraFlag = info.flag_5();
            }
            object.imbuements.push_back(std::move(imbuement));
        }
        objects.push_back(std::move(object));
    }
    // An item absent from the message disappears from the storage, and an empty message clears it.
    m_pImbuementDurationsStorage->replaceImbuedObjects(std::move(objects));
}

} // namespace dravo::imbuing

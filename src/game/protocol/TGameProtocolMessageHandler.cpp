/*
 * Translates session-wide server messages into signals and into calls on the speed calculator and
 * the spell storage. Each handler converts the protocol's raw numbers into client types, and
 * values that fail a check throw, which ends that handler at once. What was applied or emitted
 * before the throw stays in effect. Apart from its collaborators, the object keeps two pieces of
 * state: the system description sent after a login, and a flag that decides whether a pending
 * state is answered with enter world straight away. A death clears that flag and sending enter
 * world sets it again.
 */
#include "game/protocol/TGameProtocolMessageHandler.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "creatures/movement/TCreatureMovementSpeedCalculator.h"
#include "game/spells/TSpellInfoStorage.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "proto/ClientFeatureMessages.pb.h"
#include "proto/ClientSessionMessages.pb.h"
#include "proto/DialogMessages.pb.h"
#include "proto/PlayerMessages.pb.h"
#include "proto/SessionMessages.pb.h"
#include "shared/clock/IClockService.h"
#include "shared/valuetypes/CheckedEnum.h"

#include <QSysInfo>

#include <stdexcept>
#include <utility>

namespace dravo::game {

namespace pp = dravo::protobuf::protocol;

namespace {

// Stands in for the player ID when an inspection list carries none.
constexpr std::uint32_t UnknownInspectedPlayer = 0xFFFFFFFF;
constexpr std::uint32_t HighestFairFightFactor = 99;
constexpr std::int32_t HighestWorldType = 4;
constexpr std::int32_t HighestSpellModificationKind = 2;
constexpr std::int32_t FirstEquipmentSlot = 1;
constexpr std::int32_t LastEquipmentSlot = 13;
// Outfits of inspected objects face the viewer.
constexpr std::uint8_t FacingSouth = 2;

// The accepted numbers have a gap between 4 and 99, so they are listed one by one instead of being
// tested as a range; 50, for example, throws. A new enumerator needs a case here as well.
ESessionEndInformation sessionEndReasonOf(std::int32_t reason)
{
    switch (reason) {
    case SessionEndLogout:
    case SessionEnd1:
    case SessionEnd2:
    case SessionEnd3:
    case SessionEnd4:
    case SessionEnd99:
    case SessionEnd100:
        return static_cast<ESessionEndInformation>(reason);
    default:
        throw std::runtime_error("unhandled enum value");
    }
}

QStringList textsOf(const google::protobuf::RepeatedPtrField<std::string> &texts)
{
    QStringList result;
    for (const std::string &text : texts)
        result.append(QString::fromStdString(text));
    return result;
}

} // namespace

TGameProtocolMessageHandler::TGameProtocolMessageHandler(
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> pMovementSpeedCalculator,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<TSpellInfoStorage> pSpellInfoStorage)
    : m_pMovementSpeedCalculator(std::move(pMovementSpeedCalculator))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_OperatingSystemDescription(QSysInfo::prettyProductName())
{
    qRegisterMetaType<ESessionEndInformation>("dravo::game::ESessionEndInformation");
    qRegisterMetaType<EDeathType>("dravo::game::EDeathType");
    qRegisterMetaType<TFairFightFactor>("dravo::game::TFairFightFactor");
    // Signal arguments are named as the signals spell them, so that queued
    // connections and signal spies can copy them.
    qRegisterMetaType<::shared::EWorldType>("::shared::EWorldType");
    qRegisterMetaType<std::uint32_t>("std::uint32_t");
    qRegisterMetaType<EInspectionListWindow>("dravo::game::EInspectionListWindow");
    qRegisterMetaType<std::vector<gamewindow::TInspectObjectData>>(
        "std::vector<dravo::gamewindow::TInspectObjectData>");
    qRegisterMetaType<TOutfitMemorialData>("dravo::game::TOutfitMemorialData");
}

TGameProtocolMessageHandler::~TGameProtocolMessageHandler() = default;

void TGameProtocolMessageHandler::setOperatingSystemDescription(const QString &description)
{
    // Read when a login succeeds, so a later change reaches the server only with the next login.
    m_OperatingSystemDescription = description;
}

// Shared by the login and the session dump start, so that both set up creature movement in the
// same way.
void TGameProtocolMessageHandler::applySpeedFormula(std::uint32_t serverBeat, double a, double b, double c)
{
    m_pMovementSpeedCalculator->setSpeedFormula(a, b, c);
    m_pMovementSpeedCalculator->setBeatDuration(static_cast<std::uint16_t>(serverBeat));
}

void TGameProtocolMessageHandler::handleLoginSuccessMessage(const pp::GameserverMessageLoginSuccess &message)
{
    applySpeedFormula(message.speed_parameter(), message.speed_coefficient_a(), message.speed_coefficient_b(),
        message.speed_coefficient_c());
    emit settingHintsFromServer(message.setting_hints());
    // The check sits in the middle of the sequence: with a world type of 5 the speed formula is
    // already applied and the setting hints are out, but neither loginSuccess nor the client
    // details follow.
    if (message.world_type() < 0 || message.world_type() > HighestWorldType)
        throw std::invalid_argument("invalid protocol world type enum value");
    emit worldTypeReceived(static_cast<::shared::EWorldType>(message.world_type()));
    // Directly connected slots run to their end before the client details are built and sent.
    emit loginSuccess();
    pp::GameclientMessageClientDetails details;
    details.set_text_1(m_OperatingSystemDescription.toStdString());
    emit sendClientDetails(details);
}

void TGameProtocolMessageHandler::handleSessionDumpStartMessage(
    const pp::GameserverMessageSessionDumpStart &message)
{
    applySpeedFormula(message.speed_parameter(), message.speed_coefficient_a(), message.speed_coefficient_b(),
        message.speed_coefficient_c());
}

void TGameProtocolMessageHandler::handleSessionEndInformationMessage(
    const pp::GameserverMessageSessionEndInformation &Message)
{
    emit sessionEndInformation(sessionEndReasonOf(Message.session_end_reason()));
}

void TGameProtocolMessageHandler::handlePendingStateEnteredMessage(
    const pp::GameserverMessagePendingStateEntered &)
{
    // The flag starts as true, so the first pending state is answered at once. After a death
    // nothing is sent here, and the player stays out of the world until
    // emitSendEnterWorldMessage() is called from elsewhere.
    if (m_EnterWorldOnPendingState)
        emitSendEnterWorldMessage();
}

void TGameProtocolMessageHandler::emitSendEnterWorldMessage()
{
    // Setting the flag again ends the wait after a death, so later pending states are answered
    // automatically until the next one.
    m_EnterWorldOnPendingState = true;
    emit sendEnterWorldMessage(pp::GameclientMessageEnterWorld());
}

void TGameProtocolMessageHandler::handleDeadMessage(const pp::GameserverMessageDead &message)
{
    // Cleared before any signal goes out, so a slot that enters the world in direct response to
    // the death sets the flag again and is not overruled afterwards.
    m_EnterWorldOnPendingState = false;
    EDeathType type = DeathRegular;
    TFairFightFactor factor = 0;
    // The protocol numbers differ from EDeathType: 1 becomes DeathUnderAdventurersBlessing (2) and
    // 2 becomes DeathWithoutPenalty (3), so a plain cast would give wrong types. Any other number
    // is judged by the death value: 40 gives DeathUnfair with factor 40, while a missing value or
    // one of 100 and more stays DeathRegular with factor 0.
    if (message.death_type() == 1) {
        type = DeathUnderAdventurersBlessing;
    } else if (message.death_type() == 2) {
        type = DeathWithoutPenalty;
    } else if (message.has_death_value() && message.death_value() <= HighestFairFightFactor) {
        type = DeathUnfair;
        factor = static_cast<TFairFightFactor>(message.death_value());
    }
    emit deadMessage();
    emit requestOpenDeathDialog(type, factor, message.death_flag());
}

gamewindow::TInspectObjectData TGameProtocolMessageHandler::makeInspectObjectData(
    const pp::InspectObjectInformation &information) const
{
    std::int32_t slot = gamewindow::TInspectObjectData::NoSlot;
    if (information.has_inventory_slot()) {
        // Slots are held to the range 1 to 13, so a real slot cannot be mistaken for NoSlot, which
        // is 99.
        slot = shared::checkedEnum(information.inventory_slot(), FirstEquipmentSlot, LastEquipmentSlot);
    }
    std::vector<std::pair<QString, QString>> details;
    for (const pp::KeyValuePair &detail : information.details())
        details.emplace_back(QString::fromStdString(detail.key()), QString::fromStdString(detail.value()));

    std::shared_ptr<appearances::TAppearanceInstance> pInstance;
    QString countText;
    // An object with type ID 0 counts as no object, so an outfit in the same message is used
    // instead.
    if (information.has_object() && information.object().type_id() != 0) {
        pInstance = m_pAppearanceInstanceFactory->createObjectInstanceFromProtocol(information.object(),
            worldmap::TWorldMapCoordinate(0, 0, 0),
            appearances::TAnimationInfo { m_pClockService->getCurrentTimeMilliseconds() });
        // The cast gives null for objects that are not cumulative, and these get no count text. A
        // stack of 25 shows "25", a stack of 1 shows nothing.
        const auto pStack =
            std::dynamic_pointer_cast<appearances::TCumulativeObjectAppearanceInstance>(pInstance);
        if (pStack && pStack->getCount() > 1)
            countText = QString::number(pStack->getCount());
    } else if (information.has_outfit()) {
        pInstance =
            m_pAppearanceInstanceFactory->createOutfitInstanceFromProtocol(information.outfit(), FacingSouth);
    }
    return gamewindow::TInspectObjectData(QString::fromStdString(information.name()), slot,
        std::move(details), std::move(pInstance), countText,
        std::vector<std::uint32_t>(
            information.imbuement_icon_ids().begin(), information.imbuement_icon_ids().end()));
}

void TGameProtocolMessageHandler::handleInspectionListMessage(
    const pp::GameserverMessageInspectionList &message)
{
    std::vector<gamewindow::TInspectObjectData> objects;
    // The whole list is converted before anything is emitted, so one entry that throws discards
    // the full list instead of showing part of it.
    for (const pp::InspectObjectInformation &information : message.objects())
        objects.push_back(makeInspectObjectData(information));
    // An empty list emits nothing, so no dialog opens or updates.
    if (objects.empty())
        return;
    const auto window = static_cast<EInspectionListWindow>(message.value_2());
    // Kind 0 is passed on together with its window. Other kinds open the player dialog, but only
    // for InspectionDialogWindow; with ItemInformationWindow they are ignored.
    if (message.inspection_kind() == 0)
        emit inspectObjectDataReceived(objects, window);
    else if (window == InspectionDialogWindow)
        emit requestOpenInspectPlayerDialog(
            objects, message.has_value_3() ? message.value_3() : UnknownInspectedPlayer);
}

void TGameProtocolMessageHandler::handleOutfitMemorialMessage(
    const pp::GameserverMessageOutfitMemorial &message)
{
    // The message fields have only numbers in their names, so this assignment is what gives them
    // their meaning. Fields 1 to 3 and 7 to 12 share one type, as do the owner lists, so the
    // compiler would not notice two swapped lines. From field 7 on, silver and gold alternate for
    // each outfit stage.
    TOutfitMemorialData data;
    data.baseGoldenOutfitCost = message.value_1();
    data.oneAddonGoldenOutfitCost = message.value_2();
    data.fullGoldenOutfitCost = message.value_3();
    data.baseGoldenOutfitOwners = textsOf(message.texts_4());
    data.oneAddonGoldenOutfitOwners = textsOf(message.texts_5());
    data.fullGoldenOutfitOwners = textsOf(message.texts_6());
    data.baseTokenOutfitSilverToken = message.value_7();
    data.baseTokenOutfitGoldToken = message.value_8();
    data.oneAddonTokenOutfitSilverToken = message.value_9();
    data.oneAddonTokenOutfitGoldToken = message.value_10();
    data.fullTokenOutfitSilverToken = message.value_11();
    data.fullTokenOutfitGoldToken = message.value_12();
    data.baseTokenOutfitOwners = textsOf(message.texts_13());
    data.oneAddonTokenOutfitOwners = textsOf(message.texts_14());
    data.fullTokenOutfitOwners = textsOf(message.texts_15());
    emit requestOpenOutfitMemorialDialog(data);
}

void TGameProtocolMessageHandler::handleSpellDataModificationMessage(
    const pp::GameserverMessageSpellDataModification &message)
{
    TSpellModifications modifications;
    for (const pp::SpellDataModification &modification : message.modifications()) {
        // Entries for the same spell collect under one key in message order: two entries for spell
        // 5 give one key with two pairs of kind and value.
        modifications[static_cast<std::uint16_t>(modification.spell_id())].emplace_back(
            shared::checkedEnum(modification.modification_kind(), 0, HighestSpellModificationKind),
            modification.value());
    }
    // Handed over once, after the loop, so an exception on the way leaves the storage untouched. A
    // message without entries passes an empty set.
    m_pSpellInfoStorage->setSpellModifications(std::move(modifications));
}

} // namespace dravo::game

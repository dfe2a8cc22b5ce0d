/*
 * Feeds the server's kill, loot, supply, impact, experience and party hunt messages into the
 * analytics storages. Each slot reads the injected clock where it needs a time, turns protocol
 * objects into appearance instances through the factory, and passes the result to the storage in
 * question if that exists. Data flows one way: no slot here emits a signal or asks the server for
 * anything. The slots don't depend on each other's order, since they share only the handler's
 * pointers.
 */
#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"
#include "cyclopedia/analytics/TDamageInputStorage.h"
#include "cyclopedia/analytics/TGainWasteStorage.h"
#include "cyclopedia/analytics/THuntingSessionStorage.h"
#include "cyclopedia/analytics/TImpactStorage.h"
#include "cyclopedia/analytics/TPartyHuntStorage.h"
#include "cyclopedia/analytics/TProgressStorage.h"
#include "cyclopedia/handlers/ProtocolValues.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/itemtracking/TItemTrackingStorage.h"
#include "proto/AnalyserMessages.pb.h"
#include "proto/PlayerMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "shared/clock/IClockService.h"
#include "shared/valuetypes/CheckedEnum.h"

#include <QUuid>

#include <algorithm>
#include <limits>

namespace dravo::cyclopedia {

namespace pp = protobuf::protocol;

namespace {

// The numbers are the values compared with the message's impact_kind, so they must not be
// renumbered. The enum is unscoped so that its names work as case labels for a plain integer.
enum EImpactKind { HealingDone = 0, DamageDealt = 1, DamageReceived = 2 };

// Upper limit handed to the range check, with 0 as the lower one; both kinds of damage use the
// same range.
constexpr int HighestImpactDamageType = 11;
// In milliseconds, so one minute. It is added to the current time to give each drop its end: a
// kill at 5000000 yields 5060000.
constexpr ::shared::TMilliseconds RecentDropDuration = 60000;
constexpr std::uint8_t KilledCreatureDirection = 2;

// A pile counts its pieces, anything else one.
std::uint32_t pieceCount(const pp::AppearanceInstance &object)
{
    // The presence test matters because reading an absent extension gives a default message
    // instead of an error. A stack of 25 gives 25, an object without the extension gives 1.
    return object.HasExtension(pp::cumulative_object) ? object.GetExtension(pp::cumulative_object).count()
                                                      : 1;
}

// Caps the amount at the largest signed 64-bit value before the cast. Without the cap, an amount
// of 2^64 - 1 would turn into -1 and a huge gain would show as a loss.
std::int64_t signedAmount(std::uint64_t amount)
{
    return static_cast<std::int64_t>(std::min<std::uint64_t>(
        amount, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())));
}

} // namespace

void TCyclopediaProtocolMessageHandler::handleKillTrackingMessage(
    const pp::GameserverMessageKillTracking &message)
{
    const QString creatureName = textOf(message.creature().name());
    const ::shared::TMilliseconds now = m_pClockService->getCurrentTimeMilliseconds();
    if (m_pItemTrackingStorage) {
        const std::shared_ptr<appearances::TAppearanceInstance> pCreatureLook =
            m_pAppearanceInstanceFactory->createOutfitInstanceFromProtocol(
                message.creature().outfit(), KilledCreatureDirection);
        // Seconds since the epoch, as milliseconds would not fit into 32 bits. This is calendar
        // time, whereas the expiry below is counted on the clock's millisecond time.
        const auto dropTimestamp =
            static_cast<std::uint32_t>(m_pClockService->getCurrentDateTime().toMSecsSinceEpoch() / 1000);
        // Created once per kill and outside the loop, so all drops of one creature carry the same
        // id and two kills of equal creatures stay distinct.
        const QUuid killId = QUuid::createUuid();
        std::vector<TDroppedLoot> drops;
        drops.reserve(static_cast<std::size_t>(message.loot_size()));
        for (const pp::AppearanceInstance &object : message.loot()) {
            const auto pInstance =
                m_pAppearanceInstanceFactory->createObjectInstanceFromProtocol(object, {}, { now });
            // The instance may be null, so the id from the message serves as the fallback and the
            // drop is still recorded.
            const std::uint16_t objectType = pInstance ? pInstance->getAppearanceType().m_ID
                                                       : static_cast<std::uint16_t>(object.type_id());
            drops.push_back({ killId, objectType, pieceCount(object), creatureName, pCreatureLook,
                now + RecentDropDuration, dropTimestamp });
        }
        // Also called with an empty list when the creature dropped nothing.
        m_pItemTrackingStorage->processLootDrops(drops);
    }
    // Stands outside the block above so that a kill counts for the session even without item
    // tracking.
    if (m_pHuntingSessionStorage)
        m_pHuntingSessionStorage->addKilledMonster(creatureName);
}

void TCyclopediaProtocolMessageHandler::handleItemLootedMessage(
    const pp::GameserverMessageItemLooted &message)
{
    if (!m_pGainWasteStorage)
        return;
    const auto pInstance = m_pAppearanceInstanceFactory->createObjectInstanceFromProtocol(
        message.object(), {}, { m_pClockService->getCurrentTimeMilliseconds() });
    const std::uint16_t objectType = pInstance ? pInstance->getAppearanceType().m_ID
                                               : static_cast<std::uint16_t>(message.object().type_id());
    m_pGainWasteStorage->addLootedItem(
        pInstance, pieceCount(message.object()), objectType, textOf(message.name()));
}

void TCyclopediaProtocolMessageHandler::handleItemWastedMessage(
    const pp::GameserverMessageItemWasted &message)
{
    if (!m_pGainWasteStorage)
        return;
    const auto objectType = static_cast<std::uint16_t>(message.appearance_type_id());
    // The message brings only a type id, so the type's properties decide how an instance for
    // display is built.
    const appearances::TAppearanceType &type = m_pAppearanceInstanceFactory->getAppearanceTypeOrDefault(
        appearances::APPEARANCE_CATEGORY_OBJECT, objectType);
    std::shared_ptr<appearances::TObjectAppearanceInstance> pInstance;
    // A cumulative object needs a count; 1 matches the single piece that each message adds below.
    if (type.m_IsCumulative)
        pInstance = m_pAppearanceInstanceFactory->createCumulativeObjectInstance(objectType, 1, {});
    else
        pInstance = m_pAppearanceInstanceFactory->createObjectInstance(objectType, {}, {});
    // The key starts with the bare type id, so it identifies the object even if no instance could
    // be made; otherwise the instance's display properties replace it.
    appearances::TObjectAppearanceInstanceTypeID key;
    key.m_TypeID = objectType;
    if (pInstance)
        key = appearances::getObjectDisplayProperties(pInstance);
    m_pGainWasteStorage->addWastedItem(pInstance, 1, objectType, key);
}

void TCyclopediaProtocolMessageHandler::handleImpactTrackingMessage(
    const pp::GameserverMessageImpactTracking &message)
{
    const ::shared::TMilliseconds now = m_pClockService->getCurrentTimeMilliseconds();
    switch (message.impact_kind()) {
    case HealingDone:
        if (m_pImpactStorage)
            m_pImpactStorage->addHealingDone(message.amount(), now);
        break;
    case DamageDealt: {
        // Checked before the storage test, so an invalid type throws even when the storage is
        // missing. Healing has no such check because its damage type is never read.
        const int damageType = shared::checkedEnum<int>(message.damage_type(), 0, HighestImpactDamageType);
        if (m_pImpactStorage)
            m_pImpactStorage->addDamageDealt(message.amount(), damageType, now);
        break;
    }
    case DamageReceived: {
        const int damageType = shared::checkedEnum<int>(message.damage_type(), 0, HighestImpactDamageType);
        if (m_pDamageInputStorage)
            m_pDamageInputStorage->addDamageTaken(
                message.amount(), damageType, textOf(message.source_name()), now);
        break;
    }
    // An unknown kind is ignored without an exception, unlike an unknown damage type.
    default:
        break;
    }
}

void TCyclopediaProtocolMessageHandler::handleXpChangedMessage(const pp::GameserverMessageXpChanged &message)
{
    if (m_pProgressStorage)
        m_pProgressStorage->onExperienceGained(
            message.xp_value_1(), message.xp_value_2(), m_pClockService->getCurrentTimeMilliseconds());
}

void TCyclopediaProtocolMessageHandler::handlePartyHuntAnalyserMessage(
    const pp::GameserverMessagePartyHuntAnalyser &message)
{
    if (!m_pPartyHuntStorage)
        return;
    // The session's clock, so that a replay shows the start it recorded.
    const std::int64_t start = m_pClockService->getCurrentTimeMilliseconds() / 1000 -
        static_cast<std::int64_t>(message.session_seconds());
    // The start is the current second minus the session's length: at 10000000 ms with 3600 seconds
    // played it is 10000 - 3600 = 6400. A session longer than the clock's value gives a negative
    // start, and the clamp keeps the narrowing to 32 bits from wrapping.
    m_pPartyHuntStorage->setSessionStart(static_cast<std::int32_t>(std::clamp<std::int64_t>(
        start, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
    // Any other value leaves the stored loot type as it was.
    if (message.loot_type() == 0 || message.loot_type() == 1)
        m_pPartyHuntStorage->setLootType(message.loot_type() == 1);
    m_pPartyHuntStorage->setPartyLeaderID(message.party_leader_id());
    std::vector<TPartyMemberData> members;
    members.reserve(static_cast<std::size_t>(message.member_stats_size()));
    for (const pp::PartyMemberStats &stats : message.member_stats()) {
        // The values fill TPartyMemberData by position, so a change to its field order must be
        // repeated here. The name stays empty and the sixth value 0, as the member statistics
        // supply neither.
        members.push_back({ stats.character_id(), {}, stats.is_in_party(), signedAmount(stats.gain()),
            signedAmount(stats.waste()), 0, signedAmount(stats.damage()), signedAmount(stats.healing()) });
    }
    TPartyHuntStorage::TMemberNames names;
    // Names arrive in a list of their own, matched to the members by character id and not by
    // position.
    for (const pp::PartyMemberName &name : message.member_names())
        names.emplace(name.character_id(), textOf(name.name()));
    m_pPartyHuntStorage->setPartyMembers(std::move(members), names);
}

} // namespace dravo::cyclopedia

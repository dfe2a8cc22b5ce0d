/*
 * Turns each tracker message into a full list of entries and hands it to the storage as either the
 * monster list or the boss list. Names are not taken from the message but looked up by race id in
 * the static tables. Requests go the other way: they are packed into a message and emitted as a
 * signal, without touching the storage.
 */
#include "cyclopedia/handlers/TBestiaryTrackerProtocolMessageHandler.h"

#include "cyclopedia/staticdata/StaticDataTables.h"
#include "cyclopedia/storage/TCreatureTrackerStorage.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "proto/CyclopediaMessages.pb.h"
#include "shared/textformatting/DisplayNames.h"

namespace dravo::cyclopedia {

namespace {

// A tracker kind other than this one is handled as the boss list.
constexpr int TrackedMonstersList = 0;

} // namespace

TBestiaryTrackerProtocolMessageHandler::TBestiaryTrackerProtocolMessageHandler(
    std::shared_ptr<TCreatureTrackerStorage> pCreatureTrackerStorage)
    : m_pCreatureTrackerStorage(std::move(pCreatureTrackerStorage))
{
}

void TBestiaryTrackerProtocolMessageHandler::requestTrackBestiaryRace(TMonsterRaceID raceId, bool track)
{
    protobuf::protocol::GameclientMessageTrackBestiaryRace message;
    message.set_race_id(raceId);
    message.set_tracked(track);
    emit sendTrackBestiaryRace(message);
}

void TBestiaryTrackerProtocolMessageHandler::handleBestiaryTrackerMessage(
    const protobuf::protocol::GameserverMessageBestiaryTracker &BestiaryTrackerMessage)
{
    // This one flag picks both the name table and the storage list, so the two cannot disagree.
    const bool monsters = BestiaryTrackerMessage.tracker_kind() == TrackedMonstersList;
    std::vector<TCreatureTrackerEntry> entries;
    entries.reserve(static_cast<std::size_t>(BestiaryTrackerMessage.entries_size()));
    for (const auto &entry : BestiaryTrackerMessage.entries()) {
        const auto raceId = static_cast<TMonsterRaceID>(entry.race_id());
        // A boss list names its races from the boss table alone.
        const TStaticMonster race = monsters ? getMonsterRaceInfo(raceId) : getBossRaceInfo(raceId);
        entries.push_back({ raceId, shared::capitalizeWords(race.m_Name), entry.current_kills(),
            static_cast<std::uint16_t>(entry.kills_for_details_1()),
            static_cast<std::uint16_t>(entry.kills_for_details_2()),
            static_cast<std::uint16_t>(entry.kills_for_details_3()), entry.is_fully_unlocked(), 0, false });
    }
    // A message without entries hands over an empty list.
    if (monsters)
        m_pCreatureTrackerStorage->setTrackedMonsters(std::move(entries));
    else
        m_pCreatureTrackerStorage->setTrackedBosses(std::move(entries));
}

} // namespace dravo::cyclopedia

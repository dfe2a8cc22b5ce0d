#include "bossbestiary/handlers/TBossBestiaryProtocolMessageHandler.h"

#include "bossbestiary/storage/TBosscodexStorage.h"
#include "cyclopedia/handlers/ProtocolValues.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "shared/textformatting/DisplayNames.h"

#include <QDebug>

#include <limits>

namespace dravo::bossbestiary {

namespace {

EBosscodexCategory bosscodexCategoryFromWire(std::int32_t value)
{
    return static_cast<EBosscodexCategory>(cyclopedia::checkedEnumValue(value, 0, 2));
}

QString bossName(cyclopedia::TMonsterRaceID raceId)
{
    return shared::capitalizeWords(cyclopedia::getBossRaceInfo(raceId).m_Name);
}

template<typename Grades>
TBosscodexGradeValues bosscodexGradeValues(const Grades &grades)
{
    return { grades.stage_1(), grades.stage_2(), grades.stage_3() };
}

} // namespace

TBossBestiaryProtocolMessageHandler::TBossBestiaryProtocolMessageHandler(
    std::shared_ptr<cyclopedia::TMonsterRaceStorage> pMonsterRaceStorage,
    std::shared_ptr<TBossTrackerStorage> pBossTrackerStorage,
    std::shared_ptr<TBosscodexStorage> pBosscodexStorage)
    : m_pMonsterRaceStorage(std::move(pMonsterRaceStorage))
    , m_pBossTrackerStorage(std::move(pBossTrackerStorage))
    , m_pBosscodexStorage(std::move(pBosscodexStorage))
{
    // Queued connections and spies know the race by the name the signal gives it.
    qRegisterMetaType<cyclopedia::TMonsterRaceID>("dravo::cyclopedia::TMonsterRaceID");
}

void TBossBestiaryProtocolMessageHandler::handleBosscodexHighlightMessage(
    const protobuf::protocol::GameserverMessageBosscodexHighlight &BosscodexHighlightMessage)
{
    const std::uint32_t raceID = BosscodexHighlightMessage.boss_race_id();
    // Cut to 16 bits, it would light the button for another boss.
    if (raceID > std::numeric_limits<cyclopedia::TMonsterRaceID>::max()) {
        qWarning().noquote()
            << QStringLiteral("Bosscodex highlight for race %1, which is no boss race").arg(raceID);
        return;
    }
    emit requestBosscodexButtonHighlight(static_cast<cyclopedia::TMonsterRaceID>(raceID));
}

void TBossBestiaryProtocolMessageHandler::handleBosscodexStaticDataMessage(
    const protobuf::protocol::GameserverMessageBosscodexStaticData &BosscodexStaticDataMessage)
{
    const auto &message = BosscodexStaticDataMessage;
    m_pBosscodexStorage->setStaticData({ bosscodexGradeValues(message.unlock_kills_category_0()),
                                           bosscodexGradeValues(message.unlock_kills_category_1()),
                                           bosscodexGradeValues(message.unlock_kills_category_2()) },
        { bosscodexGradeValues(message.points_category_0()),
            bosscodexGradeValues(message.points_category_1()),
            bosscodexGradeValues(message.points_category_2()) });
}

void TBossBestiaryProtocolMessageHandler::handleBosscodexMessage(
    const protobuf::protocol::GameserverMessageBosscodex &BosscodexMessage)
{
    std::vector<TBosscodexEntry> entries;
    entries.reserve(static_cast<std::size_t>(BosscodexMessage.entries_size()));
    for (const auto &wireEntry : BosscodexMessage.entries()) {
        TBosscodexEntry entry;
        // Race ids are 16 bits wide; the rest of the wire value is not ours.
        entry.raceId = static_cast<cyclopedia::TMonsterRaceID>(wireEntry.boss().race_id() & 0xFFFFU);
        entry.name = bossName(entry.raceId);
        entry.category = bosscodexCategoryFromWire(wireEntry.boss().category());
        entry.kills = static_cast<std::int32_t>(
            std::min<std::uint32_t>(wireEntry.kills(), std::numeric_limits<std::int32_t>::max()));
        entry.tracked = wireEntry.tracked();
        entries.push_back(std::move(entry));
    }
    m_pBosscodexStorage->setBosscodexEntries(std::move(entries));
}

} // namespace dravo::bossbestiary

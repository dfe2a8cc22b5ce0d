/*
 * Converts the own team's settings between three shapes: the texts of the edit fields, the stored
 * record and the protobuf message. Setters parse text into numbers and emit a change only if the
 * number differs, while loading a record replaces the values in one go. The free functions at the
 * end work on finished data: one checks the settings and returns the error texts, the other copies
 * a record into the outgoing message. The check is not part of the copying, so callers have to run
 * it themselves beforehand.
 */
#include "teamfinder/view/settings/TTeamSettings.h"

#include "proto/SocialMessages.pb.h"
#include "shared/valuetypes/EVocation.h"
#include "teamfinder/values/TeamFinderRecords.h"

#include <array>

namespace dravo::teamfinder {

namespace {

using ::shared::EVocation;
using ::shared::vocationByte;

// A text that is no number, the empty one included, reads as 0.
std::uint32_t numberOf(const QString &text)
{
    // toUInt() clears ok for letters, a minus sign or a number beyond 32 bits. So " 50 " gives 50,
    // while "-3" and "abc" give 0.
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok);
    return ok ? value : 0;
}

QString levelText(std::uint32_t value)
{
    // A level of 0 means "not set", so a typed "0" comes back as an empty field.
    return value == 0 ? QString() : QString::number(value);
}

QString sizeText(std::uint32_t value)
{
    return value == TeamSizeNotSet ? QString() : QString::number(value);
}

std::uint32_t sizeOf(const QString &text)
{
    // The empty text is caught before numberOf(), which would turn it into 0; sizes mark "not set"
    // with TeamSizeNotSet instead.
    return text.isEmpty() ? TeamSizeNotSet : numberOf(text);
}

} // namespace

// The header gives these two members no initializer, so a further constructor would have to set
// them as well.
TTeamSettings::TTeamSettings()
    : m_teamSize(TeamSizeNotSet)
    , m_freeSlots(TeamSizeNotSet)
{
}

QString TTeamSettings::minLevel() const
{
    return levelText(m_minLevel);
}

void TTeamSettings::setMinLevel(const QString &text)
{
    // The number is compared, not the text: "50" followed by " 50 " emits changed only once.
    store(m_minLevel, numberOf(text));
}

QString TTeamSettings::maxLevel() const
{
    return levelText(m_maxLevel);
}

void TTeamSettings::setMaxLevel(const QString &text)
{
    store(m_maxLevel, numberOf(text));
}

QString TTeamSettings::teamSize() const
{
    return sizeText(m_teamSize);
}

void TTeamSettings::setTeamSize(const QString &text)
{
    store(m_teamSize, sizeOf(text));
}

QString TTeamSettings::freeSlots() const
{
    return sizeText(m_freeSlots);
}

void TTeamSettings::setFreeSlots(const QString &text)
{
    store(m_freeSlots, sizeOf(text));
}

void TTeamSettings::applyTeamParameters(const TTeamParameters &parameters)
{
    // Members are assigned directly instead of through store(), so changed comes once, after the
    // last of them, and even if the record held the same values.
    m_minLevel = parameters.minLevel;
    m_maxLevel = parameters.maxLevel;
    const auto needs = [&parameters](
                           std::uint8_t vocation) { return parameters.vocations.count(vocation) > 0; };
    m_druidNeeded = needs(vocationByte(EVocation::Druid));
    m_knightNeeded = needs(vocationByte(EVocation::Knight));
    m_paladinNeeded = needs(vocationByte(EVocation::Paladin));
    m_sorcererNeeded = needs(vocationByte(EVocation::Sorcerer));
    m_teamSize = parameters.teamSize;
    m_freeSlots = parameters.freeSlots;
    // This emits the manager's own timeChanged if the chosen time differs. A record that says "at
    // once" clears the chosen time without switching start immediately on; with that choice off,
    // validateTeamSettings() then reports a missing start time.
    m_startTimeManager.setStartTime(parameters.startTime);
    m_includeParty = false;
    emit changed();
}

void TTeamSettings::fillTeamParameters(TTeamParameters &parameters) const
{
    parameters.minLevel = static_cast<std::uint16_t>(m_minLevel);
    parameters.maxLevel = static_cast<std::uint16_t>(m_maxLevel);
    // Emptied first, or a vocation unticked since the last fill would remain in the record.
    parameters.vocations.clear();
    for (const auto &[needed, vocation] : std::array<std::pair<bool, EVocation>, 4> {
             { { m_druidNeeded, EVocation::Druid }, { m_knightNeeded, EVocation::Knight },
                 { m_paladinNeeded, EVocation::Paladin }, { m_sorcererNeeded, EVocation::Sorcerer } } }) {
        if (needed)
            parameters.vocations.insert(vocationByte(vocation));
    }
    parameters.teamSize = m_teamSize;
    parameters.freeSlots = m_freeSlots;
    // Yields the "at once" marker while start immediately is on, so a time chosen earlier is not
    // written then.
    parameters.startTime = m_startTimeManager.getStartTime();
    parameters.includeParty = m_includeParty;
}

QStringList validateTeamSettings(const TTeamSettings &settings, std::uint32_t AcceptedCount)
{
    QStringList errors;
    // A maximum of 0 means no upper limit: 50 to 0 passes, 50 to 50 passes, 50 to 40 fails.
    if (settings.maxLevelValue() != 0 && settings.maxLevelValue() < settings.minLevelValue())
        errors << qtTrId("teamfinder_levelrange_error");
    const bool sizeSet = settings.teamSizeValue() != TeamSizeNotSet;
    // The leader is a member even before anybody was accepted.
    const std::uint64_t members = AcceptedCount == 0 ? 1 : AcceptedCount;
    // The sum is 64 bits wide, so a huge number of free slots cannot wrap round and pass. A team
    // of 5 with nobody accepted may have 4 free slots (4 + 1 = 5), but 5 free slots fail (5 + 1 =
    // 6).
    if (sizeSet && settings.freeSlotsValue() != TeamSizeNotSet &&
        settings.teamSizeValue() < settings.freeSlotsValue() + members)
        errors << qtTrId("teamfinder_freespots_error");
    // A chosen time is required only if the team does not start at once.
    if (!settings.startTime().startImmediately() && settings.startTime().chosenStartTime() == StartTimeNotSet)
        errors << qtTrId("teamfinder_starttime_error");
    // Checked apart from the free slots, so both errors can appear together: size 3 with 5
    // accepted and 0 free slots fails both.
    if (sizeSet && settings.teamSizeValue() < AcceptedCount)
        errors << qtTrId("teamfinder_teamsize_error");
    return errors;
}

void fillTeamFinderSettings(
    protobuf::protocol::TeamFinderSettings &message, const TTeamParameters &parameters)
{
    message.set_min_level(parameters.minLevel);
    message.set_max_level(parameters.maxLevel);
    // Each vocation byte is the position of its bit, so bytes 1 and 4 give 2 + 16 = 18. The bytes
    // must stay below 32 for the shift to be valid.
    std::uint32_t mask = 0;
    for (const std::uint8_t vocation : parameters.vocations)
        mask |= 1u << vocation;
    message.set_vocation_bits(mask);
    message.set_team_size(parameters.teamSize);
    message.set_taken_slots(parameters.freeSlots);
    message.set_start_time(parameters.startTime);
    message.set_value_8(parameters.includeParty ? 1 : 0);
    // mutable_activity() creates the submessage, so it is present even if no id is written below.
    protobuf::protocol::TeamFinderActivity &activity = *message.mutable_activity();
    activity.set_kind(static_cast<int>(parameters.activity.type()));
    // Only the ids of the alternative actually held are written. If it is none of these three, the
    // kind alone describes the activity.
    if (const auto *pBoss = std::get_if<TTeamActivity::TBoss>(&parameters.activity.value))
        activity.set_value_4(pBoss->raceId);
    else if (const auto *pHunt = std::get_if<TTeamActivity::THunt>(&parameters.activity.value)) {
        activity.set_value_2(pHunt->areaId);
        activity.set_value_3(pHunt->subAreaId);
    } else if (const auto *pQuest = std::get_if<TTeamActivity::TQuest>(&parameters.activity.value))
        activity.set_value_5(pQuest->questId);
}

} // namespace dravo::teamfinder

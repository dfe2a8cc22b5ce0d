/*
 * Translates quest messages from the server into the storage's own types and passes them on. Quest
 * lines and the parts of one line are each handed over as a complete list, while tracked flags
 * arrive either as a full list or as single updates. Nothing is kept here between messages; the
 * state lives in the shared storage.
 */
#include "questlog/handlers/TQuestLogProtocolMessageHandler.h"

#include "proto/ClientFeatureMessages.pb.h"
#include "proto/QuestMessages.pb.h"
#include "questlog/questtracking/TQuestLogStorage.h"
#include "shared/clock/IClockService.h"

namespace dravo::questlog {

namespace pp = dravo::protobuf::protocol;

TQuestLogProtocolMessageHandler::TQuestLogProtocolMessageHandler(
    std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<TQuestLogStorage> pQuestLogStorage)
    : m_pClockService(std::move(pClockService))
    , m_pQuestLogStorage(std::move(pQuestLogStorage))
{
}

void TQuestLogProtocolMessageHandler::handleQuestLogMessage(
    const pp::GameserverMessageQuestLog &QuestLogMessage)
{
    // Built completely before the storage is called once, so it never receives a half-read list. A
    // message without lines hands over an empty one.
    std::vector<TQuestLine> questLines;
    questLines.reserve(static_cast<std::size_t>(QuestLogMessage.quest_lines_size()));
    for (const pp::QuestLine &line : QuestLogMessage.quest_lines()) {
        TQuestLine questLine;
        questLine.questLineID = line.quest_line_id();
        questLine.questLineName = QString::fromStdString(line.name());
        questLine.completed = line.completed();
        questLines.push_back(std::move(questLine));
    }
    m_pQuestLogStorage->setQuestLines(questLines);
}

void TQuestLogProtocolMessageHandler::handleQuestLineMessage(
    const pp::GameserverMessageQuestLine &QuestLineMessage)
{
    std::vector<TQuestLinePart> parts;
    parts.reserve(static_cast<std::size_t>(QuestLineMessage.quest_flags_size()));
    for (const pp::QuestFlag &flag : QuestLineMessage.quest_flags()) {
        // Filled by position, so the order must match the members of the part type: ID, name,
        // description.
        parts.push_back({ static_cast<TQuestflagID>(flag.questflag_id()), QString::fromStdString(flag.name()),
            QString::fromStdString(flag.description()) });
    }
    // The line's ID goes along because the parts themselves do not name the line they belong to.
    m_pQuestLogStorage->setQuestLineParts(QuestLineMessage.quest_line_id(), parts);
}

void TQuestLogProtocolMessageHandler::handleTrackedQuestflagsMessage(
    const pp::GameserverMessageTrackQuestflags &TrackedQuestflagsMessage)
{
    // Read once, so that all updates of one message carry the same time.
    const std::int64_t now = m_pClockService->getCurrentTimeMilliseconds();
    const bool fullList = TrackedQuestflagsMessage.is_full_list();
    if (fullList)
        m_pQuestLogStorage->setTrackingAllowance(
            static_cast<std::uint8_t>(TrackedQuestflagsMessage.can_track_more()));
    // Every entry is read, however many there are: no index of a narrower width.
    std::vector<TTrackedQuestFlag> entries;
    entries.reserve(static_cast<std::size_t>(TrackedQuestflagsMessage.tracked_questflags_size()));
    for (const pp::QuestflagInfo &info : TrackedQuestflagsMessage.tracked_questflags()) {
        TTrackedQuestFlag entry;
        entry.questflagID = static_cast<TQuestflagID>(info.questflag_id());
        // Single updates leave the quest line name at its default, so an entry handed to the
        // storage as an update does not carry it.
        if (fullList)
            entry.questLineName = QString::fromStdString(info.quest_line_name());
        entry.questLinePart = QString::fromStdString(info.name());
        entry.description = QString::fromStdString(info.description());
        // Zero marks entries of a full list as not freshly updated; only single updates get the
        // arrival time.
        entry.updateTime = fullList ? 0 : now;
        entries.push_back(std::move(entry));
    }
    if (fullList) {
        m_pQuestLogStorage->setTrackedQuestFlags(entries);
        // The full list has already been handed over as a whole, so its entries must not run
        // through the merge below as well.
        return;
    }
    // Merged one by one in message order, so flags that the message does not mention are not
    // passed to the storage.
    for (const TTrackedQuestFlag &entry : entries)
        m_pQuestLogStorage->addOrUpdateTrackedQuestFlag(entry);
}

} // namespace dravo::questlog

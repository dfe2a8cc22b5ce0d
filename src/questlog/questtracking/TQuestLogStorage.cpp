/*
 * Holds the quest lines and tracked quest flags of a session and announces changes through
 * signals, from which the quest log dialog and the quest tracker rebuild their lists. The setters
 * of the tracked list also report a configuration change, while loading fills the same list
 * silently. A single update goes two ways: into the tracked entry, and into the matching part of
 * the listed quest lines that hold the quest flag. questLinePartsChanged hands out a reference
 * into the stored list, so directly connected receivers must not replace that list while they
 * handle it.
 */
#include "questlog/questtracking/TQuestLogStorage.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonValue>

#include <cmath>
#include <cstdint>

namespace dravo::questlog {

namespace {

const QString &configurationName()
{
    static const QString name = QStringLiteral("questtracking");
    return name;
}

const QString &trackedQuestsKey()
{
    static const QString key = QStringLiteral("trackedQuests");
    return key;
}

// The stored id cut to the client's 16 bits; an element that is not a whole
// number reads as 0.
TQuestflagID storedQuestflag(const QJsonValue &value)
{
    const double number = value.toDouble();
    constexpr double Limit = 9223372036854775808.0; // 2^63
    // The range is tested before the cast, because converting a double outside the 64-bit range is
    // undefined. 65541 comes out as 5 and -1 as 65535, while 2.5 gives 0.
    if (!value.isDouble() || number != std::floor(number) || number < -Limit || number >= Limit)
        return 0;
    return static_cast<TQuestflagID>(static_cast<std::int64_t>(number));
}

} // namespace

TQuestLogStorage::TQuestLogStorage()
{
    // Makes the type known at run time, which queued signal connections that carry a TQuestLine
    // need.
    qRegisterMetaType<TQuestLine>();
}

QString TQuestLogStorage::getConfigurationName() const
{
    return configurationName();
}

// Writes the ids alone, in list order: entries 5 and 12 are stored as the array [5, 12] whatever
// their texts are.
QJsonObject TQuestLogStorage::saveConfiguration() const
{
    QJsonArray tracked;
    for (const TTrackedQuestFlag &flag : m_TrackedQuestFlags)
        tracked.append(static_cast<int>(flag.questflagID));
    return { { trackedQuestsKey(), tracked } };
}

void TQuestLogStorage::loadConfiguration(const QJsonObject &configuration)
{
    m_TrackedQuestFlags.clear();
    m_StoredTrackingUnreadable = false;
    const QJsonValue stored = configuration.value(trackedQuestsKey());
    // A missing key counts as unreadable too, whereas an empty array is a valid list without
    // entries. onCharacterConfigurationLoaded in the dialog's controller relies on that
    // difference.
    if (!stored.isArray()) {
        m_StoredTrackingUnreadable = true;
        qWarning().noquote() << "The tracked quests of the character configuration are unreadable; skipped.";
        return;
    }
    for (const QJsonValue &element : stored.toArray()) {
        TTrackedQuestFlag flag;
        flag.questflagID = storedQuestflag(element);
        m_TrackedQuestFlags.push_back(flag);
    }
}

void TQuestLogStorage::clearQuestLines()
{
    m_QuestLines.clear();
    emit questLinesChanged();
}

void TQuestLogStorage::setQuestLines(const std::vector<TQuestLine> &questLines)
{
    // A copy first: the argument may be the storage's own vector.
    std::vector<TQuestLine> copy = questLines;
    m_QuestLines = std::move(copy);
    emit questLinesChanged();
}

TQuestLine TQuestLogStorage::questLine(std::uint32_t questLineID) const
{
    for (const TQuestLine &line : m_QuestLines) {
        if (line.questLineID == questLineID)
            return line;
    }
    return {};
}

void TQuestLogStorage::setQuestLineParts(std::uint32_t questLineID, const std::vector<TQuestLinePart> &parts)
{
    for (TQuestLine &line : m_QuestLines) {
        if (line.questLineID == questLineID) {
            line.parts = parts;
            emit questLinePartsChanged(line);
            return;
        }
    }
}

void TQuestLogStorage::setTrackedQuestFlags(const std::vector<TTrackedQuestFlag> &trackedQuestFlags)
{
    m_TrackedQuestFlags = trackedQuestFlags;
    emit trackedQuestFlagsChanged();
    emit configurationChangedFromUserInput();
}

void TQuestLogStorage::addOrUpdateTrackedQuestFlag(const TTrackedQuestFlag &trackedQuestFlag)
{
    bool known = false;
    for (TTrackedQuestFlag &flag : m_TrackedQuestFlags) {
        if (flag.questflagID == trackedQuestFlag.questflagID) {
            flag.questLinePart = trackedQuestFlag.questLinePart;
            flag.description = trackedQuestFlag.description;
            flag.updateTime = trackedQuestFlag.updateTime;
            known = true;
            break;
        }
    }
    if (!known)
        m_TrackedQuestFlags.push_back(trackedQuestFlag);
    emit trackedQuestFlagsChanged();
    emit configurationChangedFromUserInput();
    updateQuestLinePartTexts(
        trackedQuestFlag.questflagID, trackedQuestFlag.questLinePart, trackedQuestFlag.description);
}

void TQuestLogStorage::updateQuestLinePartTexts(
    TQuestflagID questflagID, const QString &name, const QString &description)
{
    for (TQuestLine &line : m_QuestLines) {
        for (TQuestLinePart &part : line.parts) {
            if (part.questflagID == questflagID) {
                part.name = name;
                part.description = description;
                emit questLinePartsChanged(line);
                // Leaves only the inner loop: one part per quest line is changed, and the search
                // goes on because several quest lines may hold the same quest flag.
                break;
            }
        }
    }
}

} // namespace dravo::questlog

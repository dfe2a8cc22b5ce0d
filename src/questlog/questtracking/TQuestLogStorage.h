#pragma once

#include "config/characterconfiguration/ICharacterConfigurationBase.h"
#include "questlog/questtracking/QuestLogRecords.h"

#include <cstdint>
#include <vector>

namespace dravo::questlog {

// The quest log of one game session: the quest lines as the server last
// listed them, the parts of those whose details were asked for, the tracked
// quest flags with their texts and the server's tracking allowance. As the
// character's "questtracking" configuration it keeps the tracked ids across
// logins; their texts come from the server after login.
class TQuestLogStorage : public config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    TQuestLogStorage();

    QString getConfigurationName() const override;
    QJsonObject saveConfiguration() const override;
    // Replaces the tracked list by the stored ids, without texts; signals nothing,
    // so that loading causes no write.
    void loadConfiguration(const QJsonObject &configuration) override;
    // True when the last load found no list of stored ids.
    bool storedTrackingUnreadable() const { return m_StoredTrackingUnreadable; }

    virtual void clearQuestLines();
    const std::vector<TQuestLine> &questLines() const { return m_QuestLines; }
    virtual void setQuestLines(const std::vector<TQuestLine> &questLines);
    // An empty record (id 0) when the quest line is not listed.
    TQuestLine questLine(std::uint32_t questLineID) const;
    // Ignored for a quest line that is not listed.
    virtual void setQuestLineParts(std::uint32_t questLineID, const std::vector<TQuestLinePart> &parts);

    virtual void setTrackedQuestFlags(const std::vector<TTrackedQuestFlag> &trackedQuestFlags);
    std::vector<TTrackedQuestFlag> trackedQuestFlags() const { return m_TrackedQuestFlags; }
    // A known quest flag keeps its quest line name, which single updates lack;
    // the part's texts change in every quest line that holds it.
    virtual void addOrUpdateTrackedQuestFlag(const TTrackedQuestFlag &trackedQuestFlag);
    virtual void updateQuestLinePartTexts(
        TQuestflagID questflagID, const QString &name, const QString &description);

    // Silent: the quest log reads it when the tracked list changes.
    void setTrackingAllowance(std::uint8_t allowance) { m_TrackingAllowance = allowance; }
    std::uint8_t trackingAllowance() const { return m_TrackingAllowance; }

signals:
    void questLinesChanged();
    void questLinePartsChanged(const dravo::questlog::TQuestLine &UpdatedQuestLine);
    void trackedQuestFlagsChanged();

private:
    std::vector<TQuestLine> m_QuestLines;
    std::vector<TTrackedQuestFlag> m_TrackedQuestFlags;
    std::uint8_t m_TrackingAllowance = 0;
    bool m_StoredTrackingUnreadable = false;
};

} // namespace dravo::questlog

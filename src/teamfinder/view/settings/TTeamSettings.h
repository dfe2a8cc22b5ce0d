#pragma once

#include "teamfinder/view/settings/TTeamStartTimeManager.h"

#include <QObject>
#include <QStringList>

#include <cstdint>

namespace dravo::protobuf::protocol {
class TeamFinderSettings;
}

namespace dravo::teamfinder {

struct TTeamParameters;

// The own team's editable settings as the assemble page's fields show them:
// numbers as texts (empty for "not set"), vocations as check boxes.
class TTeamSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString minLevel READ minLevel WRITE setMinLevel NOTIFY changed)
    Q_PROPERTY(QString maxLevel READ maxLevel WRITE setMaxLevel NOTIFY changed)
    Q_PROPERTY(QString teamSize READ teamSize WRITE setTeamSize NOTIFY changed)
    Q_PROPERTY(QString freeSlots READ freeSlots WRITE setFreeSlots NOTIFY changed)
    Q_PROPERTY(bool druidNeeded READ druidNeeded WRITE setDruidNeeded NOTIFY changed)
    Q_PROPERTY(bool knightNeeded READ knightNeeded WRITE setKnightNeeded NOTIFY changed)
    Q_PROPERTY(bool paladinNeeded READ paladinNeeded WRITE setPaladinNeeded NOTIFY changed)
    Q_PROPERTY(bool sorcererNeeded READ sorcererNeeded WRITE setSorcererNeeded NOTIFY changed)
    Q_PROPERTY(bool includeParty READ includeParty WRITE setIncludeParty NOTIFY changed)
    Q_PROPERTY(QObject *startTimeManager READ startTimeManager CONSTANT)

public:
    TTeamSettings();

    QString minLevel() const;
    void setMinLevel(const QString &text);
    QString maxLevel() const;
    void setMaxLevel(const QString &text);
    QString teamSize() const;
    void setTeamSize(const QString &text);
    QString freeSlots() const;
    void setFreeSlots(const QString &text);
    bool druidNeeded() const { return m_druidNeeded; }
    void setDruidNeeded(bool needed) { store(m_druidNeeded, needed); }
    bool knightNeeded() const { return m_knightNeeded; }
    void setKnightNeeded(bool needed) { store(m_knightNeeded, needed); }
    bool paladinNeeded() const { return m_paladinNeeded; }
    void setPaladinNeeded(bool needed) { store(m_paladinNeeded, needed); }
    bool sorcererNeeded() const { return m_sorcererNeeded; }
    void setSorcererNeeded(bool needed) { store(m_sorcererNeeded, needed); }
    bool includeParty() const { return m_includeParty; }
    void setIncludeParty(bool include) { store(m_includeParty, include); }
    QObject *startTimeManager() { return &m_startTimeManager; }
    TTeamStartTimeManager &startTime() { return m_startTimeManager; }
    const TTeamStartTimeManager &startTime() const { return m_startTimeManager; }

    std::uint32_t minLevelValue() const { return m_minLevel; }
    std::uint32_t maxLevelValue() const { return m_maxLevel; }
    std::uint32_t teamSizeValue() const { return m_teamSize; }
    std::uint32_t freeSlotsValue() const { return m_freeSlots; }

    // Takes stored parameters; include party is switched off, and the start
    // immediately choice stays.
    void applyTeamParameters(const TTeamParameters &parameters);
    // Writes the settings into the record; its activity stays.
    void fillTeamParameters(TTeamParameters &parameters) const;

signals:
    void changed();

private:
    template<typename T>
    void store(T &member, T value)
    {
        if (member == value)
            return;
        member = value;
        emit changed();
    }

    std::uint32_t m_minLevel = 0;
    std::uint32_t m_maxLevel = 0;
    bool m_druidNeeded = true;
    bool m_knightNeeded = true;
    bool m_paladinNeeded = true;
    bool m_sorcererNeeded = true;
    std::uint32_t m_teamSize;
    std::uint32_t m_freeSlots;
    bool m_includeParty = true;
    TTeamStartTimeManager m_startTimeManager { true };
};

// The translated texts of every check the settings fail, in the order level
// range, free slots, start time, team size; empty when they pass.
// AcceptedCount is the number of accepted members.
QStringList validateTeamSettings(const TTeamSettings &settings, std::uint32_t AcceptedCount);

// All eight fields of the message, from the record.
void fillTeamFinderSettings(
    dravo::protobuf::protocol::TeamFinderSettings &message, const TTeamParameters &parameters);

} // namespace dravo::teamfinder

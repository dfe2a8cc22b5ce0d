#pragma once

#include "creatures/vip/TVipData.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <vector>

namespace dravo::creatures {

// One row of the VIP list: a VIP in one of its groups. A VIP that comes
// online is highlighted for a second.
class TVipRenderInfo : public QObject {
    Q_OBJECT

public:
    static constexpr int HighlightMilliseconds = 1000;

    TVipRenderInfo(const creatures::TVipData &vip, QString groupName, bool firstRowOfVip);

    creatures::TCharacterID characterID() const { return m_CharacterID; }
    const QString &name() const { return m_Name; }
    std::uint8_t iconID() const { return m_IconID; }
    creatures::EVipState state() const { return m_State; }
    bool isHighlighted() const { return m_Highlighted; }
    const QString &groupName() const { return m_GroupName; }
    bool isFirstRowOfVip() const { return m_FirstRowOfVip; }

    // Nothing for the state the row already has.
    void changeState(creatures::EVipState state);
    // Takes a changed record of the same VIP without a highlight; true when
    // anything shown changed.
    bool updateFrom(const creatures::TVipData &vip, const QString &groupName);

signals:
    void vipRenderInfoChanged(dravo::creatures::TCharacterID CharacterID);

private slots:
    void onHighlightedTimerTimeout();

private:
    QTimer m_HighlightTimer;
    creatures::TCharacterID m_CharacterID;
    QString m_Name;
    std::uint8_t m_IconID;
    creatures::EVipState m_State;
    bool m_Highlighted = false;
    QString m_GroupName;
    bool m_FirstRowOfVip;
};

} // namespace dravo::creatures

#pragma once

#include <QObject>

#include <cstdint>

namespace dravo::creatures {

// How close the user is to the next player-killer mark in the three windows
// of 24 hours, 7 days and 30 days, how long the current mark lasts and how
// many PvP situations are open. Every setter announces a change, also of
// equal values.
class TUnjustifiedPointsStorage : public QObject {
    Q_OBJECT

public:
    TUnjustifiedPointsStorage();
    ~TUnjustifiedPointsStorage() override;

    virtual std::uint8_t getProgressDay() const;
    virtual std::uint8_t getKillsToNextSkullDay() const;
    virtual std::uint8_t getProgressWeek() const;
    virtual std::uint8_t getKillsToNextSkullWeek() const;
    virtual std::uint8_t getProgressMonth() const;
    virtual std::uint8_t getKillsToNextSkullMonth() const;
    virtual std::uint8_t getSkullDuration() const;
    virtual std::uint8_t getOpenPvpSituationCount() const;
    virtual void setUnjustifiedPoints(std::uint8_t progressDay, std::uint8_t killsDay,
        std::uint8_t progressWeek, std::uint8_t killsWeek, std::uint8_t progressMonth,
        std::uint8_t killsMonth, std::uint8_t skullDuration);
    virtual void setOpenPvpSituationCount(std::uint8_t count);

signals:
    void unjustifiedPointsDataChanged();

private:
    std::uint8_t m_ProgressDay = 0;
    std::uint8_t m_KillsToNextSkullDay = 0;
    std::uint8_t m_ProgressWeek = 0;
    std::uint8_t m_KillsToNextSkullWeek = 0;
    std::uint8_t m_ProgressMonth = 0;
    std::uint8_t m_KillsToNextSkullMonth = 0;
    std::uint8_t m_SkullDuration = 0;
    std::uint8_t m_OpenPvpSituationCount = 0;
};

} // namespace dravo::creatures

/*
 * Wraps the storage's records in QObjects whose properties QML can bind to. The reward, bonus and
 * history objects have only constant properties, taken from constructor arguments, so they have no
 * change signals and are replaced rather than updated. TQmlObjectToPick is the exception: QML or
 * C++ sets its amount through a slot, and the total weight follows from it. Weights stay whole
 * hundredths of an ounce until ounces() turns them into text, so sums can be made without
 * rounding.
 */
#pragma once

#include "dailyreward/storage/DailyRewardRecords.h"

#include <QObject>
#include <QString>

namespace dravo::dailyreward {

// One tile of the reward wall's row of daily rewards.
class TQmlDailyReward : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isPickItemsReward READ isPickItemsReward CONSTANT FINAL)
    Q_PROPERTY(bool isFixedItemsReward READ isFixedItemsReward CONSTANT FINAL)
    Q_PROPERTY(bool containsXPBoost READ containsXPBoost CONSTANT FINAL)

public:
    // Copies three flags out of the reward and keeps no reference, so the reward need not outlive
    // the tile.
    explicit TQmlDailyReward(const TDailyRewardBasic &reward);

    bool isPickItemsReward() const { return m_IsPickItemsReward; }
    bool isFixedItemsReward() const { return m_IsFixedItemsReward; }
    bool containsXPBoost() const { return m_ContainsXPBoost; }

private:
    bool m_IsPickItemsReward;
    bool m_IsFixedItemsReward;
    bool m_ContainsXPBoost;
};

// One resting-area bonus tile: what it needs and what keeps it locked.
class TQmlRestingAreaBonus : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool needsPremium READ needsPremium CONSTANT FINAL)
    Q_PROPERTY(bool isLockedByPremium READ isLockedByPremium CONSTANT FINAL)
    Q_PROPERTY(uint neededRewardStreakLength READ neededRewardStreakLength CONSTANT FINAL)
    Q_PROPERTY(bool isLockedByRewardStreakLength READ isLockedByRewardStreakLength CONSTANT FINAL)

public:
    TQmlRestingAreaBonus(std::uint16_t neededRewardStreakLength, std::uint16_t maxFreeLength,
        std::uint16_t rewardStreakLength, bool hasPremium);

    bool needsPremium() const { return m_NeedsPremium; }
    bool isLockedByPremium() const { return m_IsLockedByPremium; }
    uint neededRewardStreakLength() const { return m_NeededRewardStreakLength; }
    bool isLockedByRewardStreakLength() const { return m_IsLockedByRewardStreakLength; }
    // Either lock alone is enough. This is no QML property; the hover texts use it from C++ to
    // mark a bonus as locked and to gather the active ones.
    bool isLocked() const { return m_IsLockedByPremium || m_IsLockedByRewardStreakLength; }

private:
    bool m_NeedsPremium;
    bool m_IsLockedByPremium;
    std::uint32_t m_NeededRewardStreakLength;
    bool m_IsLockedByRewardStreakLength;
};

// One row of the history table.
class TQmlDailyRewardHistoryEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ timestamp CONSTANT FINAL)
    Q_PROPERTY(bool changedBySupport READ changedBySupport CONSTANT FINAL)
    Q_PROPERTY(QString description READ description CONSTANT FINAL)
    Q_PROPERTY(uint newRewardStreakLength READ newRewardStreakLength CONSTANT FINAL)

public:
    // Keeps its own copy of the entry, so a row stays valid when the storage replaces its history.
    explicit TQmlDailyRewardHistoryEntry(const TDailyRewardHistoryEntry &entry)
        : m_Entry(entry)
    {
    }

    QString timestamp() const;
    bool changedBySupport() const { return m_Entry.kind == 1; }
    QString description() const { return m_Entry.description; }
    uint newRewardStreakLength() const { return m_Entry.newRewardStreakLength; }

private:
    TDailyRewardHistoryEntry m_Entry;
};

// One object a pick-items reward offers, with the amount the player picked.
class TQmlObjectToPick : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(QString singleWeight READ singleWeight CONSTANT FINAL)
    Q_PROPERTY(uint objectID READ objectID CONSTANT FINAL)
    Q_PROPERTY(QString totalWeight READ totalWeight NOTIFY amountChanged FINAL)
    Q_PROPERTY(uint amount READ amount NOTIFY amountChanged FINAL)

public:
    // Weights in hundredths of an ounce.
    TQmlObjectToPick(QString name, std::uint32_t singleWeight, std::uint16_t objectID)
        : m_Name(std::move(name))
        , m_SingleWeight(singleWeight)
        , m_ObjectID(objectID)
    {
    }

    // Hundredths of an ounce as ounces with two decimals.
    static QString ounces(std::uint64_t hundredths);

    QString name() const { return m_Name; }
    QString singleWeight() const { return ounces(m_SingleWeight); }
    uint objectID() const { return m_ObjectID; }
    QString totalWeight() const { return ounces(totalWeightHundredths()); }
    uint amount() const { return m_Amount; }
    // Widened before the multiplication, since the product can pass 32 bits: 255 pieces of
    // 20,000,000 hundredths make 5,100,000,000.
    std::uint64_t totalWeightHundredths() const { return std::uint64_t(m_Amount) * m_SingleWeight; }

public slots:
    void setAmount(uint Amount);

signals:
    // Serves both amount and totalWeight, so a binding to either is evaluated again after one
    // setAmount call.
    void amountChanged();

private:
    QString m_Name;
    std::uint32_t m_SingleWeight;
    std::uint16_t m_ObjectID;
    // A byte, the same width as the count in TDailyRewardItemWithCount, so a picked amount fits
    // there without loss.
    std::uint8_t m_Amount = 0;
};

} // namespace dravo::dailyreward

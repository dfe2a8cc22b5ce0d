#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

namespace dravo::container {

// One object type with an amount, as the lists of types show it (the stash,
// the amount dialog): which picture, how many, its name for the tooltip and
// its loot-value marks.
class TQMLItemSlotData : public QObject {
    Q_OBJECT
    Q_PROPERTY(int typeID READ typeID NOTIFY typeIDchanged)
    Q_PROPERTY(int displayTypeID READ displayTypeID NOTIFY typeIDchanged)
    Q_PROPERTY(int cumulativeCount READ cumulativeCount NOTIFY countChanged)
    Q_PROPERTY(QString countString READ countString NOTIFY countChanged)
    Q_PROPERTY(QString tooltipString READ tooltipString NOTIFY countChanged)
    Q_PROPERTY(QString lootvalueImageSourceUnderItem READ lootvalueImageSourceUnderItem NOTIFY
            lootvalueCategoryChanged)
    Q_PROPERTY(QString lootvalueImageSourceOverItem READ lootvalueImageSourceOverItem NOTIFY
            lootvalueCategoryChanged)

public:
    TQMLItemSlotData(std::uint16_t typeID, std::uint16_t displayTypeID, std::int32_t amount, QString name,
        QString lootvalueUnderItem = QString(), QString lootvalueOverItem = QString());

    int typeID() const { return m_TypeID; }
    int displayTypeID() const { return m_DisplayTypeID; }
    std::int32_t amount() const { return m_Amount; }
    const QString &name() const { return m_Name; }
    // What a pile of the amount draws as: piles above 255 look the same.
    int cumulativeCount() const;
    QString countString() const;
    QString tooltipString() const;
    const QString &lootvalueImageSourceUnderItem() const { return m_LootvalueUnderItem; }
    const QString &lootvalueImageSourceOverItem() const { return m_LootvalueOverItem; }

    void setAmount(std::int32_t amount);

    // By name ignoring case, then by type id.
    static bool lessThan(const TQMLItemSlotData &left, const TQMLItemSlotData &right);

signals:
    void typeIDchanged();
    void countChanged();
    void lootvalueCategoryChanged();

private:
    std::uint16_t m_TypeID;
    std::uint16_t m_DisplayTypeID;
    std::int32_t m_Amount;
    QString m_Name;
    QString m_LootvalueUnderItem;
    QString m_LootvalueOverItem;
};

} // namespace dravo::container

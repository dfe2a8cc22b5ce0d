#pragma once

#include "appearances/factory/TObjectAppearanceInstanceTypeID.h"
#include "config/characterconfiguration/ICharacterConfigurationBase.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QString>

#include <array>
#include <boost/circular_buffer.hpp>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace dravo::appearances {
class TObjectAppearanceInstance;
}

namespace dravo::cyclopedia {

class TItemPriceStorage;

enum class EGainWasteSide { Looted, Wasted };

// What one object type brought in or used up during the hunting session.
struct TGainWasteEntry {
    std::shared_ptr<appearances::TObjectAppearanceInstance> m_pObjectInstance;
    // Pieces per minute of the storage's sampling, the newest last. A new
    // entry starts with 15 empty minutes, so that every entry can be averaged
    // over 15 minutes; 75 minutes are kept, the last hour and the 15 before it.
    boost::circular_buffer<std::uint32_t> m_countsPerMinute;
    std::uint64_t m_unitPrice = 0;
    std::uint32_t m_totalCount = 0;
    std::uint16_t m_objectType = 0;
    // Empty until known.
    QString m_name;
};

// One row of the loot or waste list.
struct TGainWasteItemRow {
    std::uint16_t m_objectType = 0;
    QString m_name;
    std::uint64_t m_count = 0;
    std::uint64_t m_unitPrice = 0;
    std::shared_ptr<appearances::TObjectAppearanceInstance> m_pObjectInstance;
};

// What the character looted and used up (potions, ammunition and other
// supplies) in the hunting session, valued with the item prices: totals, a
// weighted value per hour, the list rows and the graph points of each side.
// Keeps the loot and waste widget's settings with the character.
class TGainWasteStorage : public dravo::config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    // The name the server told for a kind of object; empty while unknown.
    using TObjectNameLookup = std::function<QString(const appearances::TObjectAppearanceInstanceTypeID &)>;
    static constexpr std::size_t GraphPoints = 60;

    // Either may be missing: values are then 0, names of wasted items stay unknown.
    TGainWasteStorage(
        std::shared_ptr<TItemPriceStorage> pItemPriceStorage, TObjectNameLookup objectNameLookup);
    ~TGainWasteStorage() override;

    QString getConfigurationName() const override;
    QJsonObject saveConfiguration() const override;
    void loadConfiguration(const QJsonObject &configuration) override;

    // Starts a new minute at the first frame at or after the sample time, and
    // refreshes the values then and at the first frame after a price change.
    virtual void updateForFrame(const ::shared::TMilliseconds &now);

    void addLootedItem(const std::shared_ptr<appearances::TObjectAppearanceInstance> &pInstance,
        std::uint32_t count, std::uint16_t objectType, const QString &name);
    // Asks for the name of a new kind of supply that is not known yet.
    void addWastedItem(const std::shared_ptr<appearances::TObjectAppearanceInstance> &pInstance,
        std::uint32_t count, std::uint16_t objectType,
        const appearances::TObjectAppearanceInstanceTypeID &key);
    void reset();
    // Clears one side; the other keeps its items and values.
    void resetSide(EGainWasteSide side);

    // Ascending by type; the pieces of the newest 60 minutes, rows without any left out.
    std::vector<TGainWasteItemRow> getItemRows(EGainWasteSide side) const;
    // The looted rows with every piece of the session.
    std::vector<TGainWasteItemRow> getLootedItemTotals() const;
    // Sixty weighted values per hour, one a minute, the newest last; scales
    // the axis to them.
    std::array<double, GraphPoints> getGraphValues(EGainWasteSide side, double &axisMaximum) const;

    std::uint64_t getLootedTotalValue() const { return m_lootedTotalValue; }
    double getLootedValuePerHour() const { return m_lootedValuePerHour; }
    std::uint64_t getWastedTotalValue() const { return m_wastedTotalValue; }
    double getWastedValuePerHour() const { return m_wastedValuePerHour; }
    const std::map<std::uint16_t, TGainWasteEntry> &getLootedItems() const { return m_lootedItems; }
    const std::map<std::uint16_t, TGainWasteEntry> &getWastedItems() const { return m_wastedItems; }

    double getGainGaugeTarget() const { return m_gainGaugeTarget; }
    void setGainGaugeTarget(double target);
    double getWasteGaugeTarget() const { return m_wasteGaugeTarget; }
    void setWasteGaugeTarget(double target);
    bool getGainGaugeVisible() const { return m_gainGaugeVisible; }
    void setGainGaugeVisible(bool visible);
    bool getGainGraphVisible() const { return m_gainGraphVisible; }
    void setGainGraphVisible(bool visible);
    bool getWasteGaugeVisible() const { return m_wasteGaugeVisible; }
    void setWasteGaugeVisible(bool visible);
    bool getWasteGraphVisible() const { return m_wasteGraphVisible; }
    void setWasteGraphVisible(bool visible);

signals:
    void lootedItemsChanged();
    void lootedItemsMetricsChanged();
    void wastedItemsChanged();
    void wastedItemsMetricsChanged();
    void requestGetObjectInfo(dravo::appearances::TObjectAppearanceInstanceTypeID ObjectInstanceType);

public slots:
    void onItemPriceConfigurationChanged();
    void onObjectInfosChanged();

private:
    using TEntries = std::map<std::uint16_t, TGainWasteEntry>;

    // True when the type was new.
    static bool addToEntry(TEntries &entries, std::uint16_t objectType, std::uint32_t count);
    void refreshLooted();
    void refreshWasted();
    std::uint64_t lootValue(std::uint16_t objectType) const;
    std::uint64_t supplyValue(std::uint16_t objectType) const;
    const TEntries &entriesOf(EGainWasteSide side) const;
    // Fills the empty names it can; true when one was filled.
    bool fillNames(TEntries &entries) const;

    std::shared_ptr<TItemPriceStorage> m_pItemPriceStorage;
    TObjectNameLookup m_objectNameLookup;
    TEntries m_lootedItems;
    std::uint64_t m_lootedTotalValue = 0;
    double m_lootedValuePerHour = 0.0;
    TEntries m_wastedItems;
    std::uint64_t m_wastedTotalValue = 0;
    double m_wastedValuePerHour = 0.0;
    ::shared::TMilliseconds m_nextSampleTime = 0;
    double m_gainGaugeTarget = 0.0;
    double m_wasteGaugeTarget = 0.0;
    bool m_gainGaugeVisible = true;
    bool m_gainGraphVisible = true;
    bool m_wasteGaugeVisible = true;
    bool m_wasteGraphVisible = true;
    bool m_pricesChanged = false;
};

} // namespace dravo::cyclopedia

#pragma once

#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <map>

namespace dravo::cyclopedia {

// The prices the character set for items, and the loot-value class that
// item lists colour them by.
// Its per-character settings are kept as stored until the feature reads them.
class TItemPriceStorage : public dravo::config::TJsonObjectCharacterConfiguration {
    Q_OBJECT

public:
    TItemPriceStorage();

    // 1 to 5 by the price, up to 999, 9999, 99999, 999999 and above; 0 for
    // an item without a price.
    virtual int getLootValueClass(std::uint16_t typeId) const;
    // The colour of a value class; black for a class that is none.
    virtual QColor getTierColor(int tier) const;
    // The text in the colour markup {#rrggbb|text} of the type's value class,
    // which the chat turns into coloured rich text.
    virtual QString getColoredText(std::uint16_t typeId, const QString &text) const;
    void setItemPrice(std::uint16_t typeId, std::uint64_t price);

signals:
    // The market prices of the character's world have arrived.
    void marketPricesAvailable();

private:
    std::map<std::uint16_t, std::uint64_t> m_Prices;
};

} // namespace dravo::cyclopedia

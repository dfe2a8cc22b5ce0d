#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <variant>

namespace dravo::appearances {

// An object type id or the display name of a quest-flag currency.
using TNpcTradeCurrency = std::variant<std::uint16_t, QString>;

// One non-player character who trades an object.
struct TNpcTradeData {
    QString m_NpcName;
    // Kept sorted ascending.
    QStringList m_Locations;
    std::uint32_t m_SalePrice = 0;
    std::uint32_t m_BuyPrice = 0;
    // Absent for the default currency, gold.
    std::optional<TNpcTradeCurrency> m_Currency;
};

} // namespace dravo::appearances

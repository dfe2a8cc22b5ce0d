#pragma once

#include <QString>

#include <cstdint>

namespace dravo::trade {

// A character-trade payment the account still owes, as the login reply lists it.
struct TDuePaymentInformation {
    QString name;
    std::int32_t dueAmount = 0;
    std::uint32_t dueTime = 0;

    bool operator==(const TDuePaymentInformation &other) const
    {
        return name == other.name && dueAmount == other.dueAmount && dueTime == other.dueTime;
    }
};

} // namespace dravo::trade

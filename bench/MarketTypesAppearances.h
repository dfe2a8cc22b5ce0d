/*
 * Fills a synthetic catalogue in the constructor and hands each type both to the base manager
 * under its ID and to a vector that the override returns by copy, in index order. Everything
 * derives from the index, so equal counts give equal data.
 */
#pragma once

#include "appearances/manager/TAppearancesManager.h"
#include "appearances/types/TAppearanceMarketProperties.h"
#include "appearances/types/TAppearanceType.h"

#include <QString>

#include <memory>
#include <vector>

namespace dravo::bench {

// Market types over the market's categories, as many as asked for; every
// tenth weapon carries a class, so the weapon categories list it once per tier.
class TMarketTypesAppearances : public appearances::TAppearancesManager {
public:
    explicit TMarketTypesAppearances(int count)
        : TAppearancesManager(nullptr)
    {
        for (int index = 0; index < count; ++index) {
            appearances::TAppearanceType type;
            // IDs stay distinct up to a count of 55,536; beyond that the 16-bit cast wraps to 0.
            type.m_ID = static_cast<std::uint16_t>(10000 + index);
            type.m_Name = QStringLiteral("%1 %2 object").arg(index % 2 ? "iron" : "gold").arg(index);
            type.m_pMarketProperties = std::make_shared<appearances::TAppearanceMarketProperties>();
            const int category = 1 + index % 25;
            type.m_pMarketProperties->m_Category = static_cast<common::EObjectCategory>(category);
            // Index 20 lands in category 21 with class 1, index 70 in category 21 with class 3.
            if (category >= 16 && category <= 21 && index % 10 == 0)
                type.m_UpgradeClassification = static_cast<std::uint8_t>(1 + index % 4);
            m_Types.push_back(type);
            insertAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, type.m_ID, type);
        }
    }

    std::vector<appearances::TAppearanceType> getMarketAppearanceTypes() const override { return m_Types; }

private:
    std::vector<appearances::TAppearanceType> m_Types;
};

} // namespace dravo::bench

/*
 * Keeps the last state of the imbuing dialog and answers lookups on it. replaceContent swaps all
 * of it and then signals once. The lookups return copies, which outlive the next refresh, unlike
 * iterators into the lists.
 */
#include "imbuing/storage/TImbuingStorage.h"

#include <algorithm>

namespace dravo::imbuing {

void TImbuingStorage::replaceContent(std::uint16_t imbuedItemObjectID,
    std::optional<std::uint8_t> imbuedItemUpgradeTier, std::vector<TImbuementSlotInformation> slotRecords,
    std::vector<TImbuementInformation> availableImbuements,
    std::vector<TAstralSourceInformation> astralSourceStock)
{
    m_ImbuedItemObjectID = imbuedItemObjectID;
    m_ImbuedItemUpgradeTier = imbuedItemUpgradeTier;
    m_Slots = std::move(slotRecords);
    m_AvailableImbuements = std::move(availableImbuements);
    m_AstralSourceStock = std::move(astralSourceStock);
    // Emitted last, so a listener never sees new slots beside an old stock.
    emit imbuingDataChanged();
}

QStringList TImbuingStorage::collectImbuementCategories() const
{
    QStringList categories;
    for (const TImbuementInformation &imbuement : m_AvailableImbuements)
        categories.append(imbuement.category);
    // std::unique drops only neighbouring duplicates, so sorting has to come first: B, A, B
    // becomes A, B, B and then A, B.
    std::sort(categories.begin(), categories.end());
    categories.erase(std::unique(categories.begin(), categories.end()), categories.end());
    return categories;
}

std::optional<TImbuementInformation> TImbuingStorage::findAvailableImbuement(std::uint32_t imbuementID) const
{
    const auto found = std::find_if(m_AvailableImbuements.begin(), m_AvailableImbuements.end(),
        [imbuementID](const TImbuementInformation &imbuement) { return imbuement.id == imbuementID; });
    if (found == m_AvailableImbuements.end())
        return std::nullopt;
    return *found;
}

// Empty for an unknown category, which callers have to check before they take the first entry.
std::vector<TImbuementInformation> TImbuingStorage::imbuementsOfCategory(const QString &category) const
{
    std::vector<TImbuementInformation> imbuements;
    std::copy_if(m_AvailableImbuements.begin(), m_AvailableImbuements.end(), std::back_inserter(imbuements),
        [&category](const TImbuementInformation &imbuement) { return imbuement.category == category; });
    return imbuements;
}

} // namespace dravo::imbuing

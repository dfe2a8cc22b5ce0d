#pragma once

#include "imbuing/storage/ImbuingRecords.h"

#include <QObject>
#include <QStringList>

#include <optional>

namespace dravo::imbuing {

// The imbuing dialog as the server last described it: the item being
// imbued, its slots, the imbuements it can take and the player's astral
// sources. Every refresh replaces all of it.
class TImbuingStorage : public QObject {
    Q_OBJECT

public:
    TImbuingStorage() = default;

    void replaceContent(std::uint16_t imbuedItemObjectID, std::optional<std::uint8_t> imbuedItemUpgradeTier,
        std::vector<TImbuementSlotInformation> slotRecords,
        std::vector<TImbuementInformation> availableImbuements,
        std::vector<TAstralSourceInformation> astralSourceStock);

    std::uint16_t getImbuedItemObjectID() const { return m_ImbuedItemObjectID; }
    std::optional<std::uint8_t> getImbuedItemUpgradeTier() const { return m_ImbuedItemUpgradeTier; }
    const std::vector<TImbuementSlotInformation> &getSlots() const { return m_Slots; }
    const std::vector<TImbuementInformation> &getAvailableImbuements() const { return m_AvailableImbuements; }
    const std::vector<TAstralSourceInformation> &getAstralSourceStock() const { return m_AstralSourceStock; }

    // The categories of the available imbuements, sorted, each once.
    QStringList collectImbuementCategories() const;
    // The first available imbuement with that id.
    std::optional<TImbuementInformation> findAvailableImbuement(std::uint32_t imbuementID) const;
    // The available imbuements of exactly that category, in server order.
    std::vector<TImbuementInformation> imbuementsOfCategory(const QString &category) const;

signals:
    void imbuingDataChanged();

private:
    std::uint16_t m_ImbuedItemObjectID = 0;
    std::optional<std::uint8_t> m_ImbuedItemUpgradeTier;
    std::vector<TImbuementSlotInformation> m_Slots;
    std::vector<TImbuementInformation> m_AvailableImbuements;
    std::vector<TAstralSourceInformation> m_AstralSourceStock;
};

} // namespace dravo::imbuing

#pragma once

#include <QObject>

#include <cstdint>
#include <map>
#include <utility>

namespace dravo::container {

// How many objects of each type the character has at hand, by type and
// upgrade tier; objects without a tier count as tier 0.
class TObjectCountStorage : public QObject {
    Q_OBJECT

public:
    using TTypeAndTier = std::pair<std::uint16_t, std::uint8_t>;

    TObjectCountStorage() = default;

    // All objects of the type, whatever their tier.
    virtual std::uint32_t getObjectCount(std::uint16_t typeId) const;
    virtual std::uint32_t getObjectCount(std::uint16_t typeId, std::uint8_t tier) const;

    // Replaces every count; what the character has none of is left out.
    void setObjectCounts(std::map<TTypeAndTier, std::uint32_t> counts);

signals:
    void objectCountsChanged();

private:
    std::map<TTypeAndTier, std::uint32_t> m_Counts;
};

} // namespace dravo::container

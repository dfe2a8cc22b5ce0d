#pragma once

#include <QObject>

#include <cstdint>
#include <map>
#include <utility>

namespace dravo::container {

// How many objects of each type the character has at hand, by type and
// upgrade tier; objects without a tier count as tier 0. The counts are
// replaced as a whole and announced only when they differ.
class TObjectCountStorage : public QObject {
    Q_OBJECT

public:
    using TTypeAndTier = std::pair<std::uint16_t, std::uint8_t>;
    using TObjectCounts = std::map<TTypeAndTier, std::uint32_t>;

    TObjectCountStorage() = default;

    virtual void setObjectCounts(const TObjectCounts &counts);
    virtual void clearObjectCounts();
    virtual const TObjectCounts &getObjectCounts() const { return m_Counts; }
    // All objects of the type, whatever their tier: the lists that show a
    // type without a tier show everything the player has of it.
    virtual std::uint32_t getObjectCount(std::uint16_t typeId) const;
    virtual std::uint32_t getObjectCount(std::uint16_t typeId, std::uint8_t tier) const;

signals:
    void objectCountsChanged();

private:
    TObjectCounts m_Counts;
};

} // namespace dravo::container

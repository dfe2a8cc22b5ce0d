#pragma once

#include "skillwheel/values/SkillWheelVocation.h"

#include <array>
#include <cstdint>
#include <vector>

namespace skillwheel {

constexpr int SlotCount = 36;
constexpr int DomainCount = 4;
constexpr int SlotsPerDomain = 9;

using TSlotPoints = std::array<std::int32_t, SlotCount>;

// Everything fixed about the board of 36 slots (6 x 6, row by row; domain 0
// top left, 1 top right, 2 bottom left, 3 bottom right). Every wheel record
// points to the one standard instance and asks its questions through it.
// An index outside its range throws std::out_of_range.
class TGridConfiguration {
public:
    TGridConfiguration() = default;
    TGridConfiguration(const TGridConfiguration &) = delete;
    TGridConfiguration &operator=(const TGridConfiguration &) = delete;
    virtual ~TGridConfiguration() = default;

    virtual std::int32_t getSlotMaxPoints(int slot) const;
    // 0 hit points, 1 mana, 2 hit points and mana, 3 capacity, 4 mitigation.
    virtual std::int32_t getSlotDedicationType(int slot, int vocation) const;
    // 5 to 40; 37 to 40 are the vessels of the domains 0 to 3.
    virtual std::int32_t getSlotConvictionPerk(int slot, int vocation) const;
    // 0 to 12.
    virtual std::int32_t getDomainRevelationPerk(int domain, int vocation) const;
    // 0 below 250 points, 1 below 500, 2 below 1000, else 3.
    virtual std::int32_t getRevelationStage(int points) const;
    // The centre slot of each domain, from which every distribution starts.
    virtual const std::array<std::int32_t, DomainCount> &getRootSlots() const;
    // All slots from the centre outward, each ring clockwise.
    virtual const std::array<std::int32_t, SlotCount> &getSlotsByRing() const;
    // The nine slots of a domain, from its centre slot outward.
    virtual const std::array<std::int32_t, SlotsPerDomain> &getDomainSlots(int domain) const;
};

// The board every wheel is played on.
extern const TGridConfiguration StandardGridConfiguration;

// For each slot the slots it touches: above, right, below, left, then its
// diagonal links. The relation is symmetric.
const std::vector<std::vector<std::int32_t>> &skillWheelSlotNeighbours();

// The slot of a tile of the wheel's view; the tiles are numbered like the
// slots. Any other value throws std::runtime_error "unhandled enum value".
std::int32_t gridTileToSlot(int tile);

} // namespace skillwheel

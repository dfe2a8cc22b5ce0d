#pragma once

#include <QString>

#include <cstdint>

namespace dravo::prey {

// Both pages refresh their free-reroll times this often.
constexpr int FreeRerollRefreshMilliseconds = 7000;
// A free list reroll comes back after twenty hours.
constexpr double FullFreeRerollWait = 72000.0;

// An amount with English thousands separators.
QString preyAmountText(std::int64_t amount);

// What a confirmation says and whether the player may agree to it.
struct TPreyConfirmationText {
    QString text;
    bool canAccept = true;
};

// A list reroll: free, paid in gold, or not affordable.
TPreyConfirmationText listRerollConfirmation(bool free, std::int64_t gold, std::uint32_t price);
// A price in prey wildcards the player can pay; the last ones are told so.
QString wildcardConfirmationText(std::uint32_t price, std::uint32_t wildcards);

} // namespace dravo::prey

#pragma once

namespace dravo::game {

// Answers whether the account has premium time now.
class IPremiumStatusProvider {
public:
    virtual ~IPremiumStatusProvider() = default;
    virtual bool isPremium() const = 0;
};

} // namespace dravo::game

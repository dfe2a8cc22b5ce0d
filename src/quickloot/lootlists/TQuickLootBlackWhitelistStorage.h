#pragma once

#include "config/characterconfiguration/ICharacterConfigurationBase.h"
#include "inputhandling/providers/ILootListMembership.h"

#include <cstdint>
#include <unordered_set>

namespace dravo::quickloot {

enum EQuickLootListType : std::int32_t {
    Blacklist = 0,
    Whitelist = 1,
};

// The character's quick-loot black and white lists and which of the two is
// in force. Only the list in force is ever sent to the server; the other one
// waits on the client until the player switches back.
class TQuickLootBlackWhitelistStorage : public config::ICharacterConfigurationBase,
                                        public input::ILootListMembership {
    Q_OBJECT

public:
    // The most object types a list holds.
    static constexpr std::size_t MaximumListSize = 500;

    QString getConfigurationName() const override;
    // Throws std::runtime_error for a list type outside the two known ones.
    QJsonObject saveConfiguration() const override;
    // Replaces both lists; skips values of a wrong type and stops taking types
    // at the limit. Announces the change, so the list in force is sent.
    void loadConfiguration(const QJsonObject &configuration) override;

    bool isInCurrentList(std::uint16_t objectTypeID) const override;
    EQuickLootListType getListType() const { return m_ListType; }
    const std::unordered_set<std::uint16_t> &getCurrentList() const;

private:
    EQuickLootListType m_ListType = Blacklist;
    std::unordered_set<std::uint16_t> m_Blacklist;
    std::unordered_set<std::uint16_t> m_Whitelist;
};

} // namespace dravo::quickloot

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
// waits on the client until the player switches back. Every change the player
// makes is announced, so that the list is saved and sent; reading the
// character's file announces nothing, as the file's content is saved already
// and is sent once the whole configuration is read.
class TQuickLootBlackWhitelistStorage : public config::ICharacterConfigurationBase,
                                        public input::ILootListMembership {
    Q_OBJECT

public:
    using TObjectTypes = std::unordered_set<std::uint16_t>;

    // The most object types a list holds.
    static constexpr std::size_t MaximumListSize = 500;

    QString getConfigurationName() const override;
    // Throws std::runtime_error for a list type outside the two known ones.
    QJsonObject saveConfiguration() const override;
    // Replaces both lists; skips, and reports, values that are no object type
    // id, and stops taking types at the limit.
    void loadConfiguration(const QJsonObject &configuration) override;

    bool isInCurrentList(std::uint16_t objectTypeID) const override;
    // The callers keep the limit.
    void addObjectType(std::uint16_t objectTypeID);
    void removeObjectType(std::uint16_t objectTypeID);
    void clearCurrentList();
    void setListType(EQuickLootListType listType);
    EQuickLootListType listType() const { return m_ListType; }
    const TObjectTypes &currentList() const;

private:
    TObjectTypes &activeList();

    EQuickLootListType m_ListType = Blacklist;
    TObjectTypes m_Blacklist;
    TObjectTypes m_Whitelist;
};

} // namespace dravo::quickloot

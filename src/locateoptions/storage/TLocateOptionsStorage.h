#pragma once

#include "creaturehandlers/providers/ILocateWhitelist.h"

#include <QObject>
#include <QString>

#include <set>
#include <vector>

namespace dravo::locateoptions {

// The six permissions of the locate spell, in wire order.
struct TLocateOptionFlags {
    bool allowEveryone = false;
    bool allowGuild = true;
    bool allowParty = true;
    bool allowVIPs = false;
    bool allowCharacterWhitelist = false;
    bool allowGuildWhitelist = false;
};

// The names to add to and remove from the two white lists.
struct TLocateWhitelistChanges {
    std::vector<QString> charactersToAdd;
    std::vector<QString> charactersToRemove;
    std::vector<QString> guildsToAdd;
    std::vector<QString> guildsToRemove;
};

// Who may locate the character by spell, as the server last reported it. The
// names are kept exactly as spelled: Ann and ann are two entries.
class TLocateOptionsStorage : public QObject, public creatures::ILocateWhitelist {
    Q_OBJECT

public:
    TLocateOptionsStorage() = default;

    virtual bool getAllowEveryone() const { return m_Flags.allowEveryone; }
    virtual void setAllowEveryone(bool allow);
    virtual bool getAllowGuild() const { return m_Flags.allowGuild; }
    virtual bool getAllowParty() const { return m_Flags.allowParty; }
    virtual bool getAllowVIPs() const { return m_Flags.allowVIPs; }
    virtual bool getAllowCharacterWhitelist() const { return m_Flags.allowCharacterWhitelist; }
    virtual bool getAllowGuildWhitelist() const { return m_Flags.allowGuildWhitelist; }
    // Emits allowedGroupsChanged once when any of the five changed.
    virtual void setAllowedGroups(
        bool guild, bool party, bool VIPs, bool characterWhitelist, bool guildWhitelist);
    TLocateOptionFlags getFlags() const { return m_Flags; }

    std::set<QString> getCharacterWhitelist() const override { return m_CharacterWhitelist; }
    // Each emits its list's signal once, and only when the list changed.
    virtual void addToCharacterWhitelist(const std::set<QString> &names);
    virtual void removeFromCharacterWhitelist(const std::set<QString> &names);
    virtual std::set<QString> getGuildWhitelist() const { return m_GuildWhitelist; }
    virtual void addToGuildWhitelist(const std::set<QString> &names);
    virtual void removeFromGuildWhitelist(const std::set<QString> &names);

signals:
    void allowEveryoneChanged();
    void allowedGroupsChanged();
    void characterWhitelistChanged();
    void guildWhitelistChanged();

private:
    void add(
        std::set<QString> &list, const std::set<QString> &names, void (TLocateOptionsStorage::*pChanged)());
    void remove(
        std::set<QString> &list, const std::set<QString> &names, void (TLocateOptionsStorage::*pChanged)());

    TLocateOptionFlags m_Flags;
    std::set<QString> m_CharacterWhitelist;
    std::set<QString> m_GuildWhitelist;
};

} // namespace dravo::locateoptions

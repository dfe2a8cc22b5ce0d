/*
 * Keeps two lists of names and decides from them and a few switches whether a speaker's message is
 * dropped. Every change to a list's entries goes through the helpers below, and the public edits
 * end by writing the lists and switches to the client options. The switch setters do not write
 * anything, so a changed switch is stored with the next save. A filter question asks the white
 * list, and through it the session's VIP list, before a drop is announced.
 */
#include "chat/storage/TWhiteBlacklist.h"

#include "config/clientoptions/TClientOptions.h"
#include "creatures/vip/TVipStorage.h"
#include "game/IGameSession.h"

#include <algorithm>

namespace dravo::chat {
namespace {

using Entries = std::vector<TWhiteBlacklistEntry>;

Entries::const_iterator findName(const Entries &entries, const QString &name)
{
    const QString lowerName = name.toLower();
    return std::find_if(entries.begin(), entries.end(),
        [&lowerName](const TWhiteBlacklistEntry &entry) { return entry.name.toLower() == lowerName; });
}

bool contains(const Entries &entries, const QString &name)
{
    return findName(entries, name) != entries.end();
}

// Erasing first keeps one entry per name, and the new flag wins along with the new spelling:
// adding "BOB" as not permanent over a permanent "Bob" leaves only "BOB", and the next save no
// longer contains the name. The entry must not refer to an element of the same list, because the
// erase would invalidate it.
void insert(Entries &entries, const TWhiteBlacklistEntry &entry)
{
    if (const auto existing = findName(entries, entry.name); existing != entries.end())
        entries.erase(existing);
    entries.push_back(entry);
    std::stable_sort(entries.begin(), entries.end(),
        [](const TWhiteBlacklistEntry &left, const TWhiteBlacklistEntry &right) {
            return left.name.toLower() < right.name.toLower();
        });
}

// The replacement must be a different vector, since the list is emptied before it is read. Of
// names that differ only in case, the last one stays.
void replaceAll(Entries &entries, const Entries &replacement)
{
    entries.clear();
    for (const TWhiteBlacklistEntry &entry : replacement)
        insert(entries, entry);
}

void loadNames(Entries &entries, const std::vector<QString> &names)
{
    entries.clear();
    for (const QString &name : names) {
        if (!name.isEmpty())
            insert(entries, { name, true });
    }
}

std::vector<QString> permanentNames(const Entries &entries)
{
    std::vector<QString> names;
    for (const TWhiteBlacklistEntry &entry : entries) {
        if (entry.permanent)
            names.push_back(entry.name);
    }
    return names;
}

} // namespace

TWhiteBlacklist::TWhiteBlacklist(std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
}

TWhiteBlacklist::~TWhiteBlacklist() = default;

void TWhiteBlacklist::setGameSession(const std::shared_ptr<game::IGameSession> &pGameSession)
{
    m_pGameSession = pGameSession;
}

void TWhiteBlacklist::addToBlacklist(const QString &name, bool permanent)
{
    insert(m_Blacklist, { name, permanent });
    saveToClientOptions();
}

void TWhiteBlacklist::removeFromBlacklist(const QString &name)
{
    const auto existing = findName(m_Blacklist, name);
    // Erasing the end iterator would be undefined, and an unchanged list needs no save.
    if (existing == m_Blacklist.end())
        return;
    m_Blacklist.erase(existing);
    saveToClientOptions();
}

void TWhiteBlacklist::addToWhitelist(const QString &name, bool permanent)
{
    insert(m_Whitelist, { name, permanent });
    saveToClientOptions();
}

void TWhiteBlacklist::setLists(const Entries &whitelist, const Entries &blacklist)
{
    // Both lists are replaced before the single save, so the options never receive one new list
    // beside an old one.
    replaceAll(m_Whitelist, whitelist);
    replaceAll(m_Blacklist, blacklist);
    saveToClientOptions();
}

void TWhiteBlacklist::loadFromClientOptions()
{
    if (!m_pClientOptions)
        return;
    const config::TWhiteBlacklistOptions &options = m_pClientOptions->getWhiteBlacklistOptions();
    // loadNames clears each list first, so entries that were added for this run only are dropped
    // by a load.
    loadNames(m_Blacklist, options.blacklistedNames);
    loadNames(m_Whitelist, options.whitelistedNames);
    m_BlacklistActive = options.blacklistActive;
    m_WhitelistActive = options.whitelistActive;
    m_IgnoreYelling = options.ignoreYelling;
    m_IgnorePrivateMessages = options.ignorePrivateMessages;
    m_AllowVips = options.allowVips;
}

void TWhiteBlacklist::saveToClientOptions()
{
    if (!m_pClientOptions)
        return;
    // The values are matched by position, black list first, unlike the parameters of setLists. Two
    // name lists and five flags in a row would still compile when swapped.
    m_pClientOptions->setWhiteBlacklistOptions({ permanentNames(m_Blacklist), permanentNames(m_Whitelist),
        m_BlacklistActive, m_WhitelistActive, m_IgnoreYelling, m_IgnorePrivateMessages, m_AllowVips });
}

// Answering true also emits the signal, so ask once per message. With the black list switch off, a
// listed name passes here although isBlacklisted still returns true.
bool TWhiteBlacklist::filters(bool switchOn, const QString &name)
{
    if (!m_BlacklistActive || !switchOn || isAllowedByWhitelist(name))
        return false;
    emit messageFiltered();
    return true;
}

bool TWhiteBlacklist::isIgnoredByBlacklist(const QString &name)
{
    return filters(isBlacklisted(name), name);
}

bool TWhiteBlacklist::isIgnoredYell(const QString &name)
{
    // The black list itself is not consulted: with the switch on, a yell from anyone the white
    // list does not allow is dropped.
    return filters(m_IgnoreYelling, name);
}

bool TWhiteBlacklist::isIgnoredPrivateMessage(const QString &name)
{
    return filters(m_IgnorePrivateMessages, name);
}

bool TWhiteBlacklist::isBlacklisted(const QString &name) const
{
    return contains(m_Blacklist, name);
}

bool TWhiteBlacklist::isAllowedByWhitelist(const QString &name) const
{
    if (!m_WhitelistActive)
        return false;
    // VIPs are looked up only if the name is not listed itself, and they count only while the
    // white list is active.
    return contains(m_Whitelist, name) || (m_AllowVips && isVip(name));
}

bool TWhiteBlacklist::isVip(const QString &name) const
{
    // The lock keeps the session alive during the lookup. Without a session nobody counts as a
    // VIP.
    const std::shared_ptr<game::IGameSession> pGameSession = m_pGameSession.lock();
    if (!pGameSession)
        return false;
    const std::shared_ptr<creatures::TVipStorage> pVipStorage = pGameSession->getVipStorage();
    if (!pVipStorage)
        return false;
    const QString lowerName = name.toLower();
    const std::vector<creatures::TVipData> vips = pVipStorage->getAllVipData();
    return std::any_of(vips.begin(), vips.end(),
        [&lowerName](const creatures::TVipData &vip) { return vip.name.toLower() == lowerName; });
}

// The filters take no mode and do not ask this, so the caller has to combine the two.
bool TWhiteBlacklist::isModeNeverFiltered(EChatmessageMode mode) const
{
    switch (mode) {
    case EChatmessageMode::NpcFrom:
    case EChatmessageMode::NpcFromStartBlock:
    case EChatmessageMode::GamemasterBroadcast:
    case EChatmessageMode::GamemasterChannel:
    case EChatmessageMode::GamemasterPrivateFrom:
    case EChatmessageMode::MonsterSay:
    case EChatmessageMode::MonsterYell:
    case EChatmessageMode::MonsterSayToLocalChat:
        return true;
    default:
        return false;
    }
}

} // namespace dravo::chat

/*
 * Holds the VIP entries and groups in maps ordered by id and signals each change after storing it.
 * Getters return copies, so a caller's changes reach the storage only through the setters. State
 * changes go through setVipState, which also decides on the login announcement; replacing a whole
 * entry never announces anything.
 */
#include "creatures/vip/TVipStorage.h"

#include "input/gameactions/TGameActionAddTextMessage.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "shared/style/StyleColours.h"

namespace dravo::creatures {

namespace {

constexpr std::uint8_t HighestIconID = 10;
// The status line's own colour, and the console colour of system messages.
const QColor StatusLineColor(shared::style::MessageColor);
const QColor SystemMessageColor(shared::style::MessageColor);

// Pending and training count neither as offline nor as coming online, so a change from pending to
// online is not announced.
bool isOffline(EVipState state)
{
    return state == VipStateOffline || state == VipStateLoggedOut;
}

bool isComingOnline(EVipState state)
{
    return state == VipStateOnline || state == VipStateLoggedIn;
}

} // namespace

TVipStorage::TVipStorage()
{
    qRegisterMetaType<TVipData>();
    qRegisterMetaType<EVipState>();
    // Queued connections look argument types up by the name written in the signal. TCharacterID is
    // a mere alias of an integer, so its qualified name has to be registered explicitly too.
    qRegisterMetaType<EVipState>("dravo::creatures::EVipState");
    qRegisterMetaType<TCharacterID>("dravo::creatures::TCharacterID");
}

TVipStorage::~TVipStorage() = default;

std::size_t TVipStorage::getVipCount() const
{
    return m_Entries.size();
}

TVipData TVipStorage::getVipData(const TCharacterID &characterID) const
{
    const auto found = m_Entries.find(characterID);
    return found == m_Entries.end() ? TVipData() : found->second;
}

TVipData TVipStorage::getVipDataByName(const QString &name) const
{
    for (const auto &entry : m_Entries) {
        if (entry.second.name == name)
            return entry.second;
    }
    return TVipData();
}

std::vector<TVipData> TVipStorage::getAllVipData() const
{
    std::vector<TVipData> all;
    all.reserve(m_Entries.size());
    for (const auto &entry : m_Entries)
        all.push_back(entry.second);
    return all;
}

void TVipStorage::setVipData(const TVipData &data)
{
    // Stored before the signal, so a slot that asks for the entry gets the new one.
    m_Entries[data.characterID] = data;
    emit vipDataChangedOrAdded(data);
}

void TVipStorage::addOrUpdateVip(const TCharacterID &characterID, const QString &name,
    const QString &description, const std::uint8_t &iconID, bool notifyAtLogin, const EVipState &state,
    const std::vector<std::int8_t> &groupIDs)
{
    TVipData data;
    data.characterID = characterID;
    data.name = name;
    data.description = description;
    // Icon 10 is kept, 11 becomes 0. This happens only here; setVipData stores the icon it is
    // given.
    data.iconID = iconID > HighestIconID ? 0 : iconID;
    data.notifyAtLogin = notifyAtLogin;
    data.state = state;
    data.groupIDs = groupIDs;
    setVipData(data);
}

void TVipStorage::setVipState(const TCharacterID &characterID, const EVipState &state)
{
    const auto found = m_Entries.find(characterID);
    if (found == m_Entries.end())
        return;
    // Sent whether or not the entry wants notification, and before the entry changes: a slot
    // called directly still reads the old state from the storage.
    if (state == VipStateLoggedIn || state == VipStateLoggedOut)
        emit loginOrLogoutStateUpdate(state);
    TVipData &entry = found->second;
    // Must run before the state is overwritten, as it needs the old one. Offline to logged in (0
    // to 4) announces; the following 4 to 1 does not, because the entry is no longer offline.
    if (entry.notifyAtLogin && isOffline(entry.state) && isComingOnline(state))
        announceLogin(entry.name);
    entry.state = state;
    emit vipStateChanged(characterID, state);
}

void TVipStorage::removeVip(const TCharacterID &characterID)
{
    if (m_Entries.erase(characterID) != 0)
        emit vipDataRemoved(characterID);
}

void TVipStorage::setGroups(const std::vector<TVipGroupData> &groups, std::uint32_t value)
{
    m_GroupMessageValue = value;
    // Groups absent from the new list disappear, but the entries keep their group ids, which may
    // then name no stored group.
    m_Groups.clear();
    for (const TVipGroupData &group : groups)
        m_Groups[group.groupID] = group;
    emit vipGroupDataChanged();
}

std::vector<TVipGroupData> TVipStorage::getGroupList() const
{
    std::vector<TVipGroupData> list;
    list.reserve(m_Groups.size());
    for (const auto &entry : m_Groups)
        list.push_back(entry.second);
    return list;
}

std::map<std::uint8_t, TVipGroupData> TVipStorage::getGroups() const
{
    return m_Groups;
}

TVipGroupData TVipStorage::getGroupByName(const QString &name) const
{
    for (const auto &entry : m_Groups) {
        if (entry.second.name == name)
            return entry.second;
    }
    // Callers recognise a failed search by id 255 and an empty name.
    return TVipGroupData();
}

std::uint32_t TVipStorage::getGroupMessageValue() const
{
    return m_GroupMessageValue;
}

void TVipStorage::announceLogin(const QString &name)
{
    // The same translated text goes out twice, as one action for the status line and one for the
    // console.
    const QString text = qtTrId("speech_volume_vip_has_logged_in").arg(name);
    emit publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(text, StatusLineColor));
    emit publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(
        input::TGameActionAddTextMessage::SystemChatMessageType, text, SystemMessageColor));
}

} // namespace dravo::creatures

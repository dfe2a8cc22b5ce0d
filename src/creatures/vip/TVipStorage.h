#pragma once

#include "creatures/vip/TVipData.h"

#include <QObject>

#include <map>
#include <memory>
#include <vector>

namespace dravo::input {
class IGameAction;
}

namespace dravo::creatures {

// The user's list of watched characters and their groups in the running
// session, filled from the server's VIP messages. When a watched character
// logs in and its entry asks for it, the storage announces it on the status
// line and in the console.
class TVipStorage : public QObject {
    Q_OBJECT

public:
    TVipStorage();
    ~TVipStorage() override;

    virtual std::size_t getVipCount() const;
    // The default entry when there is none.
    virtual TVipData getVipData(const TCharacterID &characterID) const;
    // The entry with the smallest id whose name is exactly this one.
    virtual TVipData getVipDataByName(const QString &name) const;
    virtual std::vector<TVipData> getAllVipData() const;
    virtual void setVipData(const TVipData &data);
    // Icons above 10 are unknown to the client and shown as icon 0.
    virtual void addOrUpdateVip(const TCharacterID &characterID, const QString &name,
        const QString &description, const std::uint8_t &iconID, bool notifyAtLogin, const EVipState &state,
        const std::vector<std::int8_t> &groupIDs);
    // Nothing at all for a character without entry.
    virtual void setVipState(const TCharacterID &characterID, const EVipState &state);
    virtual void removeVip(const TCharacterID &characterID);
    // A later group with an id overrides an earlier one.
    virtual void setGroups(const std::vector<TVipGroupData> &groups, std::uint32_t value);
    virtual std::vector<TVipGroupData> getGroupList() const;
    virtual std::map<std::uint8_t, TVipGroupData> getGroups() const;
    virtual TVipGroupData getGroupByName(const QString &name) const;
    virtual std::uint32_t getGroupMessageValue() const;

signals:
    void vipDataChangedOrAdded(dravo::creatures::TVipData NewVipData);
    void vipStateChanged(dravo::creatures::TCharacterID CharacterID, dravo::creatures::EVipState State);
    void vipDataRemoved(dravo::creatures::TCharacterID CharacterID);
    void vipGroupDataChanged();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void loginOrLogoutStateUpdate(dravo::creatures::EVipState State);

private:
    void announceLogin(const QString &name);

    std::map<TCharacterID, TVipData> m_Entries;
    std::map<std::uint8_t, TVipGroupData> m_Groups;
    std::uint32_t m_GroupMessageValue = 0;
};

} // namespace dravo::creatures

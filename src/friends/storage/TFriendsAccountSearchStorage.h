#pragma once

#include "friends/values/TAccountSearchResult.h"

#include <QObject>

namespace dravo::friends {

// The account the last search found.
class TFriendsAccountSearchStorage : public QObject {
    Q_OBJECT

public:
    TFriendsAccountSearchStorage() = default;

    bool isOnline() const { return m_Result.isOnline; }
    bool isPremium() const { return m_Result.isPremium; }
    bool isFriendOrInvited() const { return m_Result.isFriendOrInvited; }
    bool isOnBlacklist() const { return m_Result.isOnBlacklist; }
    bool showAccountInfo() const { return m_Result.showAccountInfo; }
    bool hasMainCharacter() const { return m_Result.hasMainCharacter; }
    std::uint32_t accountId() const { return m_Result.accountId; }
    std::uint32_t lastGameLogin() const { return m_Result.lastGameLogin; }
    const QString &loyaltyTitle() const { return m_Result.loyaltyTitle; }
    const std::vector<TAccountBadge> &badges() const { return m_Result.badges; }
    // The main character first.
    const std::vector<TAccountCharacterListEntry> &characters() const { return m_Result.characters; }

    // Puts the main character first and tells whether the account has one.
    void setSearchResult(TAccountSearchResult result);
    // Nothing is stored: the handler stores an empty result first.
    void announceNoResultsFound();

signals:
    void receivedAccountSearchResults();
    void receivedNoResultsFound();

private:
    TAccountSearchResult m_Result;
};

} // namespace dravo::friends

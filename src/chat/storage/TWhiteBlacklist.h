#pragma once

#include "chat/modes/ChatmessageMode.h"
#include "inputhandling/providers/IPlayerNameBlacklist.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::game {
class IGameSession;
}

namespace dravo::chat {

// One name on the list; a permanent entry outlives the run of the client.
struct TWhiteBlacklistEntry {
    QString name;
    bool permanent = false;
};

// The chat partners whose messages the player keeps out, shared by every
// session. Names are compared without regard to letter case. The black list
// switch governs every filter; a name on the active white list passes all,
// and so may, when allowed, a name on the VIP list of the current session.
class TWhiteBlacklist : public QObject, public input::IPlayerNameBlacklist {
    Q_OBJECT

public:
    // Without options the lists live for this run only.
    explicit TWhiteBlacklist(std::shared_ptr<config::TClientOptions> pClientOptions = nullptr);
    ~TWhiteBlacklist() override;

    // The session whose VIP list counts; none before the first session. It
    // is held weakly: the session's handlers hold this list.
    virtual void setGameSession(const std::shared_ptr<game::IGameSession> &pGameSession);
    // Replaces an entry of the same name in another letter case, so a name is
    // listed once, spelled as last added; the list stays sorted by name.
    virtual void addToBlacklist(const QString &name, bool permanent);
    // A name that is not listed changes nothing.
    virtual void removeFromBlacklist(const QString &name);
    virtual std::vector<TWhiteBlacklistEntry> getBlacklist() const { return m_Blacklist; }
    virtual void addToWhitelist(const QString &name, bool permanent);
    virtual std::vector<TWhiteBlacklistEntry> getWhitelist() const { return m_Whitelist; }
    virtual void setLists(const std::vector<TWhiteBlacklistEntry> &whitelist,
        const std::vector<TWhiteBlacklistEntry> &blacklist);
    // The saved names come back as permanent entries; empty names are skipped.
    virtual void loadFromClientOptions();
    // Only permanent entries are saved.
    virtual void saveToClientOptions();

    // The three filters of received talk, for the speaker's name; each drop
    // is announced with messageFiltered.
    virtual bool isIgnoredByBlacklist(const QString &name);
    virtual bool isIgnoredYell(const QString &name);
    virtual bool isIgnoredPrivateMessage(const QString &name);
    // Whether the name is listed, whatever switches later filters honour.
    bool isBlacklisted(const QString &name) const override;
    virtual bool isAllowedByWhitelist(const QString &name) const;
    bool isVip(const QString &name) const;
    // Words of non-player characters, server statements and the header-less
    // bubbles always reach the player.
    virtual bool isModeNeverFiltered(EChatmessageMode mode) const;

    virtual bool isBlacklistActive() const { return m_BlacklistActive; }
    virtual void setBlacklistActive(bool active) { m_BlacklistActive = active; }
    virtual bool isWhitelistActive() const { return m_WhitelistActive; }
    virtual void setWhitelistActive(bool active) { m_WhitelistActive = active; }
    virtual bool isIgnoreYelling() const { return m_IgnoreYelling; }
    virtual void setIgnoreYelling(bool ignore) { m_IgnoreYelling = ignore; }
    virtual bool isIgnorePrivateMessages() const { return m_IgnorePrivateMessages; }
    virtual void setIgnorePrivateMessages(bool ignore) { m_IgnorePrivateMessages = ignore; }
    virtual bool isAllowVips() const { return m_AllowVips; }
    virtual void setAllowVips(bool allow) { m_AllowVips = allow; }

signals:
    void messageFiltered();

private:
    bool filters(bool switchOn, const QString &name);

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::weak_ptr<game::IGameSession> m_pGameSession;
    std::vector<TWhiteBlacklistEntry> m_Blacklist;
    std::vector<TWhiteBlacklistEntry> m_Whitelist;
    bool m_BlacklistActive = true;
    bool m_WhitelistActive = true;
    bool m_IgnoreYelling = false;
    bool m_IgnorePrivateMessages = false;
    bool m_AllowVips = false;
};

} // namespace dravo::chat

#pragma once

#include "inputhandling/providers/IPlayerNameBlacklist.h"

#include <QObject>
#include <QString>

#include <vector>

namespace dravo::chat {

// One name on the list; a permanent entry outlives the run of the client.
struct TWhiteBlacklistEntry {
    QString name;
    bool permanent = false;
};

// The chat partners whose messages the player keeps out, shared by every
// session. Names are compared without regard to letter case.
class TWhiteBlacklist : public QObject, public input::IPlayerNameBlacklist {
    Q_OBJECT

public:
    TWhiteBlacklist() = default;

    // Replaces an entry of the same name in another letter case, so a name is
    // listed once, spelled as last added; the list stays sorted by name.
    virtual void addToBlacklist(const QString &name, bool permanent);
    // A name that is not listed changes nothing.
    virtual void removeFromBlacklist(const QString &name);
    virtual std::vector<TWhiteBlacklistEntry> getBlacklist() const { return m_Blacklist; }
    // Whether the name is listed, whatever switches later filters honour.
    bool isBlacklisted(const QString &name) const override;

private:
    std::vector<TWhiteBlacklistEntry> m_Blacklist;
};

} // namespace dravo::chat

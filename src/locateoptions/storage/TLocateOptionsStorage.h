#pragma once

#include "creaturehandlers/providers/ILocateWhitelist.h"

#include <QObject>
#include <QString>

#include <set>

namespace dravo::locateoptions {

// Who may locate the character by spell, as the server last reported it. The
// names are kept exactly as spelled: Ann and ann are two entries.
class TLocateOptionsStorage : public QObject, public creatures::ILocateWhitelist {
    Q_OBJECT

public:
    TLocateOptionsStorage() = default;

    std::set<QString> getCharacterWhitelist() const override { return m_CharacterWhitelist; }
    // Each emits characterWhitelistChanged once, and only when the list changed.
    virtual void addToCharacterWhitelist(const std::set<QString> &names);
    virtual void removeFromCharacterWhitelist(const std::set<QString> &names);

signals:
    void characterWhitelistChanged();

private:
    std::set<QString> m_CharacterWhitelist;
};

} // namespace dravo::locateoptions

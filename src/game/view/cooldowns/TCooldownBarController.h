#pragma once

#include "shared/qtconnection/TQtConnectionManager.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QQuickItem;

namespace dravo::game {

class IGameSession;
class TCooldownStorage;
class TSpellInfoStorage;

// Feeds the cooldown bar below the game view: the nine spell groups, always,
// and one icon per spell whose own cooldown runs. The lists are rebuilt on
// the first frame after the session's cooldowns changed; between changes the
// view animates the countdown itself.
class TCooldownBarController : public QObject {
    Q_OBJECT

public:
    // `spellIconCount` is the number of icons of the 20-pixel spell strip; a
    // spell whose icon lies beyond it is not shown.
    TCooldownBarController(std::shared_ptr<const TSpellInfoStorage> pSpellInfoStorage,
        QQuickItem *pCooldownBarItem, int spellIconCount);
    ~TCooldownBarController() override;

    void createSpellGroupCooldownModels();
    // Null when the session ends.
    void setGameSession(std::shared_ptr<IGameSession> pGameSession);

    virtual void updateWithTimestamp(::shared::TMilliseconds now);
    virtual void markDirty();

private:
    QString spellTooltip(std::uint16_t spellId) const;
    void setItemList(const char *property, const QList<QObject *> &objects);

    std::shared_ptr<const TSpellInfoStorage> m_pSpellInfoStorage;
    QPointer<QQuickItem> m_pCooldownBarItem;
    int m_SpellIconCount;
    std::shared_ptr<TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    bool m_Dirty = false;
};

} // namespace dravo::game

#pragma once

#include "cyclopedia/staticdata/TMonsterRaceID.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QObject>

#include <memory>

namespace dravo::game {
class IGameSession;
}

namespace dravo::gamewindow {

// The button bar's bosscodex button: lit while the server points at a boss,
// and opening the bosscodex with that boss selected.
class TBosscodexButtonController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ highlighted NOTIFY changed)

public:
    TBosscodexButtonController() = default;

    bool highlighted() const { return m_BossRaceID != 0; }
    cyclopedia::TMonsterRaceID bossRaceId() const { return m_BossRaceID; }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void changed();

public slots:
    void onOpenBosscodexButtonClicked();
    void connectToGameSession(std::shared_ptr<dravo::game::IGameSession> pGameSession);

private slots:
    void onHighlightRequested(dravo::cyclopedia::TMonsterRaceID BossRaceID);

private:
    void clearHighlight();

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    cyclopedia::TMonsterRaceID m_BossRaceID = 0;
};

} // namespace dravo::gamewindow

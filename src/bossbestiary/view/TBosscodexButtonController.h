#pragma once

#include "cyclopedia/staticdata/TMonsterRaceID.h"
#include "gamewindow/buttonbar/TButtonBarHighlightButton.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <memory>

namespace dravo::game {
class IGameSession;
}

namespace dravo::bossbestiary {

// The button bar's bosscodex button: lit while the server points at a boss,
// and opening the bosscodex with that boss selected.
class TBosscodexButtonController : public gamewindow::TButtonBarHighlightButton {
    Q_OBJECT

public:
    TBosscodexButtonController() = default;

    bool highlighted() const override { return m_BossRaceID != 0; }
    cyclopedia::TMonsterRaceID bossRaceId() const { return m_BossRaceID; }

public slots:
    void onOpenBosscodexButtonClicked();
    void onClicked() override { onOpenBosscodexButtonClicked(); }
    void connectToGameSession(std::shared_ptr<dravo::game::IGameSession> pGameSession) override;

private slots:
    void onHighlightRequested(dravo::cyclopedia::TMonsterRaceID BossRaceID);

private:
    void clearHighlight();

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    cyclopedia::TMonsterRaceID m_BossRaceID = 0;
};

} // namespace dravo::bossbestiary

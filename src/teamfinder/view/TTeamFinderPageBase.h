#pragma once

#include "gamewindow/dialogs/IDialogTabPage.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <memory>

namespace dravo::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace dravo::game {
class TPremiumTimeStorage;
}

namespace dravo::teamfinder {

// What both team-finder pages share: the session, the static map data that
// names activities, and premium time, which only a premium player may use
// the team finder with.
class TTeamFinderPageBase : public gamewindow::IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(bool hasPremium READ hasPremium NOTIFY premiumTimeChanged)

public:
    TTeamFinderPageBase();
    ~TTeamFinderPageBase() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    // Handed once, before the tab is first shown.
    void setStaticMapData(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticMapData);
    void connectToPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    bool hasPremium() const;

signals:
    void premiumTimeChanged();

public slots:
    // Opens the store at the premium offers.
    void getPremiumClicked();

protected:
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticMapData;

private:
    ::shared::TQtConnectionManager m_premiumConnections;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
};

} // namespace dravo::teamfinder

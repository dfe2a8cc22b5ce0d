/*
 * Keeps the session, map data and premium time that the team finder pages work with. The premium
 * time storage can be exchanged at run time, and the page passes its change signal on as its own,
 * so that bindings to hasPremium are read again.
 */
#include "teamfinder/view/TTeamFinderPageBase.h"

#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "game/IGameSession.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "input/gameactions/FeatureGameActions.h"

namespace dravo::teamfinder {

TTeamFinderPageBase::TTeamFinderPageBase() = default;

TTeamFinderPageBase::~TTeamFinderPageBase() = default;

void TTeamFinderPageBase::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TTeamFinderPageBase::setStaticMapData(
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticMapData)
{
    m_pStaticMapData = std::move(pStaticMapData);
}

void TTeamFinderPageBase::connectToPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Must come before the new storage is connected; otherwise the former one, if still alive,
    // would go on triggering this page's signal.
    m_premiumConnections.disconnectAll();
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        m_premiumConnections.add(connect(m_pPremiumTimeStorage.get(),
            &game::TPremiumTimeStorage::premiumTimeChanged, this, &TTeamFinderPageBase::premiumTimeChanged));
    }
    // Sent for an empty pointer too, because hasPremium then turns false.
    emit premiumTimeChanged();
}

bool TTeamFinderPageBase::hasPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TTeamFinderPageBase::getPremiumClicked()
{
    emit publishGameAction(
        std::make_shared<input::TGameActionOpenStore>(store::TStoreOpenParameters::premiumCategory()));
}

} // namespace dravo::teamfinder

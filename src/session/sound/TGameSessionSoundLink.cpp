#include "session/sound/TGameSessionSoundLink.h"

#include "creatures/creature/TCreature.h"
#include "game/player/TPlayerData.h"
#include "sound/objectsounds/TObjectSoundController.h"
#include "sound/provider/TGameSessionSoundProvider.h"

#include <algorithm>

namespace dravo::game {

namespace {

constexpr std::int32_t BattleState = 7;

} // namespace

TGameSessionSoundLink::TGameSessionSoundLink(std::shared_ptr<sound::TGameSessionSoundProvider> pSoundProvider,
    std::shared_ptr<sound::TObjectSoundController> pObjectSoundController,
    std::shared_ptr<TPlayerData> pPlayerData)
    : m_pSoundProvider(std::move(pSoundProvider))
    , m_pObjectSoundController(std::move(pObjectSoundController))
    , m_pPlayerData(std::move(pPlayerData))
{
    if (m_pPlayerData) {
        connect(m_pPlayerData.get(), &TPlayerData::playerDataChanged, this,
            &sound::ISoundGameSession::playerDataChanged);
    }
}

TGameSessionSoundLink::~TGameSessionSoundLink() = default;

std::shared_ptr<sound::TGameSessionSoundProvider> TGameSessionSoundLink::getGameSessionSoundProvider() const
{
    return m_pSoundProvider;
}

std::shared_ptr<sound::TObjectSoundController> TGameSessionSoundLink::getObjectSoundController() const
{
    return m_pObjectSoundController;
}

std::optional<worldmap::TWorldMapCoordinate> TGameSessionSoundLink::getPlayerPosition() const
{
    if (const std::shared_ptr<creatures::TCreature> pPlayer = m_pPlayer.lock())
        return pPlayer->getPosition();
    return std::nullopt;
}

bool TGameSessionSoundLink::hasBattleState() const
{
    if (!m_pPlayerData)
        return false;
    const std::vector<std::int32_t> states = m_pPlayerData->getPlayerStates();
    return std::find(states.begin(), states.end(), BattleState) != states.end();
}

bool TGameSessionSoundLink::isChatChannelMuted(const sound::TChatChannelSoundKey &) const
{
    return false;
}

void TGameSessionSoundLink::onPlayerCreatureAddedToCreatureStorage(
    std::weak_ptr<creatures::TCreature> pPlayer)
{
    m_PlayerConnections.disconnectAll();
    m_pPlayer = std::move(pPlayer);
    const std::shared_ptr<creatures::TCreature> pCreature = m_pPlayer.lock();
    if (!pCreature)
        return;
    m_PlayerConnections.add(connect(pCreature.get(), &creatures::TCreature::positionWasUpdated, this,
        &sound::ISoundGameSession::playerPositionChanged));
    emit playerPositionChanged(pCreature->getPosition());
}

} // namespace dravo::game

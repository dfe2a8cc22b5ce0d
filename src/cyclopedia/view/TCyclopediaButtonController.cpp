/*
 * Remembers why the cyclopedia button is lit and turns that reason into the page a click opens.
 * Session signals arrive in the three message slots, which all go through highlightFor to store
 * the reason and start the timer. A click, the timer's timeout or a new session ends the highlight
 * and clears the reason. Just one reason is held, so the latest news replaces the earlier one.
 */
#include "cyclopedia/view/TCyclopediaButtonController.h"

#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "game/IGameSession.h"
#include "input/gameactions/CyclopediaGameActions.h"

#include <utility>

namespace dravo::cyclopedia {

namespace {

// The cyclopedia's pages that the button opens.
constexpr std::int32_t ItemInformationPage = 0;
constexpr std::int32_t BestiaryPage = 1;
constexpr std::int32_t MapPage = 4;

// Starts from the item page, which remains the answer when there is no reason. A race adds its id,
// an active raid its coordinate, and an imminent raid also the zoom; fields not set here keep the
// defaults of the page type.
input::TCyclopediaPage pageFor(const TCyclopediaButtonController::THighlightReason &reason)
{
    input::TCyclopediaPage page;
    page.page = ItemInformationPage;
    if (const auto *pRace = std::get_if<cyclopedia::TMonsterRaceID>(&reason)) {
        page.page = BestiaryPage;
        page.monsterRaceID = *pRace;
    } else if (const auto *pRaid = std::get_if<worldmap::TWorldMapCoordinate>(&reason)) {
        page.page = MapPage;
        page.coordinate = *pRaid;
    } else if (const auto *pImminent = std::get_if<TCyclopediaButtonController::TImminentRaid>(&reason)) {
        page.page = MapPage;
        page.coordinate = pImminent->position;
        page.zoom = pImminent->scale;
    }
    return page;
}

} // namespace

TCyclopediaButtonController::TCyclopediaButtonController(int highlightMilliseconds)
    : m_HighlightTimer(highlightMilliseconds)
{
    // The leading colons name the global shared namespace; within dravo, a plain shared would find
    // dravo::shared where that is declared.
    connect(
        &m_HighlightTimer, &::shared::THighlightTimer::changed, this, &TCyclopediaButtonController::changed);
    connect(&m_HighlightTimer, &::shared::THighlightTimer::timeout, this,
        &TCyclopediaButtonController::onHighlightCyclopediaButtonEnds);
}

void TCyclopediaButtonController::highlightFor(THighlightReason reason)
{
    // The reason is set before the timer starts, so whoever reacts to the timer already finds it.
    m_HighlightReason = std::move(reason);
    m_HighlightTimer.start(false);
}

void TCyclopediaButtonController::onMonsterCyclopediaNewDetailsMessage(
    cyclopedia::TMonsterRaceID NewDetailsMonsterRaceID)
{
    highlightFor(NewDetailsMonsterRaceID);
}

void TCyclopediaButtonController::onCyclopediaMapActiveRaidAdded(
    worldmap::TWorldMapCoordinate WorldMapCoordinate)
{
    highlightFor(WorldMapCoordinate);
}

void TCyclopediaButtonController::onCyclopediaMapImminentRaidsChanged(
    worldmap::TWorldMapCoordinate WorldMapCoordinate, cyclopedia::TMapScaleFactor MapScaleFactor)
{
    highlightFor(TImminentRaid { WorldMapCoordinate, MapScaleFactor });
}

void TCyclopediaButtonController::onHighlightCyclopediaButtonEnds()
{
    m_HighlightTimer.stop(false);
    m_HighlightReason = std::monostate {};
}

void TCyclopediaButtonController::onCyclopediaButtonClicked()
{
    // The page must be built before the highlight ends, as ending it resets the reason and the
    // click would then open the item page.
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(pageFor(m_HighlightReason)));
    onHighlightCyclopediaButtonEnds();
}

void TCyclopediaButtonController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // News from the previous session must not decide where a click leads in the next one.
    onHighlightCyclopediaButtonEnds();
    // A session that outlives its hand-over must not light the button any more.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // A null session is accepted and leaves the button dark and without session connections.
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler()) {
        m_Connections.add(connect(pHandler.get(),
            &cyclopedia::TCyclopediaProtocolMessageHandler::monsterCyclopediaNewDetailsForMonster, this,
            &TCyclopediaButtonController::onMonsterCyclopediaNewDetailsMessage));
    }
    if (const auto pMap = m_pGameSession->getCyclopediaMapStorage()) {
        m_Connections.add(connect(pMap.get(), &cyclopedia::TCyclopediaMapStorage::activeRaidAdded, this,
            &TCyclopediaButtonController::onCyclopediaMapActiveRaidAdded));
        m_Connections.add(connect(pMap.get(), &cyclopedia::TCyclopediaMapStorage::imminentRaidAnnouncement,
            this, &TCyclopediaButtonController::onCyclopediaMapImminentRaidsChanged));
    }
}

} // namespace dravo::cyclopedia

#include "chat/textstorage/TTextStorage.h"

#include "creatures/creature/TCreature.h"

#include <algorithm>
#include <cstdlib>

namespace dravo::chat {

namespace {

constexpr std::size_t MaximumNpcSpeechBubbles = 10;
constexpr std::int64_t NpcSpeechRange = 3;

} // namespace

TTextStorage::TTextStorage() = default;

TTextStorage::~TTextStorage() = default;

std::shared_ptr<creatures::TCreature> TTextStorage::getPlayerCreature() const
{
    return m_pPlayer.lock();
}

void TTextStorage::addNpcSpeechBubble(const TNpcSpeechBubble &bubble)
{
    m_NpcSpeechBubbles.insert(m_NpcSpeechBubbles.begin(), bubble);
    if (m_NpcSpeechBubbles.size() > MaximumNpcSpeechBubbles)
        m_NpcSpeechBubbles.pop_back();
}

const std::vector<TNpcSpeechBubble> &TTextStorage::getNpcSpeechBubbles() const
{
    return m_NpcSpeechBubbles;
}

void TTextStorage::removeOutOfRangeNpcSpeechBubbles()
{
    m_NpcSpeechBubbles.erase(
        std::remove_if(m_NpcSpeechBubbles.begin(), m_NpcSpeechBubbles.end(),
            [this](const TNpcSpeechBubble &bubble) { return isNpcSpeechBubbleOutOfRange(*this, bubble); }),
        m_NpcSpeechBubbles.end());
}

void TTextStorage::onPlayerCreatureAddedToGameSession(std::weak_ptr<creatures::TCreature> pPlayer)
{
    m_pPlayer = std::move(pPlayer);
}

bool isNpcSpeechBubbleOutOfRange(const TTextStorage &textStorage, const TNpcSpeechBubble &bubble)
{
    if (!bubble.isBoundToMapPosition())
        return false;
    const std::shared_ptr<creatures::TCreature> pPlayer = textStorage.getPlayerCreature();
    if (!pPlayer)
        return false;
    const worldmap::TWorldMapCoordinate player = pPlayer->getPosition();
    const worldmap::TWorldMapCoordinate speaker = bubble.getMapPosition();
    return std::llabs(static_cast<std::int64_t>(speaker.x) - player.x) > NpcSpeechRange ||
        std::llabs(static_cast<std::int64_t>(speaker.y) - player.y) > NpcSpeechRange;
}

} // namespace dravo::chat

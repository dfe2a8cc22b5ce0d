#include "chat/textstorage/TTextStorage.h"

#include "creatures/creature/TCreature.h"
#include "shared/clock/IClockService.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace dravo::chat {

namespace {

constexpr std::size_t MaximumNpcSpeechBubbles = 10;
constexpr std::int64_t NpcSpeechRange = 3;
// A line stays long enough to be read: a base time and a little per character.
constexpr ::shared::TMilliseconds SpeechBubbleBaseDuration = 3000;
constexpr ::shared::TMilliseconds SpeechBubbleDurationPerCharacter = 50;

} // namespace

TTextStorage::TTextStorage(std::shared_ptr<::shared::IClockService> pClockService)
    : m_pClockService(std::move(pClockService))
{
    m_SpeechBubbles.reserve(MaximumNumberOfSpeechBubbles);
}

TTextStorage::~TTextStorage() = default;

void TTextStorage::update(::shared::TMilliseconds now)
{
    for (const auto &pBubble : m_SpeechBubbles)
        pBubble->update(now);
    m_SpeechBubbles.erase(std::remove_if(m_SpeechBubbles.begin(), m_SpeechBubbles.end(),
                              [](const auto &pBubble) { return pBubble->getLines().empty(); }),
        m_SpeechBubbles.end());
    removeOutOfRangeNpcSpeechBubbles();
}

void TTextStorage::addSpeechBubbleText(const QString &speaker, ESpeechVolume volume, const QString &text,
    const QColor &color, const worldmap::TWorldMapCoordinate &position)
{
    const ::shared::TMilliseconds now = m_pClockService->getCurrentTimeMilliseconds();
    const ::shared::TMilliseconds duration =
        SpeechBubbleBaseDuration + SpeechBubbleDurationPerCharacter * text.size();
    const auto sameBubble = std::find_if(m_SpeechBubbles.begin(), m_SpeechBubbles.end(),
        [&](const auto &pBubble) { return pBubble->isFrom(speaker, volume, color, position); });
    if (sameBubble != m_SpeechBubbles.end()) {
        (*sameBubble)->addLine(text, now, duration);
        return;
    }
    if (m_SpeechBubbles.size() >= MaximumNumberOfSpeechBubbles) {
        m_SpeechBubbles.erase(std::min_element(m_SpeechBubbles.begin(), m_SpeechBubbles.end(),
            [](const auto &pA, const auto &pB) { return pA->getLatestEndTime() < pB->getLatestEndTime(); }));
    }
    auto pBubble = std::make_shared<TPersonalizedSpeechBubble>(speaker, volume, color, position);
    pBubble->addLine(text, now, duration);
    m_SpeechBubbles.push_back(std::move(pBubble));
}

std::shared_ptr<TPersonalizedSpeechBubble> TTextStorage::getSpeechBubble(std::size_t index) const
{
    if (index >= m_SpeechBubbles.size())
        throw std::out_of_range("There is no speech bubble " + std::to_string(index));
    return m_SpeechBubbles[index];
}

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

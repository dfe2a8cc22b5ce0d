/*
 * Holds the timed texts drawn over the world map and decides how long each one stays. The methods
 * that set or add a text shorten it if it is plain, give it a duration, which grows with its
 * length except for the status line, and use the clock's current time; update then hides or
 * removes what has ended by the time it is passed. Speakers' bubbles are shared pointers in order
 * of creation, characters' bubbles are values with the latest started first. startNpcSpeechBubble
 * has to come before addNpcSpeechBubbleText for the same name, or the line is lost.
 */
#include "chat/textstorage/TTextStorage.h"

#include "chat/modes/THtmlFormattingHelper.h"
#include "creatures/creature/TCreature.h"
#include "shared/clock/IClockService.h"
#include "shared/style/StyleColours.h"
#include "shared/textformatting/ShortenedText.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

namespace dravo::chat {

namespace {

constexpr std::size_t MaximumNpcSpeechBubbles = 10;
constexpr std::int64_t NpcSpeechRange = 3;
// Each text stays long enough to be read: a base time and a little per character.
constexpr ::shared::TMilliseconds StatusLineDuration = 5000;
constexpr ::shared::TMilliseconds MessageBaseDuration = 3000;
constexpr ::shared::TMilliseconds MessageDurationPerCharacter = 50;
constexpr ::shared::TMilliseconds PrivateMessageBaseDuration = 1500;
constexpr ::shared::TMilliseconds PrivateMessageDurationPerCharacter = 25;
constexpr ::shared::TMilliseconds NpcLineBaseDuration = 4000;
constexpr ::shared::TMilliseconds NpcLineDurationPer256Characters = 4000;

::shared::TMilliseconds messageDuration(const QString &text)
{
    // A text of 20 characters stays for 3000 + 50 * 20 = 4000 ms.
    return MessageBaseDuration + MessageDurationPerCharacter * text.size();
}

QString speakerText(const QString &speaker, const QString &text)
{
    // Both values go in through one arg call, so a "%2" inside the speaker's name is left alone
    // instead of being filled with the text.
    return QStringLiteral("%1:\n%2").arg(shared::shortenedText(speaker), text);
}

// A plain text is shortened here; a rich one was shortened before it became
// markup, which cannot be cut.
void show(TTimedText &timed, const QString &text, const QColor &color, bool richText,
    ::shared::TMilliseconds now, ::shared::TMilliseconds duration)
{
    // The values follow the field order of TTimedText, where the end time stands before the start
    // time. Both have the same type, so a swap would compile and hide the text at the next update.
    timed = { richText ? text : shared::shortenedText(text), now + duration, now, true, color, richText };
}

// The escaped words of a non-player character become rich text: their
// keywords in braces take the colour the chat shows them in as links.
QString npcLineAsRichText(const QString &escapedText)
{
    QString line = escapedText;
    // Runs on text that is already escaped: escaping afterwards would turn the inserted font tags
    // into visible characters. HTML escaping leaves braces unchanged, so they can still be found
    // here.
    line.replace(THtmlFormattingHelper::KeywordStart,
        THtmlFormattingHelper::HtmlFontColorStart.arg(QColor(shared::style::LinkColor).name()));
    line.replace(THtmlFormattingHelper::KeywordEnd, THtmlFormattingHelper::HtmlFontColorEnd);
    return line;
}

} // namespace

TTextStorage::TTextStorage(std::shared_ptr<::shared::IClockService> pClockService)
    : m_pClockService(std::move(pClockService))
{
    // addSpeechBubbleText keeps the count within this maximum, so the vector does not have to grow
    // later.
    m_SpeechBubbles.reserve(MaximumNumberOfSpeechBubbles);
}

TTextStorage::~TTextStorage() = default;

::shared::TMilliseconds TTextStorage::now() const
{
    return m_pClockService->getCurrentTimeMilliseconds();
}

void TTextStorage::update(::shared::TMilliseconds now)
{
    m_StatusLine.visible = now < m_StatusLine.endTime;
    m_MiddleMessage.visible = now < m_MiddleMessage.endTime;
    m_BeneathMiddleQueue.update(now);
    m_PrivateMessageQueue.update(now);
    for (const auto &pBubble : m_SpeechBubbles)
        pBubble->update(now);
    // Follows the bubble updates, as a bubble counts as finished when its update has removed its
    // last line.
    m_SpeechBubbles.erase(std::remove_if(m_SpeechBubbles.begin(), m_SpeechBubbles.end(),
                              [](const auto &pBubble) { return pBubble->getLines().empty(); }),
        m_SpeechBubbles.end());
    // Checks the range before the queues move on, so a visible bubble that is too far away goes
    // together with its waiting lines. Bubbles with nothing visible stay in the list, ready for
    // another line.
    removeOutOfRangeNpcSpeechBubbles();
    for (TNpcSpeechBubble &bubble : m_NpcSpeechBubbles)
        bubble.update(now);
}

void TTextStorage::clearOldestMessage()
{
    // Pairs the start of a shown text with the action that clears it, so that the different kinds
    // of text can be compared in one list. Some actions refer to elements of the storage, so they
    // are run before anything is added or removed.
    struct TCandidate {
        ::shared::TMilliseconds startTime;
        std::function<void()> clear;
    };
    std::vector<TCandidate> candidates;
    if (m_MiddleMessage.visible)
        candidates.push_back({ m_MiddleMessage.startTime, [this] { m_MiddleMessage = TTimedText(); } });
    for (TFleetingTextQueue *pQueue : { static_cast<TFleetingTextQueue *>(&m_BeneathMiddleQueue),
             static_cast<TFleetingTextQueue *>(&m_PrivateMessageQueue) }) {
        if (pQueue->isVisible())
            candidates.push_back({ pQueue->getStartTime(), [pQueue] { pQueue->clearCurrentText(); } });
    }
    for (TNpcSpeechBubble &bubble : m_NpcSpeechBubbles) {
        if (bubble.isVisible())
            candidates.push_back({ bubble.getStartTime(), [&bubble] { bubble.clearCurrentText(); } });
    }
    for (const auto &pBubble : m_SpeechBubbles) {
        if (!pBubble->getLines().empty())
            candidates.push_back(
                { pBubble->getLines().front().startTime, [pBubble] { pBubble->clearFrontLine(); } });
    }
    // min_element returns the first of equal elements, so with the same start time the middle
    // message goes before the queues, these before the characters' bubbles, and those before the
    // speakers' bubbles.
    const auto oldest = std::min_element(candidates.begin(), candidates.end(),
        [](const TCandidate &a, const TCandidate &b) { return a.startTime < b.startTime; });
    if (oldest != candidates.end())
        oldest->clear();
}

void TTextStorage::setStatusLine(const QString &text, const QColor &color, bool richText)
{
    show(m_StatusLine, text, color, richText, now(), StatusLineDuration);
}

void TTextStorage::setMessageInMiddleOfWorldMap(const QString &text, const QColor &color, bool richText)
{
    // The duration comes from the shortened text, the one that is shown; in a rich text the markup
    // counts as characters too.
    show(m_MiddleMessage, text, color, richText, now(),
        messageDuration(richText ? text : shared::shortenedText(text)));
}

void TTextStorage::addMessageBeneathMiddleOfWorldMap(const QString &text, const QColor &color)
{
    const QString shown = shared::shortenedText(text);
    m_BeneathMiddleQueue.addText(shown, messageDuration(shown), color);
    m_BeneathMiddleQueue.update(now());
}

void TTextStorage::addSpeakerMessageBeneathMiddleOfWorldMap(
    const QString &speaker, const QString &text, const QColor &color)
{
    const QString shown = shared::shortenedText(text);
    m_BeneathMiddleQueue.addText(speakerText(speaker, shown), messageDuration(shown), color);
    m_BeneathMiddleQueue.update(now());
}

void TTextStorage::addPrivateMessage(const QString &speaker, const QString &text, const QColor &color)
{
    const QString shown = shared::shortenedText(text);
    m_PrivateMessageQueue.addText(speakerText(speaker, shown),
        PrivateMessageBaseDuration + PrivateMessageDurationPerCharacter * shown.size(), color);
    m_PrivateMessageQueue.update(now());
}

void TTextStorage::addSpeechBubbleText(const QString &speakerName, ESpeechVolume volume, const QString &line,
    const QColor &color, const worldmap::TWorldMapCoordinate &position)
{
    // Bubbles store the shortened name, so the search has to use it as well; with the full name a
    // speaker whose name was cut would get a new bubble for each line.
    const QString speaker = shared::shortenedText(speakerName);
    const QString text = shared::shortenedText(line);
    const ::shared::TMilliseconds start = now();
    const ::shared::TMilliseconds duration = messageDuration(text);
    const auto sameBubble = std::find_if(m_SpeechBubbles.begin(), m_SpeechBubbles.end(),
        [&](const auto &pBubble) { return pBubble->isFrom(speaker, volume, color, position); });
    if (sameBubble != m_SpeechBubbles.end()) {
        (*sameBubble)->addLine(text, start, duration);
        return;
    }
    if (m_SpeechBubbles.size() >= MaximumNumberOfSpeechBubbles) {
        m_SpeechBubbles.erase(std::min_element(m_SpeechBubbles.begin(), m_SpeechBubbles.end(),
            [](const auto &pA, const auto &pB) { return pA->getLatestEndTime() < pB->getLatestEndTime(); }));
    }
    auto pBubble = std::make_shared<TPersonalizedSpeechBubble>(speaker, volume, color, position);
    pBubble->addLine(text, start, duration);
    m_SpeechBubbles.push_back(std::move(pBubble));
}

std::shared_ptr<TPersonalizedSpeechBubble> TTextStorage::getSpeechBubble(std::size_t index) const
{
    if (index >= m_SpeechBubbles.size())
        throw std::out_of_range("There is no speech bubble " + std::to_string(index));
    // The caller shares ownership, so a bubble removed from the storage lives on for as long as it
    // is held.
    return m_SpeechBubbles[index];
}

std::shared_ptr<creatures::TCreature> TTextStorage::getPlayerCreature() const
{
    return m_pPlayer.lock();
}

void TTextStorage::startNpcSpeechBubble(
    const QString &speakerName, const QColor &color, const worldmap::TWorldMapCoordinate &position)
{
    const QString name = shared::shortenedText(speakerName);
    const auto existing = std::find_if(m_NpcSpeechBubbles.begin(), m_NpcSpeechBubbles.end(),
        [&name](const TNpcSpeechBubble &bubble) { return bubble.getName() == name; });
    // Moves the bubble found to the front and shifts those before it back by one: A, B, C with C
    // found becomes C, A, B. The order is thus by latest start, which is why cutting off the end
    // below drops the one started longest ago.
    if (existing != m_NpcSpeechBubbles.end())
        std::rotate(m_NpcSpeechBubbles.begin(), existing, existing + 1);
    else
        m_NpcSpeechBubbles.insert(m_NpcSpeechBubbles.begin(), TNpcSpeechBubble(name));
    m_NpcSpeechBubbles.front().restart(color, position);
    if (m_NpcSpeechBubbles.size() > MaximumNpcSpeechBubbles)
        m_NpcSpeechBubbles.erase(
            m_NpcSpeechBubbles.begin() + MaximumNpcSpeechBubbles, m_NpcSpeechBubbles.end());
}

void TTextStorage::addNpcSpeechBubbleText(const QString &speakerName, const QString &text)
{
    const QString name = shared::shortenedText(speakerName);
    const auto bubble = std::find_if(m_NpcSpeechBubbles.begin(), m_NpcSpeechBubbles.end(),
        [&name](const TNpcSpeechBubble &candidate) { return candidate.getName() == name; });
    if (bubble == m_NpcSpeechBubbles.end())
        return;
    // Everything that could be read as markup is escaped; the line is read
    // for as long as the escaped text is.
    const QString escapedText = shared::shortenedText(text).toHtmlEscaped();
    // Multiplies before dividing, as the integer division would otherwise give 0 for short texts:
    // 128 escaped characters stay for 4000 + 128 * 4000 / 256 = 6000 ms. An ampersand counts as
    // the five characters of its escaped form.
    bubble->addText(npcLineAsRichText(escapedText),
        NpcLineBaseDuration + escapedText.size() * NpcLineDurationPer256Characters / 256, bubble->getColor());
    bubble->update(now());
}

bool TTextStorage::hasVisibleNpcSpeechBubble() const
{
    return std::any_of(m_NpcSpeechBubbles.begin(), m_NpcSpeechBubbles.end(),
        [](const TNpcSpeechBubble &bubble) { return bubble.isVisible(); });
}

const TNpcSpeechBubble &TTextStorage::getNpcSpeechBubble(std::size_t index) const
{
    if (index >= m_NpcSpeechBubbles.size())
        throw std::out_of_range("There is no speech bubble of a character " + std::to_string(index));
    // This is a reference into the vector: starting a bubble or the next update may move or remove
    // the element, so it is not to be kept.
    return m_NpcSpeechBubbles[index];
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
    if (!bubble.isVisible())
        return false;
    const std::shared_ptr<creatures::TCreature> pPlayer = textStorage.getPlayerCreature();
    if (!pPlayer)
        return false;
    const worldmap::TWorldMapCoordinate player = pPlayer->getPosition();
    const worldmap::TWorldMapCoordinate speaker = bubble.getPosition();
    // Three fields away is still in range: with the player at x 100, a speaker at 103 counts as
    // near and one at 104 does not. Widening to 64 bits first keeps the difference from
    // overflowing.
    return std::llabs(static_cast<std::int64_t>(speaker.x) - player.x) > NpcSpeechRange ||
        std::llabs(static_cast<std::int64_t>(speaker.y) - player.y) > NpcSpeechRange;
}

} // namespace dravo::chat

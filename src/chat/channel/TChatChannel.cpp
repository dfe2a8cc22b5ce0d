/*
 * Keeps a channel's lines in a deque whose front has the id m_FirstEntryId, so an entry's id is
 * that number plus its position. Dropping and clearing move the first id forward and keep
 * m_StoredCharacters equal to what the deque holds. Changes of the range go out through
 * idRangeChanged, from which a view learns the ids it may pass to getEntry. The tutorial marker
 * goes away once its entry's id falls below the range.
 */
#include "chat/channel/TChatChannel.h"

#include "input/chatidentifiers/TChatChannelIdentifierBase.h"
#include "input/gameactions/UserInterfaceSound.h"

namespace dravo::chat {
namespace {

// The ids travel through queued connections and signal spies by their own name.
void registerEntryIdType()
{
    static const int registered = qRegisterMetaType<TChatEntryID>("dravo::chat::TChatEntryID");
    Q_UNUSED(registered)
}

} // namespace

// The identifier must not be null, since the last initialiser dereferences it. That one reads the
// member, as the parameter is already moved from, and relies on m_pIdentifier being declared
// before m_ServerLogSubscribed.
TChatChannel::TChatChannel(
    std::uint32_t maximumNumberOfEntries, std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
    : m_MaximumNumberOfEntries(maximumNumberOfEntries)
    , m_pIdentifier(std::move(pIdentifier))
    , m_ServerLogSubscribed(isOfKind(*m_pIdentifier, EChatChannelIdentifierKind::SERVER_LOG))
{
    registerEntryIdType();
}

TChatChannel::~TChatChannel() = default;

void TChatChannel::addEntryWithSound(const TChatEntry &entry, int soundId)
{
    input::playUserInterfaceSound(soundId, m_pIdentifier);
    addEntry(entry);
}

void TChatChannel::addEntry(const TChatEntry &entry)
{
    m_Entries.push_back(entry);
    m_StoredCharacters += storedCharacters(entry);
    // With a maximum of 3 and entries 5 to 7 stored, adding entry 8 drops 5, and the range
    // announced is 6 to 9, its end exclusive.
    while (m_Entries.size() > 1 &&
        (m_Entries.size() > m_MaximumNumberOfEntries || m_StoredCharacters > MaximumStoredCharacters))
        dropOldestEntry();
    dropMarkerBeforeFirstEntry();
    emit idRangeChanged(m_FirstEntryId, getAfterLastEntryId());
    emit chatEntryAdded(m_pIdentifier);
}

void TChatChannel::removeOldestEntry()
{
    if (m_Entries.empty())
        return;
    dropOldestEntry();
    emit idRangeChanged(m_FirstEntryId, getAfterLastEntryId());
    dropMarkerBeforeFirstEntry();
}

void TChatChannel::clearEntries()
{
    // Must come before clear(), since the end id is computed from the deque's size: with first id
    // 7 and three entries both ends become 10.
    m_FirstEntryId = getAfterLastEntryId();
    m_Entries.clear();
    m_StoredCharacters = 0;
    emit idRangeChanged(m_FirstEntryId, m_FirstEntryId);
    dropMarkerBeforeFirstEntry();
}

TChatEntry TChatChannel::getEntry(TChatEntryID id) const
{
    // The subtraction is unsigned, so an id below the range wraps to a huge index and at() throws
    // std::out_of_range, as it does for an id past the end.
    return m_Entries.at(id - m_FirstEntryId);
}

TChatEntryID TChatChannel::getAfterLastEntryId() const
{
    return m_FirstEntryId + static_cast<TChatEntryID>(m_Entries.size());
}

void TChatChannel::setClosed(bool closed)
{
    if (m_Closed == closed)
        return;
    m_Closed = closed;
    emit isClosedChanged();
}

bool TChatChannel::showsServerMessages() const
{
    return m_ServerLogSubscribed || isOfKind(*m_pIdentifier, EChatChannelIdentifierKind::SERVER_LOG);
}

void TChatChannel::setServerLogSubscribed(bool subscribed)
{
    if (m_ServerLogSubscribed == subscribed)
        return;
    m_ServerLogSubscribed = subscribed;
    emit serverLogSubscriptionChanged();
}

bool TChatChannel::setKeywordTutorialMarker(std::int32_t markerId, const QString &keyword)
{
    if (m_Entries.empty())
        return false;
    const QString pattern = QStringLiteral("{%1}").arg(keyword);
    // The newest entry that offers the keyword is the one the player sees.
    for (std::size_t index = m_Entries.size(); index-- > 0;) {
        if (m_Entries[index].text.contains(pattern)) {
            // With first id 40 a hit at index 2 gives entryId 42, which stays right when older
            // entries are dropped.
            m_pTutorialMarker =
                std::make_shared<TKeywordGuiTutorialMarkerInfo>(TKeywordGuiTutorialMarkerInfo {
                    markerId, keyword, m_FirstEntryId + static_cast<TChatEntryID>(index) });
            break;
        }
    }
    if (!m_pTutorialMarker)
        return false;
    emit tutorialMarkerChanged();
    return true;
}

void TChatChannel::removeTutorialMarker()
{
    m_pTutorialMarker.reset();
    emit tutorialMarkerChanged();
}

qint64 TChatChannel::storedCharacters(const TChatEntry &entry)
{
    return entry.text.size() + entry.speakerName.size();
}

void TChatChannel::dropOldestEntry()
{
    // The front has to be counted before it is popped; callers see to it that the deque is not
    // empty.
    m_StoredCharacters -= storedCharacters(m_Entries.front());
    m_Entries.pop_front();
    ++m_FirstEntryId;
}

void TChatChannel::dropMarkerBeforeFirstEntry()
{
    if (m_pTutorialMarker && m_pTutorialMarker->entryId < m_FirstEntryId) {
        m_pTutorialMarker.reset();
        emit tutorialMarkerChanged();
    }
}

} // namespace dravo::chat

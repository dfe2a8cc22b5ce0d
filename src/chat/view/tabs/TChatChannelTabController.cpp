/*
 * Keeps the chat tabs as a flat Qt list model, one row per channel identifier, and tracks which
 * one is current. Signals of the attached storage add, select, flash or remove tabs, while view
 * calls step through, click or move them. Selection changes end in onMakeChannelWithRowIdCurrent,
 * which updates the highlights and tells listeners. A tab's highlight signal comes back through
 * onTabHighlightChanged, which refreshes the row and the buttons standing for hidden tabs. Call
 * resetTabs before attaching another storage, since setChatChannelStorage itself neither removes
 * old tabs nor cuts old connections.
 */
#include "chat/view/tabs/TChatChannelTabController.h"

#include "chat/channel/TChatChannel.h"
#include "chat/storage/TChatChannelStorage.h"
#include "input/chatidentifiers/TChatChannelIdentifierBase.h"
#include "shared/textformatting/ShortenedText.h"

#include <algorithm>

namespace dravo::chat {

TChatChannelTabController::TChatChannelTabController(QObject *pParent)
    : QAbstractListModel(pParent)
{
    // The tabs' signals carry identifiers, also through queued connections.
    qRegisterMetaType<std::shared_ptr<TChatChannelIdentifierBase>>();
}

TChatChannelTabController::~TChatChannelTabController() = default;

int TChatChannelTabController::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a tab, and tabs have no children; answering 0 keeps the model a flat list.
    return parent.isValid() ? 0 : m_Tabs.size();
}

QVariant TChatChannelTabController::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() < 0 || index.row() >= m_Tabs.size())
        return {};
    const auto &pTab = m_Tabs.at(index.row());
    switch (role) {
    case ChannelNameRole:
        return shared::shortenedText(pTab->getIdentifier()->getDisplayText());
    case TabHighlightRole:
        return static_cast<uint>(pTab->getHighlight());
    default:
        return {};
    }
}

QHash<int, QByteArray> TChatChannelTabController::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ChannelNameRole, "channelName");
    names.insert(TabHighlightRole, "tabHighlight");
    return names;
}

// Returns -1 for a null or unknown identifier, which getTab in turn maps to null, so callers can
// chain the two without a check between them.
int TChatChannelTabController::findTabRow(
    const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier) const
{
    if (!pIdentifier)
        return -1;
    for (int row = 0; row < m_Tabs.size(); ++row) {
        const auto &tabIdentifier = *m_Tabs.at(row)->getIdentifier();
        if (tabIdentifier.getKind() == pIdentifier->getKind() && tabIdentifier.isEqual(*pIdentifier))
            return row;
    }
    return -1;
}

std::shared_ptr<TChatChannelIdentifierBase> TChatChannelTabController::getIdentifierOfRow(int row) const
{
    const auto pTab = getTab(row);
    return pTab ? pTab->getIdentifier() : nullptr;
}

std::shared_ptr<TChatChannelTabRenderInfo> TChatChannelTabController::getTab(int row) const
{
    return row >= 0 && row < m_Tabs.size() ? m_Tabs.at(row) : nullptr;
}

void TChatChannelTabController::resetTabs()
{
    if (m_pStorage) {
        // The storage is disconnected before the tabs go, so its signals cannot add or select tabs
        // in a list that is being emptied.
        for (const auto &connection : m_StorageConnections)
            disconnect(connection);
        m_StorageConnections.clear();
        m_pStorage.reset();
    }
    onMakeChannelWithRowIdCurrent(-1);
    // An empty list would give a last row of -1, which is no valid range for beginRemoveRows.
    if (!m_Tabs.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, m_Tabs.size() - 1);
        m_Tabs.clear();
        endRemoveRows();
    }
}

void TChatChannelTabController::setChatChannelStorage(std::shared_ptr<TChatChannelStorage> pStorage)
{
    m_pStorage = std::move(pStorage);
    if (!m_pStorage)
        return;
    const auto identifiers = m_pStorage->getChatChannelIdentifiers();
    m_CurrentRow = -1;
    if (!identifiers.empty()) {
        // Three identifiers are announced as rows 0 to 2, while appendTab adds at the end; the two
        // agree only if m_Tabs is empty at this point.
        beginInsertRows(QModelIndex(), 0, static_cast<int>(identifiers.size()) - 1);
        for (const auto &pIdentifier : identifiers)
            appendTab(pIdentifier);
        endInsertRows();
        onMakeChannelWithRowIdCurrent(0);
    }
    TChatChannelStorage *pRaw = m_pStorage.get();
    m_StorageConnections = {
        connect(pRaw, &TChatChannelStorage::newChatChannelOpened, this,
            &TChatChannelTabController::onAddNewChatChannelTab),
        connect(pRaw, &TChatChannelStorage::chatChannelReopend, this,
            &TChatChannelTabController::onChatChannelReopend),
        connect(pRaw, &TChatChannelStorage::chatChannelRemoved, this,
            &TChatChannelTabController::onChatChannelRemoved),
        connect(pRaw, &TChatChannelStorage::entryAddedToChatChannel, this,
            &TChatChannelTabController::onEntryAddedToChatChannel),
    };
}

// Does not announce the row itself, so the caller must wrap it in beginInsertRows and
// endInsertRows. The connection is made first because the move leaves pTab empty.
void TChatChannelTabController::appendTab(const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier)
{
    auto pTab = std::make_shared<TChatChannelTabRenderInfo>(pIdentifier);
    connect(pTab.get(), &TChatChannelTabRenderInfo::tabHighlightChanged, this,
        &TChatChannelTabController::onTabHighlightChanged);
    m_Tabs.append(std::move(pTab));
}

void TChatChannelTabController::onAddNewChatChannelTab(
    std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    if (!pIdentifier)
        return;
    beginInsertRows(QModelIndex(), m_Tabs.size(), m_Tabs.size());
    appendTab(pIdentifier);
    endInsertRows();
    const auto pChannel = m_pStorage ? m_pStorage->getChatChannel(pIdentifier) : nullptr;
    // Without a storage there is no channel to ask and the tab counts as activated; with one, the
    // channel must exist and want activation on opening.
    const bool activated = !m_pStorage || (pChannel && pChannel->isActivatedOnOpen());
    if (m_MakeNewTabsCurrent && activated)
        onMakeChannelWithRowIdCurrent(m_Tabs.size() - 1);
}

void TChatChannelTabController::onChatChannelReopend(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    if (m_pStorage) {
        const auto pChannel = m_pStorage->getChatChannel(pIdentifier);
        if (!pChannel || !pChannel->isActivatedOnOpen())
            return;
    }
    onMakeChannelWithChatChannelIdentifierCurrent(pIdentifier);
}

void TChatChannelTabController::onChatChannelRemoved(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    const int removed = findTabRow(pIdentifier);
    if (removed < 0)
        return;
    beginRemoveRows(QModelIndex(), removed, removed);
    m_Tabs.removeAt(removed);
    endRemoveRows();
    // If the current tab goes, its right neighbour takes over, or the left one if it was last:
    // removing row 2 of 3 selects row 1, and removing the sole tab yields -1, meaning none. If a
    // tab further left goes, the current tab merely slides down by one. Removing one further right
    // changes nothing here.
    if (removed == m_CurrentRow)
        onMakeChannelWithRowIdCurrent(removed < m_Tabs.size() ? removed : removed - 1);
    else if (removed < m_CurrentRow)
        onMakeChannelWithRowIdCurrent(m_CurrentRow - 1);
}

// A row outside the list means that no tab is current. Both signals go out on every call, even
// when the row number stays the same, because after a removal or move that number may stand for
// another channel.
void TChatChannelTabController::onMakeChannelWithRowIdCurrent(int RowId)
{
    if (RowId < 0 || RowId >= m_Tabs.size()) {
        m_CurrentRow = -1;
    } else {
        // After a removal the old current row may already name another tab,
        // whose own highlight is then left as it is unless it shows CURRENT.
        if (const auto pOld = getTab(m_CurrentRow);
            pOld && pOld->getHighlight() == EChatChannelTabHighlight::CURRENT && m_CurrentRow != RowId)
            pOld->setHighlight(EChatChannelTabHighlight::NONE);
        m_CurrentRow = RowId;
        m_Tabs.at(RowId)->setHighlight(EChatChannelTabHighlight::CURRENT);
    }
    emit currentRowIdChanged();
    emit currentChatChannelChanged(getCurrentIdentifier());
}

void TChatChannelTabController::onMakeNextChannelCurrent()
{
    if (m_CurrentRow < 0 || m_Tabs.isEmpty())
        return;
    onMakeChannelWithRowIdCurrent((m_CurrentRow + 1) % m_Tabs.size());
}

void TChatChannelTabController::onMakePreviousChannelCurrent()
{
    if (m_CurrentRow < 0 || m_Tabs.isEmpty())
        return;
    // Adding the size first keeps the dividend from going negative, since % in C++ keeps the sign:
    // from row 0 of 3 this gives 2, where plain 0 - 1 would give -1 and clear the selection.
    onMakeChannelWithRowIdCurrent((m_CurrentRow + m_Tabs.size() - 1) % m_Tabs.size());
}

void TChatChannelTabController::onMakeChannelWithChatChannelIdentifierCurrent(
    std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    const int row = findTabRow(pIdentifier);
    if (row >= 0)
        onMakeChannelWithRowIdCurrent(row);
}

void TChatChannelTabController::onEntryAddedToChatChannel(
    std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    const auto pTab = getTab(findTabRow(pIdentifier));
    if (!pTab)
        return;
    // A channel shown as secondary leaves here, so its new entries neither change the tab's
    // highlight nor restart its timer.
    if (m_pStorage) {
        const auto pChannel = m_pStorage->getChatChannel(pIdentifier);
        if (pChannel && pChannel->isShownAsSecondary())
            return;
    }
    // The current tab keeps its CURRENT mark, yet its timer is restarted like that of the others.
    if (pTab->getHighlight() != EChatChannelTabHighlight::CURRENT)
        pTab->setHighlight(EChatChannelTabHighlight::FLASH_NEW_ENTRY);
    pTab->restartFlashTimer();
}

void TChatChannelTabController::onTabHighlightChanged(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    const int row = findTabRow(pIdentifier);
    if (row < 0)
        return;
    emit dataChanged(index(row), index(row), { TabHighlightRole });
    if (static_cast<std::uint32_t>(row) < m_HiddenLeft)
        emit leftButtonHighlightChanged();
    // Signed 64-bit arithmetic lets the difference drop below zero when tabs have gone since the
    // hidden count was set. With 10 tabs and 3 hidden, rows 7 to 9 match; with 2 tabs and 3
    // hidden, the bound is -1 and every row does.
    if (static_cast<std::int64_t>(row) >= static_cast<std::int64_t>(m_Tabs.size()) - m_HiddenRight)
        emit rightButtonHighlightChanged();
}

// Sums up the rows from first up to but not including afterLast, clamped to the list because
// stored hidden counts may exceed the tabs left. One flashing tab decides the result at once, a
// NEW_ENTRY is remembered while the search goes on, and 0 means neither was found.
uint TChatChannelTabController::buttonHighlight(int first, int afterLast) const
{
    uint highlight = 0;
    for (int row = std::max(first, 0); row < std::min(afterLast, static_cast<int>(m_Tabs.size())); ++row) {
        const auto tabHighlight = m_Tabs.at(row)->getHighlight();
        if (tabHighlight == EChatChannelTabHighlight::FLASH_NEW_ENTRY)
            return static_cast<uint>(EChatChannelTabHighlight::FLASH_NEW_ENTRY);
        if (tabHighlight == EChatChannelTabHighlight::NEW_ENTRY)
            highlight = static_cast<uint>(EChatChannelTabHighlight::NEW_ENTRY);
    }
    return highlight;
}

uint TChatChannelTabController::leftButtonHighlight() const
{
    return buttonHighlight(0, static_cast<int>(m_HiddenLeft));
}

uint TChatChannelTabController::rightButtonHighlight() const
{
    return buttonHighlight(m_Tabs.size() - static_cast<int>(m_HiddenRight), m_Tabs.size());
}

void TChatChannelTabController::setNumberOfHiddenTabs(uint HiddenLeft, uint HiddenRight)
{
    const auto count = static_cast<uint>(m_Tabs.size());
    HiddenLeft = std::min(HiddenLeft, count);
    HiddenRight = std::min(HiddenRight, count);
    if (HiddenLeft != m_HiddenLeft) {
        m_HiddenLeft = HiddenLeft;
        emit leftButtonHighlightChanged();
    }
    if (HiddenRight != m_HiddenRight) {
        m_HiddenRight = HiddenRight;
        emit rightButtonHighlightChanged();
    }
}

// Only passes the click on with the channel's identifier; it selects nothing itself. Clicks on a
// row that no longer exists are dropped.
void TChatChannelTabController::onChannelTabClicked(int RowId, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    const auto pIdentifier = getIdentifierOfRow(RowId);
    if (!pIdentifier)
        return;
    emit chatChannelTabClicked(pIdentifier, static_cast<Qt::MouseButton>(MouseButtonRaw),
        static_cast<Qt::KeyboardModifiers>(KeyboardModifiersRaw));
}

void TChatChannelTabController::moveTab(int SourceIndex, int TargetIndex)
{
    if (SourceIndex == TargetIndex || SourceIndex < 0 || TargetIndex < 0 || SourceIndex >= m_Tabs.size() ||
        TargetIndex >= m_Tabs.size())
        return;
    // Qt counts the destination as the row to insert before, in the numbering before the move, so
    // moving down needs one more. Moving 1 to 2 passes 3; passing 2 would mean "stay in place",
    // which beginMoveRows rejects.
    const int destination = TargetIndex > SourceIndex ? TargetIndex + 1 : TargetIndex;
    const auto pCurrent = getTab(m_CurrentRow);
    beginMoveRows(QModelIndex(), SourceIndex, SourceIndex, QModelIndex(), destination);
    m_Tabs.move(SourceIndex, TargetIndex);
    endMoveRows();
    // The current mark moves with its tab, so that only one tab shows it.
    if (pCurrent)
        m_CurrentRow = m_Tabs.indexOf(pCurrent);
    // The moved tab becomes current even if it was not before. With A current at 0 and B moved
    // from 1 to 0, m_CurrentRow has just become 1, so A loses its mark here; a stale 0 would equal
    // the target and leave both marked.
    onMakeChannelWithRowIdCurrent(TargetIndex);
}

} // namespace dravo::chat

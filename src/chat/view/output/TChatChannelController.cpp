/*
 * Presents one chat channel as a Qt list model of rich-text rows, with row 0 the newest entry. The
 * channel announces its range of entry ids, onIdRangeChanged drops and adds rows to match, and
 * formatEntry turns each entry into text. Sizes and tutorial markers are worked out when data
 * first asks for them and are kept in the row until width, font, text or marker change. A
 * selection is an anchor and a cursor, from which each row's range is derived. Clicks are turned
 * into game actions, which needs both a channel and a game session.
 */
#include "chat/view/output/TChatChannelController.h"

#include "chat/channel/TChatChannel.h"
#include "chat/modes/THtmlFormattingHelper.h"
#include "chat/providers/TChatGameActionProvider.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "game/IGameSession.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "input/chatidentifiers/TChatChannelIdentifierBase.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "inputhandling/gameactions/GameActionMakers.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"
#include "shared/exception/MessageHandlingBoundary.h"
#include "shared/style/StyleColours.h"
#include "shared/textformatting/BraceMarkup.h"
#include "shared/textformatting/DateTimeFormatting.h"
#include "shared/textformatting/ShortenedText.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

namespace dravo::chat {
namespace {

Q_LOGGING_CATEGORY(chatOutputLog, "dravo.chat.view.output")

constexpr int HangingIndentPixels = 10;

// Lets Qt parse the text, so tags vanish and entities become single characters. Selection
// positions count characters of this result and not of the HTML.
QString plainTextOfRichText(const QString &richText)
{
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText();
}

// How much of a message a row shows. A long one is cut, and where braces
// become links or colours, not inside an open brace, so that the part shown
// reads as the start of the whole message and copies as its start.
int shownMessageLength(const TChatEntry &entry)
{
    int length = shared::shortenedLength(entry.text);
    if (length == entry.text.size())
        return length;
    if (entry.kind == EChatEntryKind::NAMED || entry.kind == EChatEntryKind::LOOT) {
        // If the cut falls at 100 with the last "{" at 97 and the last "}" at 40, the group is
        // still open and the cut moves back to 97. With no "}" the second search gives -1, so the
        // group counts as open too.
        const int open = entry.text.lastIndexOf(QLatin1Char('{'), length - 1);
        if (open >= 0 && open > entry.text.lastIndexOf(QLatin1Char('}'), length - 1))
            length = open;
    }
    return length;
}

// The message as rich text: escaped, with its line breaks, and the keyword
// links or colours its kind has.
QString formattedMessage(EChatEntryKind kind, const QString &text)
{
    // Escaping comes first: done later, it would also escape the tags added below. It leaves
    // braces alone, so the groups can still be found.
    QString message = text.toHtmlEscaped();
    message.replace(QLatin1Char('\n'), QStringLiteral("<br>\n"));
    if (kind == EChatEntryKind::NAMED) {
        // Keywords side by side are one keyword; a run of white space after a
        // "}" ends at its first other character, so this scan stays linear.
        static const QRegularExpression adjacentKeywords(QStringLiteral("\\}(\\s*)\\{"));
        // "{old} {key}" becomes "{old key}" and so a single link, with the white space between
        // kept.
        message.replace(adjacentKeywords, QStringLiteral("\\1"));
        message = shared::replaceBraceGroups(
            message, shared::EBraceGroupHead::None, [](const shared::TBraceGroup &group) -> QString {
                // The keyword is both an argument of the link start and the text shown.
                // tutorialMarker compares a link's target with the marker's keyword to find its
                // place.
                const QString keyword = group.body.toString();
                return THtmlFormattingHelper::HtmlLinkStart.arg(
                           QColor(shared::style::LinkColor).name(), keyword) +
                    keyword + THtmlFormattingHelper::HtmlLinkEnd;
            });
    } else if (kind == EChatEntryKind::LOOT) {
        THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(message);
    }
    return message;
}

} // namespace

const input::TGameActionTypes TChatChannelController::ContextMenuLayout = {
    input::EGameActionType::OpenMessageToChatChannel,
    input::EGameActionType::InvitePlayerToPrivateChatChannel, input::EGameActionType::AddNewVip,
    input::EGameActionType::IgnoreName, input::EGameActionType::UnignoreName,
    input::EGameActionType::ContextMenuSeparator, input::EGameActionType::SelectAllInChatChannel,
    input::EGameActionType::CopyTextToClipboard, input::EGameActionType::CopyChatEntryToClipboard,
    input::EGameActionType::ContextMenuSeparator, input::EGameActionType::ReportStatement,
    input::EGameActionType::ReportName, input::EGameActionType::ContextMenuSeparator,
    input::EGameActionType::ReportTypo, input::EGameActionType::RecentlyTraded,
    input::EGameActionType::ContextMenuSeparator, input::EGameActionType::ContextMenuSeparator,
    input::EGameActionType::CopyCreatureNameToClipboard
};

TChatChannelController::TChatChannelController(std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper, bool isSecondary, QObject *pParent)
    : QAbstractListModel(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_IsSecondary(isSecondary)
    , m_ChatFont(QStringLiteral("Verdana"), 8, QFont::Bold)
{
    qRegisterMetaType<std::shared_ptr<TChatChannelIdentifierBase>>();
    // Read once here, since the signal tells of later changes alone. Without options the format
    // flags keep their initial values.
    onChatChannelControllerOptionsChanged();
    if (m_pClientOptions)
        connect(m_pClientOptions.get(), &config::TClientOptions::chatChannelControllerOptionsChanged, this,
            &TChatChannelController::onChatChannelControllerOptionsChanged);
}

TChatChannelController::~TChatChannelController() = default;

int TChatChannelController::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_Rows.size());
}

QVariant TChatChannelController::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || !isValidRow(index.row()))
        return {};
    // The reference is not const although the method is, because layOut and tutorialMarker store
    // their results in the row.
    TChatEntryRenderInfo &entry = row(index.row());
    switch (role) {
    case ChatTextRole:
        return entry.text;
    case SelectionStartIndexRole:
        return entry.selectionStart;
    case SelectionEndIndexRole:
        return entry.selectionEnd;
    case Qt::SizeHintRole:
        return layOut(entry);
    case TutorialMarkerRole:
        if (QObject *pMarker = tutorialMarker(entry))
            return QVariant::fromValue(pMarker);
        return {};
    default:
        return {};
    }
}

QHash<int, QByteArray> TChatChannelController::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ChatTextRole, "chatText");
    names.insert(SelectionStartIndexRole, "selectionStartIndex");
    names.insert(SelectionEndIndexRole, "selectionEndIndex");
    names.insert(Qt::SizeHintRole, "sizeHint");
    names.insert(TutorialMarkerRole, "tutorialMarker");
    return names;
}

bool TChatChannelController::canSubscribeToServerLog() const
{
    return m_pChatChannel && m_pChatChannel->getIdentifier()->isClosable();
}

bool TChatChannelController::isSubscribedToServerLog() const
{
    return m_pChatChannel && m_pChatChannel->showsServerMessages();
}

bool TChatChannelController::writesToLocalChat() const
{
    if (!m_pChatChannel || m_pChatChannel->isClosed())
        return true;
    const auto &identifier = *m_pChatChannel->getIdentifier();
    return isOfKind(identifier, EChatChannelIdentifierKind::LOCAL_CHAT) ||
        isOfKind(identifier, EChatChannelIdentifierKind::SERVER_LOG) ||
        isOfKind(identifier, EChatChannelIdentifierKind::LOOT);
}

bool TChatChannelController::canBeClosed() const
{
    return canSubscribeToServerLog();
}

QString TChatChannelController::channelName() const
{
    return m_pChatChannel ? shared::shortenedText(m_pChatChannel->getIdentifier()->getDisplayText())
                          : QString();
}

void TChatChannelController::setChatChannel(const std::shared_ptr<TChatChannel> &pChannel)
{
    // The same channel again keeps rows and selection and only moves the view to the end. Null
    // while no channel is set ends here too.
    if (pChannel == m_pChatChannel) {
        emit scrollViewToEnd();
        return;
    }
    // A switch between two channels thus emits the change signals twice, first with no channel set
    // and again once the new rows are in.
    resetChatChannel();
    if (!pChannel)
        return;
    // Must be set before the fill, because onIdRangeChanged returns without a channel and makeRow
    // reads entries from it.
    m_pChatChannel = pChannel;
    onIdRangeChanged(pChannel->getFirstEntryId(), pChannel->getAfterLastEntryId());
    TChatChannel *pRaw = pChannel.get();
    m_ChannelConnections = {
        connect(pRaw, &TChatChannel::idRangeChanged, this, &TChatChannelController::onIdRangeChanged),
        connect(pRaw, &TChatChannel::serverLogSubscriptionChanged, this,
            &TChatChannelController::chatChannelPropertyChanged),
        connect(
            pRaw, &TChatChannel::isClosedChanged, this, &TChatChannelController::chatChannelPropertyChanged),
        connect(pRaw, &TChatChannel::tutorialMarkerChanged, this,
            &TChatChannelController::onTutorialMarkerChanged),
    };
    emit chatChannelPropertyChanged();
    emit chatChannelChanged();
}

void TChatChannelController::resetChatChannel()
{
    if (m_pChatChannel) {
        // The old channel may live on elsewhere, and without this its signals would still change
        // the rows of the next one.
        for (const auto &connection : m_ChannelConnections)
            disconnect(connection);
        m_ChannelConnections.clear();
        m_pChatChannel.reset();
        emit chatChannelPropertyChanged();
        emit chatChannelChanged();
    }
    m_SelectionUpperRow = m_SelectionLowerRow = m_CursorRow = m_AnchorRow = 0;
    if (!m_Rows.empty()) {
        removeAllRows();
        emit scrollViewToEnd();
    }
}

void TChatChannelController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TChatChannelController::onChatChannelControllerOptionsChanged()
{
    if (!m_pClientOptions)
        return;
    using config::EClientOption;
    onEntryFormatChanged(m_pClientOptions->getBoolOption(EClientOption::consoleShowTimestamps),
        m_pClientOptions->getBoolOption(EClientOption::consoleShowTimestampsSeconds),
        m_pClientOptions->getBoolOption(EClientOption::consoleShowLevels));
}

void TChatChannelController::onEntryFormatChanged(
    bool ShowTimestamp, bool ShowTimestampSeconds, bool ShowLevel)
{
    if (ShowTimestamp == m_ShowTimestamp && ShowTimestampSeconds == m_ShowTimestampSeconds &&
        ShowLevel == m_ShowLevel)
        return;
    m_ShowTimestamp = ShowTimestamp;
    m_ShowTimestampSeconds = ShowTimestampSeconds;
    m_ShowLevel = ShowLevel;
    // The flags are already stored, so rows made later use the new format.
    if (m_Rows.empty() || !m_pChatChannel)
        return;
    for (auto &pRow : m_Rows)
        formatEntry(*pRow, m_pChatChannel->getEntry(pRow->entryId));
    emitRowsChanged(0, rowCount() - 1, { ChatTextRole, Qt::SizeHintRole });
}

// Brings the rows in line with the ids from FirstId up to but not including AfterLastId. With rows
// for 5 to 9, a FirstId of 7 drops 5 and 6, while a FirstId of 12 gives 12 - 5 = 7, more than 9 -
// 5 = 4, and refills the whole model.
void TChatChannelController::onIdRangeChanged(TChatEntryID FirstId, TChatEntryID AfterLastId)
{
    if (!m_pChatChannel)
        return;
    if (FirstId == AfterLastId) {
        m_SelectionUpperRow = m_SelectionLowerRow = m_CursorRow = m_AnchorRow = 0;
        if (!m_Rows.empty()) {
            removeAllRows();
            emit scrollViewToEnd();
        }
        return;
    }
    // A range that left every row behind refills the model as a first fill does.
    if (!m_Rows.empty() &&
        FirstId - m_Rows.back()->entryId > m_Rows.front()->entryId - m_Rows.back()->entryId)
        removeAllRows();
    if (m_Rows.empty()) {
        // For ids 10 to 12 AfterLastId is 13 and rows 0 to 2 are announced at once. Each push goes
        // to the front, so 12 ends in row 0 and 10 in row 2.
        beginInsertRows(QModelIndex(), 0, static_cast<int>(AfterLastId - FirstId - 1));
        for (TChatEntryID id = FirstId; id != AfterLastId; ++id)
            m_Rows.push_front(makeRow(id));
        endInsertRows();
        emit scrollViewToEnd();
        return;
    }
    // The signed difference is above zero while the oldest row lies before FirstId; a plain
    // compare of the ids would go wrong if they wrapped round.
    while (!m_Rows.empty() && m_Rows.back()->entryId != FirstId &&
        static_cast<std::int32_t>(FirstId - m_Rows.back()->entryId) > 0) {
        // Read before the removal, so a slot on the model's signals that changes the flag does not
        // affect this step.
        const bool scroll = m_AutoScrollToEnd;
        removeOldestRow();
        if (scroll)
            emit scrollViewToEnd();
    }
    // Where no row is left, FirstId - 1 makes the loop start at FirstId. Otherwise, with 9 as the
    // newest and AfterLastId 12, it adds 10 and then 11.
    const TChatEntryID newest = m_Rows.empty() ? FirstId - 1 : m_Rows.front()->entryId;
    for (TChatEntryID id = newest + 1; id != AfterLastId; ++id) {
        insertNewestRow(id);
        if (m_AutoScrollToEnd)
            emit scrollViewToEnd();
    }
}

void TChatChannelController::removeAllRows()
{
    // Callers check that there are rows; with none, the range 0 to -1 would not be valid for
    // beginRemoveRows.
    beginRemoveRows(QModelIndex(), 0, rowCount() - 1);
    m_Rows.clear();
    endRemoveRows();
}

void TChatChannelController::removeOldestRow()
{
    const int last = rowCount() - 1;
    beginRemoveRows(QModelIndex(), last, last);
    m_Rows.pop_back();
    endRemoveRows();
    clampSelectionToRows();
}

void TChatChannelController::insertNewestRow(TChatEntryID entryId)
{
    // The row is formatted before the insertion is announced, so an exception on the way leaves
    // the model as it was.
    auto pRow = makeRow(entryId);
    beginInsertRows(QModelIndex(), 0, 0);
    m_Rows.push_front(std::move(pRow));
    endInsertRows();
    shiftSelectionForInsertedRow();
}

// The selection stays on its text: a new row at the bottom moves it up one row.
void TChatChannelController::shiftSelectionForInsertedRow()
{
    if (m_Rows.size() < 2)
        return;
    // A selection on rows 2 to 4 is on rows 3 to 5 after the insertion.
    ++m_SelectionUpperRow;
    ++m_SelectionLowerRow;
    ++m_CursorRow;
    ++m_AnchorRow;
}

// The oldest row left: the selection's rows never point past the model.
void TChatChannelController::clampSelectionToRows()
{
    const int last = std::max(rowCount() - 1, 0);
    for (int *pRow : { &m_SelectionUpperRow, &m_SelectionLowerRow, &m_CursorRow, &m_AnchorRow }) {
        if (*pRow > last)
            *pRow = last;
    }
    // An anchor that was clamped to the last row may carry a position from a longer text: 40
    // becomes 25 if that row has 25 characters.
    if (m_AnchorRow == last && isValidRow(last))
        m_AnchorPosition = std::min(m_AnchorPosition, row(last).plainLength);
}

// Needs a channel; onIdRangeChanged checks for one before it makes rows.
std::unique_ptr<TChatEntryRenderInfo> TChatChannelController::makeRow(TChatEntryID entryId) const
{
    auto pRow = std::make_unique<TChatEntryRenderInfo>();
    pRow->entryId = entryId;
    formatEntry(*pRow, m_pChatChannel->getEntry(entryId));
    return pRow;
}

void TChatChannelController::formatEntry(TChatEntryRenderInfo &row, const TChatEntry &entry) const
{
    // New text makes the stored size and marker stale, and (-1, -1) is the sign for not laid out
    // yet.
    row.sizeHint = QSize(-1, -1);
    row.pTutorialMarker.reset();
    row.tutorialMarkerLookedUp = false;

    const QString prefix = prefixOf(entry);
    const int shownLength = shownMessageLength(entry);
    row.shortened = shownLength < entry.text.size();
    // The raw text is cut and then formatted, so the cut cannot split an escaped character or a
    // tag.
    QString message = formattedMessage(entry.kind, entry.text.left(shownLength));
    if (row.shortened)
        message += shared::ShortenedTextEllipsis;

    // Counted on the text as displayed: an ampersand is one character here though five in the
    // HTML. The ellipsis of a shortened row is included.
    row.plainLength = prefix.size() + QTextDocumentFragment::fromHtml(message).toPlainText().size();
    // The prefix is plain text built from the player's options and names that
    // came from the server, so it is escaped as the message is.
    row.text = THtmlFormattingHelper::HtmlParagraphStart.arg(HangingIndentPixels) +
        THtmlFormattingHelper::HtmlFontColorStart.arg(entry.color.name()) + prefix.toHtmlEscaped() + message +
        THtmlFormattingHelper::HtmlFontColorEnd + THtmlFormattingHelper::HtmlParagraphEnd;
    // Positions in the earlier text need not fit this one, so the range is emptied.
    row.selectionStart = row.selectionEnd = 0;
}

QString TChatChannelController::prefixOf(const TChatEntry &entry) const
{
    // With time and level shown, a traded statement by a speaker Abc at level 20 gets the time, a
    // space and then "Abc (Traded) [20]: ". Kinds without a speaker get the time alone, or nothing
    // if times are off.
    QString prefix;
    // With its zone, as every time the client shows: the world's times
    // elsewhere are in its own.
    if (m_ShowTimestamp)
        prefix += shared::formatLocalTimeOfDay(entry.time, m_ShowTimestampSeconds) + QLatin1Char(' ');
    if (entry.kind == EChatEntryKind::NAMED || entry.kind == EChatEntryKind::NAMED_WITH_LEVEL) {
        // A name may be as long as the protocol allows, and a row lays its
        // prefix out whole: it shows as much of a name as of any server text.
        prefix += shared::shortenedText(entry.speakerName);
        if (entry.kind == EChatEntryKind::NAMED_WITH_LEVEL) {
            if (entry.traded)
                prefix += QStringLiteral(" (Traded)");
            if (m_ShowLevel)
                prefix += QStringLiteral(" [") + QString::number(entry.speakerLevel) + QLatin1Char(']');
        }
        prefix += QStringLiteral(": ");
    }
    return prefix;
}

QString TChatChannelController::copyableTextOf(const TChatEntryRenderInfo &row) const
{
    // A whole row can be read back from its own rich text. A shortened one is built again from the
    // channel's entry, and without a channel the shown part has to do.
    if (!row.shortened || !m_pChatChannel)
        return plainTextOfRichText(row.text);
    const TChatEntry entry = m_pChatChannel->getEntry(row.entryId);
    return prefixOf(entry) +
        QTextDocumentFragment::fromHtml(formattedMessage(entry.kind, entry.text)).toPlainText();
}

QSize TChatChannelController::layOut(TChatEntryRenderInfo &row) const
{
    if (row.sizeHint != QSize(-1, -1))
        return row.sizeHint;
    QTextDocument document;
    // The size is right only for the width and font the text is drawn with; a change of either
    // goes through resetSizeHints.
    document.setTextWidth(m_ChatWidth);
    document.setDefaultFont(m_ChatFont);
    document.setDocumentMargin(0);
    document.setUseDesignMetrics(false);
    document.setHtml(row.text);
    const QSizeF size = document.size();
    // Adding 0.5 before the cast rounds to the nearest pixel: 33.6 gives 34 and 33.4 gives 33.
    row.sizeHint = QSize(static_cast<int>(size.width() + 0.5), static_cast<int>(size.height() + 0.5));
    return row.sizeHint;
}

QObject *TChatChannelController::tutorialMarker(TChatEntryRenderInfo &row) const
{
    // Having no marker is a valid result, so a flag and not the null pointer tells that the search
    // was done.
    if (row.tutorialMarkerLookedUp)
        return row.pTutorialMarker.get();
    row.tutorialMarkerLookedUp = true;
    const auto pMarker = m_pChatChannel ? m_pChatChannel->getTutorialMarker() : nullptr;
    if (!pMarker || pMarker->entryId != row.entryId)
        return nullptr;
    QTextDocument document;
    document.setTextWidth(m_ChatWidth);
    document.setDefaultFont(m_ChatFont);
    document.setDocumentMargin(0);
    document.setHtml(row.text);
    // A link is a run of characters with a target in its format. The first run whose target equals
    // the keyword gives the place, counted in plain characters from the start of the row.
    const QVector<QTextLayout::FormatRange> formats = document.firstBlock().textFormats();
    for (const QTextLayout::FormatRange &range : formats) {
        const QString target = range.format.stringProperty(QTextFormat::AnchorHref);
        if (!target.isEmpty() && target == pMarker->keyword) {
            // The row owns this object, so the pointer returned is valid until formatEntry or
            // onTutorialMarkerChanged resets it, or the row goes.
            row.pTutorialMarker.reset(
                new TChatTutorialMarkerRenderInfo(pMarker->markerId, range.start, pMarker->keyword.size()));
            return row.pTutorialMarker.get();
        }
    }
    return nullptr;
}

void TChatChannelController::onTutorialMarkerChanged()
{
    // Both the row that had the marker and the one that gets it must look again, so all results
    // are dropped.
    for (auto &pRow : m_Rows) {
        pRow->pTutorialMarker.reset();
        pRow->tutorialMarkerLookedUp = false;
    }
    if (!m_Rows.empty())
        emitRowsChanged(0, rowCount() - 1, { TutorialMarkerRole });
}

void TChatChannelController::setChatWidth(int NewWidth)
{
    if (NewWidth == m_ChatWidth)
        return;
    m_ChatWidth = NewWidth;
    resetSizeHints();
}

void TChatChannelController::setChatFont(const QFont &NewFont)
{
    if (NewFont == m_ChatFont)
        return;
    m_ChatFont = NewFont;
    resetSizeHints();
}

void TChatChannelController::resetSizeHints()
{
    for (auto &pRow : m_Rows)
        pRow->sizeHint = QSize(-1, -1);
    if (!m_Rows.empty())
        emitRowsChanged(0, rowCount() - 1, { Qt::SizeHintRole });
}

void TChatChannelController::setAutoScrollToEnd(bool AutoScroll)
{
    m_AutoScrollToEnd = AutoScroll;
}

void TChatChannelController::emitRowsChanged(int first, int last, const QVector<int> &roles)
{
    emit dataChanged(index(std::min(first, last)), index(std::max(first, last)), roles);
}

// Positions count characters of the rows' plain text; the text reads from the
// oldest row (the highest number) down to row 0.
TChatChannelController::TSelectionRange TChatChannelController::selectionOfRow(int index) const
{
    const int length = row(index).plainLength;
    if (index == m_AnchorRow && index == m_CursorRow)
        return { std::min(m_AnchorPosition, m_CursorPosition), std::max(m_AnchorPosition, m_CursorPosition) };
    // With the anchor in row 3 at 4 and the cursor in row 1 at 6, row 3 is selected from 4 to its
    // end, row 2 whole, and row 1 from 0 to 6.
    const int newer = std::min(m_AnchorRow, m_CursorRow);
    const int older = std::max(m_AnchorRow, m_CursorRow);
    if (index < newer || index > older)
        return { 0, 0 };
    const bool anchorIsOlder = m_AnchorRow > m_CursorRow;
    if (index == m_AnchorRow)
        return anchorIsOlder ? TSelectionRange { std::min(m_AnchorPosition, length), length }
                             : TSelectionRange { 0, m_AnchorPosition };
    if (index == m_CursorRow)
        return anchorIsOlder ? TSelectionRange { 0, std::min(m_CursorPosition, length) }
                             : TSelectionRange { std::min(m_CursorPosition, length), length };
    return { 0, length };
}

void TChatChannelController::setRowSelection(int index, TSelectionRange range)
{
    TChatEntryRenderInfo &entry = row(index);
    entry.selectionStart = range.start;
    entry.selectionEnd = range.end;
}

void TChatChannelController::applySelection(int first, int last)
{
    for (int index = first; index <= last; ++index)
        setRowSelection(index, selectionOfRow(index));
}

void TChatChannelController::clearSelectedRows()
{
    // The stored rows can exceed a model that has been refilled with fewer entries.
    // startNewSelection has made sure that at least one row exists.
    const int lower = std::min(m_SelectionLowerRow, rowCount() - 1);
    const int upper = std::min(m_SelectionUpperRow, rowCount() - 1);
    for (int index = lower; index <= upper; ++index)
        setRowSelection(index, { 0, 0 });
    emitRowsChanged(lower, upper, { SelectionStartIndexRole, SelectionEndIndexRole });
}

void TChatChannelController::startNewSelection(int EntryIndex, int CursorPosition)
{
    if (!isValidRow(EntryIndex))
        return;
    // Has to run before the row numbers are overwritten, because it clears the rows they name.
    clearSelectedRows();
    m_AnchorRow = m_CursorRow = m_SelectionLowerRow = m_SelectionUpperRow = EntryIndex;
    m_AnchorPosition = m_CursorPosition = CursorPosition;
    TChatEntryRenderInfo &entry = row(EntryIndex);
    entry.selectionStart = entry.selectionEnd = CursorPosition;
}

void TChatChannelController::updateSelection(int EntryIndex, int CursorPosition)
{
    if (!isValidRow(EntryIndex))
        return;
    const int oldCursorRow = m_CursorRow;
    // The span covers the old selection and the new one, so rows that drop out are cleared. With
    // the anchor in row 5 and the cursor going from 2 to 4, rows 2 to 5 are worked out and 2 and 3
    // become empty.
    const int first = std::min({ oldCursorRow, EntryIndex, m_SelectionLowerRow });
    const int last = std::max({ oldCursorRow, EntryIndex, m_SelectionUpperRow });
    m_CursorRow = EntryIndex;
    m_CursorPosition = CursorPosition;
    applySelection(first, last);
    m_SelectionLowerRow = std::min(m_AnchorRow, m_CursorRow);
    m_SelectionUpperRow = std::max(m_AnchorRow, m_CursorRow);
    emitRowsChanged(first, last, { SelectionStartIndexRole, SelectionEndIndexRole });
}

void TChatChannelController::selectTextPassage(int EntryIndex, int PassageStart, int PassageEnd)
{
    if (!isValidRow(EntryIndex))
        return;
    // PassageStart becomes the anchor and PassageEnd the cursor; they may come in either order.
    startNewSelection(EntryIndex, PassageStart);
    updateSelection(EntryIndex, PassageEnd);
}

void TChatChannelController::selectAll()
{
    if (!m_pChatChannel || m_pChatChannel->getNumberOfEntries() == 0 || m_Rows.empty())
        return;
    startNewSelection(rowCount() - 1, 0);
    updateSelection(0, row(0).plainLength);
}

bool TChatChannelController::hasSelection() const
{
    if (m_Rows.empty())
        return false;
    // A selection over several rows counts even if the ends take no characters from their rows.
    if (m_SelectionUpperRow != m_SelectionLowerRow)
        return true;
    const TChatEntryRenderInfo &entry = row(std::min(m_SelectionLowerRow, rowCount() - 1));
    return entry.selectionEnd != entry.selectionStart;
}

QString TChatChannelController::selectedText() const
{
    QStringList pieces;
    if (m_Rows.empty())
        return {};
    // Runs from the highest row number down, which is from oldest to newest, so the copy reads in
    // order.
    for (int index = std::min(m_SelectionUpperRow, rowCount() - 1); index >= m_SelectionLowerRow; --index) {
        const TChatEntryRenderInfo &entry = row(index);
        // The shown part of a shortened row is the start of its whole text.
        if (entry.shortened && entry.selectionEnd >= entry.plainLength)
            pieces.append(copyableTextOf(entry).mid(entry.selectionStart));
        else
            pieces.append(plainTextOfRichText(entry.text)
                              .mid(entry.selectionStart, entry.selectionEnd - entry.selectionStart));
    }
    return pieces.join(QLatin1Char('\n'));
}

QStringList TChatChannelController::plainTextOfAllRows() const
{
    QStringList lines;
    // The oldest row is at the back of m_Rows, so the reverse walk gives reading order. Shortened
    // rows give their whole text.
    for (auto it = m_Rows.rbegin(); it != m_Rows.rend(); ++it)
        lines.append(copyableTextOf(**it));
    return lines;
}

void TChatChannelController::copySelectedTextToClipboard()
{
    // Leaves the clipboard itself to whoever handles the action. An empty selection is published
    // as an empty text.
    emit publishGameAction(std::make_shared<
        input::TGameActionCopyTextToClipboardOfType<input::EGameActionType::CopyTextToClipboard>>(
        selectedText()));
}

void TChatChannelController::setSubscribeToServerLog(bool Subscribe)
{
    // Asks for the change without making it; the channel's own signal, connected in
    // setChatChannel, tells the view when the subscription has changed.
    if (m_pChatChannel)
        emit requestSubscribeToServerLog(Subscribe, m_pChatChannel->getIdentifier());
}

void TChatChannelController::closeChannel()
{
    if (m_pChatChannel)
        emit requestCloseChannel(m_pChatChannel->getIdentifier());
}

// EntryId is a row number and not the id of a chat entry, which is looked up from the row.
void TChatChannelController::onChannelClicked(int EntryId, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    // The row under the mouse may have left the model since the view saw it.
    if (!isValidRow(EntryId) || !m_pChatChannel || !m_pGameSession)
        return;
    shared::handleCatchingExceptions(chatOutputLog(), "A click on a console row", [&] {
        const TChatEntryRenderInfo &entry = row(EntryId);
        const TChatEntry chatEntry = m_pChatChannel->getEntry(entry.entryId);
        const auto pProvider = m_pGameSession->getChatGameActionProvider();
        if (!pProvider || !m_pMouseMapper)
            return;
        const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
        const input::TGameActionList actions = pProvider->getChatEntryGameActions(
            entry.text, chatEntry, selectedText(), pPlayer ? pPlayer->getName() : QString(), m_IsSecondary);
        // The mapper is given this same list with the button and modifier keys, and chooses the
        // action the click stands for; without one the click ends here.
        const auto pAction = m_pMouseMapper->getDefaultMouseGameAction(
            ChatEntryMouseContext, MouseButtonRaw, KeyboardModifiersRaw, actions);
        if (!pAction)
            return;
        // An action other than the context menu is published as it is. For the menu the whole list
        // is arranged by ContextMenuLayout, and nothing opens if that leaves no entries.
        if (pAction->getActionType() != input::EGameActionType::ContextMenu) {
            emit publishGameAction(pAction);
            return;
        }
        const input::TGameActionList entries =
            input::arrangeContextMenuGameActions(actions, ContextMenuLayout);
        auto *pMenu = gamewindow::TContextMenuController::instance();
        if (pMenu && !entries.empty())
            pMenu->showContextMenuForGameActions(entries, ChatEntryMouseContext,
                gamewindow::TContextMenuController::leftClickActionTypes(m_pMouseMapper));
    });
}

} // namespace dravo::chat

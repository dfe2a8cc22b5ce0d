/*
 * Drives the news dialog: it picks a tab and a page, shows the stored entries of that page and
 * asks the service for those that are lacking. Replies go from the request uploader into the
 * shared storage and then to this controller, which may ask again, move to another tab and rebuild
 * the list. Selected tab, first position of the page, pending news type and auto-open id together
 * decide what is shown. Automatic tab selection gives way as soon as the player has chosen
 * something or an entry is waiting to be opened.
 */
#include "news/view/dialog/TNewsDialogController.h"

#include "game/IGameSession.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "input/gameactions/TGameActionRefreshCompendiumNews.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "input/gameactions/TGameActionValue.h"
#include "news/handlers/TNewsProtocolMessageHandler.h"
#include "news/storage/TNewsData.h"
#include "news/storage/TNewsEntry.h"
#include "news/storage/TNewsStorage.h"
#include "news/upload/TNewsRequestUploader.h"
#include "news/view/dialog/TQmlNewsCategory.h"
#include "shared/style/StyleColours.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"

#include <QLoggingCategory>
#include <QQuickItem>

#include <algorithm>
#include <utility>

namespace dravo::news {
namespace {

Q_LOGGING_CATEGORY(newsDialogLog, "dravo.news.dialog")

// The order of the tabs.
constexpr ENewsCategory TabCategories[] = { ENewsCategory::GAME_CONTENTS, ENewsCategory::CLIENT_FEATURES,
    ENewsCategory::USEFUL_INFO, ENewsCategory::MAJOR_UPDATES, ENewsCategory::SUPPORT };

// Newest first; entries with the same date are ordered by ascending id, so that their order on the
// page does not vary between rebuilds.
bool compareNewsEntriesByDate(const std::shared_ptr<TNewsEntry> &a, const std::shared_ptr<TNewsEntry> &b)
{
    if (a->displayFrom() != b->displayFrom())
        return a->displayFrom() > b->displayFrom();
    return a->id() < b->id();
}

void setPointingHand(bool enabled)
{
    if (gamewindow::TMouseCursorController *pCursor = gamewindow::TMouseCursorController::instance()) {
        pCursor->setPointingHand(enabled);
        pCursor->applyCursor();
    }
}

} // namespace

TNewsDialogController::TNewsDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem,
    std::shared_ptr<TNewsStorage> pStorage, std::shared_ptr<TNewsDiskIO> pDiskIO,
    std::shared_ptr<::shared::IClockService> pClock, const QUrl &clientWebServiceUrl)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pStorage(std::move(pStorage))
    , m_pRequestUploader(
          std::make_shared<TNewsRequestUploader>(std::make_shared<::shared::TJsonDocumentHttpPostSender>(),
              std::move(pDiskIO), std::move(pClock), clientWebServiceUrl, m_pStorage))
    , m_pViewsUploader(std::make_shared<TNewsViewsUploader>(
          std::make_shared<::shared::TJsonDocumentHttpPostSender>(), clientWebServiceUrl))
{
    // The category objects get no parent and are deleted by the destructor. Their positions in
    // this list are the tab indices used throughout, which differ from the enum values.
    for (const ENewsCategory category : TabCategories)
        m_CategoryList.append(new TQmlNewsCategory(category));
    m_CountsTimer.setSingleShot(true);
    m_CountsTimer.setInterval(CountsDelayMilliseconds);

    connect(m_pStorage.get(), &TNewsStorage::contentsChanged, this,
        &TNewsDialogController::onNewsStorageContentsChanged);
    connect(m_pRequestUploader.get(), &TNewsRequestUploader::newsQueryFailed, this,
        &TNewsDialogController::onNewsQueryFailed);
    // The storage takes the reply before the dialog shows it.
    connect(m_pRequestUploader.get(), &TNewsRequestUploader::receivedNewsEntries, m_pStorage.get(),
        &TNewsStorage::mergeReceivedNewsData);
    // Qt calls directly connected slots in the order of their connection, so this one has to stay
    // below the storage's. Otherwise the list would be rebuilt from the entries held before the
    // reply.
    connect(m_pRequestUploader.get(), &TNewsRequestUploader::receivedNewsEntries, this,
        &TNewsDialogController::onReceivedNewsEntries);
    connect(&m_CountsTimer, &QTimer::timeout, this, &TNewsDialogController::requestNewsCounts);

    automaticSelection();
    updateEntryList();
}

TNewsDialogController::~TNewsDialogController()
{
    // The dialog item goes first because it shows the category objects deleted next.
    destroyDialog();
    qDeleteAll(m_CategoryList);
}

// Closes the dialog and drops the old handler's connections before the new session is taken, so
// marks made from now on reach only the new handler. A null session leaves the controller without
// a handler and starts no counts request.
void TNewsDialogController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    closeDialog();
    m_SessionConnections.disconnectAll();
    m_pProtocolHandler.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    m_pProtocolHandler = m_pGameSession->getNewsProtocolMessageHandler();
    if (m_pProtocolHandler) {
        m_pProtocolHandler->setNewsStorage(m_pStorage);
        m_SessionConnections.add(connect(this, &TNewsDialogController::markGameNewsAsRead,
            m_pProtocolHandler.get(), &TNewsProtocolMessageHandler::onMarkGameNewsAsRead));
    }
    // Starting a running timer begins its delay anew, so sessions set in quick succession lead to
    // one counts request.
    m_CountsTimer.start();
}

void TNewsDialogController::setCategoryList(const QList<QObject *> &categoryList)
{
    if (m_CategoryList == categoryList)
        return;
    m_CategoryList = categoryList;
    emit categoryListChanged();
}

void TNewsDialogController::setEntryList(const QList<QObject *> &entryList)
{
    if (m_EntryList == entryList)
        return;
    m_EntryList = entryList;
    emit entryListChanged();
}

// Empty when the index is outside the list, which includes the -1 that indexOfCategory returns for
// a category without a tab.
std::optional<ENewsCategory> TNewsDialogController::selectedCategory() const
{
    if (m_SelectedCategoryIndex < 0 || m_SelectedCategoryIndex >= m_CategoryList.size())
        return std::nullopt;
    return static_cast<TQmlNewsCategory *>(m_CategoryList.at(m_SelectedCategoryIndex))->category();
}

int TNewsDialogController::indexOfCategory(ENewsCategory category) const
{
    for (int i = 0; i < m_CategoryList.size(); ++i) {
        if (static_cast<TQmlNewsCategory *>(m_CategoryList.at(i))->category() == category)
            return i;
    }
    return -1;
}

// Tab values are the category's enum value plus one, which keeps NoTabInitialState apart for
// "nothing selected". requestTabSwitch undoes the shift.
TNewsDialogController::EDialogTab TNewsDialogController::dialogTab() const
{
    const std::optional<ENewsCategory> category = selectedCategory();
    return category ? static_cast<EDialogTab>(static_cast<int>(*category) + 1) : NoTabInitialState;
}

// Moves the start of the page and announces it, but leaves the entries alone; the paging and tab
// methods call updateEntryList afterwards to replace them.
void TNewsDialogController::setQueriedEntriesBegin(uint begin)
{
    if (m_QueriedEntriesBegin == begin)
        return;
    m_QueriedEntriesBegin = begin;
    emit entryListChanged();
}

uint TNewsDialogController::maxEntryCount() const
{
    const std::optional<ENewsCategory> category = selectedCategory();
    return category ? static_cast<uint>(std::max(0, m_pStorage->getMappedValueOrZero(*category))) : 0;
}

uint TNewsDialogController::queriedEntriesEnd() const
{
    // Added in 64 bits, so a begin close to the largest uint cannot wrap round to a small end.
    return std::min<std::uint64_t>(maxEntryCount(), std::uint64_t { m_QueriedEntriesBegin } + EntriesPerPage);
}

// The selected category with its page cut to the entries that exist. If EntriesPerPage were 10 and
// the category had 25 entries, begin 20 would give a size of 5, and begin 30 would be pulled back
// to 25 with a size of 0. A negative count is treated as 0.
std::optional<TNewsDialogController::TPage> TNewsDialogController::shownPage() const
{
    const std::optional<ENewsCategory> category = selectedCategory();
    if (!category)
        return std::nullopt;
    const std::int64_t count = std::max(0, m_pStorage->getMappedValueOrZero(*category));
    const std::int64_t begin = std::min<std::int64_t>(m_QueriedEntriesBegin, count);
    const std::int64_t size = std::min<std::int64_t>(count, begin + EntriesPerPage) - begin;
    return TPage { *category, static_cast<std::int32_t>(begin), static_cast<std::int32_t>(size) };
}

// Rebuilds the page from the storage alone and sends nothing. QML gets raw pointers, which stay
// valid because m_PageEntries shares ownership of the entries.
void TNewsDialogController::updateEntryList()
{
    const std::optional<TPage> page = shownPage();
    QList<std::shared_ptr<TNewsEntry>> entries;
    if (page)
        entries = m_pStorage->getEntriesInRange(page->category, page->begin, page->size);
    std::sort(entries.begin(), entries.end(), compareNewsEntriesByDate);
    QList<QObject *> objects;
    for (const auto &pEntry : entries)
        objects.append(pEntry.get());
    // The old page stays alive until QML has the new one.
    const QList<std::shared_ptr<TNewsEntry>> previous = std::exchange(m_PageEntries, entries);
    // Assigned directly and always announced, unlike setEntryList, which stays silent when the
    // pointers are the same.
    m_EntryList = objects;
    emit entryListChanged();
}

// Asks for the whole page again when even one of its entries is not stored. Each reply leads back
// here through onReceivedNewsEntries, so a page that the service never fills would be requested
// endlessly without the uploader's limit on sends.
void TNewsDialogController::requestMissingNewsEntries()
{
    const std::optional<TPage> page = shownPage();
    // An empty page has to stop here: with begin 0 and size 0 it would go out as a counts query.
    if (!page || page->size <= 0)
        return;
    if (m_pStorage->getEntriesInRange(page->category, page->begin, page->size).size() < page->size)
        m_pRequestUploader->requestNews(
            { page->begin, page->size, m_pStorage->isReturner(), m_pStorage->showRewardNews() });
}

void TNewsDialogController::requestNewsCounts()
{
    m_pRequestUploader->requestNews({ 0, 0, m_pStorage->isReturner(), m_pStorage->showRewardNews() });
}

// Any unread entry outweighs all read ones: an unread USEFUL_INFO entry wins over a read SUPPORT
// entry that is a day newer. On equal dates the lower id wins, as the map is walked in ascending
// order and only a later date replaces the choice. GAME_CONTENTS remains when no date lies after
// the epoch, so callers check for an empty storage first.
void TNewsDialogController::selectCategoryOfNewestEntry()
{
    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    QDateTime newestDate = epoch;
    QDateTime newestUnreadDate = epoch;
    ENewsCategory newestCategory = ENewsCategory::GAME_CONTENTS;
    ENewsCategory newestUnreadCategory = ENewsCategory::GAME_CONTENTS;
    bool anyUnread = false;
    for (const auto &[id, pEntry] : m_pStorage->entries()) {
        if (!pEntry->isRead()) {
            anyUnread = true;
            if (pEntry->displayFrom() > newestUnreadDate) {
                newestUnreadDate = pEntry->displayFrom();
                newestUnreadCategory = pEntry->category();
            }
        }
        if (pEntry->displayFrom() > newestDate) {
            newestDate = pEntry->displayFrom();
            newestCategory = pEntry->category();
        }
    }
    const int index = indexOfCategory(anyUnread ? newestUnreadCategory : newestCategory);
    if (index != m_SelectedCategoryIndex) {
        m_SelectedCategoryIndex = index;
        emit selectedCategoryChanged();
    }
}

void TNewsDialogController::
    selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged()
{
    if (!m_pStorage->entries().empty())
        selectCategoryOfNewestEntry();
}

// Runs on each reply and storage change, so it must not pull the player away from a tab or page
// they chose, or from an entry about to be opened.
void TNewsDialogController::automaticSelection()
{
    if (m_AutoOpenNewsEntryID == 0 && !m_SelectedActively)
        selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();
}

// False means that no entry of the type is stored yet; the pending type is then kept, and the next
// reply tries again. True means that the request is used up and the dialog may be shown.
bool TNewsDialogController::openEntryOfPendingNewsType()
{
    const auto pEntry = m_pStorage->findEntryOfType(static_cast<ENewsType>(m_PendingNewsType));
    if (!pEntry)
        return false;
    m_PendingNewsType = 0;
    const int index = indexOfCategory(pEntry->category());
    // The entry's category has no tab: the dialog still opens, but no entry is preselected or
    // marked as read.
    if (index < 0)
        return true;
    // The tab bar follows the category the entry is opened in.
    if (index != m_SelectedCategoryIndex) {
        m_SelectedCategoryIndex = index;
        emit selectedCategoryChanged();
    }
    // A nonzero id keeps showDialog and automaticSelection from changing the tab. It also tells
    // openedNewsEntry that this entry has already been reported as read.
    m_AutoOpenNewsEntryID = pEntry->id();
    pEntry->setRead(true);
    emit markGameNewsAsRead(pEntry->id(), false);
    return true;
}

// Also serves as a refresh: with the dialog open it fetches and rebuilds, then returns before a
// second item is made. The tab is settled first, because the request and the list both depend on
// the selected page. Clearing m_SelectedActively lets automatic selection work again for this
// opening.
void TNewsDialogController::showDialog()
{
    m_SelectedActively = false;
    requestNewsCounts();
    if (m_AutoOpenNewsEntryID == 0 && !m_pStorage->entries().empty())
        selectCategoryOfNewestEntry();
    requestMissingNewsEntries();
    updateEntryList();
    if (dialogItem())
        return;
    createDialog();
    TDialogControllerBase::showDialog();
    setPointingHand(false);
}

void TNewsDialogController::createDialog()
{
    if (!dialogItem())
        createDialogItem(QUrl(QString::fromLatin1(QmlFile)));
}

// Resets page, tab and auto-open id for the next opening, whether or not a dialog was open. It
// marks nothing as read; that is left to requestClose.
void TNewsDialogController::closeDialog()
{
    // A session start closes a dialog that may not be open: its closing is announced once.
    if (dialogItem() || isOnDialogStack())
        TDialogControllerBase::closeDialog();
    else
        destroyDialog();
    setQueriedEntriesBegin(0);
    m_SelectedCategoryIndex = 0;
    m_AutoOpenNewsEntryID = 0;
}

// The action type is what justifies each static_cast to the concrete action, so a case must only
// cast to the class whose ActionType it names.
void TNewsDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case input::TGameActionOpenNewsDialog::ActionType:
        openNewsDialog(static_cast<const input::TGameActionOpenNewsDialog &>(*pGameAction).getValue());
        break;
    case input::TGameActionOpenNewsDialogWithCategory::ActionType: {
        const std::int32_t category =
            static_cast<const input::TGameActionOpenNewsDialogWithCategory &>(*pGameAction).getValue();
        showDialog();
        // Checked before the cast to the enum. The dialog is already open by now, so an
        // out-of-range category just leaves the tab that showDialog settled on.
        if (category < 0 || category > static_cast<std::int32_t>(ENewsCategory::SUPPORT))
            break;
        const int index = indexOfCategory(static_cast<ENewsCategory>(category));
        if (index != m_SelectedCategoryIndex)
            selectActively(index);
        break;
    }
    case input::TGameActionRefreshCompendiumNews::ActionType:
        requestNewsCounts();
        break;
    default:
        break;
    }
}

// Type 0 opens the dialog at once. For another type it opens only if a matching entry is stored;
// otherwise the type stays pending and onReceivedNewsEntries opens the dialog once a reply brings
// one.
void TNewsDialogController::openNewsDialog(std::int32_t newsType)
{
    m_PendingNewsType = newsType;
    if (newsType == 0 || openEntryOfPendingNewsType())
        showDialog();
}

// Unread entries are looked for before a pending entry is opened, and the button is lit only while
// no dialog is open. The message is sent as REGULAR and notification only, so the button lights up
// without opening anything. A reply without entries, as for a counts query, lights nothing but
// still leads to a request for whatever the shown page lacks.
void TNewsDialogController::onReceivedNewsEntries(std::shared_ptr<TNewsData> pNewsData)
{
    if (!pNewsData)
        return;
    const bool anyUnread = std::any_of(pNewsData->entries.begin(), pNewsData->entries.end(),
        [](const std::shared_ptr<TNewsEntry> &pEntry) { return !pEntry->isRead(); });
    // Lights the news button up.
    if (m_pProtocolHandler && anyUnread && !dialogItem())
        emit m_pProtocolHandler->showGameNewsMessage(ENewsType::REGULAR, true);
    if (m_PendingNewsType != 0 && openEntryOfPendingNewsType())
        showDialog();
    requestMissingNewsEntries();
    automaticSelection();
    updateEntryList();
}

// Shows what the storage now holds without asking the service for more.
void TNewsDialogController::onNewsStorageContentsChanged()
{
    automaticSelection();
    updateEntryList();
}

void TNewsDialogController::onNewsQueryFailed(const QString &ErrorMessage)
{
    qCWarning(newsDialogLog) << "News query failed:" << ErrorMessage;
    emit publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(
        qtTrId("news_error_text"), QColor(shared::style::MessageColor)));
}

// The shared path for a tab chosen by the player or by an action. The page goes back to the start
// before the request and the rebuild, since both use its position in the new category. An index
// outside the list changes nothing.
void TNewsDialogController::selectActively(int index)
{
    if (index < 0 || index >= m_CategoryList.size())
        return;
    m_SelectedCategoryIndex = index;
    m_SelectedActively = true;
    setQueriedEntriesBegin(0);
    emit selectedCategoryChanged();
    requestMissingNewsEntries();
    updateEntryList();
}

void TNewsDialogController::selectMainCategory(int CategoryIndex)
{
    // Choosing the current tab again is ignored, so it does not throw the player back to the first
    // page.
    if (CategoryIndex < 0 || CategoryIndex == m_SelectedCategoryIndex)
        return;
    selectActively(CategoryIndex);
}

void TNewsDialogController::requestTabSwitch(EDialogTab NewTab)
{
    // Values outside ClientFeatures to Support, including NoTabInitialState, lead to the
    // GAME_CONTENTS tab.
    const ENewsCategory category = NewTab >= ClientFeatures && NewTab <= Support
        ? static_cast<ENewsCategory>(static_cast<int>(NewTab) - 1)
        : ENewsCategory::GAME_CONTENTS;
    selectMainCategory(indexOfCategory(category));
}

// On the first page the position stays put, since subtracting from a smaller unsigned value would
// wrap. The press still counts as a choice by the player and ends automatic selection.
void TNewsDialogController::showNewsWithLowerIndex()
{
    m_SelectedActively = true;
    if (m_QueriedEntriesBegin >= EntriesPerPage)
        setQueriedEntriesBegin(m_QueriedEntriesBegin - EntriesPerPage);
    requestMissingNewsEntries();
    updateEntryList();
}

void TNewsDialogController::showNewsWithHigherIndex()
{
    m_SelectedActively = true;
    // Moves on only if at least one entry lies beyond the page. With 20 entries and pages of 10,
    // begin 10 stays, as 20 is not below 20, so no empty page appears.
    if (std::uint64_t { m_QueriedEntriesBegin } + EntriesPerPage < maxEntryCount())
        setQueriedEntriesBegin(m_QueriedEntriesBegin + EntriesPerPage);
    requestMissingNewsEntries();
    updateEntryList();
}

// Ids that are not stored are ignored. The view is uploaded for an automatically opened entry too;
// only the mark as read is left out, because openEntryOfPendingNewsType has already sent it.
void TNewsDialogController::openedNewsEntry(uint ID)
{
    const auto stored = m_pStorage->entries().find(ID);
    if (stored == m_pStorage->entries().end())
        return;
    stored->second->setRead(true);
    m_SelectedActively = true;
    if (ID != m_AutoOpenNewsEntryID)
        emit markGameNewsAsRead(ID, true);
    m_pViewsUploader->uploadNewsViewed(ID);
}

void TNewsDialogController::linkClicked(const QString &Url)
{
    // The texts are the service's own; only web pages are opened from them.
    const QUrl url(Url);
    // Text without a scheme parses as a relative URL whose scheme is empty, so it is ignored as
    // well.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCWarning(newsDialogLog) << "Ignored a news link that is no web address:" << Url;
        return;
    }
    emit publishGameAction(std::make_shared<input::TGameActionOpenUrl>(url.toString()));
}

void TNewsDialogController::linkHoverChanged(bool IsOverLink)
{
    setPointingHand(IsOverLink);
}

// Closing by the player marks every stored entry as read, not just those opened. The newest read
// id only ever rises here, even if the storage now holds lower ids, and the request uploader
// compares later replies with it.
void TNewsDialogController::requestClose()
{
    TNewsEntryID newest = m_pStorage->idOfNewestReadEntry();
    for (const auto &[id, pEntry] : m_pStorage->entries()) {
        pEntry->setRead(true);
        newest = std::max(newest, id);
    }
    m_pStorage->setIdOfNewestReadEntry(newest);
    // Kept at once: a client that ends without its shutdown would show them unread again.
    m_pStorage->saveToDisk();
    closeDialog();
}

} // namespace dravo::news

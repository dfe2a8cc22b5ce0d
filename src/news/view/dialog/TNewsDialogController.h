/*
 * Declares the object behind the news dialog: QML reads its state through properties and calls
 * back through invokable methods, while slots take in game actions, storage changes and the
 * results of news queries. The selected index and page position are plain members beside the
 * object lists handed to QML, so a change to one has to keep the others in step.
 * selectedCategoryChanged announces a new tab, entryListChanged a new page together with its
 * figures. Storage, session and uploaders are held by shared pointer.
 */
#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/IGameAction.h"
#include "news/storage/NewsTypes.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QList>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <optional>

namespace shared {
class IClockService;
}

namespace dravo::game {
class IGameSession;
}

namespace dravo::news {

// Forward declarations are enough because the header uses these types only through shared pointers
// and references; code that calls into them must include their own headers.
class TNewsDiskIO;
class TNewsEntry;
class TNewsProtocolMessageHandler;
class TNewsRequestUploader;
class TNewsStorage;
class TNewsViewsUploader;
struct TNewsData;

// The news dialog: five category tabs and one page of at most ten entries of
// the shown category, newest first. It picks the category with the newest
// (unread) news while the player has not chosen one, fetches missing pages
// and the counts, marks entries read and reports which ones were opened.
class TNewsDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(
        QList<QObject *> categoryList READ categoryList WRITE setCategoryList NOTIFY categoryListChanged)
    Q_PROPERTY(QList<QObject *> entryList READ entryList WRITE setEntryList NOTIFY entryListChanged)
    Q_PROPERTY(EDialogTab dialogTab READ dialogTab NOTIFY selectedCategoryChanged)
    Q_PROPERTY(uint queriedEntriesBegin READ queriedEntriesBegin WRITE setQueriedEntriesBegin NOTIFY
            entryListChanged)
    Q_PROPERTY(uint queriedEntriesEnd READ queriedEntriesEnd NOTIFY entryListChanged)
    Q_PROPERTY(uint maxEntryCount READ maxEntryCount NOTIFY entryListChanged)
    Q_PROPERTY(uint maxEntriesPerPage READ maxEntriesPerPage CONSTANT)
    Q_PROPERTY(uint autoOpenNewsEntryID READ autoOpenNewsEntryID WRITE setAutoOpenNewsEntryID)

public:
    // Zero is reserved for "no tab", so the real tabs run from 1 (ClientFeatures) to 5 (Support).
    // m_SelectedCategoryIndex, in contrast, starts at 0, so a tab value and an index must not be
    // swapped.
    enum EDialogTab {
        NoTabInitialState = 0,
        ClientFeatures,
        UsefulInfo,
        GameContents,
        MajorUpdates,
        Support
    };
    Q_ENUM(EDialogTab)

    static constexpr const char *QmlFile = "qrc:/qml/NewsDialog.qml";
    static constexpr std::uint32_t EntriesPerPage = 10;
    static constexpr int CountsDelayMilliseconds = 1000;

    TNewsDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem,
        std::shared_ptr<TNewsStorage> pStorage, std::shared_ptr<TNewsDiskIO> pDiskIO,
        std::shared_ptr<::shared::IClockService> pClock, const QUrl &clientWebServiceUrl);
    ~TNewsDialogController() override;

    // At a session start: closes the dialog, follows the new session's news
    // handler and asks for the counts a second later.
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    // Dereferences the pointer unchecked, so m_pRequestUploader must be set before the first call.
    // The reference does not extend the uploader's life.
    TNewsRequestUploader &requestUploader() const { return *m_pRequestUploader; }

    QList<QObject *> categoryList() const { return m_CategoryList; }
    void setCategoryList(const QList<QObject *> &categoryList);
    QList<QObject *> entryList() const { return m_EntryList; }
    void setEntryList(const QList<QObject *> &entryList);
    EDialogTab dialogTab() const;
    uint queriedEntriesBegin() const { return m_QueriedEntriesBegin; }
    void setQueriedEntriesBegin(uint begin);
    uint queriedEntriesEnd() const;
    uint maxEntryCount() const;
    uint maxEntriesPerPage() const { return EntriesPerPage; }
    uint autoOpenNewsEntryID() const { return m_AutoOpenNewsEntryID; }
    // The property has no NOTIFY signal, so a QML binding to it is not refreshed when the ID
    // changes; the value has to be read when it is needed.
    void setAutoOpenNewsEntryID(uint id) { m_AutoOpenNewsEntryID = id; }

    void createDialog() override;

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void selectMainCategory(int CategoryIndex);
    // The enum is spelled with its full scope because moc records parameter types as text, and
    // that text has to match the registered type.
    Q_INVOKABLE void requestTabSwitch(dravo::news::TNewsDialogController::EDialogTab NewTab);
    Q_INVOKABLE void showNewsWithLowerIndex();
    Q_INVOKABLE void showNewsWithHigherIndex();
    Q_INVOKABLE void openedNewsEntry(uint ID);
    Q_INVOKABLE void linkClicked(const QString &Url);
    Q_INVOKABLE void linkHoverChanged(bool IsOverLink);

signals:
    void selectedCategoryChanged();
    void categoryListChanged();
    // Notifies four properties at once: the list, begin, end and the maximum count. Bindings
    // reread them during the emit, so all of them must be up to date before it.
    void entryListChanged();
    void markGameNewsAsRead(dravo::news::TNewsEntryID NewsEntryID, bool NewsSelectedActively);
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void showDialog() override;
    // Returns to the first page of game contents without an automatic opening.
    void closeDialog() override;
    void onNewsQueryFailed(const QString &ErrorMessage);
    void onReceivedNewsEntries(std::shared_ptr<dravo::news::TNewsData> pNewsData);

private slots:
    void onNewsStorageContentsChanged();
    void selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();

private:
    struct TPage {
        ENewsCategory category;
        std::int32_t begin;
        std::int32_t size;
    };

    // An empty result means there is no page to work on, so callers must test it before they use
    // begin or size.
    std::optional<TPage> shownPage() const;
    std::optional<ENewsCategory> selectedCategory() const;
    int indexOfCategory(ENewsCategory category) const;
    // Selects the index by the player's choice and shows its first page.
    void selectActively(int index);
    void openNewsDialog(std::int32_t newsType);
    void updateEntryList();
    void requestMissingNewsEntries();
    void selectCategoryOfNewestEntry();
    void automaticSelection();
    bool openEntryOfPendingNewsType();
    void requestNewsCounts();

    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<TNewsStorage> m_pStorage;
    std::shared_ptr<TNewsProtocolMessageHandler> m_pProtocolHandler;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<TNewsRequestUploader> m_pRequestUploader;
    std::shared_ptr<TNewsViewsUploader> m_pViewsUploader;
    // Members are destroyed in reverse order, so the timer goes before the uploaders, and these go
    // before m_SessionConnections and the storage.
    QTimer m_CountsTimer;
    // The list holds raw pointers and does not delete the objects when it is cleared or destroyed.
    QList<QObject *> m_CategoryList;
    QList<QObject *> m_EntryList;
    // Shares ownership of the entries, so they stay alive while they are listed here even if
    // another owner drops them.
    QList<std::shared_ptr<TNewsEntry>> m_PageEntries;
    // Unsigned: taking a page of 10 from 0 would wrap to 4294967286, so a step back needs a check
    // first.
    std::uint32_t m_QueriedEntriesBegin = 0;
    std::int32_t m_SelectedCategoryIndex = 0;
    TNewsEntryID m_AutoOpenNewsEntryID = 0;
    bool m_SelectedActively = false;
    std::int32_t m_PendingNewsType = 0;
};

} // namespace dravo::news

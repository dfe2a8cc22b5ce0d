/*
 * Declares what QML sees of the stash dialog and what the dialog's controller keeps behind it. The
 * filters are properties that QML writes and reads back, while the slots, the free space and the
 * filter rows are read-only to it and are read again when their change signal is emitted. Clicks
 * and requests come in through the public slots, and game actions leave through publishGameAction.
 * The objects given to the constructor stand beside the session, storage, protocol handler and
 * action provider, which start out empty until a session is connected.
 */
#pragma once

#include "container/view/dialogs/TWorldTraderNames.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <set>
#include <vector>

namespace dravo::appearances {
// Forward declarations are enough for these classes because the header only holds them in shared
// pointers or takes them by reference; code that uses their members has to include their own
// headers.
class TAppearancesManager;
}

namespace dravo::config {
class TClientOptions;
}

namespace dravo::game {
class IGameSession;
class TTraderStorage;
} // namespace dravo::game

namespace dravo::input {
class TMouseInputToGameActionMapper;
}

namespace dravo::container {

class TContainerGameActionProvider;
class TContainerProtocolMessageHandler;
class TQMLItemSlotData;
class TStashStorage;

// One entry of the stash's category filter; 255 stands for all categories.
class TQmlObjectCategory : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(int categoryIdentifier READ categoryIdentifier CONSTANT)

public:
    static constexpr int AllCategories = 255;

    explicit TQmlObjectCategory(int category);

    QString text() const { return m_Text; }
    int categoryIdentifier() const { return m_Category; }
    Q_INVOKABLE bool isHandWeaponCategory() const;

private:
    int m_Category;
    QString m_Text;
};

// The supply stash: one slot per stored type, filtered by market category,
// by a trader who buys it and by name. The content lives only while the
// dialog is open; the server sends it each time the stash is opened.
class TStashDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(uint freeSlots READ freeSlots NOTIFY freeSlotsChanged)
    Q_PROPERTY(bool hasUnlimitedSize READ hasUnlimitedSize NOTIFY freeSlotsChanged)
    Q_PROPERTY(QList<QObject *> stashContent READ stashContent NOTIFY displaydStashContentChanged)
    Q_PROPERTY(QStringList categoryFilterModel READ categoryFilterModel NOTIFY categoryFilterModelChanged)
    Q_PROPERTY(QStringList traderFilterModel READ traderFilterModel NOTIFY traderFilterModelChanged)
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY nameFilterChanged)
    Q_PROPERTY(int categoryFilterIndex READ categoryFilterIndex WRITE setCategoryFilterIndex NOTIFY
            categoryFilterIndexChanged)
    Q_PROPERTY(int traderFilterIndex READ traderFilterIndex WRITE setTraderFilterIndex NOTIFY
            traderFilterIndexChanged)

public:
    static constexpr const char *QmlFile = "qrc:/qml/StashDialog.qml";

    // The trader names have a default, so a caller without world data may leave them out; the
    // three lists of names are then empty.
    TStashDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem,
        std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
        std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<game::TTraderStorage> pTraderStorage,
        std::shared_ptr<config::TClientOptions> pClientOptions, TWorldTraderNames traderNames = {});
    ~TStashDialogController() override;

    void createDialog() override;
    // Takes the session by shared pointer, and m_pGameSession can hold it, so the controller can
    // keep a session alive for as long as that member is set.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    uint freeSlots() const;
    bool hasUnlimitedSize() const;
    // Returns a copy of the list but not of the slot objects: both lists point to the same
    // objects. A copy kept by a caller does not follow later changes, so it has to be read again
    // after displaydStashContentChanged.
    QList<QObject *> stashContent() const { return m_DisplayedContent; }
    QStringList categoryFilterModel() const { return m_CategoryDisplay; }
    QStringList traderFilterModel() const { return m_TraderDisplay; }
    QString nameFilter() const { return m_NameFilter; }
    void setNameFilter(const QString &nameFilter);
    int categoryFilterIndex() const { return m_CategoryFilterIndex; }
    void setCategoryFilterIndex(int index);
    int traderFilterIndex() const { return m_TraderFilterIndex; }
    void setTraderFilterIndex(int index);
    // Hands out a reference to a member, which is valid only as long as this controller lives.
    gamewindow::TMessageDialogController &messageDialog() { return m_MessageDialog; }

    // The traders that buy at least ten kinds of creature product, with the
    // world's own additions and exception, which the stash's trader filter
    // offers; found once per program run.
    static std::set<QString> collectStashTraderNames(
        const appearances::TAppearancesManager &appearances, const TWorldTraderNames &worldTraders);

signals:
    // The type is written with its full namespace because moc records parameter types as text, and
    // connections made by name compare that text.
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // Serves freeSlots and hasUnlimitedSize together, so one emission makes QML read both again.
    void freeSlotsChanged();
    void displaydStashContentChanged();
    void categoryFilterModelChanged();
    void traderFilterModelChanged();
    void nameFilterChanged();
    void categoryFilterIndexChanged();
    void traderFilterIndexChanged();

public slots:
    void showDialog() override;
    void closeDialog() override;
    void closeButtonClicked() { closeDialog(); }
    // Button and modifiers arrive as plain integers, the form in which QML passes Qt's enum and
    // flag values.
    void slotClicked(int TypeID, int MouseButtonRaw, int KeyboardModifiersRaw);
    void requestOpenManageQuickLootDialog();
    void onRequestShowStashMessageDialog(const QString &Message);
    void onStashContentChanged();
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void showOrRefreshDialog();

private:
    void rebuildCategoryFilter(const std::set<int> &categories);
    void rebuildTraderFilter();
    void rebuildDisplayedStashContent();
    void replaceDisplayedContent(QList<QObject *> content);

    // Held by value, unlike the shared objects below, so its header must be included here and it
    // is built and destroyed with the controller.
    gamewindow::TMessageDialogController m_MessageDialog;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<game::TTraderStorage> m_pTraderStorage;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<TStashStorage> m_pStashStorage;
    std::shared_ptr<TContainerProtocolMessageHandler> m_pProtocolHandler;
    std::shared_ptr<TContainerGameActionProvider> m_pActionProvider;
    ::shared::TQtConnectionManager m_SessionConnections;
    // Plain pointers, so clearing or replacing this list frees no slot object by itself.
    QList<QObject *> m_DisplayedContent;
    // These shared pointers own the category entries, so an entry stays valid while it is in the
    // vector.
    std::vector<std::shared_ptr<TQmlObjectCategory>> m_Categories;
    QStringList m_CategoryDisplay;
    int m_CategoryFilterIndex = 0;
    TWorldTraderNames m_WorldTraders;
    std::set<QString> m_StashTraderNames;
    // A flag apart from the set, since an empty set alone could not tell "not collected yet" from
    // "collected, none found".
    bool m_TradersCollected = false;
    QStringList m_TraderNames;
    QStringList m_TraderDisplay;
    int m_TraderFilterIndex = 0;
    QString m_NameFilter;
};

} // namespace dravo::container

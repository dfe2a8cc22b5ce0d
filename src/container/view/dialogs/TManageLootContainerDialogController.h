/*
 * Declares the view model of a dialog: one row object per category, and a controller that keeps
 * the rows and the rest of the dialog's state. A row holds two container type ids and turns a
 * button click into a signal carrying its category number; the controller has a slot of the same
 * signature for each of these requests. QML reads both classes through properties, so a change
 * reaches the screen through the notify signal named beside a property, and a property marked
 * CONSTANT gets no refresh.
 */
#pragma once

#include "appearances/view/lists/TAppearanceTypeListModel.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/IGameAction.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::config {
// Forward declarations are enough here because these types appear only behind shared_ptr, which
// accepts an incomplete type. Code that calls into them needs the full headers.
class TClientOptions;
}

namespace dravo::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace dravo::game

namespace dravo::quickloot {
class TManagedContainerStorage;
class TQuickLootBlackWhitelistStorage;
} // namespace dravo::quickloot

namespace dravo::container {

// One object category of the manage-loot-container dialog with the loot and
// obtain containers the server reported for it.
class TLootContainerQMLInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString categoryName READ categoryName CONSTANT)
    Q_PROPERTY(bool isLockedByPremium READ isLockedByPremium CONSTANT)
    Q_PROPERTY(bool isLootContainerSet READ isLootContainerSet NOTIFY isLootContainerSetChanged)
    Q_PROPERTY(int lootContainerAppearanceTypeID READ lootContainerAppearanceTypeID NOTIFY
            lootContainerAppearanceTypeIDChanged)
    Q_PROPERTY(bool isObtainContainerSet READ isObtainContainerSet NOTIFY isObtainContainerSetChanged)
    Q_PROPERTY(int obtainContainerAppearanceTypeID READ obtainContainerAppearanceTypeID NOTIFY
            obtainContainerAppearanceTypeIDChanged)

public:
    // The category that free accounts may manage too.
    static constexpr std::int32_t DefaultCategory = 31;
    // The server's stand-in type: shown in the slot, but no container is set.
    static constexpr std::uint16_t PlaceholderContainerType = 23721;

    explicit TLootContainerQMLInfo(std::int32_t category);

    std::int32_t category() const { return m_Category; }
    QString categoryName() const { return m_CategoryName; }
    // Says that the category needs premium, not that the player lacks it: the account is not
    // looked at. 31 gives false and any other number, such as 24, gives true, so a view has to
    // combine this with the controller's isPremium.
    bool isLockedByPremium() const { return m_Category != DefaultCategory; }
    bool isLootContainerSet() const { return isContainerSet(m_LootContainerTypeID); }
    // Hands out the raw id, placeholder included. With 23721 stored the slot has a type to show
    // while isLootContainerSet is false, so an id other than 0 must not be read as a container
    // being set.
    int lootContainerAppearanceTypeID() const { return m_LootContainerTypeID; }
    bool isObtainContainerSet() const { return isContainerSet(m_ObtainContainerTypeID); }
    int obtainContainerAppearanceTypeID() const { return m_ObtainContainerTypeID; }

    // Two properties are computed from this one field, each with its own notify signal. Going from
    // 0 to 23721 changes the id but leaves isLootContainerSet false; going from 23721 to a real
    // container changes both.
    void setLootContainerTypeID(std::uint16_t typeID);
    void setObtainContainerTypeID(std::uint16_t typeID);

signals:
    void isLootContainerSetChanged();
    void lootContainerAppearanceTypeIDChanged();
    void isObtainContainerSetChanged();
    void obtainContainerAppearanceTypeIDChanged();
    // The category travels with the request so that one receiver can serve many rows and still
    // know which was meant.
    void requestSelectLootContainer(std::int32_t Category);
    void requestClearLootContainer(std::int32_t Category);
    void requestOpenLootContainer(std::int32_t Category);
    void requestSelectObtainContainer(std::int32_t Category);
    void requestClearObtainContainer(std::int32_t Category);
    void requestOpenObtainContainer(std::int32_t Category);

public slots:
    // The click slots take no argument: the row supplies its own number, so QML cannot name a
    // wrong category.
    void onSelectLootContainerClicked() { emit requestSelectLootContainer(m_Category); }
    void onClearLootContainerClicked() { emit requestClearLootContainer(m_Category); }
    void onOpenLootContainerClicked() { emit requestOpenLootContainer(m_Category); }
    void onSelectObtainContainerClicked() { emit requestSelectObtainContainer(m_Category); }
    void onClearObtainContainerClicked() { emit requestClearObtainContainer(m_Category); }
    void onOpenObtainContainerClicked() { emit requestOpenObtainContainer(m_Category); }

private:
    // Shared by the loot and the obtain side so that both agree on what counts as empty. 0 and
    // 23721 give false, 1 gives true.
    static bool isContainerSet(std::uint16_t typeID)
    {
        return typeID != 0 && typeID != PlaceholderContainerType;
    }

    // Has no setter: categoryName and isLockedByPremium are CONSTANT properties, and QML would
    // miss a later change.
    std::int32_t m_Category;
    QString m_CategoryName;
    std::uint16_t m_LootContainerTypeID = 0;
    std::uint16_t m_ObtainContainerTypeID = 0;
};

// Where quick loot and obtained objects go, per object category, and the
// quick-loot black or white list. The dialog changes nothing itself: every
// change goes out as a game action or to the list storage, and the rows
// follow what the server reports.
class TManageLootContainerDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(QList<QObject *> lootContainers READ lootContainers CONSTANT)
    Q_PROPERTY(int blackWhiteListType READ blackWhiteListType NOTIFY lootBlackWhitelistChanged)
    Q_PROPERTY(QObject *listItems READ listItems CONSTANT)
    Q_PROPERTY(bool useMainBackpackAsFallback READ useMainBackpackAsFallback WRITE
            setUseMainBackpackAsFallback NOTIFY useMainBackpackAsFallbackChanged)
    Q_PROPERTY(QString filterString READ filterString WRITE setFilterString NOTIFY filterStringChanged)

public:
    static constexpr const char *QmlFile = "qrc:/qml/ManageLootContainerDialog.qml";

    TManageLootContainerDialogController(
        QQmlEngine *pEngine, QQuickItem *pParentItem, std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TManageLootContainerDialogController() override;

    void createDialog() override;
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);

    bool isPremium() const;
    // The property is CONSTANT, so QML is not told when the list itself is replaced. Updates have
    // to change the existing rows in place, whose own signals then refresh the view.
    QList<QObject *> lootContainers() const { return m_RowObjects; }
    const std::vector<std::shared_ptr<TLootContainerQMLInfo>> &rows() const { return m_Rows; }
    int blackWhiteListType() const;
    // Points at a member held by value, so the pointer is valid exactly as long as this
    // controller. QML does not take ownership of an object it gets through a property.
    QObject *listItems() { return &m_ListItems; }
    appearances::TAppearanceTypeListModelSortFilterProxy &itemList() { return m_ListItems; }
    bool useMainBackpackAsFallback() const;
    void setUseMainBackpackAsFallback(bool useMainBackpackAsFallback);
    QString filterString() const { return m_FilterString; }
    void setFilterString(const QString &filterString);

    gamewindow::TMessageDialogController &invalidContainerDialog() { return m_InvalidContainerDialog; }
    gamewindow::TMessageDialogController &confirmClearDialog() { return m_ConfirmClearDialog; }

signals:
    // moc records parameter types as they are spelled, so the fully qualified name keeps the
    // signature matching in connections made by name.
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void premiumStatusChanged();
    void useMainBackpackAsFallbackChanged();
    void lootBlackWhitelistChanged();
    void scrollDown();
    void filterStringChanged();

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void showDialog() override;
    void closeDialog() override;
    void closeButtonClicked() { closeDialog(); }
    void getPremiumClicked();
    void requestClearItemBlackWhitelist();
    void requestLootBlackWhitelistSwitch(int NewListMode);
    void requestAddItemBlackWhitelist();
    void removeItemFromList(int AppearanceTypeIDRaw);
    void showItemDetails(int AppearanceTypeIDRaw);
    void onPremiumTimeChanged() { emit premiumStatusChanged(); }
    void onLootContainersUpdated();
    void onRequestSelectLootContainer(std::int32_t Category);
    void onRequestClearLootContainer(std::int32_t Category);
    void onRequestOpenLootContainer(std::int32_t Category);
    void onRequestSelectObtainContainer(std::int32_t Category);
    void onRequestClearObtainContainer(std::int32_t Category);
    void onRequestOpenObtainContainer(std::int32_t Category);

private slots:
    void onClearItemBlackWhitelistConfirmed();
    void onLootBlackWhitelisteChanged();

private:
    void startContainerSelection(bool loot, std::int32_t category);
    void onTargetSelected(const input::IGameAction &action);
    void onTargetSelectionFinished();
    void onInvalidContainerDialogClosed();
    void rebuildItemList();

    gamewindow::TMessageDialogController m_InvalidContainerDialog;
    gamewindow::TMessageDialogController m_ConfirmClearDialog;
    std::vector<std::shared_ptr<TLootContainerQMLInfo>> m_Rows;
    // Plain pointers that own nothing. An object listed here must be kept alive elsewhere, as
    // m_Rows does for its rows.
    QList<QObject *> m_RowObjects;
    bool m_ChoosingLootContainer = false;
    bool m_ChoosingObtainContainer = false;
    std::int32_t m_ChosenCategory = 0;
    QString m_FilterString;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<quickloot::TManagedContainerStorage> m_pManagedContainers;
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> m_pLootList;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    appearances::TAppearanceTypeListModelSortFilterProxy m_ListItems;
    ::shared::TQtConnectionManager m_SessionConnections;
    ::shared::TQtConnectionManager m_PremiumConnections;
};

} // namespace dravo::container

/*
 * Declares the object that a QML dialog binds to while the player fits an imbuement to an item or
 * clears one. QML reads the state through the properties and answers through the public request
 * slots. The state is split over three change signals, so a new value in a member reaches the
 * screen only once the matching signal is emitted. Game session and premium time storage are
 * attached by separate calls. Paying runs in two steps, a request slot and a confirmation slot,
 * and what was asked for has to be held in members between them.
 */
#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "imbuing/storage/ImbuingRecords.h"
#include "qmlcomponents/valuetypes/TAppearanceInstanceInfoQmlType.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <vector>

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}
namespace dravo::config {
class TClientOptions;
}
namespace dravo::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace dravo::game
namespace dravo::gamewindow {
class TMessageDialogController;
}
namespace dravo::input {
class IGameAction;
}

namespace dravo::imbuing {

class TImbuingProtocolMessageHandler;
class TImbuingStorage;
class TQmlExistingImbuement;
class TQmlImbuementData;

// The imbuing dialog: the item with its three slot buttons, and for the
// selected slot either the imbuement to choose (category, imbuement, sources,
// price, protection charm) or the imbuement it holds with its time and the
// price to clear it. It reads the session's imbuing storage, follows the
// handler's requests, asks before anything is paid and sends through the
// handler.
class TImbuingDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(uint imbuedItemObjectID READ imbuedItemObjectID NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(uint imbuedItemObjectCount READ imbuedItemObjectCount NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(uint imbuedItemObjectUpgradeTier READ imbuedItemObjectUpgradeTier NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(dravo::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType imbuedItemLiquidType
            READ imbuedItemLiquidType NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(
        dravo::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection imbuedItemHookDirection
            READ imbuedItemHookDirection NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(QList<QObject *> imbuementSlots READ imbuementSlots NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(QStringList imbuementCategories READ imbuementCategories NOTIFY imbuingCategoriesChanged)
    Q_PROPERTY(
        QStringList imbuementNamesForCategory READ imbuementNamesForCategory NOTIFY imbuingCategoriesChanged)
    Q_PROPERTY(QObject *currentImbuementData READ currentImbuementData NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(QObject *existingImbuement READ existingImbuement NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)

public:
    using ELiquidType = qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType;
    using EHookDirection = qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection;

    static constexpr const char *QmlFile = "qrc:/qml/ImbuingDialog.qml";

    TImbuingDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem,
        std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory);
    ~TImbuingDialogController() override;

    // Closes the dialog first, so that the session left still hears of it.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    // Attached apart from the session and with a connection member of its own, so one source can
    // be exchanged while the other stays connected.
    void connectToPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);

    void createDialog() override;

    uint imbuedItemObjectID() const;
    uint imbuedItemObjectCount() const;
    uint imbuedItemObjectUpgradeTier() const;
    ELiquidType imbuedItemLiquidType() const;
    EHookDirection imbuedItemHookDirection() const;
    // Returns a copy of the list but the same QObject pointers. QML keeps its old list until
    // imbuingQmlDataChanged makes it read again.
    QList<QObject *> imbuementSlots() const { return m_ImbuementSlots; }
    QStringList imbuementCategories() const { return m_Categories; }
    QStringList imbuementNamesForCategory() const;
    // Defined out of line, like existingImbuement(): turning the member into a QObject pointer
    // needs the full type, and this header only declares it.
    QObject *currentImbuementData() const;
    QObject *existingImbuement() const;
    bool isPremium() const;
    // Backs a CONSTANT property, so a QML binding reads it once and is not told when the setting
    // changes later.
    bool clientSettingSmoothFiltering() const;

    // The three message dialogs: the server's result texts and the two
    // confirmations before anything is paid.
    gamewindow::TMessageDialogController &resultDialog() const { return *m_pResultDialog; }
    // Dereferenced without a test, as in the other two accessors, so the message dialog has to
    // exist before the call.
    gamewindow::TMessageDialogController &imbueConfirmation() const { return *m_pImbueConfirmation; }
    gamewindow::TMessageDialogController &clearingConfirmation() const { return *m_pClearingConfirmation; }

signals:
    // Shared by the item values, the slot list and both imbuement objects. One emit makes QML read
    // them all again, so bring all of them up to date first.
    void imbuingQmlDataChanged();
    void imbuingCategoriesChanged();
    void premiumStatusChanged();
    // The argument type carries its full namespace because moc and string-based connects compare
    // signatures as text.
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    // Makes the dialog when it is not shown yet, and refreshes it from the storage.
    void showDialog() override;
    // Sends CloseImbuingDialog on every close, shown or not.
    void closeDialog() override;
    void requestImbue(bool UseProtectionCharm);
    void requestClearImbuement();
    void requestSelectImbuementSlot(uint Slot);
    // The index is signed because a Qt combo box reports -1 when nothing is selected.
    void requestSelectImbuementCategory(int CategoryIndex);
    void requestSelectImbuement(int ImbuementIndex);
    void requestOpenStoreWithPremiumCategory();
    void requestClose();

private slots:
    void onImbuingStorageDataChanged();
    void onDisplayResultMessage(const QString &ResultMessage);
    // Takes no arguments, so slot, imbuement and charm choice have to come from members. They must
    // still be the ones the player was asked about.
    void onImbueSlotConfirmed();
    void onClearSlotConfirmed();

private:
    // Handed out as a shared_ptr by value, so the storage stays alive for as long as the caller
    // holds the result.
    std::shared_ptr<TImbuingStorage> imbuingStorage() const;
    std::shared_ptr<TImbuingProtocolMessageHandler> imbuingHandler() const;
    void updateForEmptySlot();
    void rebuildQmlData();
    void updateComboBoxes();
    void updateSlotObjects(const TImbuingStorage &storage);
    void disposeQmlData();
    bool selectedSlotIsStored() const;

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_PremiumConnection;
    std::shared_ptr<gamewindow::TMessageDialogController> m_pResultDialog;
    std::shared_ptr<gamewindow::TMessageDialogController> m_pImbueConfirmation;
    std::shared_ptr<gamewindow::TMessageDialogController> m_pClearingConfirmation;
    ::shared::TQtConnectionManager m_Connections;
    // Clearing this list frees nothing, since it holds plain pointers. The objects need a parent
    // or an explicit delete.
    QList<QObject *> m_ImbuementSlots;
    QStringList m_Categories;
    TQmlImbuementData *m_pCurrentImbuementData = nullptr;
    TQmlExistingImbuement *m_pExistingImbuement = nullptr;
    std::shared_ptr<appearances::TAppearanceInstance> m_pImbuedItem;
    // Narrower than the uint that requestSelectImbuementSlot takes: only 0 to 255 fit here.
    std::uint8_t m_SelectedSlot = 0;
    std::vector<TImbuementInformation> m_ImbuementsOfCategory;
    // Null until an imbuement is assigned, so test it before use.
    std::unique_ptr<TImbuementInformation> m_pCurrentImbuement;
    // An object owned by the dialog and not a pointer into the storage, so it stays valid when the
    // storage replaces its records.
    std::unique_ptr<TImbuementSlotInformation> m_pSelectedSlotCopy;
    // Keeps the argument of requestImbue for the confirmation slot, which receives none.
    bool m_UseProtectionCharm = false;
};

} // namespace dravo::imbuing

/*
 * Asks the player to confirm a purchase, passes a yes on as the confirmPurchase signal, and shows
 * the message of a finished purchase in a second dialog. A question is set up in a fixed order:
 * close the old item, replace the offer and its settings, then create and show an item. The order
 * matters because the QML properties are CONSTANT, so an item gets no notice of values that change
 * after it has read them.
 */
#include "store/view/TStorePurchaseDialogControllers.h"

#include "qmlcomponents/items/TDynamicallyLoadedImageManager.h"
#include "store/handlers/TStoreDescriptionManager.h"
#include "store/qml/TQmlStoreOffer.h"

#include <QUrl>

namespace dravo::store {

TStorePurchaseConfirmationDialogController::TStorePurchaseConfirmationDialogController(QQmlEngine *pEngine,
    QQuickItem *pParentItem, std::shared_ptr<TDynamicallyLoadedImageManager> pImageManager)
    : gamewindow::TDialogControllerBase(pEngine, pParentItem)
    , m_pDynamicallyLoadedImageManager(std::move(pImageManager))
{
    // A queued connection can carry signal arguments such as TOfferID only if Qt's meta-type
    // system knows their types.
    registerStoreServiceMetaTypes();
}

// Members are destroyed before the base class destructor runs, so leaving the item to the base
// would let it outlive the offer.
TStorePurchaseConfirmationDialogController::~TStorePurchaseConfirmationDialogController()
{
    // The item reads the offer; it goes first.
    destroyDialog();
}

void TStorePurchaseConfirmationDialogController::createDialog()
{
    if (dialogItem())
        return;
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/StorePurchaseConfirmationDialog.qml")));
    // The item gets a raw pointer; the shared_ptr member keeps the manager alive behind it. If no
    // item came into being there is nothing to set.
    if (dialogItem())
        dialogItem()->setProperty("dynamicallyLoadedImageManager",
            QVariant::fromValue<QObject *>(m_pDynamicallyLoadedImageManager.get()));
}

QObject *TStorePurchaseConfirmationDialogController::offerToPurchase() const
{
    return m_pOfferToPurchase.get();
}

void TStorePurchaseConfirmationDialogController::showDialog(dravo::store::TOfferID OfferID,
    dravo::store::TStoreOffer OfferToPurchase,
    std::shared_ptr<dravo::store::TStoreDescriptionManager> pStoreDescriptionManager,
    bool SmoothTextureFiltering, bool ShowAskAgainCheckbox)
{
    prepare(OfferID, std::move(OfferToPurchase), std::move(pStoreDescriptionManager), SmoothTextureFiltering,
        ShowAskAgainCheckbox);
    open();
}

void TStorePurchaseConfirmationDialogController::showHirelingPurchaseDialog(dravo::store::TOfferID OfferID,
    dravo::store::TStoreOffer OfferToPurchase, int GenderToShowForOutfit,
    std::shared_ptr<dravo::store::TStoreDescriptionManager> pStoreDescriptionManager,
    bool SmoothTextureFiltering, bool ShowAskAgainCheckbox)
{
    prepare(OfferID, std::move(OfferToPurchase), std::move(pStoreDescriptionManager), SmoothTextureFiltering,
        ShowAskAgainCheckbox);
    // This has to stand between prepare(), which makes the offer object, and open(), which lets
    // the item read it.
    m_pOfferToPurchase->storeVisualisation().setGenderToShow(
        GenderToShowForOutfit == 1 ? TQmlStoreVisualisation::MALE : TQmlStoreVisualisation::FEMALE);
    open();
}

void TStorePurchaseConfirmationDialogController::prepare(TOfferID OfferID, TStoreOffer Offer,
    std::shared_ptr<TStoreDescriptionManager> pDescriptionManager, bool SmoothTextureFiltering,
    bool ShowAskAgainCheckbox)
{
    closeDialog();
    // On the first showing pOld is empty. Later release() gives up ownership, so that only the
    // deferred deletion frees the old offer.
    auto pOld = std::exchange(m_pOfferToPurchase,
        std::make_unique<TQmlStoreOffer>(std::move(Offer), std::move(pDescriptionManager)));
    // The closed item is deleted later and may still read the old offer.
    if (pOld)
        pOld.release()->deleteLater();
    m_OfferID = OfferID;
    m_SmoothTextureFiltering = SmoothTextureFiltering;
    m_ShowAskAgainCheckbox = ShowAskAgainCheckbox;
}

void TStorePurchaseConfirmationDialogController::open()
{
    createDialog();
    gamewindow::TDialogControllerBase::showDialog();
}

void TStorePurchaseConfirmationDialogController::purchaseRequested(
    bool AskForConfirmationAgainForOtherPurchases)
{
    // Closing comes first, so a slot that shows this dialog again on the signal does not have its
    // new question closed. m_OfferID is still valid here, since only prepare() writes it.
    closeDialog();
    emit confirmPurchase(m_OfferID, AskForConfirmationAgainForOtherPurchases);
}

void TStorePurchaseSuccessDialogController::createDialog()
{
    if (dialogItem())
        return;
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/StorePurchaseSuccessDialog.qml")));
}

void TStorePurchaseSuccessDialogController::showDialog(const QString &Message)
{
    // Set before the item is created, because the item reads the text as a CONSTANT property.
    m_Message = Message;
    createDialog();
    gamewindow::TDialogControllerBase::showDialog();
}

} // namespace dravo::store

#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "store/values/StoreRecords.h"
#include "store/values/StoreServiceTypes.h"

#include <QObject>
#include <QString>

#include <memory>

namespace dravo::store {

class TDynamicallyLoadedImageManager;
class TQmlStoreOffer;
class TStoreDescriptionManager;

// Asks the player to confirm the chosen quantity of an offer, showing its
// picture and price; the store dialog sends the purchase on the answer.
class TStorePurchaseConfirmationDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QObject *offerToPurchase READ offerToPurchase CONSTANT)
    Q_PROPERTY(int offerID READ offerID CONSTANT)
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering CONSTANT)
    Q_PROPERTY(bool showAskAgainCheckbox READ showAskAgainCheckbox CONSTANT)

public:
    TStorePurchaseConfirmationDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem,
        std::shared_ptr<TDynamicallyLoadedImageManager> pImageManager = nullptr);
    ~TStorePurchaseConfirmationDialogController() override;

    void createDialog() override;
    // The question is about the store's offer, which stays in sight behind it.
    bool standsOverDialogBelow() const override { return true; }
    using gamewindow::TDialogControllerBase::showDialog;

    QObject *offerToPurchase() const;
    int offerID() const { return static_cast<int>(m_OfferID); }
    bool smoothTextureFiltering() const { return m_SmoothTextureFiltering; }
    bool showAskAgainCheckbox() const { return m_ShowAskAgainCheckbox; }

signals:
    void confirmPurchase(
        dravo::store::TOfferID OfferIDToPurchase, bool AskForConfirmationAgainForOtherPurchases);

public slots:
    void showDialog(dravo::store::TOfferID OfferID, dravo::store::TStoreOffer OfferToPurchase,
        std::shared_ptr<dravo::store::TStoreDescriptionManager> pStoreDescriptionManager,
        bool SmoothTextureFiltering, bool ShowAskAgainCheckbox);
    // Sex 1 shows a hireling's outfit male, any other sex female.
    void showHirelingPurchaseDialog(dravo::store::TOfferID OfferID, dravo::store::TStoreOffer OfferToPurchase,
        int GenderToShowForOutfit,
        std::shared_ptr<dravo::store::TStoreDescriptionManager> pStoreDescriptionManager,
        bool SmoothTextureFiltering, bool ShowAskAgainCheckbox);

public:
    // The QML passes the negation of its "do not ask again" box.
    Q_INVOKABLE void purchaseRequested(bool AskForConfirmationAgainForOtherPurchases);
    Q_INVOKABLE void closeRequested() { closeDialog(); }

private:
    void prepare(TOfferID OfferID, TStoreOffer Offer,
        std::shared_ptr<TStoreDescriptionManager> pDescriptionManager, bool SmoothTextureFiltering,
        bool ShowAskAgainCheckbox);
    void open();

    std::shared_ptr<TDynamicallyLoadedImageManager> m_pDynamicallyLoadedImageManager;
    std::unique_ptr<TQmlStoreOffer> m_pOfferToPurchase;
    TOfferID m_OfferID = 0;
    bool m_SmoothTextureFiltering = false;
    bool m_ShowAskAgainCheckbox = false;
};

// The server's text for a finished purchase behind an animated button.
class TStorePurchaseSuccessDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString message READ message CONSTANT)

public:
    using gamewindow::TDialogControllerBase::showDialog;
    using gamewindow::TDialogControllerBase::TDialogControllerBase;

    void createDialog() override;
    // The store the purchase was made in stays in sight behind its message.
    bool standsOverDialogBelow() const override { return true; }
    const QString &message() const { return m_Message; }

public slots:
    void requestClose() { closeDialog(); }
    // A success shown while the last one is still open replaces its text at
    // the next showing only; the open item stays.
    void showDialog(const QString &Message);

private:
    QString m_Message;
};

} // namespace dravo::store

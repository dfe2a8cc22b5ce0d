#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "store/values/StoreRecords.h"

#include <QString>

namespace dravo::store {

// Gives transferable coins to another character in whole packets. The
// slider's bounds in the QML are the only limits; the server judges the rest.
class TTransferCreditsDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(qint64 transferableCredits READ transferableCredits CONSTANT)
    Q_PROPERTY(qint64 creditPacketSize READ creditPacketSize CONSTANT)
    Q_PROPERTY(int maximumNameLength READ maximumNameLength CONSTANT)

public:
    static constexpr int MaximumNameLength = 29;

    using gamewindow::TDialogControllerBase::showDialog;
    TTransferCreditsDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem);

    void createDialog() override;
    // The coins are given from the store, which stays in sight behind it.
    bool standsOverDialogBelow() const override { return true; }
    qint64 transferableCredits() const { return m_TransferableCredits; }
    qint64 creditPacketSize() const { return m_CreditPacketSize; }
    int maximumNameLength() const { return MaximumNameLength; }

signals:
    void transferRequested(QString Receipient, dravo::store::TStoreCredits TransferAmount);

public slots:
    void showDialog(
        dravo::store::TStoreCredits TransferableCredits, dravo::store::TStoreCredits CreditPacketSize);

public:
    Q_INVOKABLE void requestTransfer(const QString &Receipient, int TransferAmount);
    Q_INVOKABLE void requestCancel() { closeDialog(); }
    Q_INVOKABLE QString formatCreditNumber(int Value) const;

private:
    TStoreCredits m_TransferableCredits = 0;
    TStoreCredits m_CreditPacketSize = 1;
};

} // namespace dravo::store

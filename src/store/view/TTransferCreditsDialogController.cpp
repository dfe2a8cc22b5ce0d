#include "store/view/TTransferCreditsDialogController.h"

#include "shared/textformatting/NumberFormatting.h"

#include <QUrl>

namespace dravo::store {

TTransferCreditsDialogController::TTransferCreditsDialogController(
    QQmlEngine *pEngine, QQuickItem *pParentItem)
    : gamewindow::TDialogControllerBase(pEngine, pParentItem)
{
    // Spies and queued connections know the amount by its alias.
    qRegisterMetaType<TStoreCredits>("dravo::store::TStoreCredits");
}

void TTransferCreditsDialogController::createDialog()
{
    if (dialogItem())
        return;
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/TransferCreditsDialog.qml")));
}

void TTransferCreditsDialogController::showDialog(
    dravo::store::TStoreCredits TransferableCredits, dravo::store::TStoreCredits CreditPacketSize)
{
    // The values are constant for the item: a new showing makes a new one.
    closeDialog();
    m_TransferableCredits = TransferableCredits;
    m_CreditPacketSize = CreditPacketSize;
    createDialog();
    gamewindow::TDialogControllerBase::showDialog();
}

void TTransferCreditsDialogController::requestTransfer(const QString &Receipient, int TransferAmount)
{
    closeDialog();
    emit transferRequested(Receipient, static_cast<TStoreCredits>(TransferAmount));
}

QString TTransferCreditsDialogController::formatCreditNumber(int Value) const
{
    return dravo::shared::formatNumberWithThousandSeparators(static_cast<qint32>(Value));
}

} // namespace dravo::store

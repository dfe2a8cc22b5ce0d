/*
 * Feeds a QML dialog with the details of one coin trade and limits unsigned amounts to what QML's
 * signed numbers can hold. The dialog can be shown first and filled afterwards:
 * setTransactionDetails copies the record, wraps its partial sales in QObjects and raises the
 * loaded flag. Both filling and closing swap the list of wrappers before they announce the change,
 * and release the old wrappers only after that.
 */
#include "store/view/TMarketCoinTransactionDetailsDialogController.h"

#include "shared/textformatting/DateTimeFormatting.h"

#include <QUrl>

#include <algorithm>
#include <limits>

namespace dravo::store {

namespace {

// The server's unsigned amounts, as the signed numbers QML reads.
qint64 signedAmount(std::uint64_t Amount)
{
    // Amounts above the signed maximum stop there instead of turning negative: 9223372036854775808
    // becomes 9223372036854775807.
    return static_cast<qint64>(std::min<std::uint64_t>(Amount, std::numeric_limits<qint64>::max()));
}

// Delegates of the list may still read the children until they are gone.
void releaseLater(const QList<QObject *> &Children)
{
    for (QObject *pChild : Children)
        pChild->deleteLater();
}

int coinCount(std::uint32_t Count)
{
    // The same limit for 32 bits: a count of 3000000000 becomes 2147483647, while 250 stays 250.
    return static_cast<int>(std::min<std::uint32_t>(Count, std::numeric_limits<int>::max()));
}

} // namespace

TQmlChildTransaction::TQmlChildTransaction(TStoreChildTransaction Transaction)
    : m_Transaction(std::move(Transaction))
{
}

QString TQmlChildTransaction::dateString() const
{
    return dravo::shared::formatTimestampWithSeconds(m_Transaction.time);
}

TMarketCoinTransactionDetailsDialogController::TMarketCoinTransactionDetailsDialogController(
    QQmlEngine *pEngine, QQuickItem *pParentItem)
    : gamewindow::TDialogControllerBase(pEngine, pParentItem)
{
}

TMarketCoinTransactionDetailsDialogController::~TMarketCoinTransactionDetailsDialogController()
{
    // The whole close runs even when no dialog is open, so dataChanged and dialogClosed are
    // emitted during destruction too.
    closeDialog();
}

void TMarketCoinTransactionDetailsDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/MarketCoinTransactionDetails.qml")));
}

void TMarketCoinTransactionDetailsDialogController::showDialog()
{
    // A second call while the dialog exists leaves it as it is.
    if (dialogItem())
        return;
    createDialog();
    // The qualified name picks the base class's version; an unqualified call would recurse into
    // this method.
    gamewindow::TDialogControllerBase::showDialog();
}

void TMarketCoinTransactionDetailsDialogController::closeDialog()
{
    // The list is emptied and announced while the dialog still exists, so its bindings let go of
    // the children before the dialog and then the children are released.
    const QList<QObject *> children = std::exchange(m_ChildTransactions, {});
    emit dataChanged();
    gamewindow::TDialogControllerBase::destroyDialog();
    emit dialogClosed();
    m_TransactionLoaded = false;
    releaseLater(children);
}

void TMarketCoinTransactionDetailsDialogController::setTransactionDetails(
    const TStoreTransactionDetails &Details)
{
    m_Details = Details;
    QList<QObject *> children;
    for (const TStoreChildTransaction &child : m_Details.childTransactions)
        children << new TQmlChildTransaction(child);
    // The new list is in place before the signal, so bindings that read again get the new children
    // while the old ones are still alive.
    const QList<QObject *> oldChildren = std::exchange(m_ChildTransactions, children);
    emit dataChanged();
    releaseLater(oldChildren);
    emit dataChanged();
    m_TransactionLoaded = true;
    emit transactionLoadedChanged();
}

TMarketCoinTransactionDetailsDialogController::EMarketTransactionType
TMarketCoinTransactionDetailsDialogController::transactionType() const
{
    // Only the value 1 selects the view with partial sales; 0 and unknown values fall back to the
    // single one.
    return m_Details.transactionType == 1 ? MultiTransaction : SingleTransaction;
}

QString TMarketCoinTransactionDetailsDialogController::singleTransactionDate() const
{
    return dravo::shared::formatTimestampWithSeconds(m_Details.time);
}

qint64 TMarketCoinTransactionDetailsDialogController::singleTransactionPiecePrice() const
{
    return signedAmount(m_Details.piecePrice);
}

int TMarketCoinTransactionDetailsDialogController::multiTransactionTotalCoins() const
{
    return coinCount(m_Details.totalCoins);
}

int TMarketCoinTransactionDetailsDialogController::multiTransactionSoldCoins() const
{
    return coinCount(m_Details.soldCoins);
}

int TMarketCoinTransactionDetailsDialogController::multiTransactionCoinsReainingInMarket() const
{
    return coinCount(m_Details.coinsRemainingInMarket);
}

qint64 TMarketCoinTransactionDetailsDialogController::multiTransactionPiecePrice() const
{
    return signedAmount(m_Details.multiPiecePrice);
}

qint64 TMarketCoinTransactionDetailsDialogController::multiTransactionReceivedGold() const
{
    return signedAmount(m_Details.receivedGold);
}

} // namespace dravo::store

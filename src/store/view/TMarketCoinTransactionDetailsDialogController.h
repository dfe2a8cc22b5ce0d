/*
 * Declares the QML side of a dialog about one coin trade: read-only properties computed from a
 * single stored record, plus a QObject for each partial sale. The properties fall into a group for
 * a single trade and a group for an offer sold in parts, and transactionType tells QML which group
 * to read. One signal covers the whole record, while the loaded flag has its own. The getters work
 * before any details arrive and then return what a default record holds, so QML has to look at
 * transactionLoaded first.
 */
#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "store/values/StoreRecords.h"

#include <QList>
#include <QObject>
#include <QString>

namespace dravo::store {

// One partial sale of a market offer of coins.
class TQmlChildTransaction : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString dateString READ dateString CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(EMarketTransactionCurrency currency READ currency CONSTANT)
    Q_PROPERTY(qint64 balanceChange READ balanceChange CONSTANT)

public:
    // The numbers are the ones currency() compares with in the record, where 1 means Gold.
    enum EMarketTransactionCurrency { DravoCoins = 0, Gold = 1 };
    Q_ENUM(EMarketTransactionCurrency)

    // QML creates none; it is registered for its enumeration.
    explicit TQmlChildTransaction(TStoreChildTransaction Transaction = {});

    QString dateString() const;
    QString description() const { return m_Transaction.description; }
    // A value other than 1 counts as DravoCoins, so an unknown currency never reaches QML as a
    // number outside the enumeration.
    EMarketTransactionCurrency currency() const { return m_Transaction.currency == 1 ? Gold : DravoCoins; }
    qint64 balanceChange() const { return m_Transaction.balanceChange; }

private:
    // The child holds its own copy, so it stays readable after the controller has replaced its
    // details, until its deferred deletion.
    TStoreChildTransaction m_Transaction;
};

// Explains a history entry of coins traded on the market: one purchase or
// sale, or an offer sold in parts with its partial sales. It waits in its
// loading state until the store hands it the details it asked for.
class TMarketCoinTransactionDetailsDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(EMarketTransactionType transactionType READ transactionType NOTIFY dataChanged)
    Q_PROPERTY(QString singleTransactionDate READ singleTransactionDate NOTIFY dataChanged)
    Q_PROPERTY(QString singleTransactionDescription READ singleTransactionDescription NOTIFY dataChanged)
    Q_PROPERTY(QString singleTransactionCharacterName READ singleTransactionCharacterName NOTIFY dataChanged)
    Q_PROPERTY(
        qint64 singleTransactionCoinBalanceChange READ singleTransactionCoinBalanceChange NOTIFY dataChanged)
    Q_PROPERTY(qint64 singleTransactionPiecePrice READ singleTransactionPiecePrice NOTIFY dataChanged)
    Q_PROPERTY(
        qint64 singleTransactionGoldBalanceChange READ singleTransactionGoldBalanceChange NOTIFY dataChanged)
    Q_PROPERTY(QString multiTransactionCharacterName READ multiTransactionCharacterName NOTIFY dataChanged)
    Q_PROPERTY(int multiTransactionTotalCoins READ multiTransactionTotalCoins NOTIFY dataChanged)
    Q_PROPERTY(int multiTransactionSoldCoins READ multiTransactionSoldCoins NOTIFY dataChanged)
    Q_PROPERTY(int multiTransactionCoinsReainingInMarket READ multiTransactionCoinsReainingInMarket NOTIFY
            dataChanged)
    Q_PROPERTY(qint64 multiTransactionPiecePrice READ multiTransactionPiecePrice NOTIFY dataChanged)
    Q_PROPERTY(qint64 multiTransactionReceivedGold READ multiTransactionReceivedGold NOTIFY dataChanged)
    Q_PROPERTY(QList<QObject *> multiTransactionChildTransactionList READ multiTransactionChildTransactionList
            NOTIFY dataChanged)
    Q_PROPERTY(bool transactionLoaded READ transactionLoaded NOTIFY transactionLoadedChanged)

public:
    // QML compares transactionType with these names; MultiTransaction matches the record's value
    // 1.
    enum EMarketTransactionType { SingleTransaction = 0, MultiTransaction = 1 };
    Q_ENUM(EMarketTransactionType)

    TMarketCoinTransactionDetailsDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TMarketCoinTransactionDetailsDialogController() override;

    void createDialog() override;
    // Copies the details and shows them in place of the loading view.
    void setTransactionDetails(const TStoreTransactionDetails &Details);

    EMarketTransactionType transactionType() const;
    QString singleTransactionDate() const;
    QString singleTransactionDescription() const { return m_Details.description; }
    QString singleTransactionCharacterName() const { return m_Details.characterName; }
    // Passed on as stored, unlike the piece price, which goes through a limit on its way to a
    // signed number.
    qint64 singleTransactionCoinBalanceChange() const { return m_Details.coinBalanceChange; }
    qint64 singleTransactionPiecePrice() const;
    qint64 singleTransactionGoldBalanceChange() const { return m_Details.goldBalanceChange; }
    QString multiTransactionCharacterName() const { return m_Details.multiCharacterName; }
    // The three coin counts are limited to the largest int, as the record holds them unsigned.
    int multiTransactionTotalCoins() const;
    int multiTransactionSoldCoins() const;
    int multiTransactionCoinsReainingInMarket() const;
    qint64 multiTransactionPiecePrice() const;
    qint64 multiTransactionReceivedGold() const;
    // The list holds plain pointers that the controller releases on the next close or the next set
    // of details, so a caller must not keep them beyond that.
    QList<QObject *> multiTransactionChildTransactionList() const { return m_ChildTransactions; }
    bool transactionLoaded() const { return m_TransactionLoaded; }

signals:
    // Stands for every property taken from the record, so one emit makes QML read them all again.
    void dataChanged();
    void transactionLoadedChanged();

public slots:
    // Takes no details: it opens the dialog, and setTransactionDetails fills it separately.
    void showDialog() override;
    void closeDialog() override;

public:
    // Lets QML close the dialog through the same path as C++ callers.
    Q_INVOKABLE void requestClose() { closeDialog(); }

private:
    // Closing does not clear this record; it stays until the next details overwrite it, and only
    // the flag below goes back to false.
    TStoreTransactionDetails m_Details;
    // Owned by the controller without a QObject parent, so each path that replaces the list must
    // also release the old children.
    QList<QObject *> m_ChildTransactions;
    bool m_TransactionLoaded = false;
};

} // namespace dravo::store

/*
 * Declares the coin history for QML as a page that owns one entry object per line. All properties
 * are CONSTANT and there are no setters, so showing another page takes a new page object. The
 * entries live only as long as their page.
 */
#pragma once

#include "store/values/StoreRecords.h"

#include <QList>
#include <QObject>

namespace dravo::store {

// One line of the coin history as QML shows it.
class TQmlTransactionHistoryEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString dateString READ dateString CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString changeText READ changeText CONSTANT)
    Q_PROPERTY(int changeValue READ changeValue CONSTANT)
    Q_PROPERTY(EQmlTransactionType transactionType READ transactionType CONSTANT)
    Q_PROPERTY(EQmlStoreCurrency currencyType READ currencyType CONSTANT)
    Q_PROPERTY(bool detailsAvailable READ detailsAvailable CONSTANT)
    Q_PROPERTY(int transactionID READ transactionID CONSTANT)

public:
    // The kind of a line, so that QML need not work it out from the sign. Gifts and refunds share
    // one value; changeText() tells them apart.
    enum EQmlTransactionType {
        TRANSACTION_TYPE_POSITIVE = 0,
        TRANSACTION_TYPE_NEGATIVE = 1,
        TRANSACTION_TYPE_GIFT_OR_REFUND = 2
    };
    Q_ENUM(EQmlTransactionType)
    enum EQmlStoreCurrency { DRAVO_COINS = 0, TRUSTED_DRAVO_COINS = 1, TOURNAMENT_COINS = 2 };
    // Same names and numbers as the currency enum of TQmlStoreOfferQuantityConfiguration, so a
    // change to one has to be made in both.
    Q_ENUM(EQmlStoreCurrency)

    TQmlTransactionHistoryEntry() = default;
    explicit TQmlTransactionHistoryEntry(TStoreTransactionHistoryEntry Data);

    QString dateString() const;
    // Escaped so that markup in the text shows literally in a rich-text field. Line breaks are
    // left as they are.
    QString description() const { return m_Data.description.toHtmlEscaped(); }
    QString changeText() const;
    // The bare signed number, without the sign, grouping and kind that changeText() adds.
    int changeValue() const { return static_cast<int>(m_Data.amount); }
    EQmlTransactionType transactionType() const;
    EQmlStoreCurrency currencyType() const;
    bool detailsAvailable() const { return m_Data.detailsAvailable; }
    int transactionID() const { return m_Data.transactionID; }

private:
    TStoreTransactionHistoryEntry m_Data;
};

// One page of the coin history.
class TQmlStoreTransactionHistoryPage : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canLoadNextPage READ canLoadNextPage CONSTANT)
    Q_PROPERTY(bool canLoadPreviousPage READ canLoadPreviousPage CONSTANT)
    Q_PROPERTY(int currentPage READ currentPage CONSTANT)
    Q_PROPERTY(int numberOfPages READ numberOfPages CONSTANT)
    Q_PROPERTY(QList<QObject *> transactionEntries READ transactionEntries CONSTANT)

public:
    explicit TQmlStoreTransactionHistoryPage(const TStoreTransactionHistory &Data);
    ~TQmlStoreTransactionHistoryPage() override;

    // Pages count from 0: of 3 pages the last is 2, so page 1 can still go forward and page 2
    // cannot.
    bool canLoadNextPage() const { return m_Data.currentPage < m_Data.numberOfPages - 1; }
    bool canLoadPreviousPage() const { return m_Data.currentPage != 0; }
    int currentPage() const { return m_Data.currentPage; }
    int numberOfPages() const { return m_Data.numberOfPages; }
    // The pointers stay owned by the page; do not delete them or keep them beyond it.
    QList<QObject *> transactionEntries() const { return m_TransactionEntries; }

private:
    TStoreTransactionHistory m_Data;
    // Filled once in the constructor from m_Data.entries, so both have the same length and order.
    QList<QObject *> m_TransactionEntries;
};

} // namespace dravo::store

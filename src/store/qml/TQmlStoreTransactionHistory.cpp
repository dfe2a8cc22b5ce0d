/*
 * Turns the coin history's records into the texts and kinds shown for each line, and a page of
 * them into entry objects. Amount and transaction type together decide both changeText() and
 * transactionType(). The page copies its record, makes one entry per line in the record's order
 * and deletes the entries when it is destroyed.
 */
#include "store/qml/TQmlStoreTransactionHistory.h"

#include "shared/textformatting/DateTimeFormatting.h"
#include "shared/textformatting/NumberFormatting.h"

namespace dravo::store {

TQmlTransactionHistoryEntry::TQmlTransactionHistoryEntry(TStoreTransactionHistoryEntry Data)
    : m_Data(std::move(Data))
{
}

QString TQmlTransactionHistoryEntry::dateString() const
{
    return shared::formatTimestampWithSeconds(m_Data.time);
}

QString TQmlTransactionHistoryEntry::changeText() const
{
    const QString grouped = shared::formatNumberWithThousandSeparators(qint64(m_Data.amount));
    // Only gains get a sign added here, so 50 becomes "+50"; a negative amount goes to the
    // formatter with its sign.
    const QString amount = m_Data.amount > 0 ? QLatin1Char('+') + grouped : grouped;
    // A gift or a refund is named beside the coins it moved.
    QString kind;
    switch (m_Data.type) {
    case EStoreTransactionType::Gift:
        kind = qtTrId("store_transaction_gift");
        break;
    case EStoreTransactionType::Refund:
        kind = qtTrId("store_transaction_refund");
        break;
    default:
        // A regular entry that moved no coins reads as free instead of 0.
        return m_Data.amount == 0 ? qtTrId("store_offer_price_free") : amount;
    }
    // A gift of 25 reads "+25" followed by the gift text; with an amount of 0 the gift text stands
    // alone.
    return m_Data.amount == 0 ? kind : amount + QLatin1Char(' ') + kind;
}

TQmlTransactionHistoryEntry::EQmlTransactionType TQmlTransactionHistoryEntry::transactionType() const
{
    // The type is tested before the sign, so a refund of -10 is still a gift or refund. A regular
    // amount of 0 counts as positive.
    if (m_Data.type != EStoreTransactionType::Regular)
        return TRANSACTION_TYPE_GIFT_OR_REFUND;
    return m_Data.amount < 0 ? TRANSACTION_TYPE_NEGATIVE : TRANSACTION_TYPE_POSITIVE;
}

TQmlTransactionHistoryEntry::EQmlStoreCurrency TQmlTransactionHistoryEntry::currencyType() const
{
    switch (m_Data.currency) {
    case EStoreCurrency::TransferableCoins:
        return TRUSTED_DRAVO_COINS;
    case EStoreCurrency::TournamentCoins:
        return TOURNAMENT_COINS;
    default:
        return DRAVO_COINS;
    }
}

TQmlStoreTransactionHistoryPage::TQmlStoreTransactionHistoryPage(const TStoreTransactionHistory &Data)
    : m_Data(Data)
{
    for (const TStoreTransactionHistoryEntry &entry : m_Data.entries)
        m_TransactionEntries << new TQmlTransactionHistoryEntry(entry);
}

TQmlStoreTransactionHistoryPage::~TQmlStoreTransactionHistoryPage()
{
    qDeleteAll(m_TransactionEntries);
}

} // namespace dravo::store

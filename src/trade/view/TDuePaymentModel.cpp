/*
 * Gives QML each due payment as finished text: the vector base class holds the payments, and
 * elementData formats the amount and the date when a role is read.
 */
#include "trade/view/TDuePaymentModel.h"

#include "shared/textformatting/DateTimeFormatting.h"
#include "shared/textformatting/NumberFormatting.h"

#include <algorithm>

namespace dravo::trade {

TDuePaymentModel::TDuePaymentModel(QObject *parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

QHash<int, QByteArray> TDuePaymentModel::roleNames() const
{
    static const QHash<int, QByteArray> names {
        { CharacterNameRole, "characterName" },
        { DueAmountStringRole, "dueAmountString" },
        { DueDateStringRole, "dueDateString" },
    };
    return names;
}

QVariant TDuePaymentModel::elementData(const trade::TDuePaymentInformation &payment, int role) const
{
    switch (role) {
    case CharacterNameRole:
        return payment.name;
    case DueAmountStringRole:
        // A negative amount owes nothing; read as unsigned it would owe billions.
        return shared::formatNumberWithThousandSeparators(qint64 { std::max(0, payment.dueAmount) });
    case DueDateStringRole:
        return shared::formatTimestampWithSeconds(payment.dueTime);
    default:
        // An unknown role yields a translated placeholder text, not an empty variant, so a
        // mistaken role becomes visible in the view.
        return qtTrId("dummy_unknown");
    }
}

} // namespace dravo::trade

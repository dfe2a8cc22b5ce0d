#pragma once

#include "authentication/login/TDuePaymentInformation.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"

namespace dravo::trade {

// The character-trade payments the account still owes, with their amounts
// and due dates as the player reads them.
class TDuePaymentModel : public dravo::shared::TSimpleVectorAbstractListModel<trade::TDuePaymentInformation> {
    Q_OBJECT

public:
    enum ERole {
        CharacterNameRole = Qt::UserRole + 1,
        DueAmountStringRole,
        DueDateStringRole,
    };

    explicit TDuePaymentModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const trade::TDuePaymentInformation &payment, int role) const override;
};

} // namespace dravo::trade

/*
 * Declares a list model that holds due payments in the shared vector model and adds only role
 * names and values per role.
 */
#pragma once

#include "authentication/login/TDuePaymentInformation.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"

namespace dravo::trade {

// The character-trade payments the account still owes.
class TDuePaymentInformationModel
    : public dravo::shared::TSimpleVectorAbstractListModel<trade::TDuePaymentInformation> {
    Q_OBJECT

public:
    enum ERole {
        // Qt reserves the numbers below Qt::UserRole for its own roles, so the custom ones begin
        // above it.
        NameRole = Qt::UserRole + 1,
        DueAmountRole,
        DueTimeRole,
    };

    explicit TDuePaymentInformationModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const trade::TDuePaymentInformation &payment, int role) const override;
};

} // namespace dravo::trade

#pragma once

#include "shared/listmodel/TSimpleVectorAbstractListModel.h"

#include <QString>

#include <vector>

namespace dravo::store {

// The balances a balance view shows, in the order of the model's rows.
enum class ECurrentBalance {
    GoldCoin,
    BankGoldCoin,
    GuildBankGoldCoin,
    DravoCoin,
    DravoCoinTransferable,
    // The store's line of both coin amounts, which brings its own pictures.
    DravoCoinLong,
    PreyHuntingTaskTokens,
    PreyWildcards,
    Dust,
    Slivers,
    ExaltedCore,
    LesserFragments,
    GreaterFragments,
};

// How the views name a balance, the picture of what it counts and the
// translation id of what it is (none for the gold's own caption with its
// amounts, and for the store's line).
struct TCurrentBalanceKind {
    ECurrentBalance balance;
    const char *type;
    const char *picture;
    const char *captionId;
};

const std::vector<TCurrentBalanceKind> &currentBalanceKinds();

// One balance as a view shows it.
struct TCurrentBalance {
    QString type;
    QString picture;
    QString caption;
    QString amount;
    // The guild bank's gold shows only for a character with a guild bank.
    bool shown = true;

    bool operator==(const TCurrentBalance &other) const
    {
        return type == other.type && picture == other.picture && caption == other.caption &&
            amount == other.amount && shown == other.shown;
    }
};

// Every balance a view may show, one row each, in the order of
// ECurrentBalance; a view picks its row by the type it names.
class TCurrentBalancesModel : public shared::TSimpleVectorAbstractListModel<TCurrentBalance> {
    Q_OBJECT

public:
    enum ERole {
        TypeRole = Qt::UserRole + 1,
        PictureRole,
        CaptionRole,
        AmountRole,
        ShownRole,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const TCurrentBalance &element, int role) const override;
};

} // namespace dravo::store

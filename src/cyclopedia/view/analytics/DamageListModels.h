#pragma once

#include "shared/listmodel/TPartialUpdateVectorAbstractListModel.h"

#include <QSortFilterProxyModel>
#include <QString>

#include <cstdint>

// The damage breakdowns of the impact and damage input analysers: by damage
// type (dealt or taken) and by source, each a keyed list model sorted by
// value, largest first.
namespace dravo::cyclopedia {

// Damage dealt of one type; the fraction is of the total damage (0..1).
struct TTypedDamage {
    std::int32_t type = 0;
    std::uint64_t value = 0;
    double fraction = 0.0;
};

// Damage taken of one type.
struct TDamageWithType {
    std::int32_t type = 0;
    std::uint32_t value = 0;
    double fraction = 0.0;
};

// Damage taken from one source, known by its display name.
struct TDamageWithSource {
    QString sourceName;
    std::uint32_t value = 0;
    double fraction = 0.0;
};

// Orders rows by their identifier, the type or the source's name.
struct TDamageIdentifierLess {
    template<typename TElement>
    bool operator()(const TElement &left, const TElement &right) const
    {
        if constexpr (std::is_same_v<TElement, TDamageWithSource>)
            return left.sourceName < right.sourceName;
        else
            return left.type < right.type;
    }
};

// A row is unchanged while its value and fraction stay.
struct TDamageUnchanged {
    template<typename TElement>
    bool operator()(const TElement &left, const TElement &right) const
    {
        return left.value == right.value && left.fraction == right.fraction;
    }
};

template<typename TElement>
using TDamageModelBase =
    shared::TPartialUpdateVectorAbstractListModel<TElement, TDamageIdentifierLess, TDamageUnchanged>;

class TTypedDamageModel : public TDamageModelBase<TTypedDamage> {
public:
    enum ERoles { TypeNameRole = 257, TypeImageRole, ValueRole, ValueStringRole, PercentageRole, TypeRole };
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const TTypedDamage &element, int role) const override;
};

class TDamageTypedModel : public TDamageModelBase<TDamageWithType> {
public:
    enum ERoles { TypeNameRole = 257, TypeImageRole, ValueRole, ValueStringRole, PercentageRole, TypeRole };
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const TDamageWithType &element, int role) const override;
};

class TDamageSourceModel : public TDamageModelBase<TDamageWithSource> {
public:
    enum ERoles { SourceNameRole = 257, ValueRole, ValueStringRole, PercentageRole, TypeRole };
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant elementData(const TDamageWithSource &element, int role) const override;
};

// Sorts its own source model by value, largest first, then by identifier.
template<typename TModel, typename TValue>
class TSortedDamageModel : public QSortFilterProxyModel {
public:
    TSortedDamageModel()
    {
        setSourceModel(&m_Model);
        sort(0, Qt::AscendingOrder);
    }

    TModel &model() { return m_Model; }

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override
    {
        const auto leftValue = left.data(TModel::ValueRole).template value<TValue>();
        const auto rightValue = right.data(TModel::ValueRole).template value<TValue>();
        if (leftValue != rightValue)
            return leftValue > rightValue;
        const QVariant leftId = left.data(TModel::TypeRole);
        const QVariant rightId = right.data(TModel::TypeRole);
        if (leftId.type() == QVariant::String)
            return leftId.toString() < rightId.toString();
        return leftId.toInt() < rightId.toInt();
    }

private:
    TModel m_Model;
};

using TSortedTypedDamageModel = TSortedDamageModel<TTypedDamageModel, std::uint64_t>;
using TSortedDamageTypedModel = TSortedDamageModel<TDamageTypedModel, std::uint32_t>;
using TSortedDamageSourceModel = TSortedDamageModel<TDamageSourceModel, std::uint32_t>;

} // namespace dravo::cyclopedia

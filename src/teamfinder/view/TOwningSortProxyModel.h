#pragma once

#include <QSortFilterProxyModel>

namespace dravo::teamfinder {

// A sort and filter proxy that owns its list model as a member, sorts its
// first column ascending and keeps sorting and filtering as rows change.
template<typename TSourceModel>
class TOwningSortProxyModel : public QSortFilterProxyModel {
public:
    TOwningSortProxyModel()
    {
        setSourceModel(&m_source);
        setDynamicSortFilter(true);
        sort(0, Qt::AscendingOrder);
    }
    // The source goes before the proxy; the proxy must not watch it then.
    ~TOwningSortProxyModel() override { setSourceModel(nullptr); }

protected:
    TSourceModel m_source;
};

// Rows of the keyed list models are ordered by one field of their record
// and stay untouched only while the whole record is unchanged.
template<auto Key>
struct TLessByKey {
    template<typename TRecord>
    bool operator()(const TRecord &a, const TRecord &b) const
    {
        return a.*Key < b.*Key;
    }
};
struct TEqualRecords {
    template<typename TRecord>
    bool operator()(const TRecord &a, const TRecord &b) const
    {
        return a == b;
    }
};

} // namespace dravo::teamfinder

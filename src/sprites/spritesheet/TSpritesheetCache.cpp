#include "sprites/spritesheet/TSpritesheetCache.h"

#include <QHash>
#include <QImage>

#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index/sequenced_index.hpp>
#include <boost/multi_index_container.hpp>

namespace dravo::sprites {

namespace {

struct TEntry {
    TSpritesheetID id;
    std::shared_ptr<QImage> image;
};

struct TSpritesheetIDHash {
    std::size_t operator()(const TSpritesheetID &id) const { return qHash(id, 0U); }
};

namespace bmi = boost::multi_index;

// The sequenced view runs from least to most recently used.
using TEntryContainer = bmi::multi_index_container<TEntry,
    bmi::indexed_by<bmi::hashed_unique<bmi::member<TEntry, TSpritesheetID, &TEntry::id>, TSpritesheetIDHash>,
        bmi::sequenced<>>>;

} // namespace

struct TSpritesheetCache::TEntries {
    TEntryContainer container;
};

TSpritesheetCache::TSpritesheetCache(unsigned capacity)
    : m_Capacity(capacity)
    , m_pEntries(std::make_unique<TEntries>())
{
}

TSpritesheetCache::~TSpritesheetCache() = default;

void TSpritesheetCache::insert(const TSpritesheetID &id, std::shared_ptr<QImage> image)
{
    auto &byRecency = m_pEntries->container.get<1>();
    if (!byRecency.empty() && m_pEntries->container.size() >= m_Capacity)
        byRecency.pop_front();
    byRecency.push_back(TEntry { id, std::move(image) });
}

std::shared_ptr<QImage> TSpritesheetCache::get(const TSpritesheetID &id)
{
    auto &byID = m_pEntries->container.get<0>();
    const auto found = byID.find(id);
    if (found == byID.end())
        return {};
    auto &byRecency = m_pEntries->container.get<1>();
    byRecency.relocate(byRecency.end(), m_pEntries->container.project<1>(found));
    return found->image;
}

std::size_t TSpritesheetCache::size() const
{
    return m_pEntries->container.size();
}

} // namespace dravo::sprites

/*
 * Keeps decoded sheets in one container with two views: a hash on the sheet id for look-ups, and a
 * list whose order records use. A hit moves its entry to the back of the list, and an insert into
 * a full cache drops the front, so both methods must keep that order intact.
 */
#include "sprites/spritesheet/TSpritesheetCache.h"

#include <QHash>
#include <QImage>

#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index/sequenced_index.hpp>
#include <boost/multi_index_container.hpp>

namespace dravo::sprites {

// The entry types are nested here rather than file-local: a class with
// external linkage may not hold members of a file-local type.
struct TSpritesheetCache::TEntries {
    struct TEntry {
        TSpritesheetID id;
        std::shared_ptr<QImage> image;
    };

    struct TIDHash {
        std::size_t operator()(const TSpritesheetID &id) const { return qHash(id, 0U); }
    };

    // The sequenced view runs from least to most recently used.
    using TContainer = boost::multi_index::multi_index_container<TEntry,
        boost::multi_index::indexed_by<
            boost::multi_index::hashed_unique<boost::multi_index::member<TEntry, TSpritesheetID, &TEntry::id>,
                TIDHash>,
            boost::multi_index::sequenced<>>>;

    TContainer container;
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
    // With capacity 2 and A, B held, inserting C drops A and leaves B, C. The empty check keeps
    // pop_front off an empty list, so a capacity of 0 still holds one sheet.
    if (!byRecency.empty() && m_pEntries->container.size() >= m_Capacity)
        byRecency.pop_front();
    byRecency.push_back(TEntries::TEntry { id, std::move(image) });
}

std::shared_ptr<QImage> TSpritesheetCache::get(const TSpritesheetID &id)
{
    auto &byID = m_pEntries->container.get<0>();
    const auto found = byID.find(id);
    if (found == byID.end())
        return {};
    auto &byRecency = m_pEntries->container.get<1>();
    // project turns the hash iterator into the list iterator of the same entry; relocate only
    // relinks it, so found stays valid for the return.
    byRecency.relocate(byRecency.end(), m_pEntries->container.project<1>(found));
    return found->image;
}

std::size_t TSpritesheetCache::size() const
{
    return m_pEntries->container.size();
}

} // namespace dravo::sprites

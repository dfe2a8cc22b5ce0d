#pragma once

#include "news/storage/NewsTypes.h"

#include <QMetaType>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace dravo::news {

class TNewsEntry;

// What a reply of the news service or the cache file carries into the storage.
struct TNewsData {
    std::uint32_t maxEditDate = 0;
    std::uint32_t idOfNewestReadEntry = 0;
    bool isReturner = false;
    bool showRewardNews = false;
    std::map<ENewsCategory, std::int32_t> categoryCounts;
    std::vector<std::shared_ptr<TNewsEntry>> entries;
    std::int64_t lastUpdateTimestamp = 0;
};

} // namespace dravo::news

Q_DECLARE_METATYPE(std::shared_ptr<dravo::news::TNewsData>)

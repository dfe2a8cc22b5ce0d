/*
 * Builds news entries and data sets with filled-in defaults, so that a test names just the values
 * it depends on.
 */
#pragma once

#include "news/storage/TNewsData.h"
#include "news/storage/TNewsEntry.h"

#include <QDateTime>

#include <initializer_list>
#include <map>
#include <memory>

namespace newstest {

using dravo::news::ENewsCategory;
using dravo::news::ENewsType;
using dravo::news::TNewsData;
using dravo::news::TNewsEntry;

// How long a test waits for the stand-in service.
constexpr int ReplyWaitMs = 10000;

// Headline and text are derived from the id: entry 5 gets "Headline 5" and "Text 5".
inline std::shared_ptr<TNewsEntry> entry(std::uint32_t id, ENewsCategory category, std::uint32_t index,
    ENewsType type = ENewsType::REGULAR, std::int32_t campaignId = 0, std::int64_t publishDate = 1700000000)
{
    TNewsEntry::TFields fields;
    fields.id = id;
    fields.index = index;
    fields.category = category;
    fields.type = type;
    fields.headline = QStringLiteral("Headline %1").arg(id);
    fields.text = QStringLiteral("Text %1").arg(id);
    // publishDate is in seconds since the epoch, read as UTC.
    fields.displayFrom = QDateTime::fromSecsSinceEpoch(publishDate, Qt::UTC);
    fields.campaignId = campaignId;
    return std::make_shared<TNewsEntry>(std::move(fields));
}

// Counts are stored as given and not checked against the entries, so a test can hand over sets
// where the two differ. Fields not set here keep the type's defaults.
inline std::shared_ptr<TNewsData> data(std::uint32_t maxEditDate,
    std::map<ENewsCategory, std::int32_t> counts,
    std::initializer_list<std::shared_ptr<TNewsEntry>> entries = {})
{
    auto pData = std::make_shared<TNewsData>();
    pData->maxEditDate = maxEditDate;
    pData->categoryCounts = std::move(counts);
    pData->entries = entries;
    return pData;
}

} // namespace newstest

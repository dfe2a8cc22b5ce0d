#pragma once

#include <QJsonDocument>

#include <memory>

namespace dravo::news {

struct TNewsData;

// A news page holds ten entries; a document gives at most this many, its
// last ones: the cache holds its entries by ascending id.
constexpr int MaximumNewsEntriesOfADocument = 200;

// The cache file and the service's replies share one layout. Parsing runs on
// whichever thread calls it, the entries belong to that thread; never null.
// A headline or text is kept as far as the client reads its markup.
std::shared_ptr<TNewsData> parseNewsData(const QJsonDocument &document);
// Throws std::invalid_argument for a category or type outside its enumeration.
QJsonDocument newsDataToJson(const TNewsData &data);

} // namespace dravo::news

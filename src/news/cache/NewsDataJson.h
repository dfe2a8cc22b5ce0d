#pragma once

#include <QJsonDocument>

#include <memory>

namespace dravo::news {

struct TNewsData;

// The cache file and the service's replies share one layout. Parsing runs on
// whichever thread calls it, the entries belong to that thread; never null.
std::shared_ptr<TNewsData> parseNewsData(const QJsonDocument &document);
// Throws std::invalid_argument for a category or type outside its enumeration.
QJsonDocument newsDataToJson(const TNewsData &data);

} // namespace dravo::news

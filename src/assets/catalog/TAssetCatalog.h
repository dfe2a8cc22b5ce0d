#pragma once

#include "assets/catalog/TAsset.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace dravo::assets {

// The bytes of a catalog file up to the first NUL, parsed as JSON. A parse error
// throws std::runtime_error with Qt's error text.
QJsonDocument parseJsonDocument(const QByteArray &bytes);

// A list of asset files read from a JSON catalog: a non-empty array of objects
// with "type" and "file". One bad entry makes the whole catalog invalid, so the
// client never loads half of a broken list.
class TAssetCatalog {
public:
    TAssetCatalog() = default;
    TAssetCatalog(const TAssetCatalog &) = delete;
    TAssetCatalog &operator=(const TAssetCatalog &) = delete;
    virtual ~TAssetCatalog() = default;

    // Called once on a fresh catalog; returns whether the catalog is valid.
    bool loadFromJson(const QJsonDocument &document);

    const std::vector<TAsset> &getEntries() const { return m_Entries; }
    std::size_t getNumberOfEntries() const { return m_Entries.size(); }
    bool isValid() const { return m_IsValid; }

protected:
    // Called for every valid entry in file order while the catalog is read.
    virtual void handleCatalogEntry(const TAsset &entry, const QJsonObject &object);

private:
    std::vector<TAsset> m_Entries;
    bool m_IsValid = false;
};

} // namespace dravo::assets

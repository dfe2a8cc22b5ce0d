#pragma once

#include "assets/catalog/EAssetType.h"

#include <QMetaType>
#include <QString>

namespace dravo::assets {

// One file to load. The file name is relative to the asset directory of the type
// and is the asset's identity in the loading queue.
class TAsset {
public:
    // The state catalog entries start from: not valid until the catalog says so.
    TAsset() = default;
    TAsset(EAssetType type, const QString &fileName);
    TAsset(const TAsset &) = default;
    TAsset &operator=(const TAsset &) = default;
    virtual ~TAsset() = default;

    EAssetType m_Type = INVALID;
    QString m_FileName;
    bool m_IsValid = false;
    // A failure to load an asset without this flag is dropped silently.
    bool m_ReportLoadError = true;
};

// Asset file names must stay inside their directory: a bare file name, nothing
// that walks up, down or away (no separators, no "." or "..", no resource or
// absolute path).
bool isPlainAssetFileName(const QString &fileName);

} // namespace dravo::assets

Q_DECLARE_METATYPE(dravo::assets::TAsset)

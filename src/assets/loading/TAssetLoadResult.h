#pragma once

#include "assets/catalog/TAsset.h"

#include <memory>
#include <string>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace dravo::assets {

// What a worker made of one asset: its blob, or the error text when there is none.
struct TAssetLoadResult {
    TAsset m_Asset;
    std::shared_ptr<::shared::TReadOnlyMemoryBlob> m_pBlob;
    std::string m_ErrorText;
};

} // namespace dravo::assets

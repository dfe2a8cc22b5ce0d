/*
 * Shares ownership of the static data storage, which therefore lives at least as long as the
 * manager.
 */
#include "renderer/minimap/TMinimapManager.h"

namespace dravo::minimap {

TMinimapManager::TMinimapManager(
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage)
    : m_pCyclopediaMapStaticDataStorage(std::move(pStaticDataStorage))
{
}

TMinimapManager::~TMinimapManager() = default;

} // namespace dravo::minimap

/*
 * Creates storages and passes the time on to those still alive. Only weak references are kept, so
 * the caller of createStorage owns the storage, and the next updateAnimations removes the entry of
 * one that has ended.
 */
#include "appearances/tracker/TAppearanceInstanceGenericStoragesManager.h"

#include "appearances/tracker/TAppearanceInstanceGenericStorage.h"

namespace dravo::appearances {

TAppearanceInstanceGenericStoragesManager::TAppearanceInstanceGenericStoragesManager(
    std::shared_ptr<TAppearanceInstanceFactory> pAppearanceInstanceFactory)
    : m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
{
}

std::shared_ptr<TAppearanceInstanceGenericStorage> TAppearanceInstanceGenericStoragesManager::createStorage()
{
    auto pStorage = std::make_shared<TAppearanceInstanceGenericStorage>(m_pAppearanceInstanceFactory);
    m_Storages.push_back(pStorage);
    return pStorage;
}

void TAppearanceInstanceGenericStoragesManager::updateAnimations(::shared::TMilliseconds now)
{
    for (auto it = m_Storages.begin(); it != m_Storages.end();) {
        // Holds the storage until its update returns, even if a slot of its signal drops the last
        // other reference.
        const std::shared_ptr<TAppearanceInstanceGenericStorage> pStorage = it->lock();
        if (!pStorage) {
            it = m_Storages.erase(it);
            continue;
        }
        pStorage->updateAnimations(now);
        ++it;
    }
}

} // namespace dravo::appearances

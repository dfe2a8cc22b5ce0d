#include "appearances/tracker/TAppearanceInstanceTracker.h"

#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/types/TAppearanceType.h"
#include "sprites/spritesheet/TSpritesheetManager.h"

#include <QDebug>

#include <algorithm>

namespace dravo::appearances {

TAppearanceInstanceTracker::TAppearanceInstanceTracker(
    std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> pAppearanceTypeSpritesheetMapping)
    : m_pAppearanceTypeSpritesheetMapping(std::move(pAppearanceTypeSpritesheetMapping))
{
    // Sheet requests may cross threads to the sprite-sheet manager.
    sprites::registerSpritesheetMetaTypes();
}

TAppearanceInstanceTracker::~TAppearanceInstanceTracker()
{
    // Checked in every build: an instance ending later writes to freed memory
    // far from here, where nothing shows which owner kept it.
    if (m_InstanceCounts.hasLiveInstances())
        qFatal("Appearance instances outlive the tracker they report their end to");
}

TAppearanceInstanceCounts::TCounter &TAppearanceInstanceTracker::registerFirstInstance(
    const TAppearanceType &type)
{
    std::unique_lock<std::mutex> lock(m_SpritesheetUseCountsMutex);
    TAppearanceInstanceCounts::TCounter &typeCounter = m_InstanceCounts.counter(type);
    // Another thread may have made the first instance since.
    if (typeCounter.fetch_add(1, std::memory_order_relaxed) != 0)
        return typeCounter;
    const std::set<sprites::TSpritesheetID> &spritesheets =
        m_pAppearanceTypeSpritesheetMapping->getSpritesheetIDsForAppearanceType(type);
    for (const sprites::TSpritesheetID &spritesheetID : spritesheets)
        ++m_SpritesheetUseCounts[spritesheetID];
    // Slots may make instances themselves.
    lock.unlock();
    for (const sprites::TSpritesheetID &spritesheetID : spritesheets)
        emit loadSpritesheetWithID(spritesheetID);
    return typeCounter;
}

void TAppearanceInstanceTracker::unregisterLastInstance(const TAppearanceType &type)
{
    std::lock_guard<std::mutex> lock(m_SpritesheetUseCountsMutex);
    const std::optional<std::uint32_t> count = m_InstanceCounts.decrement(type);
    if (!count) {
        qWarning().nospace() << "Tried to decrease instance count of " << type.m_Category << " " << type.m_ID
                             << " below zero.";
        return;
    }
    // Raised by another thread since.
    if (*count != 0)
        return;
    const std::set<sprites::TSpritesheetID> &spritesheets =
        m_pAppearanceTypeSpritesheetMapping->getSpritesheetIDsForAppearanceType(type);
    // A sheet no longer used keeps its entry at zero: the types of short-lived
    // things, effects above all, come and go all the time.
    for (const sprites::TSpritesheetID &spritesheetID : spritesheets) {
        const auto it = m_SpritesheetUseCounts.find(spritesheetID);
        if (it != m_SpritesheetUseCounts.end() && it->second > 0)
            --it->second;
    }
}

std::uint32_t TAppearanceInstanceTracker::getInstanceCount(const TAppearanceType &type)
{
    return m_InstanceCounts.count(type);
}

int TAppearanceInstanceTracker::getSpritesheetUseCount(const sprites::TSpritesheetID &spritesheetID)
{
    std::lock_guard<std::mutex> lock(m_SpritesheetUseCountsMutex);
    const auto it = m_SpritesheetUseCounts.find(spritesheetID);
    return it == m_SpritesheetUseCounts.end() ? 0 : it->second;
}

void TAppearanceInstanceTracker::requestSpritesheets(const std::set<const TAppearanceType *> &types)
{
    // The render provider asks every frame: the list is kept between calls so
    // that a steady frame allocates nothing. It is taken out while in use, so
    // a call from another thread or from a slot of the signal gets a list of
    // its own instead of one being walked.
    std::vector<sprites::TSpritesheetID> spritesheets;
    {
        std::lock_guard<std::mutex> lock(m_RequestedSpritesheetsMutex);
        spritesheets.swap(m_RequestedSpritesheets);
    }
    spritesheets.clear();
    for (const TAppearanceType *type : types) {
        const auto &ids = m_pAppearanceTypeSpritesheetMapping->getSpritesheetIDsForAppearanceType(*type);
        spritesheets.insert(spritesheets.end(), ids.begin(), ids.end());
    }
    std::sort(spritesheets.begin(), spritesheets.end());
    spritesheets.erase(std::unique(spritesheets.begin(), spritesheets.end()), spritesheets.end());
    for (const sprites::TSpritesheetID &spritesheetID : spritesheets)
        emit loadSpritesheetWithID(spritesheetID);
    std::lock_guard<std::mutex> lock(m_RequestedSpritesheetsMutex);
    if (spritesheets.capacity() > m_RequestedSpritesheets.capacity())
        m_RequestedSpritesheets.swap(spritesheets);
}

QMetaObject::Connection connectSpritesheetRequests(
    const TAppearanceInstanceTracker &tracker, sprites::TSpritesheetManager &spritesheetManager)
{
    return QObject::connect(&tracker, &TAppearanceInstanceTracker::loadSpritesheetWithID, &spritesheetManager,
        [pSpritesheetManager = &spritesheetManager](const sprites::TSpritesheetID &spritesheetID) {
            pSpritesheetManager->getSpritesheet(spritesheetID);
        });
}

} // namespace dravo::appearances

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
    TAppearanceInstanceCounts::TCounter &typeCounter = m_InstanceCounts.counter(type);
    if (!isCountingThread()) {
        typeCounter.m_Elsewhere.fetch_sub(1, std::memory_order_relaxed);
        foldLater(type);
        // The thing may be drawn before its making is folded in.
        for (const sprites::TSpritesheetID &spritesheetID :
            m_pAppearanceTypeSpritesheetMapping->getSpritesheetIDsForAppearanceType(type))
            emit loadSpritesheetWithID(spritesheetID);
        return typeCounter;
    }
    std::unique_lock<std::mutex> lock(m_SpritesheetUseCountsMutex);
    foldLocked(type, typeCounter);
    const std::uint32_t count = typeCounter.m_Counted.load(std::memory_order_relaxed);
    typeCounter.m_Counted.store(count + 1, std::memory_order_relaxed);
    if (count != 0)
        return typeCounter;
    countSheetsOf(type);
    // Slots may make instances themselves.
    lock.unlock();
    for (const sprites::TSpritesheetID &spritesheetID :
        m_pAppearanceTypeSpritesheetMapping->getSpritesheetIDsForAppearanceType(type))
        emit loadSpritesheetWithID(spritesheetID);
    return typeCounter;
}

void TAppearanceInstanceTracker::unregisterLastInstance(
    const TAppearanceType &type, TAppearanceInstanceCounts::TCounter &typeCounter)
{
    if (!isCountingThread()) {
        typeCounter.m_Elsewhere.fetch_add(1, std::memory_order_relaxed);
        foldLater(type);
        return;
    }
    std::lock_guard<std::mutex> lock(m_SpritesheetUseCountsMutex);
    foldLocked(type, typeCounter);
    const std::uint32_t count = typeCounter.m_Counted.load(std::memory_order_relaxed);
    if (count == 0) {
        qWarning().nospace() << "Tried to decrease instance count of " << type.m_Category << " " << type.m_ID
                             << " below zero.";
        return;
    }
    typeCounter.m_Counted.store(count - 1, std::memory_order_relaxed);
    if (count == 1)
        releaseSheetsOf(type);
}

void TAppearanceInstanceTracker::foldLater(const TAppearanceType &type)
{
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(m_PendingFoldsMutex);
        first = m_PendingFolds.empty();
        m_PendingFolds.emplace_back(type.m_Category, type.m_ID);
    }
    if (first)
        QMetaObject::invokeMethod(
            this, [this] { foldEverythingPending(); }, Qt::QueuedConnection);
}

void TAppearanceInstanceTracker::foldEverythingPending()
{
    std::vector<std::pair<std::int32_t, std::uint16_t>> pending;
    {
        std::lock_guard<std::mutex> lock(m_PendingFoldsMutex);
        pending.swap(m_PendingFolds);
    }
    if (pending.empty())
        return;
    std::lock_guard<std::mutex> lock(m_SpritesheetUseCountsMutex);
    // The counts and the sheets know a type by its category and id alone.
    TAppearanceType type;
    for (const auto &[category, id] : pending) {
        type.m_Category = static_cast<EAppearanceCategory>(category);
        type.m_ID = id;
        foldLocked(type, m_InstanceCounts.counter(type));
    }
}

void TAppearanceInstanceTracker::foldLocked(
    const TAppearanceType &type, TAppearanceInstanceCounts::TCounter &typeCounter)
{
    const TAppearanceInstanceCounts::TFold fold = TAppearanceInstanceCounts::fold(typeCounter);
    if (fold.belowZero)
        qWarning().nospace() << "Tried to decrease instance count of " << type.m_Category << " " << type.m_ID
                             << " below zero.";
    // Things made elsewhere asked for their sheets when they were made.
    if (fold.before == 0 && fold.after != 0)
        countSheetsOf(type);
    else if (fold.before != 0 && fold.after == 0)
        releaseSheetsOf(type);
}

void TAppearanceInstanceTracker::countSheetsOf(const TAppearanceType &type)
{
    for (const sprites::TSpritesheetID &spritesheetID :
        m_pAppearanceTypeSpritesheetMapping->getSpritesheetIDsForAppearanceType(type))
        ++m_SpritesheetUseCounts[spritesheetID];
}

void TAppearanceInstanceTracker::releaseSheetsOf(const TAppearanceType &type)
{
    // A sheet no longer used keeps its entry at zero: the types of short-lived
    // things, effects above all, come and go all the time.
    for (const sprites::TSpritesheetID &spritesheetID :
        m_pAppearanceTypeSpritesheetMapping->getSpritesheetIDsForAppearanceType(type)) {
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
    if (isCountingThread())
        foldEverythingPending();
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

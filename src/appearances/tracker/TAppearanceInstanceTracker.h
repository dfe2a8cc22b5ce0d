#pragma once

#include "appearances/tracker/TAppearanceInstanceCounts.h"
#include "appearances/tracker/TInstanceBlockPool.h"
#include "sprites/spritesheet/TSpritesheetID.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace dravo::sprites {
class TAppearanceTypeSpritesheetMapping;
class TSpritesheetManager;
} // namespace dravo::sprites

namespace dravo::appearances {

struct TAppearanceType;
class TAppearanceInstanceTracker;

// Allocates from the calling thread's kept instance blocks; the instance it
// destroys is first reported to the tracker as ended.
template<typename T>
class TTrackedInstanceAllocator {
public:
    using value_type = T;

    explicit TTrackedInstanceAllocator(TAppearanceInstanceTracker *pTracker)
        : m_pTracker(pTracker)
    {
    }
    template<typename U>
    TTrackedInstanceAllocator(const TTrackedInstanceAllocator<U> &other)
        : m_pTracker(other.tracker())
    {
    }

    T *allocate(std::size_t count) { return TInstanceBlockAllocator<T>().allocate(count); }
    void deallocate(T *pMemory, std::size_t count) noexcept
    {
        TInstanceBlockAllocator<T>().deallocate(pMemory, count);
    }
    template<typename U>
    void destroy(U *pEnding);

    TAppearanceInstanceTracker *tracker() const { return m_pTracker; }
    template<typename U>
    bool operator==(const TTrackedInstanceAllocator<U> &other) const
    {
        return m_pTracker == other.tracker();
    }
    template<typename U>
    bool operator!=(const TTrackedInstanceAllocator<U> &other) const
    {
        return !(*this == other);
    }

private:
    TAppearanceInstanceTracker *m_pTracker;
};

// Counts the live instances of every appearance type. The first instance of
// a type asks for the type's sprite sheets, so they are decoded before it is
// drawn. Instances may be released on any thread: a count moves without a
// lock, only the first and the last instance of a type take one, so that the
// sheets' use counts follow the types' in the order they happen.
class TAppearanceInstanceTracker : public QObject {
    Q_OBJECT

public:
    explicit TAppearanceInstanceTracker(
        std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> pAppearanceTypeSpritesheetMapping);

    virtual void registerInstance(const TAppearanceType &type);
    virtual void requestSpritesheets(const std::set<const TAppearanceType *> &types);
    virtual void unregisterInstance(const TAppearanceType &type);
    virtual std::uint32_t getInstanceCount(const TAppearanceType &type);

    // Number of types with live instances that draw from the sheet.
    int getSpritesheetUseCount(const sprites::TSpritesheetID &spritesheetID);

    // Makes an instance whose last owner reports its end to this tracker,
    // which must therefore outlive it. Instance and count share one block.
    template<typename T, typename... Args>
    std::shared_ptr<T> make_shared(const TAppearanceType &type, Args &&...args)
    {
        registerInstance(type);
        try {
            return std::allocate_shared<T>(
                TTrackedInstanceAllocator<T>(this), type, std::forward<Args>(args)...);
        } catch (...) {
            unregisterInstance(type);
            throw;
        }
    }

signals:
    void loadSpritesheetWithID(dravo::sprites::TSpritesheetID SpritesheetID);

private:
    friend class TAppearanceInstanceTurnover;

    // False when a turnover runs already, on this thread or another.
    bool beginTurnover();
    void endTurnover();
    void emitSpritesheetRequests(const std::set<sprites::TSpritesheetID> &spritesheets);
    // Under m_SpritesheetUseCountsMutex.
    void releaseSpritesheetsOf(const TAppearanceType &type);

    TAppearanceInstanceCounts m_InstanceCounts;
    // Guards the sheets' use counts and every count leaving or reaching zero.
    std::map<sprites::TSpritesheetID, int> m_SpritesheetUseCounts;
    std::mutex m_SpritesheetUseCountsMutex;
    std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> m_pAppearanceTypeSpritesheetMapping;
    // The sheets of the last request, kept for their storage.
    std::vector<sprites::TSpritesheetID> m_RequestedSpritesheets;
    std::mutex m_RequestedSpritesheetsMutex;
    std::atomic<bool> m_IsInTurnover { false };
};

// While one lives, the instances its thread ends keep their types' counts
// for the next instances the thread makes of the same types, as a map
// message ends a thing for nearly every one it makes: neither changes a
// count shared with other threads then. The kept counts are released when
// it ends, so a type whose last instance ended meanwhile gives up its
// sheets only then; a type whose instances all ended before it is made
// again asks for its sheets again as before. Other threads count as usual.
// One thread at a time keeps counts; a turnover begun while another runs
// changes nothing. The tracker, if any, must outlive it.
class TAppearanceInstanceTurnover {
public:
    explicit TAppearanceInstanceTurnover(TAppearanceInstanceTracker *pTracker);
    TAppearanceInstanceTurnover(const TAppearanceInstanceTurnover &) = delete;
    TAppearanceInstanceTurnover &operator=(const TAppearanceInstanceTurnover &) = delete;
    ~TAppearanceInstanceTurnover();

private:
    // None when this turnover keeps no counts.
    TAppearanceInstanceTracker *m_pTracker;
};

// Hands the tracker's sheet requests to the manager: asking for a sheet starts
// its decoding (or moves it forward in the queue). The manager's thread runs
// the request.
QMetaObject::Connection connectSpritesheetRequests(
    const TAppearanceInstanceTracker &tracker, sprites::TSpritesheetManager &spritesheetManager);

template<typename T>
template<typename U>
void TTrackedInstanceAllocator<T>::destroy(U *pEnding)
{
    m_pTracker->unregisterInstance(pEnding->getAppearanceType());
    pEnding->~U();
}

} // namespace dravo::appearances

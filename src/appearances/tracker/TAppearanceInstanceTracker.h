#pragma once

#include "appearances/tracker/TAppearanceInstanceCounts.h"
#include "appearances/tracker/TInstanceBlockPool.h"
#include "sprites/spritesheet/TSpritesheetID.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace dravo::sprites {
class TAppearanceTypeSpritesheetMapping;
class TSpritesheetManager;
} // namespace dravo::sprites

namespace dravo::appearances {

struct TAppearanceType;
class TAppearanceInstanceTracker;

// Allocates from the calling thread's kept instance blocks; the instance it
// destroys is first reported to the tracker as ended, on the counter of its
// type.
template<typename T>
class TTrackedInstanceAllocator {
public:
    using value_type = T;

    TTrackedInstanceAllocator(
        TAppearanceInstanceTracker *pTracker, TAppearanceInstanceCounts::TCounter &typeCounter)
        : m_pTracker(pTracker)
        , m_pTypeCounter(&typeCounter)
    {
    }
    template<typename U>
    TTrackedInstanceAllocator(const TTrackedInstanceAllocator<U> &other)
        : m_pTracker(other.tracker())
        , m_pTypeCounter(&other.typeCounter())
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
    TAppearanceInstanceCounts::TCounter &typeCounter() const { return *m_pTypeCounter; }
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
    // Kept beside the instance (the block still has room for it), so that
    // the end of every thing the map drops looks up no counter.
    TAppearanceInstanceCounts::TCounter *m_pTypeCounter;
};

// Counts the live instances of every appearance type. The first instance of
// a type asks for the type's sprite sheets, so they are decoded before it is
// drawn. The thread that made the tracker counts: there a count moves without
// a lock or a read-modify-write, only the first and the last instance of a
// type take the lock, so that the sheets' use counts follow the types' in the
// order they happen. Instances may be made and released on any other thread
// too: those counts are folded into the counting thread's when it next
// counts the type, reads the sheets' use counts, or turns its event loop.
// A thing made elsewhere asks for its sheets at once.
class TAppearanceInstanceTracker : public QObject {
    Q_OBJECT

public:
    explicit TAppearanceInstanceTracker(
        std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> pAppearanceTypeSpritesheetMapping);
    // Every instance it made has ended before: one that ends later would
    // report to freed memory. Ending with live instances logs and aborts.
    ~TAppearanceInstanceTracker() override;

    // Inline: every thing made and dropped is counted, and only the first and
    // the last of a type leave the count for the sheets. Hands out the type's
    // counter, for the instance's unregistering.
    TAppearanceInstanceCounts::TCounter &registerInstance(const TAppearanceType &type)
    {
        if (isCountingThread()) {
            if (TAppearanceInstanceCounts::TCounter *pCounter = m_InstanceCounts.incrementUnlessFirst(type))
                return *pCounter;
        }
        return registerFirstInstance(type);
    }
    virtual void requestSpritesheets(const std::set<const TAppearanceType *> &types);
    // On the counter that registerInstance handed out for the type.
    void unregisterInstance(const TAppearanceType &type, TAppearanceInstanceCounts::TCounter &typeCounter)
    {
        if (!isCountingThread() || !TAppearanceInstanceCounts::decrementUnlessLast(typeCounter))
            unregisterLastInstance(type, typeCounter);
    }
    virtual std::uint32_t getInstanceCount(const TAppearanceType &type);

    // Number of types with live instances that draw from the sheet. On the
    // counting thread, what other threads made and ended is counted first.
    int getSpritesheetUseCount(const sprites::TSpritesheetID &spritesheetID);

    // Makes an instance whose last owner reports its end to this tracker,
    // which must therefore outlive it. Instance and count share one block.
    template<typename T, typename... Args>
    std::shared_ptr<T> make_shared(const TAppearanceType &type, Args &&...args)
    {
        TAppearanceInstanceCounts::TCounter &typeCounter = registerInstance(type);
        try {
            return std::allocate_shared<T>(
                TTrackedInstanceAllocator<T>(this, typeCounter), type, std::forward<Args>(args)...);
        } catch (...) {
            unregisterInstance(type, typeCounter);
            throw;
        }
    }

signals:
    void loadSpritesheetWithID(dravo::sprites::TSpritesheetID SpritesheetID);

private:
    bool isCountingThread() const { return std::this_thread::get_id() == m_CountingThread; }
    // The first instance of a type or one made on another thread.
    TAppearanceInstanceCounts::TCounter &registerFirstInstance(const TAppearanceType &type);
    // The last instance of a type or one ended on another thread.
    void unregisterLastInstance(
        const TAppearanceType &type, TAppearanceInstanceCounts::TCounter &typeCounter);
    // From another thread: has the counting thread fold the type's counts.
    void foldLater(const TAppearanceType &type);
    // On the counting thread.
    void foldEverythingPending();
    // Under the sheets' lock, on the counting thread.
    void foldLocked(const TAppearanceType &type, TAppearanceInstanceCounts::TCounter &typeCounter);
    void countSheetsOf(const TAppearanceType &type);
    void releaseSheetsOf(const TAppearanceType &type);

    const std::thread::id m_CountingThread = std::this_thread::get_id();
    TAppearanceInstanceCounts m_InstanceCounts;
    // Guards the sheets' use counts and every count leaving or reaching zero.
    std::map<sprites::TSpritesheetID, int> m_SpritesheetUseCounts;
    std::mutex m_SpritesheetUseCountsMutex;
    std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> m_pAppearanceTypeSpritesheetMapping;
    // The sheets of the last request, kept for their storage.
    std::vector<sprites::TSpritesheetID> m_RequestedSpritesheets;
    std::mutex m_RequestedSpritesheetsMutex;
    // The types other threads made or ended things of since the counting
    // thread last folded, by category and id: a type may be gone by then.
    std::vector<std::pair<std::int32_t, std::uint16_t>> m_PendingFolds;
    std::mutex m_PendingFoldsMutex;
};

// Hands the tracker's sheet requests to the manager: asking for a sheet starts
// its decoding (or moves it forward in the queue). The manager's thread runs
// the request.
QMetaObject::Connection connectSpritesheetRequests(
    const TAppearanceInstanceTracker &tracker, sprites::TSpritesheetManager &spritesheetManager);

// What the allocator made is of type U itself, so its end needs no virtual
// dispatch: every thing the map drops ends here.
template<typename T>
template<typename U>
void TTrackedInstanceAllocator<T>::destroy(U *pEnding)
{
    m_pTracker->unregisterInstance(pEnding->getConstructedAppearanceType(), *m_pTypeCounter);
    pEnding->U::~U();
}

} // namespace dravo::appearances

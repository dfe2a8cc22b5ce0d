#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace shared {

// Hands a value from the threads that change it to a fatal signal handler,
// which may interrupt any thread at any instruction and must neither lock nor
// read memory that another thread frees meanwhile. The value lives in one of
// a few fixed slots: a writer fills a slot that is neither published nor held
// by a reader and then publishes it by its index; a reader holds the published
// slot while it reads. A slot is never changed or released while it can be
// read, so a reader sees one whole value, never a torn or freed one.
template<typename T, std::size_t SlotCount = 4>
class TSignalSafePublisher {
    static_assert(SlotCount >= 2, "a new value needs a slot besides the published one");
    static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may use lock-free atomics only");

public:
    // Writers are serialised by the caller. `fill` sets the slot's value.
    // Returns false, leaving the last value published, when readers hold
    // every other slot (crashes on several threads at once).
    template<typename Fill>
    bool publish(Fill &&fill)
    {
        const int published = m_publishedIndex.load();
        for (int index = 0; index < static_cast<int>(SlotCount); ++index) {
            if (index == published || slot(index).readers.load() != 0)
                continue;
            fill(slot(index).value);
            m_publishedIndex.store(index);
            releaseUnpublishedSlots();
            return true;
        }
        return false;
    }

    // Any thread, a signal handler included: calls `read` with the published
    // value. Returns false when nothing was published or when writers kept
    // replacing the value during every attempt.
    template<typename Read>
    bool read(Read &&read) const
    {
        for (int attempt = 0; attempt < MaximumReadAttempts; ++attempt) {
            const int index = m_publishedIndex.load();
            if (index < 0)
                return false;
            TSlot &held = slot(index);
            held.readers.fetch_add(1);
            // Published after being held: no writer touches it until it is let go.
            const bool stillPublished = m_publishedIndex.load() == index;
            if (stillPublished)
                read(static_cast<const T &>(held.value));
            held.readers.fetch_sub(1);
            if (stillPublished)
                return true;
        }
        return false;
    }

private:
    static constexpr int MaximumReadAttempts = 16;

    struct TSlot {
        T value {};
        std::atomic<int> readers { 0 };
    };

    TSlot &slot(int index) const { return m_slots[static_cast<std::size_t>(index)]; }

    // Earlier values are not kept alive (a provider may hold a whole session):
    // a slot no reader holds gets an empty value again.
    void releaseUnpublishedSlots()
    {
        const int published = m_publishedIndex.load();
        for (int index = 0; index < static_cast<int>(SlotCount); ++index) {
            if (index != published && slot(index).readers.load() == 0)
                slot(index).value = T();
        }
    }

    mutable std::array<TSlot, SlotCount> m_slots;
    std::atomic<int> m_publishedIndex { -1 };
};

} // namespace shared

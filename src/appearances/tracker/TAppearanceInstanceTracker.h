#pragma once

#include "sprites/spritesheet/TSpritesheetID.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace dravo::sprites {
class TAppearanceTypeSpritesheetMapping;
}

namespace dravo::appearances {

struct TAppearanceType;

// Counts the live instances of every appearance type. The first instance of
// a type asks for the type's sprite sheets, so they are decoded before it is
// drawn. Instances may be released on any thread.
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
    // which must therefore outlive it.
    template<typename T, typename... Args>
    std::shared_ptr<T> make_shared(const TAppearanceType &type, Args &&...args)
    {
        auto pInstance = std::make_unique<T>(type, std::forward<Args>(args)...);
        registerInstance(type);
        // Should the control block fail to allocate, the deleter still runs
        // and takes the registration back.
        return std::shared_ptr<T>(pInstance.release(), [this](T *pEnding) {
            unregisterInstance(pEnding->getAppearanceType());
            delete pEnding;
        });
    }

signals:
    void loadSpritesheetWithID(dravo::sprites::TSpritesheetID SpritesheetID);

private:
    std::map<int, std::map<std::uint16_t, std::uint32_t>> m_InstanceCounts;
    std::recursive_mutex m_InstanceCountsMutex;
    std::map<sprites::TSpritesheetID, int> m_SpritesheetUseCounts;
    std::recursive_mutex m_SpritesheetUseCountsMutex;
    std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> m_pAppearanceTypeSpritesheetMapping;
};

} // namespace dravo::appearances

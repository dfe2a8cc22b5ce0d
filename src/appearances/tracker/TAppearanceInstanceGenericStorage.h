#pragma once

#include "shared/qtconnection/TQtConnectionManager.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace dravo::appearances {

class TAppearanceInstance;
class TAppearanceInstanceFactory;

// The instances a QML item showing single appearances owns, by a key of its choosing.
class TAppearanceInstanceGenericStorage : public QObject {
    Q_OBJECT

    // Declared before the instances, so that it ends after them: an instance
    // reports its end to the factory's tracker, and the storage may hold the
    // last reference to the factory.
    std::shared_ptr<TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;

public:
    explicit TAppearanceInstanceGenericStorage(
        std::shared_ptr<TAppearanceInstanceFactory> pAppearanceInstanceFactory);

    const std::shared_ptr<TAppearanceInstanceFactory> &getAppearanceInstanceFactory() const
    {
        return m_pAppearanceInstanceFactory;
    }

    // Advances every instance while animated; emits appearancesUpdated when
    // any of them changed.
    void updateAnimations(::shared::TMilliseconds now);

    std::unordered_map<std::uint32_t, std::shared_ptr<TAppearanceInstance>> m_Instances;
    bool m_IsAnimated = true;

signals:
    void appearancesUpdated();

private:
    ::shared::TQtConnectionManager m_ConnectionManager;
};

} // namespace dravo::appearances

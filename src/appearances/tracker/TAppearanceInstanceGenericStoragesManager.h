#pragma once

#include "shared/qtconnection/TQtConnectionManager.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QObject>

#include <list>
#include <memory>

namespace dravo::appearances {

class TAppearanceInstanceFactory;
class TAppearanceInstanceGenericStorage;

// Hands storages to the QML items that show single appearances and advances
// their animations every frame; it forgets a storage once its item is gone.
class TAppearanceInstanceGenericStoragesManager : public QObject {
    Q_OBJECT

public:
    explicit TAppearanceInstanceGenericStoragesManager(
        std::shared_ptr<TAppearanceInstanceFactory> pAppearanceInstanceFactory);

    std::shared_ptr<TAppearanceInstanceGenericStorage> createStorage();
    void updateAnimations(::shared::TMilliseconds now);

private:
    std::shared_ptr<TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::list<std::weak_ptr<TAppearanceInstanceGenericStorage>> m_Storages;
    ::shared::TQtConnectionManager m_ConnectionManager;
};

} // namespace dravo::appearances

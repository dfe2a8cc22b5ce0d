/*
 * Declares a QObject whose slot takes game actions of any type and passes on the coordinate of
 * those that delete a marker.
 */
#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::minimap {

class TMinimapMarkerStorage;

// Deletes the minimap marker that a delete-marker action names.
class TMinimapMarkerGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TMinimapMarkerGameActionHandler(std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage);
    ~TMinimapMarkerGameActionHandler() override;

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    // Not null after construction, since the constructor throws on a null pointer.
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkerStorage;
};

} // namespace dravo::minimap

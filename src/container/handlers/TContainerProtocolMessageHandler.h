#pragma once

#include "appearances/factory/TObjectAppearanceInstanceTypeID.h"
#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>
#include <set>

namespace dravo::protobuf::protocol {
class GameclientMessageGetObjectInfo;
class GameserverMessageDeleteInventory;
class GameserverMessageObjectInfo;
class GameserverMessagePlayerInventory;
class GameserverMessageSetInventory;
class GameserverMessageShowMessageDialog;
} // namespace dravo::protobuf::protocol

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}

namespace shared {
class IClockService;
}

namespace dravo::container {

class TContainerStorage;
class TDepotSearchDetailListStorage;
class TObjectAppearanceInstanceInfoStorage;
class TObjectCountStorage;
class TStashStorage;

// Turns the server's inventory, container, stash and depot search messages into the storages.
class TContainerProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    using TObjectTypeSet = appearances::TObjectAppearanceInstanceTypeSet;

    TContainerProtocolMessageHandler(std::shared_ptr<TContainerStorage> pContainerStorage,
        std::shared_ptr<TStashStorage> pStashStorage,
        std::shared_ptr<TObjectCountStorage> pObjectCountStorage,
        std::shared_ptr<TDepotSearchDetailListStorage> pDepotSearchDetailListStorage,
        std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pObjectAppearanceInstanceInfoStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService)
        : m_pContainerStorage(std::move(pContainerStorage))
        , m_pStashStorage(std::move(pStashStorage))
        , m_pObjectCountStorage(std::move(pObjectCountStorage))
        , m_pDepotSearchDetailListStorage(std::move(pDepotSearchDetailListStorage))
        , m_pObjectAppearanceInstanceInfoStorage(std::move(pObjectAppearanceInstanceInfoStorage))
        , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
        , m_pClockService(std::move(pClockService))
    {
    }

    // Asks the server for the names and owned amounts of all these kinds of
    // object; a request names at most 255 kinds, so a longer list goes out in
    // several requests.
    void requestGetObjectsInfo(const TObjectTypeSet &objectTypes);

public slots:
    // A slot number the inventory messages cannot carry (outside 1 to 13)
    // throws std::runtime_error and leaves the inventory as it was.
    void handleSetInventoryMessage(const dravo::protobuf::protocol::GameserverMessageSetInventory &message);
    void handleDeleteInventoryMessage(
        const dravo::protobuf::protocol::GameserverMessageDeleteInventory &message);
    void onObjectInfoMessage(const dravo::protobuf::protocol::GameserverMessageObjectInfo &message);
    void onPlayerInventoryMessage(const dravo::protobuf::protocol::GameserverMessagePlayerInventory &message);
    // The server's capacity warning (dialog kind 70) becomes the game action
    // the status panel shows as its warning; other kinds are not the
    // inventory's.
    void handleShowMessageDialogMessage(
        const dravo::protobuf::protocol::GameserverMessageShowMessageDialog &message);

signals:
    void sendGetObjectInfo(const dravo::protobuf::protocol::GameclientMessageGetObjectInfo &message);
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<TStashStorage> m_pStashStorage;
    std::shared_ptr<TObjectCountStorage> m_pObjectCountStorage;
    std::shared_ptr<TDepotSearchDetailListStorage> m_pDepotSearchDetailListStorage;
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> m_pObjectAppearanceInstanceInfoStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace dravo::container

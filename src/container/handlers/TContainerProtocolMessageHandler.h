#pragma once

#include "appearances/factory/TObjectAppearanceInstanceTypeID.h"
#include "container/storage/EContainerSortCriteria.h"
#include "container/storage/TContainer.h"
#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::protobuf::protocol {
class AppearanceInstance;
class GameclientMessageCloseContainer;
class GameclientMessageContainerAction;
class GameclientMessageGetObjectInfo;
class GameclientMessageSeekInContainer;
class GameclientMessageUpContainer;
class GameserverMessageChangeInContainer;
class GameserverMessageCloseContainer;
class GameserverMessageCloseDepotSearch;
class GameserverMessageContainer;
class GameserverMessageCreateInContainer;
class GameserverMessageDeleteInContainer;
class GameserverMessageDeleteInventory;
class GameserverMessageDepotSearchDetailList;
class GameserverMessageDepotSearchResult;
class GameserverMessageObjectInfo;
class GameserverMessagePlayerInventory;
class GameserverMessageSetInventory;
class GameserverMessageShowMessageDialog;
class GameserverMessageSpecialContainersAvailable;
class GameserverMessageStash;
} // namespace dravo::protobuf::protocol

namespace dravo::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace dravo::appearances

namespace shared {
class IClockService;
}

namespace dravo::container {

class TContainerStorage;
class TDepotSearchDetailListStorage;
class TObjectAppearanceInstanceInfoStorage;
class TObjectCountStorage;
class TStashStorage;

// The server side of the containers: applies the server's inventory,
// container, object information, stash and depot search messages to the
// storages and tells the dialogs to open, refresh or close; turns the
// windows' requests (pages, filters, sorting, names) into client messages.
// A message it cannot apply throws before it changes anything.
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
        std::shared_ptr<::shared::IClockService> pClockService);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void sendCloseContainerMessage(
        const dravo::protobuf::protocol::GameclientMessageCloseContainer &CloseContainerMessage);
    void sendUpContainerMessage(
        const dravo::protobuf::protocol::GameclientMessageUpContainer &UpContainerMessage);
    void sendSeekInContainerMessage(
        const dravo::protobuf::protocol::GameclientMessageSeekInContainer &SeekInContainerMessage);
    void sendGetObjectInfoMessage(
        const dravo::protobuf::protocol::GameclientMessageGetObjectInfo &GetObjectInfoMessage);
    void sendContainerActionMessage(
        const dravo::protobuf::protocol::GameclientMessageContainerAction &ContainerActionMessage);
    void requestShowStashMessageDialog(const QString &Message);
    void requestShowOrRefreshStashDialog();
    void requestCloseStashDialog();
    void requestOpenDepotSearchWidget();
    void requestCloseDepotSearchWidget();

public slots:
    // A slot number the inventory messages cannot carry (outside 1 to 13)
    // throws std::runtime_error and leaves the inventory as it was.
    void handleSetInventoryMessage(
        const dravo::protobuf::protocol::GameserverMessageSetInventory &SetInventoryMessage);
    void handleDeleteInventoryMessage(
        const dravo::protobuf::protocol::GameserverMessageDeleteInventory &DeleteInventoryMessage);
    // The server always lists everything the player carries, so the counts
    // replace all earlier ones; a kind listed twice adds up.
    void handlePlayerInventoryMessage(
        const dravo::protobuf::protocol::GameserverMessagePlayerInventory &PlayerInventoryMessage);
    void handleContainerMessage(
        const dravo::protobuf::protocol::GameserverMessageContainer &ContainerMessage);
    void handleCloseContainerMessage(
        const dravo::protobuf::protocol::GameserverMessageCloseContainer &CloseContainerMessage);
    void handleChangeInContainerMessage(
        const dravo::protobuf::protocol::GameserverMessageChangeInContainer &ChangeInContainerMessage);
    void handleDeleteInContainerMessage(
        const dravo::protobuf::protocol::GameserverMessageDeleteInContainer &DeleteInContainerMessage);
    void handleCreateInContainerMessage(
        const dravo::protobuf::protocol::GameserverMessageCreateInContainer &CreateInContainerMessage);
    void handleObjectInfoMessage(
        const dravo::protobuf::protocol::GameserverMessageObjectInfo &ObjectInfoMessage);
    void handleStashMessage(const dravo::protobuf::protocol::GameserverMessageStash &StashMessage);
    // The stash's messages (dialog kind 30) go to the stash dialog; the
    // capacity warning (kind 70) becomes the status panel's warning action.
    void handleShowMessageDialogMessage(
        const dravo::protobuf::protocol::GameserverMessageShowMessageDialog &ShowMessageDialogMessage);
    void handleSpecialContainersAvailableMessage(
        const dravo::protobuf::protocol::GameserverMessageSpecialContainersAvailable
            &SpecialContainersAvailableMessage);
    void handleDepotSearchResultMessage(
        const dravo::protobuf::protocol::GameserverMessageDepotSearchResult &DepotSearchResultMessage);
    void handleDepotSearchDetailListMessage(
        const dravo::protobuf::protocol::GameserverMessageDepotSearchDetailList
            &DepotSearchDetailListMessage);
    void handleCloseDepotSearchMessage(
        const dravo::protobuf::protocol::GameserverMessageCloseDepotSearch &CloseDepotSearchMessage);

    // The window closes when the server answers with its close message.
    void requestCloseContainer(dravo::container::TContainerID ContainerID);
    void requestUpContainer(dravo::container::TContainerID ContainerID);
    // The three page requests send nothing for a container that is not open.
    void requestNextPageForContainer(dravo::container::TContainerID ContainerID);
    void requestPreviousPageForContainer(dravo::container::TContainerID ContainerID);
    // Fetches the shown page again, with the filter the window stored.
    void requestUpdateContainer(dravo::container::TContainerID ContainerID);
    // Asks for the names and carried counts of these kinds of object; a
    // request names at most 255 kinds, so a longer list goes out in several
    // requests, and an empty one in none.
    void requestGetObjectsInfo(const TObjectTypeSet &ObjectInstanceTypes);
    void requestGetObjectInfo(const dravo::appearances::TObjectAppearanceInstanceTypeID &ObjectInstanceType);
    void requestSortContainer(dravo::container::TContainerID ContainerID,
        dravo::container::EContainerSortCriteria SortOption, bool SortBackpacksFirst, bool SortRecursive);
    void requestMoveContentToManagedContainers(
        dravo::container::TContainerID ContainerID, bool MoveRecursive);

private:
    std::shared_ptr<appearances::TAppearanceInstance> makeObject(
        const protobuf::protocol::AppearanceInstance &object, std::int64_t creationTime) const;
    std::shared_ptr<appearances::TAppearanceInstance> makeObject(
        const protobuf::protocol::AppearanceInstance &object) const;
    void sendSeekInContainer(TContainerID containerID, std::uint32_t index);
    // A message about a container that is not open is logged and dropped.
    bool isOpen(std::uint32_t containerID, const char *pMessage) const;

    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<TStashStorage> m_pStashStorage;
    std::shared_ptr<TObjectCountStorage> m_pObjectCountStorage;
    std::shared_ptr<TDepotSearchDetailListStorage> m_pDepotSearchDetailListStorage;
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> m_pObjectAppearanceInstanceInfoStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

} // namespace dravo::container

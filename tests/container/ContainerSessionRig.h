/*
 * Provides container tests with a whole session in memory, so that they can play the server and
 * watch what the client answers. A test fills in TContainerMessageBytes, passes its hex digits to
 * the protocol rig and reads the result from the storages. In the other direction, what the
 * handlers send ends up in the rig's list of payloads, which takeSent() empties, and actions meant
 * for other handlers gather in published. The storages are held by shared pointers, so providers
 * built by a test work on the same state as the handlers.
 */
#pragma once

#include "ProtocolRig.h"
#include "config/clientoptions/TClientOptions.h"
#include "container/handlers/TContainerGameActionHandler.h"
#include "container/handlers/TContainerProtocolMessageHandler.h"
#include "container/storage/TContainerStorage.h"
#include "container/storage/TDepotSearchDetailListStorage.h"
#include "container/storage/TObjectAppearanceInstanceInfoStorage.h"
#include "container/storage/TStashStorage.h"
#include "proto/ClientContainerMessages.pb.h"
#include "proto/ClientSessionMessages.pb.h"
#include "proto/ContainerMessages.pb.h"
#include "proto/DialogMessages.pb.h"
#include "protocol/writer/TGameActionContextHelper.h"
#include "shared/clock/TClockService.h"
#include "support/GeneratedAppearances.h"

#include <memory>
#include <string>
#include <vector>

// The containers of a session over the generated appearances, wired to the
// real protocol road as the session wires them: server message bytes go
// through the translator and the queue into the handler and the storages,
// and what the handlers send is written by the client translator.
struct TContainerSessionRig {
    // The members are complete before this body runs, so their addresses can be taken here. A
    // signal without a connection is dropped silently in Qt: a message that seems to have no
    // effect in a test may just lack its line here.
    TContainerSessionRig()
    {
        using Queue = dravo::protocol::TProtocolMessageQueue;
        using Handler = dravo::container::TContainerProtocolMessageHandler;
        Queue *pQueue = &rig.queue;
        Handler *pHandler = &handler;
        QObject::connect(
            pQueue, &Queue::receivedSetInventoryMessage, pHandler, &Handler::handleSetInventoryMessage);
        QObject::connect(
            pQueue, &Queue::receivedDeleteInventoryMessage, pHandler, &Handler::handleDeleteInventoryMessage);
        QObject::connect(
            pQueue, &Queue::receivedPlayerInventoryMessage, pHandler, &Handler::handlePlayerInventoryMessage);
        QObject::connect(
            pQueue, &Queue::receivedContainerMessage, pHandler, &Handler::handleContainerMessage);
        QObject::connect(
            pQueue, &Queue::receivedCloseContainerMessage, pHandler, &Handler::handleCloseContainerMessage);
        QObject::connect(pQueue, &Queue::receivedChangeInContainerMessage, pHandler,
            &Handler::handleChangeInContainerMessage);
        QObject::connect(pQueue, &Queue::receivedDeleteInContainerMessage, pHandler,
            &Handler::handleDeleteInContainerMessage);
        QObject::connect(pQueue, &Queue::receivedCreateInContainerMessage, pHandler,
            &Handler::handleCreateInContainerMessage);
        QObject::connect(
            pQueue, &Queue::receivedObjectInfoMessage, pHandler, &Handler::handleObjectInfoMessage);
        QObject::connect(pQueue, &Queue::receivedStashMessage, pHandler, &Handler::handleStashMessage);
        QObject::connect(pQueue, &Queue::receivedShowMessageDialogMessage, pHandler,
            &Handler::handleShowMessageDialogMessage);
        QObject::connect(pQueue, &Queue::receivedSpecialContainersAvailableMessage, pHandler,
            &Handler::handleSpecialContainersAvailableMessage);
        QObject::connect(pQueue, &Queue::receivedDepotSearchResultMessage, pHandler,
            &Handler::handleDepotSearchResultMessage);
        QObject::connect(pQueue, &Queue::receivedDepotSearchDetailListMessage, pHandler,
            &Handler::handleDepotSearchDetailListMessage);
        QObject::connect(pQueue, &Queue::receivedCloseDepotSearchMessage, pHandler,
            &Handler::handleCloseDepotSearchMessage);
        // From here on the direction turns: what the message handler wants to tell the server goes
        // back into the same queue.
        QObject::connect(pHandler, &Handler::sendCloseContainerMessage, pQueue, &Queue::sendCloseContainer);
        QObject::connect(pHandler, &Handler::sendUpContainerMessage, pQueue, &Queue::sendUpContainer);
        QObject::connect(pHandler, &Handler::sendSeekInContainerMessage, pQueue, &Queue::sendSeekInContainer);
        QObject::connect(pHandler, &Handler::sendGetObjectInfoMessage, pQueue, &Queue::sendGetObjectInfo);
        QObject::connect(
            pHandler, &Handler::sendContainerActionMessage, pQueue, &Queue::sendContainerActionMessage);

        using Actions = dravo::container::TContainerGameActionHandler;
        Actions *pActions = &actionHandler;
        // The action handler is a separate sender with its own signals, but shares the queue, so
        // its payloads and those of the message handler end up in one list.
        QObject::connect(pActions, &Actions::sendMoveObject, pQueue, &Queue::sendMoveObject);
        QObject::connect(pActions, &Actions::sendEquipObject, pQueue, &Queue::sendEquipObject);
        QObject::connect(pActions, &Actions::sendStashAction, pQueue, &Queue::sendStashAction);
        QObject::connect(pActions, &Actions::sendOpenDepotSearch, pQueue, &Queue::sendOpenDepotSearch);
        QObject::connect(pActions, &Actions::sendCloseDepotSearch, pQueue, &Queue::sendCloseDepotSearch);
        QObject::connect(pActions, &Actions::sendDepotSearchType, pQueue, &Queue::sendDepotSearchType);
        QObject::connect(
            pActions, &Actions::sendOpenParentContainer, pQueue, &Queue::sendOpenParentContainer);
        QObject::connect(
            pActions, &Actions::sendDepotSearchRetrieve, pQueue, &Queue::sendDepotSearchRetrieve);
        // Collects the actions in the order they are published and carries none of them out.
        // Capturing this is sound as the struct cannot be copied or moved, for it holds QObjects
        // as members.
        QObject::connect(pActions, &Actions::publishGameAction,
            [this](
                const std::shared_ptr<dravo::input::IGameAction> &pAction) { published.push_back(pAction); });
    }

    // Every payload written since the last call, as hex digits.
    std::vector<std::string> takeSent()
    {
        std::vector<std::string> sent;
        // Swapping with an empty vector hands the payloads over and clears the rig's list in one
        // step. Calling this before the step under test drops what the set-up sent.
        sent.swap(rig.sentPayloads);
        return sent;
    }

    // Declared before the handlers and so destroyed after them: the queue they are connected to
    // outlives them.
    TProtocolRig rig;
    TGeneratedAppearances generated = makeGeneratedAppearances();
    std::shared_ptr<dravo::config::TClientOptions> pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    std::shared_ptr<dravo::container::TContainerStorage> pStorage =
        std::make_shared<dravo::container::TContainerStorage>();
    std::shared_ptr<dravo::container::TStashStorage> pStash =
        std::make_shared<dravo::container::TStashStorage>();
    std::shared_ptr<dravo::container::TObjectCountStorage> pDepotSearchCounts =
        std::make_shared<dravo::container::TObjectCountStorage>();
    std::shared_ptr<dravo::container::TDepotSearchDetailListStorage> pDetailList =
        std::make_shared<dravo::container::TDepotSearchDetailListStorage>();
    std::shared_ptr<dravo::container::TObjectAppearanceInstanceInfoStorage> pInfo =
        std::make_shared<dravo::container::TObjectAppearanceInstanceInfoStorage>();
    // Built from the storages and the factory above, so it has to stay below them.
    dravo::container::TContainerProtocolMessageHandler handler { pStorage, pStash, pDepotSearchCounts,
        pDetailList, pInfo, generated.pFactory, std::make_shared<::shared::TClockService>(0) };
    // Uses the same container storage and object info as the message handler, so a container
    // opened by message bytes is known to the actions as well.
    dravo::container::TContainerGameActionHandler actionHandler { pOptions, pStorage, pInfo,
        std::make_shared<dravo::protocol::TGameActionContextHelper>(), generated.pManager };
    // Never cleared by the rig; a test that counts actions in several steps has to clear it
    // itself.
    std::vector<std::shared_ptr<dravo::input::IGameAction>> published;
};

// Hex digits of a container message for a page of plain objects: the
// container's id, its own object, its name, its slots, the has-parent,
// depot-search, updatable and paginated flags, the total and the first
// index, the page's objects, the filter, the filter options, whether it
// sorts and whether its content moves to managed containers.
struct TContainerMessageBytes {
    std::uint8_t containerID = 0;
    std::uint16_t containerType = 0;
    std::string name;
    // Written as one byte, as is the container's id, while the total and the first index take two.
    std::uint8_t capacity = 20;
    bool hasParent = false;
    bool paginated = false;
    // Not derived from objects: a test that sends a page has to set the total itself, or the
    // message claims 0 objects while listing some.
    std::uint16_t total = 0;
    std::uint16_t firstIndex = 0;
    // Type ids only. Each is written as two bytes with nothing behind it, so a type that needs
    // more data, such as the count of a gold coin, would shift the bytes that follow.
    std::vector<std::uint16_t> objects;
    std::uint8_t filter = 0;
    std::vector<std::pair<std::uint8_t, std::string>> filterOptions;
    bool sortable = false;
    bool contentMovable = false;

    // Writes the fields in the order the message has them, with each list preceded by its length.
    // Nothing is checked, so a test can also describe a container whose numbers do not fit
    // together.
    std::string hex() const
    {
        // The fixed 00 and 01 are the depot search flag, off, and the updatable flag, on. A
        // paginated container without a parent thus has the four flags 00 00 01 01. The number of
        // objects takes one byte, which limits a page to 255.
        std::string bytes = "6e" + uintHex(containerID, 1) + uintHex(containerType, 2) + textHex(name) +
            uintHex(capacity, 1) + (hasParent ? "01" : "00") + "00" + "01" + (paginated ? "01" : "00") +
            uintHex(total, 2) + uintHex(firstIndex, 2) + uintHex(objects.size(), 1);
        for (const std::uint16_t object : objects)
            bytes += uintHex(object, 2);
        // The number of options is written even when it is 0, since the reader needs it to find
        // the two flags at the end.
        bytes += uintHex(filter, 1) + uintHex(filterOptions.size(), 1);
        for (const auto &[id, optionName] : filterOptions)
            bytes += uintHex(id, 1) + textHex(optionName);
        return bytes + (sortable ? "01" : "00") + (contentMovable ? "01" : "00");
    }
};

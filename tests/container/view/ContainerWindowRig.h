/*
 * Builds a working container window setup around a mocked game session, so that tests can feed
 * server bytes in at one end and watch windows and published game actions at the other. The
 * constructor makes the mock return the real storage, handler and providers, then prepares
 * sidebars and mouse mapping, and hands the session to the storage controller last. The members
 * depend on each other in declaration order, and they are destroyed in the reverse order.
 */
#pragma once

#include "ContainerSessionRig.h"
#include "SidebarTestWindow.h"
#include "TIgnoredEventFilterModes.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "container/providers/TContainerGameActionProvider.h"
#include "container/providers/TContainerRenderProvider.h"
#include "container/view/ContainerViewQmlTypeRegistration.h"
#include "container/view/TContainerStorageController.h"
#include "container/view/window/TContainerController.h"
#include "creatures/storage/TCreatureStorage.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"
#include "inputhandling/providers/TGenericObjectGameActionProvider.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/TMockGameSession.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

// The container windows of a session in a shown sidebar: the real storage,
// handlers and providers behind a session, fed with server message bytes,
// and the storage controller as the client makes it.
struct TContainerWindowRig {
    // Runs after all members are built, so it only has to wire them together. Everything the
    // controller may ask of the session has to be in place before the final call.
    TContainerWindowRig()
    {
        dravo::container::registerContainerViewQmlTypes();
        qRegisterMetaType<std::shared_ptr<dravo::input::IGameAction>>();
        using ::testing::Return;
        // Without this part the configuration has no sidebar options to hand out, and
        // sidebarOptions() below dereferences them unchecked.
        pConfiguration->registerPart(std::make_shared<dravo::config::TSidebarOptions>());
        // Return stores its own copy of the pointer at this moment, so replacing a member of the
        // rig later would not change what the session returns.
        ON_CALL(*pSession, getContainerStorage()).WillByDefault(Return(containers.pStorage));
        ON_CALL(*pSession, getContainerRenderProvider()).WillByDefault(Return(pRenderProvider));
        ON_CALL(*pSession, getContainerGameActionProvider()).WillByDefault(Return(pActions));
        // The handler is a plain member and not owned by a shared pointer. This constructor shares
        // ownership with pStorage but points at the handler, so releasing it does not delete the
        // handler. It does not keep the handler alive either: users must not outlive the rig.
        ON_CALL(*pSession, getContainerProtocolMessageHandler())
            .WillByDefault(Return(std::shared_ptr<dravo::container::TContainerProtocolMessageHandler>(
                containers.pStorage, &containers.handler)));
        ON_CALL(*pSession, getCharacterConfigurationManager()).WillByDefault(Return(pConfiguration));
        pMapper->setSchemeMappings(dravo::input::ControlSchemeClassic,
            dravo::input::TMouseInputToGameActionMapper::classicMappings());
        // The mappings are set first, then the scheme is selected. The classic scheme is what
        // makes a left click with the control key open a menu in the window tests.
        pMapper->applyControlAndLootScheme(dravo::input::ControlSchemeClassic, 0);
        dragAndDrop.publishTo(sidebarWindow.engine());
        pSidebars->setNumberOfSidebars(dravo::gamewindow::TSidebarManager::RightSide, 2);
        // Connected before the session is set, so no action published from then on is lost.
        QObject::connect(&storageController,
            &dravo::container::TContainerStorageController::publishGameAction,
            [this](
                const std::shared_ptr<dravo::input::IGameAction> &pAction) { published.push_back(pAction); });
        // Comes last because from here on the controller works with the session and what the mock
        // returns.
        storageController.setGameSession(pSession);
    }

    dravo::config::TSidebarOptions &sidebarOptions() const { return *pConfiguration->getSidebarOptions(); }
    // Returns null when the container has no window. The pointer stays owned by the controller and
    // is valid only until that window is removed, so look it up again after a close message.
    dravo::container::TContainerController *window(dravo::container::TContainerID id) const
    {
        const auto found = storageController.windows().find(id);
        return found == storageController.windows().end() ? nullptr : found->second.get();
    }
    // Only sends the signal that ends the login phase. Until a test calls this, the controller
    // behaves as during login and holds back windows that no stored layout placed.
    void finishRampUp() { emit pSession->loginRampUpFinished(); }

    // Declared first because the providers and the controllers below take their storage, options
    // and appearance objects from it in their initialisers.
    TContainerSessionRig containers;
    TSidebarTestWindow sidebarWindow { 800 };
    // A directory of its own for each rig, removed from disk on destruction. Declared above the
    // configuration manager, which is built on its path.
    QTemporaryDir directory;
    std::shared_ptr<dravo::config::TCharacterConfigurationManager> pConfiguration =
        std::make_shared<dravo::config::TCharacterConfigurationManager>(
            std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>()));
    std::shared_ptr<dravo::container::TContainerRenderProvider> pRenderProvider =
        std::make_shared<dravo::container::TContainerRenderProvider>(
            containers.pStorage, containers.pOptions);
    std::shared_ptr<dravo::container::TContainerGameActionProvider> pActions =
        std::make_shared<dravo::container::TContainerGameActionProvider>(nullptr, containers.pStorage,
            containers.pStash, containers.pDetailList,
            std::make_shared<dravo::input::TGenericObjectGameActionProvider>(
                std::make_shared<dravo::creatures::TCreatureStorage>(), nullptr, nullptr, nullptr, nullptr),
            containers.generated.pManager);
    std::shared_ptr<dravo::input::TMouseInputToGameActionMapper> pMapper =
        std::make_shared<dravo::input::TMouseInputToGameActionMapper>();
    // A nice mock stays quiet about calls without an expectation, so session getters the tests do
    // not care about cause no warnings.
    std::shared_ptr<::testing::NiceMock<dravo::test::TMockGameSession>> pSession =
        std::make_shared<::testing::NiceMock<dravo::test::TMockGameSession>>();
    std::shared_ptr<dravo::gamewindow::TSidebarManager> pSidebars =
        std::make_shared<dravo::gamewindow::TSidebarManager>(
            sidebarWindow.engine(), sidebarWindow.rootItem());
    dravo::gamewindow::TContextMenuController menu { sidebarWindow.engine(), sidebarWindow.rootItem(),
        std::make_shared<TIgnoredEventFilterModes>() };
    dravo::gamewindow::TDragAndDropController dragAndDrop { nullptr, nullptr };
    // Declared after the sidebars, the mapper and the window it is given, and therefore destroyed
    // before them.
    dravo::container::TContainerStorageController storageController { pSidebars, pMapper, containers.pOptions,
        sidebarWindow.rootItem() };
    // Kept in the order of publishing. It is not emptied by itself, so a test that checks a single
    // step clears it first.
    std::vector<std::shared_ptr<dravo::input::IGameAction>> published;
};

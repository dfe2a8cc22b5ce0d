#include "client/ClientResources.h"
#include "config/clientoptions/TClientOptions.h"
#include "gamewindow/characterselection/TCharacterSelectionController.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::gamewindow::TCharacterSelectionController;

// The view is loaded from the client's resources and bound to its controller.
TEST(CharacterSelectionView, OpensBoundToItsControllerAndCloses)
{
    dravo::client::initializeClientResources();
    QQmlEngine engine;
    QQuickItem dialogParent;
    TCharacterSelectionController controller(std::make_shared<dravo::config::TClientOptions>(), &engine,
                                             &dialogParent);
    dravo::authentication::TWorldListEntry world;
    world.id = 1;
    world.name = QStringLiteral("Aurora");
    dravo::authentication::TCharacterListEntry character;
    character.name = QStringLiteral("<b>Ada</b>");
    character.worldId = 1;
    controller.setCharacterData({character}, {{1, world}});

    controller.showCharacterSelection();
    QQuickItem *pItem = controller.dialogItem();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->property("controller").value<QObject *>(), &controller);
    EXPECT_EQ(pItem->parentItem(), &dialogParent);
    EXPECT_TRUE(pItem->isVisible());

    QSignalSpy closed(&controller, &TCharacterSelectionController::dialogClosed);
    QSignalSpy aborted(&controller, &TCharacterSelectionController::abort);
    controller.onCancelClicked();
    EXPECT_EQ(controller.dialogItem(), nullptr);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(aborted.count(), 1);
}

} // namespace

/*
 * Makes the code dialog through its controller in a bare QML engine and reads the controller's
 * values back as properties of the item. Three texts go in with the constructor, showWithText
 * makes the item, later setters write through to it, and finishing drops it. The item pointer is
 * therefore read after showing and not used again once the controller has finished.
 */
#include "authentication/view/twofactor/TTwoFactorEMailCodeEnterTextDialogController.h"
#include "client/ClientResources.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

using dravo::authentication::TTwoFactorEMailCodeEnterTextDialogController;

// Values set before the item exists stay in the controller; of them only the
// button's visibility reaches the item when it is made.
TEST(TwoFactorEMailCodeView, ReceivesTheControllersValues)
{
    dravo::client::initializeClientResources();
    dravo::qmlcomponents::registerQmlTypes();
    QQmlEngine engine;
    // Declared before the controller, like the engine, so that both outlive the object that was
    // given their addresses.
    QQuickItem dialogParent;
    TTwoFactorEMailCodeEnterTextDialogController controller(&engine, &dialogParent, QStringLiteral("Code"),
        QStringLiteral("Enter the code"), QStringLiteral("New code"));
    controller.setButtonVisible(true);
    controller.setAdditionalInfo(QStringLiteral("early"));

    controller.showWithText(QString());
    QQuickItem *pItem = controller.dialogItem();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->property("caption").toString(), QStringLiteral("Code"));
    EXPECT_EQ(pItem->property("description").toString(), QStringLiteral("Enter the code"));
    EXPECT_EQ(pItem->property("buttonDescription").toString(), QStringLiteral("New code"));
    EXPECT_EQ(pItem->property("maxInputLength").toInt(), 6);
    EXPECT_TRUE(pItem->property("buttonVisible").toBool());
    EXPECT_EQ(pItem->property("additionalInfo").toString(), QString());
    EXPECT_EQ(controller.additionalInfo(), QStringLiteral("early"));

    // With the item in place the same setter now reaches it, replacing the empty text, and the
    // markup arrives unchanged.
    controller.setAdditionalInfo(QStringLiteral("<b>sent</b>"));
    controller.setAdditionalInfoTextVisible(true);
    EXPECT_EQ(pItem->property("additionalInfo").toString(), QStringLiteral("<b>sent</b>"));
    EXPECT_TRUE(pItem->property("additionalInfoTextVisible").toBool());

    controller.onControllerFinished();
    EXPECT_EQ(controller.dialogItem(), nullptr);
}

} // namespace

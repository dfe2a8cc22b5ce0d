// The console's QML files load and bind to their controllers: the console
// item below a parent, both dialogs through their controllers.
#include "chat/storage/TWhiteBlacklist.h"
#include "chat/view/ChatConsoleFixture.h"
#include "chat/view/ChatViewQmlTypeRegistration.h"
#include "chat/view/dialogs/TOpenChatChannelDialogController.h"
#include "chat/view/dialogs/TWhiteBlacklistDialogController.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include <QQuickItem>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

class ChatViewQmlTest : public ::testing::Test {
protected:
    ChatViewQmlTest()
    {
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::chat::registerChatViewQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        m_Parent.setSize(QSizeF(640, 480));
    }

    QQmlEngine m_Engine;
    QQuickItem m_Parent;
};

TEST_F(ChatViewQmlTest, TheConsoleItemShowsTheControllersModels)
{
    QQuickItem *pChat = dravo::chat::createChatConsoleItem(&m_Engine, &m_Parent);
    ASSERT_NE(pChat, nullptr);
    EXPECT_EQ(pChat->objectName(), QStringLiteral("chat"));
    auto pOptions = std::make_shared<dravo::config::TClientOptions>();
    {
        dravo::chat::TChatController console(10, &m_Parent, pChat, &m_Engine, pOptions, nullptr, nullptr,
            nullptr, nullptr, std::make_shared<dravo::chat::TChatModeManager>());
        EXPECT_EQ(pChat->property("chatChannelModel").value<QObject *>(), &console.getMainOutput());
        EXPECT_EQ(pChat->property("chatController").value<QObject *>(), &console);
        pChat->setProperty("currentChatInput", QStringLiteral("typed"));
        EXPECT_EQ(pChat->findChild<QObject *>(QStringLiteral("chatInput"))->property("text").toString(),
            QStringLiteral("typed"));
        console.handleGameAction(std::make_shared<dravo::input::TGameActionSelectAllText>());
        EXPECT_EQ(pChat->property("currentChatInputselectedText").toString(), QStringLiteral("typed"));
    }
    EXPECT_EQ(pChat->property("chatController").value<QObject *>(), nullptr);
}

TEST_F(ChatViewQmlTest, TheOpenChannelDialogListsTheChannels)
{
    dravo::chat::TOpenChatChannelDialogController dialog(&m_Engine, &m_Parent);
    dialog.showAvailableChannels(
        { std::make_shared<dravo::chat::TChannelIDChatChannelIdentifier>("Trade", 5) });
    ASSERT_NE(dialog.dialogItem(), nullptr);
    EXPECT_EQ(dialog.dialogItem()->property("channelsModel").toStringList(), QStringList { "Trade" });
    EXPECT_EQ(dialog.dialogItem()
                  ->findChild<QObject *>(QStringLiteral("openChannelList"))
                  ->property("count")
                  .toInt(),
        1);
}

TEST_F(ChatViewQmlTest, TheWhiteBlacklistDialogShowsItsRows)
{
    auto pList = std::make_shared<dravo::chat::TWhiteBlacklist>();
    pList->setLists({}, { { "Bob", true } });
    dravo::chat::TWhiteBlacklistDialogController dialog(pList, &m_Engine, &m_Parent);
    dialog.showWhiteBlacklistDialog();
    ASSERT_NE(dialog.dialogItem(), nullptr);
    EXPECT_EQ(dialog.dialogItem()->property("blacklistSource").toList().size(), 1);
    dialog.onOkClicked();
    EXPECT_EQ(pList->getBlacklist().size(), 1u);
}

} // namespace

// The console's QML files load and bind to their controllers: the console
// item below a parent, both dialogs through their controllers.
#include "chat/channel/TChatChannel.h"
#include "chat/storage/TWhiteBlacklist.h"
#include "chat/view/ChatConsoleFixture.h"
#include "chat/view/ChatViewQmlTypeRegistration.h"
#include "chat/view/dialogs/TOpenChatChannelDialogController.h"
#include "chat/view/dialogs/TWhiteBlacklistDialogController.h"
#include "chat/view/output/TChatChannelController.h"
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "input/chatidentifiers/TLocalChatChannelIdentifier.h"
#include "input/gameactions/ChatGameActions.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "support/Eventually.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QVariant>

#include <gtest/gtest.h>
#include <vector>

namespace {

// The engine comes before the parent item among the members, so it is destroyed after it and items
// below the parent never outlive the engine that made them.
class ChatViewQmlTest : public ::testing::Test {
protected:
    // The registrars are added first because registerQmlTypes is what runs them. This happens
    // again for each test. The scene graph backend is set here too, as it has to be chosen before
    // the first window exists.
    ChatViewQmlTest()
    {
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::chat::registerChatViewQmlTypes);
        dravo::qmlcomponents::registerQmlTypes();
        m_Parent.setSize(QSizeF(640, 480));
        // The offscreen platform has no OpenGL; the software scene graph draws without it.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    }

    // An output of the model in a shown window 400 by 300 pixels.
    std::unique_ptr<QQuickItem> showOutput(QQuickWindow &window, dravo::chat::TChatChannelController &model)
    {
        window.resize(400, 300);
        QQmlComponent component(&m_Engine, QUrl(QStringLiteral("qrc:/qml/ChatOutput.qml")));
        // Creation is done in two halves so that parent, size and model are in place before the
        // item's completion handlers run. Each beginCreate needs its completeCreate.
        std::unique_ptr<QQuickItem> pOutput(
            qobject_cast<QQuickItem *>(component.beginCreate(m_Engine.rootContext())));
        // An EXPECT with a return of its own, because ASSERT cannot be used in a function that
        // returns a value. The callers check for null.
        EXPECT_NE(pOutput, nullptr) << component.errorString().toStdString();
        if (!pOutput)
            return nullptr;
        // Sets only the visual parent. The returned pointer owns the item, so the callers declare
        // the window first and the item goes before it.
        pOutput->setParentItem(window.contentItem());
        pOutput->setSize(QSizeF(400, 300));
        pOutput->setProperty("channelModel", QVariant::fromValue<QObject *>(&model));
        component.completeCreate();
        window.show();
        return pOutput;
    }
    static void addLines(dravo::chat::TChatChannel &channel, const QStringList &lines)
    {
        for (const QString &line : lines) {
            dravo::chat::TChatEntry entry;
            entry.text = line;
            entry.color = Qt::white;
            // A fixed time gives the lines the same text, and so the same width, on each run.
            entry.time = QDateTime(QDate(2026, 12, 28), QTime(9, 5));
            channel.addEntry(entry);
        }
    }
    // Null until the view has made the item for that row, so callers wait for it before they use
    // it.
    static QQuickItem *row(QQuickItem &output, int index)
    {
        QQuickItem *pRow = nullptr;
        QMetaObject::invokeMethod(
            &output, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, pRow), Q_ARG(int, index));
        return pRow;
    }

    // A local chat channel that the model shows.
    static std::shared_ptr<dravo::chat::TChatChannel> localChannelOf(
        dravo::chat::TChatChannelController &model)
    {
        // The caller keeps the channel and adds lines to it later. The model picks them up because
        // it is already showing the channel.
        auto pChannel = std::make_shared<dravo::chat::TChatChannel>(
            5, std::make_shared<dravo::chat::TLocalChatChannelIdentifier>());
        model.setChatChannel(pChannel);
        return pChannel;
    }

    QQmlEngine m_Engine;
    QQuickItem m_Parent;
    const std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
};

// Checks the binding in both directions: the item is given the controller's models, and a text set
// on the item reaches the input field and can be selected from the console.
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
        // Read from the input field itself and not from the item's property, so a broken binding
        // between the two is caught.
        EXPECT_EQ(pChat->findChild<QObject *>(QStringLiteral("chatInput"))->property("text").toString(),
            QStringLiteral("typed"));
        console.handleGameAction(std::make_shared<dravo::input::TGameActionSelectAllText>());
        EXPECT_EQ(pChat->property("currentChatInputselectedText").toString(), QStringLiteral("typed"));
    }
    // The console ended with the block above while the item lives on below its parent. The item
    // must not keep pointing at the controller that is gone.
    EXPECT_EQ(pChat->property("chatController").value<QObject *>(), nullptr);
}

// The handles between the console's outputs go with the console: the split
// view makes them without an owner of their own.
TEST_F(ChatViewQmlTest, TheConsoleTakesTheHandlesBetweenItsOutputsWithIt)
{
    QQuickItem *pChat = dravo::chat::createChatConsoleItem(&m_Engine, &m_Parent);
    ASSERT_NE(pChat, nullptr);
    auto *pSplitView = pChat->findChild<QQuickItem *>(QStringLiteral("chatSplitView"));
    ASSERT_NE(pSplitView, nullptr);
    // The split view's children are its handles and the one item that holds the contents, so
    // leaving that one out gives the handles.
    const QObject *pContent = pSplitView->property("contentItem").value<QObject *>();
    // These pointers turn null when their item is deleted, without keeping it alive, which makes
    // them fit to look at after the console is gone.
    std::vector<QPointer<QQuickItem>> handles;
    for (QQuickItem *pChild : pSplitView->childItems()) {
        if (pChild != pContent)
            handles.emplace_back(pChild);
    }
    // Without any handle the loop at the end would check nothing and still pass.
    ASSERT_FALSE(handles.empty());
    // The item removes itself from its parent as it is deleted, so the parent does not delete it a
    // second time.
    delete pChat;
    for (const QPointer<QQuickItem> &pHandle : handles)
        EXPECT_TRUE(pHandle.isNull());
}

// Rows of an output take the model's selection when they are made and when
// it changes, and showing it changes no row's text again, so the text-change
// handler does not call itself until the stack runs out.
TEST_F(ChatViewQmlTest, AnOutputsRowsShowTheSelectionWithoutAWarning)
{
    QStringList warnings;
    QObject::connect(&m_Engine, &QQmlEngine::warnings, [&](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            warnings.append(error.toString());
    });
    // Made before the window and the output, so that it is destroyed after the item that shows it.
    dravo::chat::TChatChannelController model(m_pOptions, nullptr, false);
    const auto pChannel = localChannelOf(model);

    QQuickWindow window;
    const std::unique_ptr<QQuickItem> pOutput = showOutput(window, model);
    ASSERT_NE(pOutput, nullptr);
    addLines(*pChannel, { "line 0", "line 1", "line 2", "line 3", "line 4" });
    model.selectAll();
    // The rows are made while the event loop runs, so the count is waited for and not read at
    // once.
    EXPECT_EVENTUALLY(pOutput->property("count").toInt() == 5);
    const auto row = [&](int index) { return ChatViewQmlTest::row(*pOutput, index); };
    EXPECT_EVENTUALLY(row(0) != nullptr && row(4) != nullptr);
    ASSERT_NE(row(0), nullptr);
    EXPECT_TRUE(row(0)->property("selectedText").toString().endsWith(QLatin1String("line 4")));
    EXPECT_TRUE(row(4)->property("selectedText").toString().endsWith(QLatin1String("line 0")));
    // A new selection clears the old one in the rows that show it.
    model.startNewSelection(2, 0);
    // No waiting here: the rows follow the model's change directly. Rows 0 and 4 were both
    // selected a moment ago.
    EXPECT_EQ(row(0)->property("selectedText").toString(), QString());
    EXPECT_EQ(row(4)->property("selectedText").toString(), QString());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

// The model works out each row's height for the font the rows are drawn
// in: a row lower than its text let the newest line, at the bottom, hang
// out of the console half cut.
TEST_F(ChatViewQmlTest, EveryRowIsAsHighAsItsTextAndTheNewestStandsWhole)
{
    dravo::chat::TChatChannelController model(m_pOptions, nullptr, false);
    const auto pChannel = localChannelOf(model);
    QQuickWindow window;
    const std::unique_ptr<QQuickItem> pOutput = showOutput(window, model);
    ASSERT_NE(pOutput, nullptr);
    // The middle text is 25 characters repeated 8 times, so 200 in all, far too long for one line
    // at 400 pixels. The short ones around it take a single line.
    addLines(*pChannel,
        { "Welcome to my shop!", QStringLiteral("Have a look at my wares. ").repeated(8), "trade" });
    EXPECT_EVENTUALLY(row(*pOutput, 0) != nullptr && row(*pOutput, 2) != nullptr);
    ASSERT_NE(row(*pOutput, 2), nullptr);
    // Gives the layout a moment to settle, since a row may exist before its final height is known.
    QTest::qWait(50);
    for (int index = 0; index < 3; ++index) {
        const QQuickItem &line = *row(*pOutput, index);
        // Only a row that is too low fails. The half pixel allows for rounding.
        EXPECT_GE(line.height(), line.property("contentHeight").toReal() - 0.5) << index;
    }
    const QQuickItem &newest = *row(*pOutput, 0);
    // Takes the lower edge of the newest text into the output's coordinates and compares it with
    // the output's height of 300, so a row that is high enough but placed too low is caught as
    // well.
    EXPECT_LE(newest.mapToItem(pOutput.get(), QPointF(0, newest.property("contentHeight").toReal())).y(),
        pOutput->height() + 0.5);
}

// With a real engine and parent the dialog makes its item. Both its model property and the count
// of the list inside are checked, because the property alone would not show that the list is bound
// to it.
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
    // Made without options, as nothing here needs the list to be stored.
    auto pList = std::make_shared<dravo::chat::TWhiteBlacklist>();
    pList->setLists({}, { { "Bob", true } });
    dravo::chat::TWhiteBlacklistDialogController dialog(pList, &m_Engine, &m_Parent);
    dialog.showWhiteBlacklistDialog();
    ASSERT_NE(dialog.dialogItem(), nullptr);
    EXPECT_EQ(dialog.dialogItem()->property("blacklistSource").toList().size(), 1);
    // Nothing was edited, so the one entry has to come through the rows and back into the list
    // unchanged in number, this time with the QML bound to the rows.
    dialog.onOkClicked();
    EXPECT_EQ(pList->getBlacklist().size(), 1u);
}

} // namespace

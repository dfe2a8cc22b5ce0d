/*
 * Builds a complete TChatController for console tests and records what it does. After
 * attachSession the console reaches storage, message handler and player through the session mock's
 * default answers. The handler and the session share one storage, so both work on the same
 * channels. Actions the console publishes gather in m_Published in the order they come, and text
 * it writes to the input line is read back from the QML item. The members build on one another, so
 * their order of declaration matters.
 */
#pragma once

// The chat console on a session double that hands out a real channel storage
// and chat handler, with a small QML item in place of Chat.qml that keeps the
// input line's properties.
#include "chat/handlers/TChatProtocolMessageHandler.h"
#include "chat/storage/TChatChannelStorage.h"
#include "chat/storage/TClientChatEntryFactory.h"
#include "chat/view/console/TChatController.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "game/player/TPlayerData.h"
#include "inputhandling/keyboard/TChatModeManager.h"
#include "network/ManualClock.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/urltools/TDravoUrlTools.h"
#include "support/HeldPlayerFileWriter.h"
#include "support/TMockGameSession.h"
#include "support/ThreadNotingFiles.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

class ChatConsoleFixture : public ::testing::Test {
protected:
    using IGameAction = dravo::input::IGameAction;

    // Sets the mock's answers but does not attach the session, so a test can still change options,
    // player or password before the console sees them.
    ChatConsoleFixture()
    {
        m_pPlayer->setName(QStringLiteral("Kira"));
        m_pPlayerData->setLevel(42);
        using ::testing::Return;
        ON_CALL(*m_pSession, getChatChannelStorage()).WillByDefault(Return(m_pStorage));
        ON_CALL(*m_pSession, getChatProtocolMessageHandler()).WillByDefault(Return(m_pHandler));
        ON_CALL(*m_pSession, getPlayerCreature()).WillByDefault(Return(m_pPlayer));
        ON_CALL(*m_pSession, getPlayerData()).WillByDefault(Return(m_pPlayerData));
        // Reads m_Password at the time of the call, so a test may set it at any point before the
        // lookup.
        m_Console.setLoginPasswordLookup([this](const dravo::game::IGameSession &) { return m_Password; });
        QObject::connect(&m_Console, &dravo::chat::TChatController::publishGameAction,
            [this](std::shared_ptr<IGameAction> pAction) { m_Published.push_back(std::move(pAction)); });
    }

    // Static because it runs while the members are still being initialized. The caller owns the
    // item, which must not outlive the engine; create() gives null if the QML does not compile.
    static std::unique_ptr<QObject> makeChatItem(QQmlEngine &engine)
    {
        QQmlComponent component(&engine);
        // selectAllCalls lets a test count the calls of onSelectAllChatInput. The two scroll
        // functions do nothing and are there so that calls to them find a target.
        component.setData(R"(import QtQuick 2.15
            Item {
                property QtObject chatController
                property QtObject chatChannelModel
                property QtObject chatChannelTabModel
                property QtObject secondaryChatChannelModel
                property string currentChatInput
                property int currentSpeechVolume
                property string currentSpeechVolumeButtonState: "1"
                property string currentChatInputselectedText
                property int selectAllCalls
                function onSelectAllChatInput() { selectAllCalls += 1 }
                function onTriggerScrollChatListToEnd() {}
                function onTriggerScrollSecondaryChatListToEnd() {}
            })",
            QUrl(QStringLiteral("qrc:/test/Chat.qml")));
        return std::unique_ptr<QObject>(component.create());
    }

    // New tabs become current only after the session is attached, so channels opened by a test
    // come to the front.
    void attachSession()
    {
        m_Console.setGameSession(m_pSession);
        m_Console.getTabController().setMakeNewTabsCurrent(true);
    }
    // Gives null both for an index past the end and for an action of another type, so one check of
    // the pointer covers both.
    template<typename T>
    std::shared_ptr<T> published(std::size_t index = 0) const
    {
        return index < m_Published.size() ? std::dynamic_pointer_cast<T>(m_Published[index]) : nullptr;
    }
    QString chatInput() const { return m_pChatItem->property("currentChatInput").toString(); }

    QTemporaryDir m_Base;
    // Declared before the item made with it, and so destroyed after it.
    QQmlEngine m_Engine;
    std::unique_ptr<QObject> m_pChatItem = makeChatItem(m_Engine);
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    std::shared_ptr<dravo::test::TThreadNotingFiles> m_pDisk =
        std::make_shared<dravo::test::TThreadNotingFiles>();
    // Rooted in the temporary directory, which QTemporaryDir removes at the end of the test, and
    // working through m_pDisk.
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFiles =
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(QDir(m_Base.path()), m_pDisk);
    dravo::test::THeldPlayerFileWriter m_Writer;
    std::shared_ptr<dravo::chat::TChatModeManager> m_pChatModeManager =
        std::make_shared<dravo::chat::TChatModeManager>();
    std::shared_ptr<dravo::chat::TChatChannelStorage> m_pStorage =
        std::make_shared<dravo::chat::TChatChannelStorage>(
            1000, std::make_shared<dravo::chat::TClientChatEntryFactory>(m_pClock));
    // Storage, clock and options are real; the other collaborators are null or empty, so tests
    // must keep to messages that do without them.
    std::shared_ptr<dravo::chat::TChatProtocolMessageHandler> m_pHandler =
        std::make_shared<dravo::chat::TChatProtocolMessageHandler>(nullptr, nullptr, m_pStorage, nullptr,
            m_pClock, m_pOptions, nullptr, std::weak_ptr<dravo::creatures::TCreature>());
    std::shared_ptr<dravo::creatures::TCreature> m_pPlayer = std::make_shared<dravo::creatures::TCreature>();
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayerData = std::make_shared<dravo::game::TPlayerData>();
    // NiceMock keeps calls without a set answer quiet; they return default values, such as a null
    // pointer.
    std::shared_ptr<::testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<::testing::NiceMock<dravo::test::TMockGameSession>>();
    QString m_Password;
    // Has to stay below the members passed to it, since members are initialized in order of
    // declaration. It gets the chat item as a raw pointer, which stays valid because the item is
    // destroyed later.
    dravo::chat::TChatController m_Console { 3, nullptr, m_pChatItem.get(), nullptr, m_pOptions, nullptr,
        m_pFiles, m_pClock, std::make_shared<dravo::shared::TDravoUrlTools>(), m_pChatModeManager,
        m_Writer.writer() };
    std::vector<std::shared_ptr<IGameAction>> m_Published;
};

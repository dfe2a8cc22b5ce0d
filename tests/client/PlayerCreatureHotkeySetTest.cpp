/*
 * Checks what the client does when the player's creature enters the creature storage: it publishes
 * an action asking for the hotkey set named after the character. The client receives the creature
 * as a weak pointer, so the tests cover both a living creature and one that is gone by then. A spy
 * on the client's action signal records the outcome.
 */
#include "client/gameclient/TGameClient.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "input/gameactions/TGameActionTryToSwitchHotkeySet.h"

#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dravo::input::IGameAction;
using dravo::input::TGameActionTryToSwitchHotkeySet;

class PlayerCreatureHotkeySetTest : public ::testing::Test {
protected:
    // The client is not initialized here, so the handler under test must work on a client that has
    // merely been constructed.
    PlayerCreatureHotkeySetTest()
        : m_client(&m_engine, nullptr, std::make_shared<dravo::config::TClientOptions>(),
              std::make_shared<dravo::config::TDravoConfig>(std::make_shared<QSettings>(
                  m_directory.filePath(QStringLiteral("config.ini")), QSettings::IniFormat)),
              nullptr, nullptr)
        , m_published(&m_client, &dravo::client::TGameClient::publishGameAction)
    {
    }

    // Comes before the client, whose settings file is placed in this folder.
    QTemporaryDir m_directory;
    QQmlEngine m_engine;
    dravo::client::TGameClient m_client;
    QSignalSpy m_published;
    dravo::creatures::TCreatureStorage m_creatures;
};

TEST_F(PlayerCreatureHotkeySetTest, PlayerEnteringAsksQuietlyForTheCharactersHotkeySet)
{
    const auto pPlayer = m_creatures.createCreature(0x10000001u);
    pPlayer->setName(QStringLiteral("Ana Lys"));
    m_client.onPlayerCreatureAddedToCreatureStorage(pPlayer);

    ASSERT_EQ(m_published.count(), 1);
    const auto pAction = m_published.at(0).at(0).value<std::shared_ptr<IGameAction>>();
    // Fatal, because the cast below does not check the type itself and would be undefined for
    // another action.
    ASSERT_EQ(pAction->getActionType(), TGameActionTryToSwitchHotkeySet::ActionType);
    const auto &switchAction = static_cast<const TGameActionTryToSwitchHotkeySet &>(*pAction);
    EXPECT_EQ(switchAction.getHotkeySetName(), QStringLiteral("Ana Lys"));
    // The switch was not requested by the player, so it must not be announced.
    EXPECT_FALSE(switchAction.getAnnounce());
}

TEST_F(PlayerCreatureHotkeySetTest, CreatureAlreadyGonePublishesNothing)
{
    // The weak pointer expires only when both owners let go: the storage through removeCreature()
    // and the local pointer at the end of the block. Without the block the creature would still be
    // alive in the call below.
    std::weak_ptr<dravo::creatures::TCreature> pGone;
    {
        const auto pPlayer = m_creatures.createCreature(1u);
        pGone = pPlayer;
        m_creatures.removeCreature(1u);
    }
    m_client.onPlayerCreatureAddedToCreatureStorage(pGone);
    EXPECT_EQ(m_published.count(), 0);
}

} // namespace

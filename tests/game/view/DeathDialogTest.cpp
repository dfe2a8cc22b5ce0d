/*
 * Follows the death dialog from the request on the game protocol handler, through a countdown of
 * frames, to the text shown and the result of its buttons. A mocked session hands out the two real
 * handlers the dialog listens to. The fixture counts enter-world messages and collects published
 * game actions, which together tell re-entering, logging out and opening the store apart. The
 * store case spans two signals: the button press enters the world, and the store opens when the
 * world is entered.
 */
#include "PanelTestTranslator.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "game/protocol/TGameProtocolMessageHandler.h"
#include "game/view/death/TDeathDialogController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/TGameActionValue.h"
#include "support/TMockGameSession.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::game::TDeathDialogController;
using EButton = dravo::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier;

class DeathDialogTest : public ::testing::Test {
protected:
    DeathDialogTest()
    {
        // Both answers have to be in place before connectToGameSession, which is the dialog's way
        // to the handlers.
        ON_CALL(*m_pSession, getGameProtocolMessageHandler())
            .WillByDefault(::testing::Return(m_pGameHandler));
        ON_CALL(*m_pSession, getPlayerProtocolMessageHandler())
            .WillByDefault(::testing::Return(m_pPlayerHandler));
        m_dialog.connectToGameSession(m_pSession);
        QObject::connect(m_pGameHandler.get(),
            &dravo::game::TGameProtocolMessageHandler::sendEnterWorldMessage,
            [this] { ++m_enterWorldMessages; });
        // Keeps all actions in the order published, so tests can index them and also notice an
        // extra one.
        QObject::connect(&m_dialog, &TDeathDialogController::publishGameAction,
            [this](auto pAction) { m_actions.push_back(pAction); });
    }

    // The message as it stands after the countdown of a request.
    QString messageAfterCountdown(dravo::game::EDeathType type, std::uint8_t factor, bool subsequent)
    {
        emit m_pGameHandler->requestOpenDeathDialog(type, factor, subsequent);
        // The request alone shows no text: the last of these frames brings it up.
        for (int frame = 0; frame < TDeathDialogController::FramesUntilShown; ++frame)
            m_dialog.advanceFrame();
        return m_dialog.message();
    }

    // Declared before the dialog, so it is there first and outlives it. With it, a text reads as
    // its key followed by its arguments, and unfilled places stay visible as %1 to %3.
    TPanelTestTranslator m_translator;
    std::shared_ptr<dravo::game::TGameProtocolMessageHandler> m_pGameHandler =
        std::make_shared<dravo::game::TGameProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr);
    // The tests use this handler just for its worldEntered signal, so its collaborators can be
    // null.
    std::shared_ptr<dravo::game::TPlayerProtocolMessageHandler> m_pPlayerHandler =
        std::make_shared<dravo::game::TPlayerProtocolMessageHandler>(
            nullptr, nullptr, nullptr, nullptr, nullptr, false);
    std::shared_ptr<::testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<::testing::NiceMock<dravo::test::TMockGameSession>>();
    TDeathDialogController m_dialog { nullptr, nullptr };
    int m_enterWorldMessages = 0;
    std::vector<std::shared_ptr<dravo::input::IGameAction>> m_actions;
};

TEST_F(DeathDialogTest, EachKindOfDeathExplainsItsPenaltyWithTheFittingStoreHint)
{
    struct TCase {
        dravo::game::EDeathType type;
        std::uint8_t factor;
        bool subsequent;
        QString message;
    };
    // The store hint is a translated text placed inside another, which is why places repeat. For a
    // regular death the hint fills %1 and brings its own %1|%2|%3, with the outer %2|%3 left
    // behind. For an unfair death with factor 30, the first place takes 100 - 30 = 70 and the hint
    // fills the second, so only the outer %3 remains.
    const std::vector<TCase> cases {
        { dravo::game::DeathRegular, 0, false,
            "death_dialog_regular_death|death_dialog_store_button|%1|%2|%3|%2|%3" },
        { dravo::game::DeathUnfair, 30, false,
            "death_dialog_unfair_death|70|death_dialog_store_button|%1|%2|%3|%3" },
        { dravo::game::DeathUnderAdventurersBlessing, 0, false,
            "death_dialog_adventurers_blessing|death_dialog_store_button|%1|%2|%3|%2|%3" },
        { dravo::game::DeathWithoutPenalty, 0, false,
            "death_dialog_no_penalty|death_dialog_store_button_no_loss|%1|%2|%3|%2|%3" },
        { dravo::game::DeathWithoutPenalty, 0, true,
            "death_dialog_no_penalty|death_dialog_store_button_subsequent_blessing|%1|%2|%3|%2|%3" },
    };
    // One dialog goes through all the cases, so a new request must also replace the text of the
    // one before.
    for (const TCase &c : cases)
        EXPECT_EQ(messageAfterCountdown(c.type, c.factor, c.subsequent), c.message) << c.type;
    EXPECT_EQ(m_dialog.caption(), "death_dialog_caption|%1|%2|%3");
    // The order is store, OK, cancel. Return belongs to the second and Escape to the third.
    ASSERT_EQ(m_dialog.buttons().size(), 3u);
    EXPECT_EQ(m_dialog.buttons()[0]->identifier(), EButton::USER_DEFINED);
    EXPECT_TRUE(m_dialog.buttons()[1]->hasShortcut(QKeySequence(Qt::Key_Return)));
    EXPECT_TRUE(m_dialog.buttons()[2]->hasShortcut(QKeySequence(Qt::Key_Escape)));
}

TEST_F(DeathDialogTest, TheMessageWaitsFiveFramesAndAnUnknownKindShowsNothing)
{
    emit m_pGameHandler->requestOpenDeathDialog(dravo::game::DeathRegular, 0, false);
    // Starts at 1 and so stops one frame short: with a count of five this is four frames.
    for (int frame = 1; frame < TDeathDialogController::FramesUntilShown; ++frame)
        m_dialog.advanceFrame();
    EXPECT_TRUE(m_dialog.message().isEmpty()) << "not before the fifth frame";
    // A newer request starts the count again.
    emit m_pGameHandler->requestOpenDeathDialog(static_cast<dravo::game::EDeathType>(7), 0, false);
    for (int frame = 1; frame < TDeathDialogController::FramesUntilShown; ++frame)
        m_dialog.advanceFrame();
    // The fifth frame since the newer request and the ninth since the first. The regular text must
    // not turn up from the replaced request.
    m_dialog.advanceFrame();
    EXPECT_TRUE(m_dialog.message().isEmpty()) << "kind 7 shows nothing";
    // The countdown is over: later frames show nothing either.
    m_dialog.advanceFrame();
    EXPECT_TRUE(m_dialog.message().isEmpty());
}

TEST_F(DeathDialogTest, OkReentersCancelLogsOutAndStoreReentersThenOpensTheStoreOnce)
{
    messageAfterCountdown(dravo::game::DeathRegular, 0, false);
    // Return acts as OK: it sends the enter-world message and publishes no action.
    m_dialog.onDialogReturnKeyPressed();
    EXPECT_EQ(m_enterWorldMessages, 1);
    EXPECT_TRUE(m_actions.empty());

    messageAfterCountdown(dravo::game::DeathRegular, 0, false);
    m_dialog.onDialogEscapeKeyPressed();
    ASSERT_EQ(m_actions.size(), 1u);
    const auto pQuit = std::dynamic_pointer_cast<dravo::input::TGameActionQuitGame>(m_actions[0]);
    ASSERT_TRUE(pQuit);
    EXPECT_TRUE(pQuit->getValue());
    // Still the 1 from the OK above: cancelling publishes the quit action and does not enter the
    // world.
    EXPECT_EQ(m_enterWorldMessages, 1);

    messageAfterCountdown(dravo::game::DeathRegular, 0, false);
    // The press only notes that the store is wanted. The note has to last until the player handler
    // reports the world.
    m_dialog.onDialogButtonClicked(static_cast<int>(EButton::USER_DEFINED), false);
    EXPECT_EQ(m_enterWorldMessages, 2) << "the store button enters the world as OK does";
    EXPECT_EQ(m_actions.size(), 1u) << "the store waits for the world";
    emit m_pPlayerHandler->worldEntered();
    // The first entry uses up the waiting request, so a later entry into the world must not open
    // the store again.
    emit m_pPlayerHandler->worldEntered();
    ASSERT_EQ(m_actions.size(), 2u) << "the store opens once";
    const auto pStore = std::dynamic_pointer_cast<dravo::input::TGameActionOpenStore>(m_actions[1]);
    ASSERT_TRUE(pStore);
    // Opens by offer: the category is -1 and the offer type alone picks the page.
    EXPECT_EQ(pStore->getValue().openAction, 3);
    EXPECT_EQ(pStore->getValue().categoryType, -1);
    EXPECT_EQ(pStore->getValue().offerType, 11);
}

TEST_F(DeathDialogTest, WithoutSessionTheWorldsEntryOpensNoStore)
{
    messageAfterCountdown(dravo::game::DeathRegular, 0, false);
    m_dialog.onDialogButtonClicked(static_cast<int>(EButton::USER_DEFINED), false);
    // Taking the session away while the store request is waiting must end the dialog's interest in
    // the old handler. That handler is still alive in the fixture, so it can send its signal below
    // and prove that nothing follows.
    m_dialog.connectToGameSession(nullptr);
    emit m_pPlayerHandler->worldEntered();
    EXPECT_TRUE(m_actions.empty());
}

} // namespace

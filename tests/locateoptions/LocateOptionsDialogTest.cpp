// The locate options dialog over a real storage: the refusal on a world
// without optional PvP, the cached edits and what applying publishes.
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/SocialGameActions.h"
#include "input/gameactions/TGameActionSimple.h"
#include "locateoptions/storage/TLocateOptionsStorage.h"
#include "locateoptions/view/LocateOptionsViewQmlTypeRegistration.h"
#include "locateoptions/view/TLocateOptionsDialogController.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "support/TMockGameSession.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::locateoptions::TLocateOptionsDialogController;
using dravo::locateoptions::TLocateOptionsStorage;

// The fixture never connects the session itself. Each test does so when it is ready, so it can
// change the mock's answers or fill the storage first, or leave the dialog without a session
// altogether.
class LocateOptionsDialogTest : public testing::Test {
protected:
    LocateOptionsDialogTest()
    {
        // Qt can carry a custom type in queued connections and inside variants only once it is
        // known to the meta-type system, hence the registration before any signal with this
        // pointer fires.
        qRegisterMetaType<std::shared_ptr<dravo::input::IGameAction>>();
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::gamewindow::registerGameWindowQmlTypes);
        dravo::qmlcomponents::addQmlTypeRegistrar(&dravo::locateoptions::registerLocateOptionsViewQmlTypes);
        // Both registrars are added before this call. The constructor runs anew for each test, so
        // the whole sequence is repeated when several tests share a process.
        dravo::qmlcomponents::registerQmlTypes();
        // A plain QQuickItem without a window starts with zero size, so the parent gets explicit
        // dimensions for the dialog to be placed in.
        m_Parent.setSize(QSizeF(1024, 768));
        // These are defaults, not expectations: a test may call neither getter, and a later
        // ON_CALL for the same method takes precedence over the one made here.
        ON_CALL(*m_pSession, getLocateOptionsStorage()).WillByDefault(testing::Return(m_pStorage));
        ON_CALL(*m_pSession, getWorldType()).WillByDefault(testing::Return(::shared::WorldTypeOptionalPvp));
        QObject::connect(&m_Dialog, &TLocateOptionsDialogController::publishGameAction,
            [this](
                const std::shared_ptr<dravo::input::IGameAction> &pAction) { m_Actions.push_back(pAction); });
    }

    void open()
    {
        m_Dialog.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
            dravo::input::EGameActionType::ShowLocateOptions));
    }
    // The cast is unchecked, so the caller must know that the action at this index is an update.
    // An index past the end makes at() throw instead of reading beyond the vector.
    const dravo::input::TLocateOptionsData &published(std::size_t index) const
    {
        return static_cast<const dravo::input::TGameActionUpdateLocateOptions &>(*m_Actions.at(index))
            .getValue();
    }

    QQmlEngine m_Engine;
    QQuickItem m_Parent;
    std::shared_ptr<TLocateOptionsStorage> m_pStorage = std::make_shared<TLocateOptionsStorage>();
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    // Declared after the engine and the parent because it takes their addresses, and members are
    // built in declaration order and destroyed in reverse.
    TLocateOptionsDialogController m_Dialog { &m_Engine, &m_Parent };
    std::vector<std::shared_ptr<dravo::input::IGameAction>> m_Actions;
};

// The world type is overridden before connecting, so the dialog never sees the optional PvP
// default. The refusal shows as a missing dialog item after the show action.
TEST_F(LocateOptionsDialogTest, OnAnOpenWorldTheDialogIsRefused)
{
    ON_CALL(*m_pSession, getWorldType()).WillByDefault(testing::Return(::shared::WorldTypeOpenPvP));
    m_Dialog.connectToGameSession(m_pSession);
    open();
    EXPECT_EQ(m_Dialog.dialogItem(), nullptr);
}

// With no session there is no storage to read and nobody to inform: the lists read as empty, and
// applying publishes nothing even though a name was typed.
TEST_F(LocateOptionsDialogTest, WithoutASessionItOpensWithEmptyLists)
{
    open();
    ASSERT_NE(m_Dialog.dialogItem(), nullptr);
    EXPECT_TRUE(m_Dialog.characterWhitelist().isEmpty());
    m_Dialog.applyButtonClicked(QStringLiteral("Ann"), QString());
    EXPECT_TRUE(m_Actions.empty());
}

// Edits stay in the dialog until applied; the lists show the server's.
TEST_F(LocateOptionsDialogTest, ApplyingPublishesTheWholeWantedState)
{
    m_pStorage->addToCharacterWhitelist({ QStringLiteral("Zed") });
    m_Dialog.connectToGameSession(m_pSession);
    // Each name is followed by a line break and one more break closes the text, so one name gives
    // "Zed\n\n" and an empty list gives "\n".
    EXPECT_EQ(m_Dialog.characterWhitelist(), QStringLiteral("Zed\n\n"));
    EXPECT_EQ(m_Dialog.guildWhitelist(), QStringLiteral("\n"));
    open();
    ASSERT_NE(m_Dialog.dialogItem(), nullptr);
    QSignalSpy groups(&m_Dialog, &TLocateOptionsDialogController::allowedGroupsChanged);
    m_Dialog.setAllowParty(false);
    // The repeated call sets the value already cached, so the spy must still count a single
    // signal.
    m_Dialog.setAllowParty(false);
    EXPECT_EQ(groups.count(), 1);
    // Closing neither publishes nor rolls back: the edited party flag is still false afterwards
    // and goes out with the later apply.
    m_Dialog.closeButtonClicked();
    EXPECT_TRUE(m_Actions.empty());
    EXPECT_FALSE(m_Dialog.allowParty());
    // The text is split at line breaks, blank lines are dropped and the set merges the repeated
    // name, leaving Ann and Bob. Zed is absent because the typed text stands for the complete
    // list, not for an addition to it.
    m_Dialog.applyButtonClicked(QStringLiteral("Ann\n\nBob\nAnn\n"), QString());
    ASSERT_EQ(m_Actions.size(), 1u);
    EXPECT_EQ(published(0).characterWhitelist,
        (std::set<QString> { QStringLiteral("Ann"), QStringLiteral("Bob") }));
    EXPECT_TRUE(published(0).guildWhitelist.empty());
    // The guild flag was not edited, so it goes out with the value the dialog took from the
    // storage.
    EXPECT_TRUE(published(0).allowGuild);
    EXPECT_FALSE(published(0).allowParty);
    // The server's groups replace the edit.
    m_pStorage->setAllowedGroups(true, true, true, false, false);
    EXPECT_TRUE(m_Dialog.allowParty());
}

// Dropping the session after the dialog was closed by its button is a second reason to close, but
// with no dialog left it must not raise the signal again.
TEST_F(LocateOptionsDialogTest, TheClosingIsAnnouncedOnce)
{
    QSignalSpy closed(&m_Dialog, &TLocateOptionsDialogController::dialogClosed);
    m_Dialog.connectToGameSession(m_pSession);
    open();
    m_Dialog.closeButtonClicked();
    m_Dialog.connectToGameSession(nullptr);
    EXPECT_EQ(closed.count(), 1);
}

} // namespace

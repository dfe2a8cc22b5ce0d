// The quest log dialog over a real storage and handler: the sorted lists, the
// requests it sends, the tracking it asks for and the checkbox in its QML.
#include "QuestLogViewRig.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionToggleWidget.h"
#include "proto/ClientFeatureMessages.pb.h"
#include "questlog/view/TQuestLogController.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QSignalSpy>

namespace {

using dravo::input::TTrackedQuestflagsChange;
using dravo::questlog::TQuestLine;
using dravo::questlog::TQuestLogController;
namespace pp = dravo::protobuf::protocol;

// The fixture puts the controller under test on top of the rig and records what it sends out.
// Requests to the server show up as signals of the protocol handler, while tracking changes and
// the tracker button show up as published actions in m_Actions. Tests play the server by writing
// to m_pStorage directly.
class QuestLogDialogTest : public TQuestLogViewRig {
protected:
    // The recorders are connected before a test sets a session, so the very first request is
    // counted too.
    QuestLogDialogTest()
    {
        QObject::connect(m_pHandler.get(), &dravo::questlog::TQuestLogProtocolMessageHandler::sendGetQuestLog,
            [this] { ++m_QuestLogRequests; });
        QObject::connect(m_pHandler.get(),
            &dravo::questlog::TQuestLogProtocolMessageHandler::sendGetQuestLine,
            [this](const pp::GameclientMessageGetQuestLine &message) {
                // The id is narrowed to int so that the recorded list compares with plain
                // literals.
                m_QuestLineRequests.push_back(static_cast<int>(message.quest_line_id()));
            });
        watchActions(m_Controller);
    }

    // Reads the records by property name, as QML would, in the order the controller lists them. A
    // misspelled property gives an empty text instead of a compile error.
    std::vector<QString> lineTexts(const char *property = "displayText") const
    {
        std::vector<QString> texts;
        for (const QObject *pRecord : m_Controller.questLines())
            texts.push_back(pRecord->property(property).toString());
        return texts;
    }
    std::vector<QString> partNames() const
    {
        std::vector<QString> names;
        for (const QObject *pRecord : m_Controller.selectedQuestLineParts())
            names.push_back(pRecord->property("name").toString());
        return names;
    }
    // Null both when no dialog is open and when no child has that name and type, so a test asserts
    // the result before using it. The search follows QObject parents, which does not reach
    // delegates that a view creates.
    QQuickItem *find(const QString &objectName) const
    {
        return m_Controller.dialogItem() ? m_Controller.dialogItem()->findChild<QQuickItem *>(objectName)
                                         : nullptr;
    }

    // The dialog of the session, open on its one quest line, "Sea", whose
    // parts it has asked for; null when no dialog shows.
    QQuickItem *openTheQuestLineSea()
    {
        // The order matters: opening the dialog empties the list of quest lines, so "Sea" has to
        // arrive after showDialog, as the server's answer would.
        m_Controller.setGameSession(m_pSession);
        m_Controller.showDialog();
        m_pStorage->setQuestLines({ { 1, "Sea", false, {} } });
        QQuickItem *pDialog = m_Controller.dialogItem();
        if (pDialog) {
            // The row is chosen first because openSelectedLine takes no argument. Both names are
            // resolved at run time, so a renamed method would not stop the build; the state check
            // in the checkbox test would fail instead.
            pDialog->setProperty("selectedLineRow", 0);
            QMetaObject::invokeMethod(pDialog, "openSelectedLine");
        }
        return pDialog;
    }

    int m_QuestLogRequests = 0;
    std::vector<int> m_QuestLineRequests;
    // Declared after the counters and so destroyed before them: a signal raised while the
    // controller goes down still finds them alive. The window it draws on belongs to the base
    // class and outlives it as well.
    TQuestLogController m_Controller { m_Window.engine(), m_Window.rootItem() };
};

TEST_F(QuestLogDialogTest, OpeningEmptiesTheListAndAsksForTheQuestLog)
{
    m_Controller.setGameSession(m_pSession);
    m_pStorage->setQuestLines({ { 1, "old", false, {} } });
    // Shows that the line was really listed, so that the empty list below is the work of the
    // opening.
    EXPECT_EQ(lineTexts().size(), 1u);
    m_Controller.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::ShowQuestLog));
    // The old line disappears before an answer arrives, so the player does not see a stale list in
    // the meantime.
    EXPECT_TRUE(lineTexts().empty());
    EXPECT_EQ(m_QuestLogRequests, 1);
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    EXPECT_TRUE(m_Controller.dialogItem()->isVisible());
    // Asked again while open.
    m_Controller.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::ShowQuestLog));
    EXPECT_EQ(m_QuestLogRequests, 2);
    // This action has the same class as the one above and differs in its type alone, so the
    // controller has to look at the type: the count stays at 2.
    m_Controller.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::PlayerMovedByHand));
    EXPECT_EQ(m_QuestLogRequests, 2);
}

// Code units: capitals first, no locale; the completed mark is only in the shown text.
TEST_F(QuestLogDialogTest, QuestLinesAreSortedByNameAndCompletedOnesSaySo)
{
    m_Controller.setGameSession(m_pSession);
    // By code unit "A" is 65, "a" is 97 and "b" is 98, which gives the ids 2, 3, 1. The ids run in
    // another order than the names, so a list left as it arrived would fail.
    m_pStorage->setQuestLines({ { 1, "b", false, {} }, { 2, "A", true, {} }, { 3, "a", false, {} } });
    EXPECT_EQ(lineTexts(), (std::vector<QString> { "A (completed)", "a", "b" }));
    EXPECT_EQ(lineTexts("questLineName"), (std::vector<QString> { "A", "a", "b" }));
    EXPECT_EQ(m_Controller.questLines().at(0)->property("questLineID").toInt(), 2);
}

// The controller remembers the line it asked for last and shows parts for that line alone. An
// answer that comes late for an earlier request must not replace what the player is looking at
// now.
TEST_F(QuestLogDialogTest, OnlyThePartsOfTheLastRequestedLineAreShown)
{
    m_Controller.setGameSession(m_pSession);
    m_pStorage->setQuestLines({ { 1, "A", false, {} }, { 2, "B", false, {} } });
    m_Controller.questLineDetailsRequest(1);
    m_Controller.questLineDetailsRequest(2);
    // Both requests are sent; the second does not hold back or merge with the first.
    EXPECT_EQ(m_QuestLineRequests, (std::vector<int> { 1, 2 }));
    m_pStorage->setQuestLineParts(1, { { 5, "late", "" } });
    EXPECT_TRUE(partNames().empty());
    m_pStorage->setQuestLineParts(2, { { 6, "zeta", "" }, { 7, "Alpha", "" } });
    EXPECT_EQ(partNames(), (std::vector<QString> { "Alpha", "zeta" }));
    // A tracked quest flag's new texts show at once.
    m_pStorage->addOrUpdateTrackedQuestFlag({ 6, QString(), "Beta", "moved on", 1 });
    // Flag 6 was "zeta" and is now "Beta". It is found by its id, its name is replaced and the
    // other part, 7, keeps its own.
    EXPECT_EQ(partNames(), (std::vector<QString> { "Alpha", "Beta" }));
    QSignalSpy parts(&m_Controller, &TQuestLogController::selectedQuestLinePartsChanged);
    m_Controller.questLineDetailsRequest(1);
    EXPECT_EQ(parts.count(), 1);
    EXPECT_TRUE(partNames().empty());
}

// The controller reaches the handler and the storage through the session. Before login its methods
// must therefore do nothing and its queries answer false.
TEST_F(QuestLogDialogTest, WithoutASessionNothingIsSentAndNothingTracked)
{
    m_Controller.showDialog();
    m_Controller.questLineDetailsRequest(4);
    EXPECT_EQ(m_QuestLogRequests, 0);
    EXPECT_TRUE(m_QuestLineRequests.empty());
    EXPECT_FALSE(m_Controller.canTrackAdditionalQuestflags());
    EXPECT_FALSE(m_Controller.isTracked());
}

// The controller asks for a change but does not make it: isTracked follows the storage, which the
// server's report fills.
TEST_F(QuestLogDialogTest, TheCheckboxAsksForTheChangeAndFollowsTheServer)
{
    m_Controller.setGameSession(m_pSession);
    QSignalSpy tracking(&m_Controller, &TQuestLogController::trackingChanged);
    m_Controller.selectedQuestflag(7);
    m_Controller.selectedQuestflag(7);
    // Choosing the part that is already chosen is no change, so two calls give one signal.
    EXPECT_EQ(tracking.count(), 1);
    m_Controller.setTrackingOfQuestflag(true);
    m_Controller.setTrackingOfQuestflag(false);
    // Each call publishes its own action for the chosen flag 7, even though the storage has not
    // changed between them.
    ASSERT_EQ(m_Actions.size(), 2u);
    EXPECT_EQ(trackingChange(0).questflagIDs, (std::vector<std::uint16_t> { 7 }));
    EXPECT_EQ(trackingChange(0).changeMode, TTrackedQuestflagsChange::StartTracking);
    EXPECT_EQ(trackingChange(1).changeMode, TTrackedQuestflagsChange::StopTracking);
    EXPECT_FALSE(m_Controller.isTracked());

    // Three flags are allowed and one is tracked, so there is room for more. The two storage calls
    // together add one signal, from 1 to 2.
    m_pStorage->setTrackingAllowance(3);
    m_pStorage->setTrackedQuestFlags({ { 7, "Sea", "Shore", "", 0 } });
    EXPECT_EQ(tracking.count(), 2);
    EXPECT_TRUE(m_Controller.isTracked());
    EXPECT_TRUE(m_Controller.canTrackAdditionalQuestflags());
}

TEST_F(QuestLogDialogTest, TheStoredTrackingIsAskedForAfterLogin)
{
    m_Controller.setGameSession(m_pSession);
    // The list is put into the storage before the signal is raised, because the request is built
    // from what has been loaded by then. Raising the signal by hand spares the test a real file.
    m_pStorage->loadConfiguration({ { "trackedQuests", QJsonArray { 12, 305 } } });
    emit m_pConfiguration->configurationLoadedForCharacter();
    ASSERT_EQ(m_Actions.size(), 1u);
    EXPECT_EQ(trackingChange(0).questflagIDs, (std::vector<std::uint16_t> { 12, 305 }));
    EXPECT_EQ(trackingChange(0).changeMode, TTrackedQuestflagsChange::StartTracking);
    // Nothing stored: the server is asked to track nothing.
    m_pStorage->loadConfiguration({ { "trackedQuests", QJsonArray {} } });
    emit m_pConfiguration->configurationLoadedForCharacter();
    ASSERT_EQ(m_Actions.size(), 2u);
    EXPECT_TRUE(trackingChange(1).questflagIDs.empty());
}

// An empty set would clear the server's tracking for nothing but a bad file.
TEST_F(QuestLogDialogTest, AnUnreadableStoredListAsksForNoEmptySet)
{
    m_Controller.setGameSession(m_pSession);
    // The capture has to stand before the first load, or the warnings about the unreadable list
    // would be missed.
    TLogCapture log;
    m_pStorage->loadConfiguration({ { "trackedQuests", "12" } });
    emit m_pConfiguration->configurationLoadedForCharacter();
    m_pStorage->loadConfiguration({ { "trackedQuests", QJsonArray { "x", 9 } } });
    emit m_pConfiguration->configurationLoadedForCharacter();
    // Two loads but one action: the text "12" is no array and asks for nothing, while the array
    // with "x" and 9 is still sent.
    ASSERT_EQ(m_Actions.size(), 1u);
    // An element that is no number reads as quest flag 0.
    EXPECT_EQ(trackingChange(0).questflagIDs, (std::vector<std::uint16_t> { 0, 9 }));
    EXPECT_FALSE(log.warnings().isEmpty());
}

TEST_F(QuestLogDialogTest, TheClosingIsAnnouncedOnceAndOnlyForAnOpenDialog)
{
    QSignalSpy closed(&m_Controller, &TQuestLogController::dialogClosed);
    m_Controller.setGameSession(m_pSession);
    m_Controller.setGameSession(nullptr);
    // Neither a new session nor its end announces a closing while no dialog is open.
    EXPECT_EQ(closed.count(), 0);
    m_Controller.showDialog();
    m_Controller.closeButtonPressed();
    // The second press finds no dialog left, and the session set afterwards finds none either, so
    // the count stays at 1.
    m_Controller.closeButtonPressed();
    m_Controller.setGameSession(m_pSession);
    EXPECT_EQ(closed.count(), 1);
}

// No session is set here: the button publishes its action without one.
TEST_F(QuestLogDialogTest, TheTrackerButtonTogglesTheQuestTracker)
{
    m_Controller.questTrackerButtonPressed();
    ASSERT_EQ(m_Actions.size(), 1u);
    const auto *pToggle = dynamic_cast<const dravo::input::TGameActionToggleWidget *>(m_Actions[0].get());
    ASSERT_NE(pToggle, nullptr);
    EXPECT_EQ(pToggle->getWidgetType(), 10);
    EXPECT_EQ(pToggle->getSidebar(), 255);
}

// Without allowance an untracked part cannot be ticked and says why; a
// tracked one can always be unticked.
TEST_F(QuestLogDialogTest, TheCheckboxIsDisabledWithoutAllowanceUnlessTicked)
{
    QQuickItem *pDialog = openTheQuestLineSea();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->property("state").toString(), QStringLiteral("QUESTLINE"));
    EXPECT_EQ(m_QuestLineRequests, (std::vector<int> { 1 }));
    m_pStorage->setQuestLineParts(1, { { 7, "Shore", "Walk <b>the</b> shore" } });
    // The choice is given to the dialog and also straight to the controller, whose tracking
    // answers concern the part it was last told of. Telling it 7 a second time changes nothing.
    pDialog->setProperty("selectedQuestflag", 7);
    m_Controller.selectedQuestflag(7);
    QQuickItem *pBox = find("questTrackCheckBox");
    QQuickItem *pHelp = find("questTrackLimitHelp");
    ASSERT_NE(pBox, nullptr);
    ASSERT_NE(pHelp, nullptr);
    // No allowance has been set in this test, so an unticked part offers nothing the player could
    // do.
    EXPECT_FALSE(pBox->isEnabled());
    EXPECT_TRUE(pHelp->property("visible").toBool());
    // The allowance is still missing; the part is now tracked, and that alone enables the box and
    // hides the help. The items follow without a new selection.
    m_pStorage->setTrackedQuestFlags({ { 7, "Sea", "Shore", "", 0 } });
    EXPECT_TRUE(pBox->property("checked").toBool());
    EXPECT_TRUE(pBox->isEnabled());
    EXPECT_FALSE(pHelp->property("visible").toBool());
}

// The world's report on the chosen part rebuilds the parts: the part stays
// chosen, wherever its new name sorts it, and shows its new text at once.
TEST_F(QuestLogDialogTest, TheChosenPartStaysChosenWithItsNewTextWhenItAdvances)
{
    QQuickItem *pDialog = openTheQuestLineSea();
    ASSERT_NE(pDialog, nullptr);
    m_pStorage->setQuestLineParts(1, { { 7, "Boats", "Count the boats" }, { 8, "Beacon", "Light it" } });
    pDialog->setProperty("selectedQuestflag", 7);
    QQuickItem *pDescription = find("questPartDescription");
    ASSERT_NE(pDescription, nullptr);
    // "Beacon" sorts before "Boats", so flag 7 is in row 1 although it was delivered first.
    EXPECT_EQ(pDialog->property("selectedPartRow").toInt(), 1);
    EXPECT_EQ(pDescription->property("text").toString(), QStringLiteral("Count the boats"));

    m_pStorage->addOrUpdateTrackedQuestFlag({ 7, QString(), "All Boats", "Four of seven counted", 1 });
    // "All Boats" now sorts before "Beacon", which moves flag 7 from row 1 to row 0. A choice kept
    // by row would have jumped to flag 8.
    EXPECT_EQ(pDialog->property("selectedPartRow").toInt(), 0);
    EXPECT_EQ(pDescription->property("text").toString(), QStringLiteral("Four of seven counted"));
    // Another quest line starts with no part chosen.
    QMetaObject::invokeMethod(pDialog, "openSelectedLine");
    // Row -1 stands for no part, and the description is emptied with it.
    EXPECT_EQ(pDialog->property("selectedPartRow").toInt(), -1);
    EXPECT_EQ(pDescription->property("text").toString(), QString());
}

// Escape steps back from a quest line to the list, and closes the list.
TEST_F(QuestLogDialogTest, EscapeStepsBackBeforeItCloses)
{
    QQuickItem *pDialog = openTheQuestLineSea();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->property("questLineName").toString(), QStringLiteral("Sea"));
    // Watched from here on, when the dialog is already open.
    QSignalSpy closed(&m_Controller, &TQuestLogController::dialogClosed);
    QMetaObject::invokeMethod(pDialog, "back");
    // The list is the dialog's default state, whose name is empty.
    EXPECT_TRUE(pDialog->property("state").toString().isEmpty());
    EXPECT_EQ(closed.count(), 0);
    QMetaObject::invokeMethod(pDialog, "back");
    EXPECT_EQ(closed.count(), 1);
    // The controller has let go of the dialog, so pDialog is not used after this.
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
}

} // namespace

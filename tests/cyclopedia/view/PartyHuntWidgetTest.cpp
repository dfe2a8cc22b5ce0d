#include "AnalyticsWidgetRig.h"
#include "creatures/creature/TCreature.h"
#include "cyclopedia/analytics/TPartyHuntStorage.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/view/analytics/TPartyHuntWidgetController.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "proto/ClientCyclopediaMessages.pb.h"

#include <QDateTime>

namespace {

using dravo::cyclopedia::TCyclopediaProtocolMessageHandler;
using dravo::cyclopedia::TPartyHuntMembersListModel;
using dravo::cyclopedia::TPartyHuntStorage;
using dravo::cyclopedia::TPartyHuntWidgetController;
using dravo::cyclopedia::TPartyMemberData;

// The player's creature with the id the party data names it by.
class TPartyHuntTestCreature : public dravo::creatures::TCreature {
public:
    dravo::creatures::TCreatureID getID() const override { return PlayerId; }
    static constexpr dravo::creatures::TCreatureID PlayerId = 7001;
};

// Party flags: 3 a member, 4 the leader, 0 outside any party.
constexpr std::uint8_t PartyHuntMemberFlag = 3;
constexpr std::uint8_t PartyHuntLeaderFlag = 4;

class PartyHuntWidgetTest : public TAnalyticsWidgetRig {
protected:
    // The getters are stubbed before initializeWidget receives the session, so that anything
    // fetched there is the fixture's own object and not the empty pointer a mock returns by
    // default.
    PartyHuntWidgetTest()
    {
        ON_CALL(*m_pSession, getPartyHuntStorage()).WillByDefault(testing::Return(m_pParty));
        // The session hands out a weak pointer, so m_pPlayer is what keeps the creature alive
        // during a test.
        ON_CALL(*m_pSession, getPlayerCreature())
            .WillByDefault(testing::Return(std::weak_ptr<dravo::creatures::TCreature>(m_pPlayer)));
        ON_CALL(*m_pSession, getCyclopediaProtocolMessageHandler())
            .WillByDefault(testing::Return(m_pHandler));
        // Keeps each request as a pair of action and value_2, in the order sent. An empty list
        // therefore means that the server was not asked for anything.
        QObject::connect(m_pHandler.get(), &TCyclopediaProtocolMessageHandler::sendPartyHuntAnalyser,
            [this](const auto &message) {
                m_Requests.push_back({ message.action(), message.value_2() });
            });
        m_Widget.connectToPremiumTimeStorage(m_pPremium);
        m_Widget.initializeWidget(m_pSession);
        watchActions(m_Widget);
    }

    // Damage and healing are the same for each member, 1500 and 20, and turn up again in the
    // expected clipboard text.
    static TPartyMemberData member(
        std::uint32_t id, std::int64_t gain, std::int64_t waste, bool inParty = true)
    {
        TPartyMemberData data;
        data.m_characterID = id;
        data.m_isInParty = inParty;
        data.m_gain = gain;
        data.m_waste = waste;
        data.m_damageDealt = 1500;
        data.m_healingDone = 20;
        return data;
    }

    // The player has a balance of 1200 - 200 = 1000 and member 8 one of 100 - 2000 = -1900. Member
    // 8 has left the party but is still listed and still counts in the totals. Names come in a
    // separate map keyed by id, and bob is entered first so that the listing by name differs from
    // the order of entry.
    void fillParty()
    {
        m_pParty->setPartyMembers(
            { member(TPartyHuntTestCreature::PlayerId, 1200, 200), member(8, 100, 2000, false) },
            { { TPartyHuntTestCreature::PlayerId, QStringLiteral("bob") }, { 8, QStringLiteral("Alice") } });
        m_pParty->setPartyLeaderID(TPartyHuntTestCreature::PlayerId);
    }

    // The controller exposes the model inside a QVariant, so it has to be unpacked before its rows
    // can be read.
    std::vector<QString> memberNames()
    {
        std::vector<QString> names;
        const auto *pModel = m_Widget.partyMemberModel().value<QAbstractItemModel *>();
        for (int row = 0; row < pModel->rowCount(); ++row)
            names.push_back(pModel->index(row, 0).data(TPartyHuntMembersListModel::NameRole).toString());
        return names;
    }

    // Members are destroyed in reverse order, so m_Widget, declared last, goes before the storage,
    // the player and the handler it works with. Keep it last when adding fields.
    std::shared_ptr<TPartyHuntStorage> m_pParty = std::make_shared<TPartyHuntStorage>();
    std::shared_ptr<TPartyHuntTestCreature> m_pPlayer = std::make_shared<TPartyHuntTestCreature>();
    // The handler gets null for all its collaborators because the tests use nothing but its
    // signal.
    std::shared_ptr<TCyclopediaProtocolMessageHandler> m_pHandler =
        std::make_shared<TCyclopediaProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr);
    std::vector<std::pair<int, int>> m_Requests;
    TPartyHuntWidgetController m_Widget { m_Window.rootItem(), m_Window.engine() };
};

TEST_F(PartyHuntWidgetTest, MembersAreListedByNameWhateverTheCaseAndALeaderChangeTouchesOnlyTheLeaderRole)
{
    fillParty();
    EXPECT_EQ(memberNames(), (std::vector<QString> { "Alice", "bob" }));
    // Totals include the member who left: 1200 + 100 = 1300 gain and 200 + 2000 = 2200 waste,
    // which gives a balance of -900.
    EXPECT_EQ(m_Widget.totalGain(), 1300U);
    EXPECT_EQ(m_Widget.totalWaste(), 2200U);
    EXPECT_EQ(m_Widget.totalBalance(), -900);
    auto *pModel = m_Widget.partyMemberModel().value<QAbstractItemModel *>();
    EXPECT_TRUE(pModel->index(1, 0).data(TPartyHuntMembersListModel::IsLeaderRole).toBool());
    EXPECT_EQ(pModel->index(0, 0).data(TPartyHuntMembersListModel::BalanceRole).toLongLong(), -1900);
    EXPECT_FALSE(pModel->index(0, 0).data(Qt::UserRole + 50).isValid());

    // The spy starts after the party is filled, so it counts just the leader change.
    QSignalSpy changed(pModel, &QAbstractItemModel::dataChanged);
    // Id 0 belongs to neither member, so bob in row 1 loses the leader mark and nobody gains it.
    m_pParty->setPartyLeaderID(0);
    ASSERT_EQ(changed.count(), 1);
    // The third argument of dataChanged lists the changed roles. An empty list would mean that all
    // of them may have changed and make views refresh the whole row.
    EXPECT_EQ(changed.front().at(2).value<QVector<int>>(),
        QVector<int> { TPartyHuntMembersListModel::IsLeaderRole });
    EXPECT_FALSE(pModel->index(1, 0).data(TPartyHuntMembersListModel::IsLeaderRole).toBool());
}

TEST_F(PartyHuntWidgetTest, TheMenuOffersWhatThePlayersPlaceInThePartyAllows)
{
    fillParty();
    struct Case {
        std::uint8_t partyFlag;
        std::uint32_t leaderId;
        bool premium;
        std::vector<QString> menu;
    };
    const std::uint32_t player = TPartyHuntTestCreature::PlayerId;
    // A leader may reset for the group, and premium adds the loot type entry. A plain member can
    // just copy, even with premium. In the last case the storage names the player as leader, yet
    // flag 0 brings up the local reset: the player's flag decides here, not the stored leader id.
    for (const Case &c : {
             Case { PartyHuntLeaderFlag, player, true,
                 { "partyhunt_rest_for_group", "partyhunt_set_loot_type_leader", "-", "copy_to_clipboard" } },
             Case { PartyHuntLeaderFlag, player, false,
                 { "partyhunt_rest_for_group", "-", "copy_to_clipboard" } },
             Case { PartyHuntMemberFlag, 8, true, { "copy_to_clipboard" } },
             Case { 0, player, true, { "partyhunt_rest_local", "-", "copy_to_clipboard" } },
         }) {
        m_pPlayer->setPartyFlag(c.partyFlag);
        m_pParty->setPartyLeaderID(c.leaderId);
        setPremium(c.premium);
        m_Widget.requestConfigurationContextMenu();
        EXPECT_EQ(menuTexts(), c.menu) << int(c.partyFlag) << c.premium;
    }

    // The loop ended with flag 0, so the leader's state is set again. Premium is still on from the
    // last case, and the loot type entry needs it.
    m_pPlayer->setPartyFlag(PartyHuntLeaderFlag);
    m_pParty->setPartyLeaderID(player);
    m_Widget.requestConfigurationContextMenu();
    emit menuEntry("partyhunt_rest_for_group")->triggered();
    emit menuEntry("partyhunt_set_loot_type_leader")->triggered();
    ASSERT_EQ(m_Requests.size(), 2U);
    // The second request is the loot type one, where 1 asks for the leader type and 0, further
    // down, for the market type.
    EXPECT_EQ(m_Requests[1].second, 1);
    // Once the storage holds the leader type, a newly requested menu offers the way back to market
    // instead.
    m_pParty->setLootType(true);
    m_Widget.requestConfigurationContextMenu();
    emit menuEntry("partyhunt_set_loot_type_market")->triggered();
    EXPECT_EQ(m_Requests.back().second, 0);

    // The header's menu button opens the same menu; the lens help covers the content.
    m_Menu.clearEntries();
    // The entries were cleared just before, so one found after the click must come from the menu
    // the button opened.
    clickHeaderMenuButton(m_Widget.widgetQuickItem());
    // A fatal assertion inside a helper ends the helper but not the test, so the test has to stop
    // here by itself.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(menuEntry("partyhunt_rest_for_group"), nullptr);
    EXPECT_EQ(lenshelpOver(m_Widget.widgetQuickItem(), "partyHuntLenshelp"),
        std::make_pair(QStringLiteral("partyhunt_lenshelp_caption"), QStringLiteral("partyhunt_lenshelp")));
}

TEST_F(PartyHuntWidgetTest, TheLocalResetClearsTheWidgetWithoutAskingTheServer)
{
    fillParty();
    // Session start and loot type are moved off their initial values to give the reset something
    // to undo.
    m_pParty->setSessionStart(1700000000);
    m_pParty->setLootType(true);
    // No party flag was set, so the player counts as outside any party and the menu offers the
    // local reset.
    m_Widget.requestConfigurationContextMenu();
    emit menuEntry("partyhunt_rest_local")->triggered();
    EXPECT_TRUE(m_Requests.empty());
    EXPECT_TRUE(memberNames().empty());
    EXPECT_EQ(m_Widget.sessionLengthString(), QStringLiteral("00:00h"));
    EXPECT_EQ(m_Widget.lootTypeString(), QStringLiteral("partyhunt_loot_type_market"));
    EXPECT_EQ(m_Widget.totalBalance(), 0);
}

TEST_F(PartyHuntWidgetTest, TheSessionRunsWhileThePlayerIsInThePartyAndStandsStillAfterLeaving)
{
    const auto now = static_cast<std::int32_t>(QDateTime::currentSecsSinceEpoch());
    // 125 minutes are 2 hours and 5 minutes, hence 02:05h below. The string shows whole minutes,
    // which leaves the test almost a minute before it would read 02:06h.
    m_pParty->setSessionStart(now - 125 * 60);
    // A session start alone does not run the timer; the player must also be in the party.
    EXPECT_FALSE(m_Widget.sessionLengthTimer().isActive());
    m_pPlayer->setPartyFlag(PartyHuntMemberFlag);
    EXPECT_TRUE(m_Widget.sessionLengthTimer().isActive());
    EXPECT_EQ(m_Widget.sessionLengthString(), QStringLiteral("02:05h"));

    // Leaving stops the timer but keeps the last length on display instead of resetting it to
    // 00:00h.
    m_pPlayer->setPartyFlag(0);
    EXPECT_FALSE(m_Widget.sessionLengthTimer().isActive());
    EXPECT_EQ(m_Widget.sessionLengthString(), QStringLiteral("02:05h"));

    // A start ahead of the local clock wraps instead of going negative.
    m_pPlayer->setPartyFlag(PartyHuntMemberFlag);
    // The difference is -3600 seconds. In 32 unsigned bits that becomes 4294963696, or about
    // 1193045 hours, which is why the check asks for more than a million.
    m_pParty->setSessionStart(now + 3600);
    EXPECT_GT(m_Widget.sessionLengthString().section(QLatin1Char(':'), 0, 0).toLongLong(), 1000000);
}

TEST_F(PartyHuntWidgetTest, TheCopiedSummaryListsTheTotalsAndTheMembersByName)
{
    // Without a session start the summary opens with the label and a zero length; once a start is
    // set, it opens with "Session: " instead, as checked at the end.
    EXPECT_TRUE(
        m_Widget.buildClipboardText().startsWith(QStringLiteral("huntinganalyser_sessionlength: 00:00h")));
    fillParty();
    m_Widget.requestConfigurationContextMenu();
    emit menuEntry("copy_to_clipboard")->triggered();
    ASSERT_EQ(m_Actions.size(), 1U);
    // The copy travels as a game action, so the test checks its type and text and leaves the
    // system clipboard alone.
    const auto pCopy =
        std::dynamic_pointer_cast<dravo::input::TGameActionCopyTrustedTextToClipboard>(m_Actions[0]);
    ASSERT_TRUE(pCopy);
    // Numbers are grouped by thousands, member lines are indented by a tab, the leader is marked
    // behind the name, and no line break follows the last line.
    EXPECT_EQ(pCopy->getText().toStdString(),
        std::string("huntinganalyser_sessionlength: 00:00h\n"
                    "partyhunt_loot_type_label: partyhunt_loot_type_market\n"
                    "huntinganalyser_gain: 1,300\n"
                    "huntinganalyser_waste: 2,200\n"
                    "huntinganalyser_gain_waste_sum: -900\n"
                    "Alice\n"
                    "\thuntinganalyser_gain: 100\n\thuntinganalyser_waste: 2,000\n"
                    "\thuntinganalyser_gain_waste_sum: -1,900\n\tdamage: 1,500\n\thealing: 20\n"
                    "bob (Leader)\n"
                    "\thuntinganalyser_gain: 1,200\n\thuntinganalyser_waste: 200\n"
                    "\thuntinganalyser_gain_waste_sum: 1,000\n\tdamage: 1,500\n\thealing: 20"));
    m_pParty->setSessionStart(1700000000);
    EXPECT_TRUE(m_Widget.buildClipboardText().startsWith(QStringLiteral("Session: ")));

    // A null session detaches the widget. The storage still holds its members and session start,
    // but the controller must no longer show them: the text is empty and the length is back to
    // zero.
    m_Widget.initializeWidget(nullptr);
    EXPECT_EQ(m_Widget.buildClipboardText(), QString());
    EXPECT_EQ(m_Widget.sessionLengthString(), QStringLiteral("00:00h"));
}

} // namespace

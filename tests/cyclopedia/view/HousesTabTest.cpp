/*
 * Checks the houses tab from its filters and sort orders to the messages its actions send, first
 * on the controller and then through the loaded QML page. Storage, protocol handler and player
 * data are real objects behind a mocked session: houses are reported to the storage, the tab lists
 * them, and an action leaves through the handler's signal, where the fixture records it. An action
 * takes two steps, the request and the accept of the confirmation dialog, which the tests give by
 * emitting the dialog's signal. Reported states are set anew for each test.
 */
#include "../../network/ManualClock.h"
#include "SidebarTestWindow.h"
#include "assets/staticdata/TStaticContentInformation.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "cyclopedia/view/CyclopediaViewQmlTypeRegistration.h"
#include "cyclopedia/view/houses/HouseTexts.h"
#include "cyclopedia/view/houses/THouseActionForm.h"
#include "cyclopedia/view/houses/THousesInfoDialogController.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "qmlcomponents/valuetypes/TWorldMapCameraQmlType.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "shared/textformatting/DateTimeFormatting.h"
#include "support/Eventually.h"
#include "support/TMockGameSession.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QWheelEvent>

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace dravo::cyclopedia;

// The confirmation and result texts show their arguments; every other id
// stands for itself.
class THousesTestTranslator : public QTranslator {
public:
    // The context and the plural count are ignored: the id alone picks the pattern. The table is
    // static, so it is built at the first call and shared by the translators of later tests.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        const QString id = QString::fromLatin1(sourceText);
        static const QHash<QString, QString> patterns {
            { "houses_action_confirm_bid_message", "bid on %1 up to %2, rent %3" },
            { "houses_action_confirm_move_out_message", "leave %1 on %2" },
            { "houses_action_confirm_transfer_message", "give %1 to %2 on %3 for %4" },
            { "houses_error_message_bid4", "wait until %1" },
            { "houses_error_message_bid12", "has %1 of %2" },
            { "houses_error_message_bid13", "overall %1 of %2" },
            { "houses_my_houses_town_name", "My Houses" },
            { "houses_action_dialog_bid_to_high_hover_text", "at most %1" },
        };
        return patterns.value(id, id);
    }

    // No translation file is loaded, so the base class would call this translator empty although
    // it has texts to give.
    bool isEmpty() const override { return false; }
};

// The position follows from the id, house 2 for instance stands at (1002, 1000, 7); the compass
// test reckons its entrance from that. The names are read as UTF-8.
TStaticHouse staticHouse(std::uint32_t id, const char *pName, const char *pTown, std::uint16_t size,
    std::int32_t rent, bool guildHall = false)
{
    TStaticHouse house;
    house.m_HouseID = id;
    house.m_Name = QString::fromUtf8(pName);
    house.m_Town = QString::fromUtf8(pTown);
    house.m_Size = size;
    house.m_Rent = rent;
    house.m_GuildHall = guildHall;
    house.m_Position = dravo::worldmap::TWorldMapCoordinate(1000 + id, 1000, 7);
    return house;
}

// The houses of two towns in every state the server reports, with the real
// storage and handler behind a mocked session.
class HousesTabTest : public testing::Test {
protected:
    using Handler = TCyclopediaProtocolMessageHandler;

    // Runs once for a whole suite, before its first test. HousesTabViewTest inherits it and so
    // installs the same houses again for its own suite.
    static void SetUpTestSuite()
    {
        TStaticContentInformation information;
        // The values are chosen for the sort orders: houses 1 and 3 share the size 40, the names
        // mix cases and numbers of one and two digits, and Keep is the one guild hall.
        information.m_Houses = { staticHouse(1, "House 10", "Portby", 40, 800),
            staticHouse(2, "House 2", "Portby", 60, 1200), staticHouse(3, "house 3", "Portby", 40, 300),
            staticHouse(4, "Loft", "Portby", 20, 100), staticHouse(5, "Mill", "Ashford", 90, 2000),
            staticHouse(6, "Keep", "Portby", 300, 9000, true), staticHouse(7, "Barn", "Portby", 50, 700),
            staticHouse(8, "Shed", "Portby", 10, 50) };
        installStaticDataTables(std::move(information));
    }

    HousesTabTest()
    {
        // Must precede the connection at the end, so that texts made while connecting already come
        // from the patterns.
        QCoreApplication::installTranslator(&m_translator);
        using testing::Return;
        ON_CALL(*pSession, getHousesStorage()).WillByDefault(Return(pHouses));
        ON_CALL(*pSession, getCyclopediaProtocolMessageHandler()).WillByDefault(Return(pHandler));
        ON_CALL(*pSession, getPlayerData()).WillByDefault(Return(pPlayerData));
        // Records action, house, text_2 and value_4 as one line. A bid of 45,000 on house 2 reads
        // "1 2  45000", with two spaces because text_2 is empty. The other fields are looked up in
        // lastMessage. The handler is its own context object, so the connection ends with it.
        QObject::connect(
            pHandler.get(), &Handler::sendCyclopediaHouseAction, pHandler.get(), [this](const auto &message) {
                sent.push_back(std::to_string(message.action()) + " " + std::to_string(message.house_id()) +
                    " " + message.text_2() + " " + std::to_string(message.value_4()));
                lastMessage = message;
            });
        // The bid tests count from this balance: 50,000 is the most a new bid on an ordinary house
        // may be.
        pPlayerData->setBankGoldBalance(50000);
        // The reports go between beginHouseUpdate and endHouseUpdate, and the connection follows
        // last, so the tab finds the finished state when it connects.
        pHouses->beginHouseUpdate();
        // 1 and 2 auctioned with bids, 3 auctioned without, 4 rented by the
        // player, 5 a bid of the player elsewhere, 7 in transfer, 8 moving
        // out; 6 (the guild hall) stays unknown.
        pHouses->setHouseAuctioned(1, "Ann", false, 0, 4000000000U, 5000, 0);
        // A bid of 5,000,000,000 exceeds the 4,294,967,295 that fit into 32 bits, so it comes out
        // right only if it stays 64 bits wide up to the form.
        pHouses->setHouseAuctioned(2, "Bob", false, 0, 3000000000U, 5000000000ULL, 0);
        pHouses->setHouseAuctioned(3, "", false, 0, 2000000000U, 0, 0);
        pHouses->setHouseRented(4, "Me", 0, true, 0, 0);
        // The 12 is the code of the reason why the player may not bid; the test of counts and
        // limits reads its text from this house.
        pHouses->setHouseAuctioned(5, "Me", true, 12, 1000000000U, 10, 10);
        pHouses->setHouseRented(7, "Cid", 0, false, 0, 0);
        // A transfer is reported on top of a rented house, as is the move-out of house 8; the
        // plain rented report comes first.
        pHouses->setHouseTransferPending(7, 100, "Dee", false, 900, true, 0, 0, 0);
        pHouses->setHouseRented(8, "Eve", 0, false, 0, 0);
        pHouses->setHouseMoveOutPending(8, 200, 0);
        pHouses->endHouseUpdate();
        tab.connectToGameSession(pSession);
    }

    // The application holds a bare pointer to the translator, and the next test brings its own.
    ~HousesTabTest() override { QCoreApplication::removeTranslator(&m_translator); }

    // Goes through the proxy and so gives the houses as filtered and sorted, in the order of the
    // view.
    std::vector<std::uint32_t> listedIds()
    {
        std::vector<std::uint32_t> ids;
        auto &proxy = tab.sortProxy();
        for (int row = 0; row < proxy.rowCount(); ++row)
            ids.push_back(proxy.data(proxy.index(row, 0), THousesModel::HouseIdRole).toUInt());
        return ids;
    }

    // Asks the model behind the proxy, so a house is found whatever the filters hide. A house that
    // is not in the model gives an invalid value.
    QVariant role(std::uint32_t houseId, int role)
    {
        auto &model = tab.sortProxy().housesModel();
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.data(model.index(row), THousesModel::HouseIdRole).toUInt() == houseId)
                return model.data(model.index(row), role);
        }
        return {};
    }

    THousesTestTranslator m_translator;
    std::shared_ptr<TManualClock> pClock = std::make_shared<TManualClock>();
    // The storage needs the clock and the handler needs the storage, so these three must stay
    // declared in this order.
    std::shared_ptr<THousesStorage> pHouses = std::make_shared<THousesStorage>(pClock);
    std::shared_ptr<Handler> pHandler = std::make_shared<Handler>(nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pHouses, nullptr);
    std::shared_ptr<dravo::game::TPlayerData> pPlayerData = std::make_shared<dravo::game::TPlayerData>();
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    THousesInfoDialogController tab { nullptr, nullptr };
    std::vector<std::string> sent;
    dravo::protobuf::protocol::GameclientMessageCyclopediaHouseAction lastMessage;
};

TEST_F(HousesTabTest, WithoutASessionOnlyTheOwnHousesEntryIsListed)
{
    THousesInfoDialogController empty { nullptr, nullptr };
    EXPECT_EQ(empty.townFilterModel(), QStringList { QStringLiteral("My Houses") });
    EXPECT_EQ(empty.sortProxy().rowCount(), 0);
    empty.selectHouse(3);
    EXPECT_EQ(empty.currentHouseId(), 0U) << "an empty list has no current house";
    // The player's own entry comes first, then the towns sorted by name and named once each,
    // though seven of the eight houses are in Portby.
    EXPECT_EQ(tab.townFilterModel(),
        (QStringList { QStringLiteral("My Houses"), QStringLiteral("Ashford"), QStringLiteral("Portby") }));
}

TEST_F(HousesTabTest, FiltersCombineTownKindAndState)
{
    struct Row {
        const char *pTown;
        int state;
        int type;
        std::vector<std::uint32_t> ids;
    };
    // An empty town lets the houses of all towns through, while a town nobody knows gives an empty
    // list. Rented takes in houses in transfer and moving out, here 7 and 8.
    const Row rows[] = {
        // Names sort numerically and without regard to case: House 2, house 3, House 10.
        { "Portby", HouseStateAllStates, HouseTypeHouseOrFlat, { 7, 2, 3, 1, 4, 8 } },
        { "Portby", HouseStateAuctioned, HouseTypeHouseOrFlat, { 2, 3, 1 } },
        { "Portby", HouseStateRented, HouseTypeHouseOrFlat, { 7, 4, 8 } },
        // The unknown guild hall shows only under all states.
        { "Portby", HouseStateAllStates, HouseTypeGuildHall, { 6 } },
        { "Portby", HouseStateRented, HouseTypeGuildHall, {} },
        // Own, bid on (in another town) and offered to the player.
        { "My Houses", HouseStateAllStates, HouseTypeHouseOrFlat, { 7, 4, 5 } },
        { "", HouseStateAuctioned, HouseTypeHouseOrFlat, { 2, 3, 1, 5 } },
        { "Nowhere", HouseStateAllStates, HouseTypeHouseOrFlat, {} },
    };
    for (const Row &row : rows) {
        tab.setTownFilter(QString::fromUtf8(row.pTown));
        tab.setStateFilter(row.state);
        tab.setHouseTypeFilter(row.type);
        EXPECT_EQ(listedIds(), row.ids) << row.pTown << " " << row.state << " " << row.type;
    }
}

TEST_F(HousesTabTest, EachSortOrderRanksTheHouses)
{
    struct Row {
        EHousSortOrder order;
        std::vector<std::uint32_t> ids;
    };
    // By size it is 10, 20, 40, 40, 50, 60; of the two 40s house 3 precedes House 10 because 3 is
    // less than 10. By auction end house 2 with 3,000,000,000 precedes house 1 with 4,000,000,000,
    // and house 3 follows both despite its earlier 2,000,000,000, as it has no bid.
    const Row rows[] = {
        { HouseSortByName, { 7, 2, 3, 1, 4, 8 } },
        // Equal sizes fall back to the name.
        { HouseSortBySize, { 8, 4, 3, 1, 7, 2 } },
        { HouseSortByRent, { 8, 4, 3, 7, 1, 2 } },
        // Bids above 32 bits first, then smaller bids, then no bids, then
        // rented, transfer and move-out by name.
        { HouseSortByBid, { 2, 1, 3, 7, 4, 8 } },
        { HouseSortByAuctionEnd, { 2, 1, 3, 7, 4, 8 } },
    };
    tab.setTownFilter(QStringLiteral("Portby"));
    for (const Row &row : rows) {
        tab.setSortOrder(row.order);
        EXPECT_EQ(listedIds(), row.ids) << row.order;
        EXPECT_EQ(
            static_cast<THousSortOption *>(tab.sortOrderModel()[tab.sortOrderCurrentIndex()])->sortOrder(),
            row.order);
    }
}

TEST_F(HousesTabTest, StatusAndReasonTextsFollowTheHouse)
{
    EXPECT_EQ(role(1, THousesModel::ShortStatusStringRole).toString(),
        QStringLiteral("<font color=\"#00f000\">houses_state_auctioned</font>"));
    EXPECT_EQ(role(3, THousesModel::ShortStatusStringRole).toString(),
        QStringLiteral(
            "<font color=\"#00f000\">houses_state_auctioned</font> houses_state_auctioned_no_bits"));
    EXPECT_EQ(role(6, THousesModel::ShortStatusStringRole).toString(), QStringLiteral("updating"));
    // Zero seconds since the epoch is midnight in UTC and thus 01:00 in CET: times are written in
    // Central European time.
    EXPECT_EQ(role(3, THousesModel::PaidUntilStringRole).toString(), QStringLiteral("1970-01-01, 01:00 CET"));
    EXPECT_EQ(role(1, THousesModel::HighestBidRole).toLongLong(), 5000);
    EXPECT_FALSE(role(1, 999).isValid());

    // The renter's name goes into rich text escaped; renovation hides the state.
    pHouses->beginHouseUpdate();
    pHouses->setHouseRented(4, "<b>Me</b>", 0, true, 0, 0);
    pHouses->setHouseRentable(1, false);
    pHouses->endHouseUpdate();
    EXPECT_EQ(role(4, THousesModel::ShortStatusStringRole).toString(),
        QStringLiteral("houses_state_rented_by &lt;b&gt;Me&lt;/b&gt;"));
    EXPECT_EQ(role(1, THousesModel::ShortStatusStringRole).toString(),
        QStringLiteral("houses_scheduled_for_renovation"));
}

TEST_F(HousesTabTest, DisableReasonsNameTheirCountsAndUnknownCodesAreInternal)
{
    // The character has 2 houses overall, 1 house or flat and no guild hall, against limits of 3,
    // 2 and 1. Code 12 picks its pair by the guild hall flag, code 13 uses the overall pair.
    const TCharacterHousesInfo info { 0, 2, 1, 0 };
    const THousesLimits limits { 3, 2, 1 };
    struct Row {
        std::uint8_t code;
        bool guildHall;
        const char *pText;
    };
    // A count of 1 takes the singular and 0 the plural, and the limit chooses its form apart from
    // the count. 23 is the last code here with a text of its own; 24 is the first unknown one and
    // falls back to the internal error.
    const Row rows[] = {
        { 0, false, "" },
        { 3, false, "houses_error_message_bid3" },
        { 12, false, "has 1 houses_amount_singular of 2 houses_amount_plural" },
        { 12, true, "has 0 houses_amount_plural of 1 houses_amount_singular" },
        { 13, false, "overall 2 houses_amount_plural of 3 houses_amount_plural" },
        { 23, false, "houses_error_message_bid23" },
        { 24, false, "error_code_internal" },
    };
    for (const Row &row : rows)
        EXPECT_EQ(formatBidDisableReason(row.code, info, limits, row.guildHall), QString::fromUtf8(row.pText))
            << int(row.code);
    // The known codes end at 28 for the player's own houses and at 18 for an incoming transfer; 0
    // means no reason and gives no text.
    EXPECT_EQ(formatOwnHouseDisableReason(28), QStringLiteral("houses_error_message_own_house28"));
    EXPECT_EQ(formatOwnHouseDisableReason(29), QStringLiteral("error_code_internal"));
    EXPECT_EQ(
        formatIncomingTransferDisableReason(18), QStringLiteral("houses_error_message_incoming_transfer18"));
    EXPECT_EQ(formatIncomingTransferDisableReason(19), QStringLiteral("error_code_internal"));
    EXPECT_EQ(formatIncomingTransferDisableReason(0), QString());
}

// A bid's refusal names the character's counts and the limits, which come in
// their own messages: each redraws the rows, though the houses stay as they were.
TEST_F(HousesTabTest, TheCountsAndLimitsRedrawTheBidRefusals)
{
    auto &model = tab.sortProxy().housesModel();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    pHouses->setCharacterHousesInfo(0, 2, 1, 0);
    pHouses->setHousesLimits(3, 2, 1);
    // One change per message, each spanning the first to the last row. No house was reported
    // again, so without these signals the view would keep the old counts.
    ASSERT_EQ(changed.count(), 2);
    for (const QList<QVariant> &arguments : changed) {
        EXPECT_EQ(arguments.at(0).value<QModelIndex>().row(), 0);
        EXPECT_EQ(arguments.at(1).value<QModelIndex>().row(), model.rowCount() - 1);
    }
    // House 5 was reported with code 12, which the 1 of 2 just set now fills in.
    EXPECT_EQ(role(5, THousesModel::DisableBidReasonStringRole).toString(),
        QStringLiteral("has 1 houses_amount_singular of 2 houses_amount_plural"));
}

TEST_F(HousesTabTest, RentsAndAmountsAreWrittenInTheirShortAndFullForms)
{
    // Rents below 10,000 are written in full. From there on the rest is cut off and not rounded:
    // 999,999 gives 999 k, and the largest 32-bit value gives 4,294 kk.
    const std::pair<std::uint32_t, const char *> rents[] = { { 9999, "9,999" }, { 10000, "10 k" },
        { 999999, "999 k" }, { 1000000, "1 kk" }, { 4294967295U, "4,294 kk" } };
    for (const auto &[rent, text] : rents)
        EXPECT_EQ(formatRentShort(rent), QString::fromUtf8(text)) << rent;
    EXPECT_EQ(formatUnsignedWithThousandSeparators(18446744073709551615ULL),
        QStringLiteral("18,446,744,073,709,551,615"));
}

TEST_F(HousesTabTest, TownRequestsWithinTheDelayAreSentOnce)
{
    tab.setTownFilter(QStringLiteral("Portby"));
    // Setting the same town again and asking outright both fall within the delay and must join the
    // first request.
    tab.setTownFilter(QStringLiteral("Portby"));
    tab.requestDynamicDataForTown();
    EXPECT_EVENTUALLY_EQ(sent.size(), 1U);
    // Waits well past the delay, since a second message would come late and the check above would
    // miss it.
    QTest::qWait(3 * THousesInfoDialogController::DynamicDataRequestDelayMs);
    EXPECT_EQ(sent, (std::vector<std::string> { "0 0 Portby 0" }));
    // The player's own houses are asked for without a town.
    tab.setTownFilter(QStringLiteral("My Houses"));
    EXPECT_EVENTUALLY_EQ(sent.size(), 2U);
    EXPECT_EQ(sent.back(), "0 0  0");
}

TEST_F(HousesTabTest, ABidIsConfirmedWithItsFiguresBeforeItIsSent)
{
    QSignalSpy confirmed(&tab, &THousesInfoDialogController::houseActionConfirmed);
    tab.selectHouse(2);
    tab.onActionBidClicked(45000);
    auto &dialog = tab.confirmationDialog();
    EXPECT_EQ(dialog.caption(), QStringLiteral("houses_action_confirm_caption"));
    EXPECT_EQ(dialog.message(), QStringLiteral("bid on House 2 up to 45,000, rent 1,200"));
    EXPECT_TRUE(sent.empty());

    // Declining sends nothing and announces nothing.
    emit dialog.discardClicked(false);
    emit dialog.acceptClicked(false);
    EXPECT_TRUE(sent.empty()) << "the declined action is gone";
    EXPECT_EQ(confirmed.count(), 1);

    tab.onActionBidClicked(45000);
    emit dialog.acceptClicked(false);
    EXPECT_EQ(sent, (std::vector<std::string> { "1 2  45000" }));
    EXPECT_EQ(confirmed.count(), 2);
}

TEST_F(HousesTabTest, BidsOfNothingOrBeyondTheBalanceAreRefused)
{
    tab.selectHouse(2);
    // 50,001 is one more than the balance. The largest 64-bit value would wrap round if anything
    // were added to it, for instance a limit placed before.
    for (const qulonglong limit : { 0ULL, 50001ULL, 18446744073709551615ULL }) {
        tab.onActionBidClicked(limit);
        // The accept shows that no action is waiting; an unsent message alone could also mean an
        // open question.
        emit tab.confirmationDialog().acceptClicked(false);
        EXPECT_TRUE(sent.empty()) << limit;
    }
    // The whole balance may be bid. It is sent although Bob's bid on house 2 is far higher, so the
    // controller does not compare a bid with the highest one.
    tab.onActionBidClicked(50000);
    emit tab.confirmationDialog().acceptClicked(false);
    EXPECT_EQ(sent, (std::vector<std::string> { "1 2  50000" }));
}

TEST_F(HousesTabTest, ABidMayUseTheLimitPlacedAlreadyAndForAGuildHallTheGuildBank)
{
    // The player placed 20,000 on the guild hall and 10 on the mill; the bank
    // holds 50,000, the guild bank 90,000.
    pHouses->beginHouseUpdate();
    // A limit placed before counts as gold at hand. For the mill 50,000 + 10 = 50,010 is covered;
    // for the guild hall the guild bank stands in for the bank, 90,000 + 20,000 = 110,000. One
    // gold more is refused in both cases.
    pHouses->setHouseAuctioned(6, "Me", true, 0, 1000000000U, 20000, 20000);
    pHouses->endHouseUpdate();
    pPlayerData->setGuildBankGoldBalance(90000);
    const struct {
        std::uint32_t houseId;
        qulonglong limit;
        bool sent;
    } rows[] = {
        { 5, 50010, true },
        { 5, 50011, false },
        { 6, 110000, true },
        { 6, 110001, false },
        { 6, 10000000000ULL, false },
    };
    for (const auto &row : rows) {
        sent.clear();
        tab.selectHouse(row.houseId);
        tab.onActionBidClicked(row.limit);
        emit tab.confirmationDialog().acceptClicked(false);
        EXPECT_EQ(sent.size(), row.sent ? 1U : 0U) << row.houseId << " " << row.limit;
    }

    // The largest bid itself is open to a player with the gold.
    pPlayerData->setBankGoldBalance(10000000000LL);
    sent.clear();
    tab.selectHouse(2);
    tab.onActionBidClicked(10000000000ULL);
    emit tab.confirmationDialog().acceptClicked(false);
    EXPECT_EQ(sent, (std::vector<std::string> { "1 2  10000000000" }));
    tab.onActionBidClicked(10000000001ULL);
    emit tab.confirmationDialog().acceptClicked(false);
    EXPECT_EQ(sent.size(), 1U) << "above the largest bid";
}

TEST_F(HousesTabTest, MoveOutAndTransferDatesAreTheServerSaveOfTheDay)
{
    tab.selectHouse(4);
    struct Row {
        QDate date;
        std::int32_t seconds;
        const char *pShown;
    };
    // The server save is at 10:00 local time, which is 08:00 UTC in the summer row and 09:00 UTC
    // in the winter row, so the offset has to be that of the chosen day and not of the current
    // one.
    const Row rows[] = {
        { QDate(2026, 7, 1), 1782892800, "2026-07-01, 10:00 CEST" },
        { QDate(2026, 1, 15), 1768467600, "2026-01-15, 10:00 CET" },
    };
    for (const Row &row : rows) {
        tab.onActionMoveOutClicked(row.date);
        EXPECT_EQ(tab.confirmationDialog().message(), QStringLiteral("leave Loft on %1").arg(row.pShown));
        emit tab.confirmationDialog().acceptClicked(false);
        EXPECT_EQ(lastMessage.action(), HouseActionMoveOut);
        EXPECT_EQ(lastMessage.value_5(), static_cast<std::uint32_t>(row.seconds)) << row.pShown;
    }
    // The new owner's name is escaped in the rich-text confirmation.
    tab.onActionTransferClicked(QDate(2026, 1, 15), QStringLiteral("<i>Zed</i>"), 3000000000ULL);
    EXPECT_EQ(tab.confirmationDialog().message(),
        QStringLiteral("give Loft to &lt;i&gt;Zed&lt;/i&gt; on 2026-01-15, 10:00 CET for 3,000,000,000"));
    emit tab.confirmationDialog().acceptClicked(false);
    EXPECT_EQ(lastMessage.action(), HouseActionTransfer);
    // Escaping is for the dialog alone; the message carries the name as it was typed.
    EXPECT_EQ(lastMessage.text_6(), "<i>Zed</i>");
    // The price of 3,000,000,000 is too large for a signed 32-bit number.
    EXPECT_EQ(lastMessage.value_4(), 3000000000ULL);
}

// The controller asks about the open form's action with the fields as the
// view hands them in, and drops a move-out or transfer on a refused day.
TEST_F(HousesTabTest, TheOpenFormsActionIsAskedAboutWithItsFields)
{
    tab.selectHouse(4);
    // The days are counted from the last server save; before the day's save that is still
    // yesterday's date, so the current date would not do.
    const QDate lastSave = dravo::shared::lastServerSaveDateTime().date();
    const QString tomorrow = lastSave.addDays(1).toString(Qt::ISODate);
    // sendActionForm takes no action; it asks about the one the form was opened with.
    tab.actionForm()->openAction(HouseActionMoveOut);
    // 31 days is one beyond the last day allowed. The message is still empty because nothing has
    // been asked in this test before.
    tab.sendActionForm(0, lastSave.addDays(31).toString(Qt::ISODate), QString(), QString());
    EXPECT_TRUE(tab.confirmationDialog().message().isEmpty()) << "too late a day is never asked about";
    tab.sendActionForm(0, tomorrow, QString(), QString());
    EXPECT_TRUE(tab.confirmationDialog().message().startsWith(QStringLiteral("leave Loft on ")));
    emit tab.confirmationDialog().acceptClicked(false);
    EXPECT_EQ(lastMessage.action(), HouseActionMoveOut);
    EXPECT_FALSE(tab.actionForm()->isOpen()) << "a confirmed action closes its form";

    tab.actionForm()->openAction(HouseActionTransfer);
    // The fields arrive as text: the name loses its outer spaces and the price becomes a number.
    tab.sendActionForm(0, tomorrow, QStringLiteral(" Zed "), QStringLiteral("3000"));
    emit tab.confirmationDialog().acceptClicked(false);
    EXPECT_EQ(lastMessage.action(), HouseActionTransfer);
    EXPECT_EQ(lastMessage.text_6(), "Zed");
    EXPECT_EQ(lastMessage.value_4(), 3000ULL);
}

// Each action's form asks for its own fields and shows its own texts.
TEST(HouseActionFormTest, EachActionAsksForItsOwnFields)
{
    // A transfer is the one action that needs both a day and terms; cancelling, accepting and
    // rejecting it show the pending transfer instead.
    const struct {
        int action;
        bool date;
        bool terms;
        bool pendingMoveOut;
        bool pendingTransfer;
        const char *pCaption;
        const char *pName;
    } rows[] = {
        { HouseActionBid, false, false, false, false, "houses_action_auction_dialog_caption",
            "houses_action_name_bid" },
        { HouseActionMoveOut, true, false, false, false, "houses_action_move_out_dialog_caption",
            "houses_action_name_move_out" },
        { HouseActionTransfer, true, true, false, false, "houses_action_transfer_dialog_caption",
            "houses_action_name_transfer" },
        { HouseActionCancelMoveOut, false, false, true, false, "houses_action_cancel_move_out_dialog_caption",
            "houses_action_name_cancel_move_out" },
        { HouseActionCancelTransfer, false, false, false, true,
            "houses_action_cancel_transfer_dialog_caption", "houses_action_name_cancel_transfer" },
        { HouseActionAcceptTransfer, false, false, false, true,
            "houses_action_accept_transfer_dialog_caption", "houses_action_name_accept_transfer" },
        { HouseActionRejectTransfer, false, false, false, true,
            "houses_action_reject_transfer_dialog_caption", "houses_action_name_reject_transfer" },
    };
    THouseActionForm form;
    QSignalSpy changed(&form, &THouseActionForm::actionChanged);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.pName);
        form.openAction(row.action);
        EXPECT_EQ(form.action(), row.action);
        EXPECT_EQ(form.needsDate(), row.date);
        EXPECT_EQ(form.needsTransferTerms(), row.terms);
        EXPECT_EQ(form.showsPendingMoveOut(), row.pendingMoveOut);
        EXPECT_EQ(form.showsPendingTransfer(), row.pendingTransfer);
        EXPECT_EQ(form.caption(), QLatin1String(row.pCaption));
        EXPECT_EQ(form.actionName(), QLatin1String(row.pName));
    }
    // The form goes straight from one action to the next without closing, which makes seven
    // changes for the seven rows.
    EXPECT_EQ(changed.count(), 7);
    // A number past the last action closes the form, which is the eighth change; the close after
    // it adds none.
    form.openAction(_EHouseAction_AfterLast);
    EXPECT_FALSE(form.isOpen()) << "no such action";
    form.close();
    EXPECT_EQ(changed.count(), 8) << "closing a closed form changes nothing";
    EXPECT_EQ(form.caption(), QString());
}

// A form may be sent once what its action needs is filled in: a covered bid,
// a day after the last server save and at most 30 days on, and for a
// transfer a new owner, a price and a guild hall's rules read.
TEST(HouseActionFormTest, AFormMayBeSentOnceItsFieldsAreComplete)
{
    const QDate lastSave = dravo::shared::lastServerSaveDateTime().date();
    const QString tomorrow = lastSave.addDays(1).toString(Qt::ISODate);
    const QString lastPossible = lastSave.addDays(30).toString(Qt::ISODate);
    const QString tooLate = lastSave.addDays(31).toString(Qt::ISODate);
    const QString past = lastSave.toString(Qt::ISODate);
    // A bid depends on bidCovered and not on the day, which may be empty. A price of 0 is allowed
    // but an empty one is not, and a name of blanks counts as missing. The rules matter for a
    // guild hall's transfer. Without an action even complete fields do not help.
    const struct {
        int action;
        bool bidCovered;
        QString day;
        const char *pNewOwner;
        const char *pPrice;
        bool guildHall;
        bool rulesRead;
        bool mayBeSent;
    } rows[] = {
        { HouseActionNone, true, tomorrow, "Zed", "1", false, false, false },
        { HouseActionBid, true, QString(), "", "", false, false, true },
        { HouseActionBid, false, tomorrow, "", "", false, false, false },
        { HouseActionMoveOut, false, tomorrow, "", "", false, false, true },
        { HouseActionMoveOut, false, lastPossible, "", "", false, false, true },
        { HouseActionMoveOut, false, tooLate, "", "", false, false, false },
        { HouseActionMoveOut, false, past, "", "", false, false, false },
        { HouseActionMoveOut, false, QStringLiteral("tomorrow"), "", "", false, false, false },
        { HouseActionTransfer, false, tomorrow, "Zed", "0", false, false, true },
        { HouseActionTransfer, false, tomorrow, "  ", "0", false, false, false },
        { HouseActionTransfer, false, tomorrow, "Zed", "", false, false, false },
        { HouseActionTransfer, false, tomorrow, "Zed", "0", true, false, false },
        { HouseActionTransfer, false, tomorrow, "Zed", "0", true, true, true },
        { HouseActionTransfer, false, tooLate, "Zed", "0", false, false, false },
        { HouseActionCancelMoveOut, false, QString(), "", "", false, false, true },
        { HouseActionRejectTransfer, false, QString(), "", "", false, false, true },
    };
    THouseActionForm form;
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.action) + " " + row.day.toStdString() + " " + row.pNewOwner);
        form.openAction(row.action);
        EXPECT_EQ(form.maySend(row.bidCovered, row.day, QLatin1String(row.pNewOwner),
                      QLatin1String(row.pPrice), row.guildHall, row.rulesRead),
            row.mayBeSent);
    }
    EXPECT_EQ(form.dayProblem(QString()), QString()) << "nothing written yet";
    EXPECT_EQ(form.dayProblem(tomorrow), QString());
    EXPECT_EQ(form.dayProblem(past), QStringLiteral("houses_action_dialog_date_not_in_future_hover_text"));
    EXPECT_EQ(form.dayProblem(tooLate), QStringLiteral("houses_error_message_own_house18"));
}

TEST_F(HousesTabTest, AFailedBidExplainsItselfWithTheStoragesCurrentCounts)
{
    // The answer names no counts; they are taken from the storage when it arrives. House 6 is a
    // guild hall, so code 12 reads 0 of 1 and not 1 of 1.
    pHouses->setCharacterHousesInfo(0, 1, 1, 0);
    pHouses->setHousesLimits(1, 1, 1);
    // Emitting the handler's signal plays the server's answer. Its arguments are the house, the
    // action, the code and whether the bid was outbidden.
    emit pHandler->requestHouseActionResultDialog(6, HouseActionBid, 12, false);
    EXPECT_EQ(tab.resultDialog().caption(), QStringLiteral("houses_actions_result_caption"));
    EXPECT_EQ(tab.resultDialog().message(),
        QStringLiteral(
            "houses_actions_bid_failed<br>has 0 houses_amount_plural of 1 houses_amount_singular"));
    emit pHandler->requestHouseActionResultDialog(2, HouseActionBid, 0, true);
    EXPECT_EQ(tab.resultDialog().message(), QStringLiteral("houses_actions_bid_success_outbidden"));
    // A code without a text of its own still gives the failure line, followed by the internal
    // error.
    emit pHandler->requestHouseActionResultDialog(4, HouseActionRejectTransfer, 200, false);
    EXPECT_EQ(tab.resultDialog().message(),
        QStringLiteral("houses_actions_reject_transfer_failed<br>error_code_internal"));
}

TEST_F(HousesTabTest, AHouseIsMadeVisibleAndItsViewComesBack)
{
    tab.makeHouseVisible(0);
    EXPECT_EQ(tab.houseType(), HouseTypeHouseOrFlat);
    // Any order but the first, so that index 0 further down shows the order was put back.
    tab.setSortOrder(HouseSortByRent);
    dravo::input::TCyclopediaPage page;
    page.page = 5;
    page.houseID = 6;
    // Opening the page at a house has to set the filters so that the house is listed: Portby is
    // entry 2 after My Houses and Ashford, and the type changes to guild halls.
    tab.handleGameAction(std::make_shared<dravo::input::TGameActionOpenCyclopedia>(page));
    EXPECT_EQ(tab.houseType(), HouseTypeGuildHall);
    EXPECT_EQ(tab.townFilterCurrentIndex(), 2);
    EXPECT_EQ(tab.sortOrderCurrentIndex(), 0);
    EXPECT_EQ(tab.currentHouseId(), 6U);
    EXPECT_FALSE(tab.disableQmlSelect());

    // Captured before the tab is hidden, since hiding clears the chosen house, the town filter and
    // the reported states in the storage.
    const TCyclopediaDialogContext context = tab.captureContext();
    tab.hideDialogTab();
    EXPECT_EQ(tab.currentHouseId(), 0U);
    EXPECT_EQ(tab.townFilterCurrentIndex(), 0) << "the empty town is not in the list";
    EXPECT_EQ(pHouses->getHouseInformation(2).state, HouseStateUnknown);
    // House 6 comes back though its state is unknown now, because the list is built from the
    // static houses.
    tab.restoreContext(context);
    EXPECT_EQ(tab.houseType(), HouseTypeGuildHall);
    EXPECT_EQ(tab.currentHouseId(), 6U);
    EXPECT_THROW(tab.restoreContext(TMapInfoCyclopediaContext {}), std::invalid_argument);
}

// The tab's view over the real controller, with the balances the bid form
// reads.
class HousesTabViewTest : public HousesTabTest {
protected:
    HousesTabViewTest()
    {
        // The types have to be registered and the balance helper set in the context before the
        // component is created, as the page's bindings look for both when it loads.
        dravo::cyclopedia::registerCyclopediaViewQmlTypes();
        m_Balances.insert(QStringLiteral("bankGoldBalance"), 100);
        m_Balances.insert(QStringLiteral("guildBankGoldBalance"), 0);
        m_Window.engine()->rootContext()->setContextProperty(
            QStringLiteral("storeAndResourceBalanceHelper"), &m_Balances);
        QQmlComponent component(m_Window.engine(), QUrl(QStringLiteral("qrc:/qml/HousesInfoDialog.qml")));
        m_pView.reset(qobject_cast<QQuickItem *>(component.create()));
        // A fatal assertion cannot be used in a constructor, and the test body runs in spite of a
        // failure here. The tests of this fixture therefore check m_pView first.
        if (!m_pView) {
            ADD_FAILURE() << component.errorString().toStdString();
            return;
        }
        m_pView->setParentItem(m_Window.rootItem());
        m_pView->setSize(QSizeF(900, 600));
        // The tab stays owned by the base fixture, which outlives the view.
        m_pView->setProperty("controller", QVariant::fromValue<QObject *>(&tab));
    }

    // A name that is not found gives the text missing, so a comparison fails with a telling value
    // instead of an empty one.
    QVariant shown(const char *pName, const char *pProperty) const
    {
        const QObject *pItem = m_pView ? m_pView->findChild<QObject *>(QLatin1String(pName)) : nullptr;
        return pItem ? pItem->property(pProperty) : QVariant(QStringLiteral("missing"));
    }

    // The house of the list's current entry, 0 without one.
    std::uint32_t currentHouseId() const
    {
        const auto *pModel = m_pView->property("currentModel").value<QObject *>();
        return pModel ? pModel->property("houseId").toUInt() : 0;
    }

    // The marks an icon row shows, by their icon numbers.
    static std::vector<int> iconsOf(const QQuickItem *pIcons)
    {
        // The prefix housesIcon has ten characters, so housesIcon17 leaves 17. Other children of
        // the row are passed over.
        std::vector<int> icons;
        for (const QQuickItem *pChild : pIcons->childItems()) {
            if (pChild->objectName().startsWith(QLatin1String("housesIcon")))
                icons.push_back(pChild->objectName().mid(10).toInt());
        }
        return icons;
    }

    // Chooses the house as the list would and opens the form of the action.
    void openForm(std::uint32_t houseId, int action)
    {
        tab.selectHouse(houseId);
        // The page may follow the choice with a delay, so the form is opened once the list has
        // reached the house.
        EXPECT_EVENTUALLY(currentHouseId() == houseId);
        tab.actionForm()->openAction(action);
    }

    TSidebarTestWindow m_Window;
    QQmlPropertyMap m_Balances;
    // Declared last and so destroyed first, before the balances and the window its items use.
    std::unique_ptr<QQuickItem> m_pView;
};

// The bid form checks the limit against the largest bid and the balances the
// player has, a guild hall's against the guild bank too, and explains the first
// fault it finds.
TEST_F(HousesTabViewTest, TheBidFormAllowsWhatTheBalancesCoverUpToTheLargestBid)
{
    ASSERT_TRUE(m_pView);
    tab.setTownFilter(QStringLiteral("Portby"));
    pHouses->beginHouseUpdate();
    pHouses->setHouseAuctioned(6, "Ann", false, 0, 1000000000U, 500, 0);
    pHouses->endHouseUpdate();
    // The first two rows have 20,000,000,000 in the bank, so the refusal at 10,000,000,001 is due
    // to the largest bid alone. The third and the sixth row bid the same 6,000 from the same
    // balances: the guild bank covers it for the guild hall and not for house 2. 50,101 is one
    // more than both balances together.
    const struct {
        std::uint32_t houseId;
        int houseType;
        qlonglong bank;
        qlonglong guildBank;
        const char *pLimit;
        bool possible;
        const char *pHelp;
    } rows[] = {
        // Bob bid 5,000,000,000 on house 2, Ann 500 on the guild hall.
        { 2, HouseTypeHouseOrFlat, 20000000000LL, 0, "10000000000", true, "" },
        { 2, HouseTypeHouseOrFlat, 20000000000LL, 0, "10000000001", false, "at most 10,000,000,000" },
        { 2, HouseTypeHouseOrFlat, 100, 50000, "6000", false,
            "houses_action_dialog_not_enough_gold_balance_hover_text" },
        { 2, HouseTypeHouseOrFlat, 100, 0, "", false,
            "houses_action_dialog_empty_field_not_allowed_hover_text" },
        // At or below the highest bid it is only a warning.
        { 2, HouseTypeHouseOrFlat, 20000000000LL, 0, "4000", true,
            "houses_action_dialog_bid_less_than_current_hover_text" },
        { 6, HouseTypeGuildHall, 100, 50000, "6000", true, "" },
        { 6, HouseTypeGuildHall, 100, 50000, "50101", false,
            "houses_action_dialog_not_enough_gold_balance_hover_text" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.houseId) + " " + row.pLimit);
        // The type filter has to admit the house before it is chosen, or the list would have no
        // entry for it.
        tab.setHouseTypeFilter(row.houseType);
        m_Balances.insert(QStringLiteral("bankGoldBalance"), row.bank);
        m_Balances.insert(QStringLiteral("guildBankGoldBalance"), row.guildBank);
        openForm(row.houseId, HouseActionBid);
        auto *pLimit = m_pView->findChild<QObject *>(QStringLiteral("housesBidLimit"));
        ASSERT_NE(pLimit, nullptr);
        // The form first offers one more than the highest bid.
        EXPECT_EVENTUALLY_EQ(
            pLimit->property("text").toString(), QLatin1String(row.houseId == 2 ? "5000000001" : "501"));
        // Written after the form has made its own offer, which would otherwise overwrite the
        // limit.
        pLimit->setProperty("text", QString::fromLatin1(row.pLimit));
        EXPECT_EQ(shown("housesActionConfirm", "enabled").toBool(), row.possible);
        EXPECT_EQ(shown("housesBidHelp", "text").toString(), QString::fromLatin1(row.pHelp));
        EXPECT_EQ(shown("housesBidIncreaseHelp", "visible"), true);
        // Closed so that the next row opens the form anew and sees a fresh offer.
        tab.actionForm()->close();
    }
}

// A transfer offered to the player is accepted or rejected, the own one only
// cancelled; the new owner's field asks for Tab until the form closes.
TEST_F(HousesTabViewTest, ATransferShowsTheAnswersOfWhoeverItConcerns)
{
    ASSERT_TRUE(m_pView);
    tab.setTownFilter(QStringLiteral("Portby"));
    pHouses->beginHouseUpdate();
    pHouses->setHouseRented(4, "Me", 0, true, 0, 0);
    // The flag after the price is false here and true for house 7, which was offered to the
    // player; that decides who may answer.
    pHouses->setHouseTransferPending(4, 100, "Dee", false, 900, false, 0, 0, 0);
    pHouses->endHouseUpdate();
    const struct {
        std::uint32_t houseId;
        const char *pName;
        bool cancel;
        bool answers;
        std::vector<int> icons;
    } rows[] = { { 7, "Barn", false, true, { 17 } }, { 4, "Loft", true, false, { 5, 16 } } };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.houseId);
        tab.selectHouse(row.houseId);
        // Once the name has changed the other items show the same house and are read without
        // waiting.
        EXPECT_EVENTUALLY(shown("housesSelectedName", "text") == QVariant(QString::fromLatin1(row.pName)));
        EXPECT_EQ(shown("housesStateCaption", "text"), QStringLiteral("houses_state_rented_caption"));
        EXPECT_EQ(shown("housesCancelTransfer", "visible"), row.cancel);
        EXPECT_EQ(shown("housesAcceptTransfer", "visible"), row.answers);
        EXPECT_EQ(shown("housesRejectTransfer", "visible"), row.answers);
        const auto *pIcons = m_pView->findChild<QQuickItem *>(QStringLiteral("housesSelectedIcons"));
        ASSERT_NE(pIcons, nullptr);
        EXPECT_EQ(iconsOf(pIcons), row.icons);
    }

    tab.selectHouse(4);
    tab.actionForm()->openAction(HouseActionTransfer);
    // Opening the form is not enough; the need for Tab starts when the new owner's field has the
    // focus and must end with the form, even if the field kept it.
    EXPECT_EQ(m_pView->property("needsTabNavigation"), false);
    auto *pNewOwner = m_pView->findChild<QQuickItem *>(QStringLiteral("housesActionNewOwner"));
    ASSERT_NE(pNewOwner, nullptr);
    pNewOwner->forceActiveFocus();
    EXPECT_EQ(m_pView->property("needsTabNavigation"), true);
    tab.actionForm()->close();
    EXPECT_EQ(m_pView->property("needsTabNavigation"), false);
}

// Each direction of the compass moves the preview ten pixels that way, at
// half the game's scale twenty sub-fields; its centre brings the house back.
TEST_F(HousesTabViewTest, TheCompassMovesThePreviewAndItsCentreBringsTheHouseBack)
{
    ASSERT_TRUE(m_pView);
    using dravo::worldmap::TWorldMapSubfieldCoordinate;
    tab.setTownFilter(QStringLiteral("Portby"));
    tab.selectHouse(2);
    EXPECT_EVENTUALLY(currentHouseId() == 2U);
    const auto *pCamera = m_pView->findChild<dravo::qmlcomponents::TWorldMapCameraViewportQmlType *>();
    ASSERT_NE(pCamera, nullptr);
    const auto centre = [&] { return pCamera->viewport()->centerSubfieldCoordinate(); };
    // Clicks through the window at the item's middle, so the item has to be visible and on top. A
    // failed assertion leaves just this lambda, and the test goes on with its next position check.
    const auto click = [&](const char *pName) {
        // A repeater's entries are visual children only.
        const std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *pParent) -> QQuickItem * {
            for (QQuickItem *pChild : pParent->childItems()) {
                if (pChild->objectName() == QLatin1String(pName))
                    return pChild;
                if (QQuickItem *pFound = find(pChild))
                    return pFound;
            }
            return nullptr;
        };
        const QQuickItem *pItem = find(m_pView.get());
        ASSERT_NE(pItem, nullptr) << pName;
        ASSERT_TRUE(pItem->isVisible()) << pName;
        const QPointF middle = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
        QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, middle.toPoint());
    };
    // House 2 stands at (1002, 1000) and a field has 32 sub-fields a side, which gives (32064,
    // 32000).
    const TWorldMapSubfieldCoordinate entrance(1002 * 32, 1000 * 32, 7);
    EXPECT_EQ(centre(), entrance);
    EXPECT_EQ(pCamera->scaleFactor(), 0.5F);

    click("housesPreviewCompassE");
    EXPECT_EQ(centre(), TWorldMapSubfieldCoordinate(entrance.x + 20, entrance.y, 7));
    // Northwest takes 20 from both axes: x returns from 32084 to 32064 and y goes from 32000 to
    // 31980.
    click("housesPreviewCompassNW");
    EXPECT_EQ(centre(), TWorldMapSubfieldCoordinate(entrance.x, entrance.y - 20, 7));
    click("housesPreviewCompassCentre");
    EXPECT_EQ(centre(), entrance);

    // The wheel zooms in a step around the mouse: the sub-field under it
    // stays there while the scale grows to the game's own.
    const auto *pMouse = m_pView->findChild<QQuickItem *>(QStringLiteral("housesPreviewMouseArea"));
    ASSERT_NE(pMouse, nullptr);
    const TWorldMapSubfieldCoordinate underMouse(entrance.x + 80, entrance.y + 40, 7);
    const QPoint point = pCamera->viewport()->subfieldToPixel(underMouse);
    const QPointF scenePoint = pMouse->mapToScene(point);
    QWheelEvent wheel(scenePoint, QPointF(m_Window.window()->mapToGlobal(scenePoint.toPoint())), QPoint(),
        QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_Window.window(), &wheel);
    // The scale may grow over several frames, so the position is compared after it has arrived.
    EXPECT_EVENTUALLY(pCamera->scaleFactor() == 1.0F);
    // Pixels are whole: an odd width puts the centre between two of them.
    EXPECT_LE((pCamera->viewport()->subfieldToPixel(underMouse) - point).manhattanLength(), 1)
        << pCamera->viewport()->subfieldToPixel(underMouse).x() << " " << point.x();
    EXPECT_EQ(m_pView->property("targetScale"), 1.0);
}

// In the cyclopedia's page area, whatever the chosen house's state and the
// action being prepared, the page keeps within its width and the column that
// is taller than the page shows from its top and scrolls by the wheel to its
// lowest control.
TEST_F(HousesTabViewTest, EachStateAndFormKeepsWithinThePageAndScrollsToItsLowestControl)
{
    ASSERT_TRUE(m_pView);
    // The cyclopedia's pages are 668 by 420 pixels.
    const QRectF page(0, 0, 668, 420);
    m_pView->setSize(page.size());
    tab.setTownFilter(QStringLiteral("Portby"));
    const struct {
        std::uint32_t houseId;
        int action;
        const char *pScroller;
        const char *pLowest;
    } rows[] = {
        // Auctions with and without bids, the player's own house, a transfer
        // offered to the player and a move-out of another's.
        { 1, HouseActionNone, "housesDetailsScroller", "housesBid" },
        { 3, HouseActionNone, "housesDetailsScroller", "housesBid" },
        { 4, HouseActionNone, "housesDetailsScroller", "housesTransfer" },
        { 7, HouseActionNone, "housesDetailsScroller", "housesRejectTransfer" },
        { 8, HouseActionNone, "housesDetailsScroller", "housesShowOnMap" },
        { 1, HouseActionBid, "housesActionFormScroller", "housesActionConfirm" },
        { 4, HouseActionMoveOut, "housesActionFormScroller", "housesActionConfirm" },
        { 4, HouseActionTransfer, "housesActionFormScroller", "housesActionConfirm" },
    };
    // An item that is missing or hidden gives an empty rectangle, which within() refuses, so a
    // check cannot pass on something that is not shown.
    const auto rectOf = [&](const char *pName) {
        const auto *pItem = m_pView->findChild<QQuickItem *>(QLatin1String(pName));
        return pItem && pItem->isVisible()
            ? pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()))
            : QRectF();
    };
    const auto within = [](const QRectF &inner, const QRectF &outer) {
        return !inner.isEmpty() && outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner);
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.houseId) + " " + std::to_string(row.action));
        // With HouseActionNone no form opens and the details column is what is checked.
        openForm(row.houseId, row.action);
        for (const char *pName :
            { row.pScroller, "housesPreview", "housesPreviewLayerUp", "housesPreviewZoomIn" })
            EXPECT_EVENTUALLY(within(rectOf(pName), page)) << pName;
        // Each house and each form shows from its top at first.
        const auto *pScroller = m_pView->findChild<QObject *>(QLatin1String(row.pScroller));
        ASSERT_NE(pScroller, nullptr);
        EXPECT_EQ(pScroller->property("contentY").toDouble(), 0.0);
        // The wheel over the scroller's right edge, where its bar stands.
        const QRectF shown = rectOf(row.pScroller);
        const QPointF edge(shown.right() - 4, shown.center().y());
        // Stops as soon as the control is in sight. The 20 notches are an upper bound, so a
        // control that cannot be reached ends in a failed check and not in an endless loop.
        for (int notch = 0; notch < 20 && !within(rectOf(row.pLowest), shown); ++notch) {
            QWheelEvent wheel(edge, QPointF(m_Window.window()->mapToGlobal(edge.toPoint())), QPoint(),
                QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(m_Window.window(), &wheel);
        }
        // The control must lie inside the scroller too, since a clipped one may still be within
        // the page.
        EXPECT_TRUE(within(rectOf(row.pLowest), shown)) << row.pLowest;
        EXPECT_TRUE(within(rectOf(row.pLowest), page)) << row.pLowest;
        tab.actionForm()->close();
    }
}

// A town's houses taller than the list scroll by the wheel over the rows,
// and a click still chooses the house it lands on.
TEST_F(HousesTabViewTest, TheWheelScrollsATownsHousesAndAClickStillChoosesOne)
{
    ASSERT_TRUE(m_pView);
    m_pView->setSize(QSizeF(668, 420));
    tab.setTownFilter(QStringLiteral("Portby"));
    const auto *pList = m_pView->findChild<QQuickItem *>(QStringLiteral("housesList"));
    ASSERT_NE(pList, nullptr);
    // Portby has seven houses, and the type filter leaves out its guild hall.
    EXPECT_EVENTUALLY(pList->property("count").toInt() == 6);
    // The list makes its rows as children of contentItem and need not have one for each entry; a
    // row that does not exist gives an empty rectangle and so counts as out of sight.
    const auto rowRect = [&](int row) {
        const QQuickItem *pRow = nullptr;
        for (const QQuickItem *pChild : pList->property("contentItem").value<QQuickItem *>()->childItems()) {
            if (pChild->objectName() == QStringLiteral("housesRow%1").arg(row))
                pRow = pChild;
        }
        return pRow ? pRow->mapRectToScene(QRectF(0, 0, pRow->width(), pRow->height())) : QRectF();
    };
    const QRectF shown = pList->mapRectToScene(QRectF(0, 0, pList->width(), pList->height()));
    const auto inSight = [&](int row) {
        const QRectF rect = rowRect(row);
        return !rect.isEmpty() && shown.adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect);
    };
    // Both premises have to hold first: if the last row were visible from the start, the wheel
    // would have nothing to show.
    ASSERT_TRUE(inSight(0));
    ASSERT_FALSE(inSight(5)) << "the list is taller than its place";

    for (int notch = 0; notch < 10 && !inSight(5); ++notch) {
        const QPointF middle = shown.center();
        QWheelEvent wheel(middle, QPointF(m_Window.window()->mapToGlobal(middle.toPoint())), QPoint(),
            QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_Window.window(), &wheel);
    }
    // Fatal, because the click below aims at the rectangle of this row.
    ASSERT_TRUE(inSight(5));
    EXPECT_FALSE(inSight(0));
    QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, rowRect(5).center().toPoint());
    // The house is compared with the list's own current item, so the sort order is not repeated
    // here. The two could also agree on a former house if the click had missed; the index below
    // rules that out.
    EXPECT_EVENTUALLY(tab.currentHouseId() ==
        pList->property("currentItem").value<QObject *>()->property("houseIdValue").toUInt());
    EXPECT_EQ(pList->property("currentIndex").toInt(), 5);
}

} // namespace

// The balances every dialog's QML reads: gold that pays, a store balance
// republished as a new object only when it is news, and the server's other
// resource balances as their handlers keep them.
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "exaltation/handlers/TExaltationProtocolMessageHandler.h"
#include "exaltation/storage/TExaltationStorage.h"
#include "game/player/TPlayerData.h"
#include "prey/handlers/TPreyProtocolMessageHandler.h"
#include "prey/storage/TPreyHuntingTaskStorage.h"
#include "prey/storage/TPreyStorage.h"
#include "proto/PlayerMessages.pb.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "skillwheel/handlers/TSkillWheelProtocolMessageHandler.h"
#include "store/qml/TQmlStoreRecords.h"
#include "store/storage/TStoreStorage.h"
#include "store/view/TStoreAndResourceBalanceHelperController.h"
#include "support/TMockGameSession.h"

#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dravo::store::TQmlStoreBalance;
using dravo::store::TStoreAndResourceBalanceHelperController;
using dravo::store::TStoreBalance;

// The row of a balance the views name; -1 for none.
int rowOf(const dravo::store::TCurrentBalancesModel &balances, const QString &type)
{
    for (int row = 0; row < balances.rowCount(); ++row) {
        if (balances.data(balances.index(row), dravo::store::TCurrentBalancesModel::TypeRole).toString() ==
            type)
            return row;
    }
    return -1;
}

QString amountIn(const dravo::store::TCurrentBalancesModel &balances, int row)
{
    return balances.data(balances.index(row), dravo::store::TCurrentBalancesModel::AmountRole).toString();
}

class StoreAndResourceBalanceHelperTest : public ::testing::Test {
protected:
    StoreAndResourceBalanceHelperTest()
    {
        ON_CALL(*m_pSession, getStoreStorage()).WillByDefault(testing::Return(m_pStorage));
        ON_CALL(*m_pSession, getPlayerData()).WillByDefault(testing::Return(m_pPlayerData));
    }

    const TQmlStoreBalance &published() const
    {
        return *static_cast<const TQmlStoreBalance *>(m_Helper.storeBalance());
    }

    std::shared_ptr<dravo::store::TStoreStorage> m_pStorage = std::make_shared<dravo::store::TStoreStorage>();
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayerData = std::make_shared<dravo::game::TPlayerData>();
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    TStoreAndResourceBalanceHelperController m_Helper;
};

TEST_F(StoreAndResourceBalanceHelperTest, BankAndCarriedGoldPayButNeverTheGuildBank)
{
    m_pPlayerData->setBankGoldBalance(1000);
    m_pPlayerData->setInventoryGoldBalance(500);
    m_pPlayerData->setGuildBankGoldBalance(1000000);
    m_Helper.connectToGameSession(m_pSession);
    EXPECT_EQ(m_Helper.totalGoldBalanceString(), "1,500");
    EXPECT_TRUE(m_Helper.hasGuildBankGoldBalance());
    const std::vector<std::pair<int, bool>> prices { { 1500, true }, { 1501, false }, { -5, true },
        { 0, true } };
    for (const auto &[price, affordable] : prices)
        EXPECT_EQ(m_Helper.canAffordWithTotalGoldBalance(price), affordable) << price;

    // The player data tells of its changes in one notice per turn.
    QSignalSpy goldChanged(&m_Helper, &TStoreAndResourceBalanceHelperController::goldBalanceChanged);
    m_pPlayerData->setInventoryGoldBalance(600);
    ASSERT_TRUE(goldChanged.wait());
    EXPECT_EQ(m_Helper.inventoryGoldBalanceString(), "600");
    // Player data that changes elsewhere is no news of gold.
    QSignalSpy playerDataChanged(m_pPlayerData.get(), &dravo::game::TPlayerData::playerDataChanged);
    m_pPlayerData->setStamina(100);
    ASSERT_TRUE(playerDataChanged.wait());
    EXPECT_EQ(goldChanged.count(), 1);
}

TEST_F(StoreAndResourceBalanceHelperTest, OnlyANewStoreBalanceIsPublishedAsANewObject)
{
    EXPECT_FALSE(published().isValid()) << "before any session the balance is on its way";
    EXPECT_TRUE(published().isUpdating());
    EXPECT_EQ(published().totalBalance(), 0);

    m_Helper.connectToGameSession(m_pSession);
    QSignalSpy balanceChanged(&m_Helper, &TStoreAndResourceBalanceHelperController::storeBalanceChanged);
    TStoreBalance balance;
    balance.valid = true;
    balance.total = 250;
    balance.confirmed = 100;
    m_pStorage->setBalance(balance);
    ASSERT_EQ(balanceChanged.count(), 1);
    QPointer<QObject> pFirst = m_Helper.storeBalance();
    EXPECT_EQ(published().totalBalance(), 250);
    EXPECT_FALSE(published().isUpdating());

    // Coins moved into reserve only, or the same balance again: no news.
    balance.reserved = 20;
    m_pStorage->setBalance(balance);
    m_pStorage->setBalanceUpdating(true);
    EXPECT_EQ(balanceChanged.count(), 1);
    EXPECT_EQ(m_Helper.storeBalance(), pFirst.data());

    balance.total = 245;
    m_pStorage->setBalance(balance);
    EXPECT_EQ(balanceChanged.count(), 2);
    EXPECT_NE(m_Helper.storeBalance(), pFirst.data());
    EXPECT_FALSE(pFirst.isNull()) << "QML may still read the replaced balance in this turn";

    // Without a session the last values stay.
    m_Helper.connectToGameSession(nullptr);
    EXPECT_EQ(published().totalBalance(), 245);
}

// The prey, forge and skill-wheel handlers each take their kinds of the one
// resource balance message; the helper shows what their storages keep.
TEST_F(StoreAndResourceBalanceHelperTest, ResourceBalancesReachTheirPropertiesThroughTheirHandlers)
{
    namespace pp = dravo::protobuf::protocol;
    using Helper = TStoreAndResourceBalanceHelperController;
    QTemporaryDir directory;
    auto pConfiguration = std::make_shared<dravo::config::TCharacterConfigurationManager>(
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>()));
    auto pSkillWheel = std::make_shared<::skillwheel::TSkillWheelStorage>();
    pConfiguration->registerPart(pSkillWheel);
    auto pPrey = std::make_shared<dravo::prey::TPreyStorage>();
    auto pHuntingTasks = std::make_shared<dravo::prey::TPreyHuntingTaskStorage>();
    auto pExaltation = std::make_shared<dravo::exaltation::TExaltationStorage>();
    ON_CALL(*m_pSession, getCharacterConfigurationManager()).WillByDefault(testing::Return(pConfiguration));
    ON_CALL(*m_pSession, getPreyStorage()).WillByDefault(testing::Return(pPrey));
    ON_CALL(*m_pSession, getPreyHuntingTaskStorage()).WillByDefault(testing::Return(pHuntingTasks));
    ON_CALL(*m_pSession, getExaltationStorage()).WillByDefault(testing::Return(pExaltation));
    dravo::prey::TPreyProtocolMessageHandler preyHandler(pPrey, pHuntingTasks, nullptr);
    dravo::exaltation::TExaltationProtocolMessageHandler exaltationHandler(pExaltation);
    ::skillwheel::TSkillWheelProtocolMessageHandler skillWheelHandler(pSkillWheel, nullptr, nullptr);
    const auto deliver = [&](int kind, std::uint64_t balance) {
        pp::GameserverMessageResourceBalance message;
        message.set_resource_type(kind);
        message.set_balance(balance);
        preyHandler.handleResourceBalanceMessage(message);
        exaltationHandler.handleResourceBalanceMessage(message);
        skillWheelHandler.handleResourceBalanceMessage(message);
    };

    m_Helper.connectToGameSession(m_pSession);
    EXPECT_EQ(m_Helper.exaltedDustMaximum(), 100) << "the forge's limit before the server tells one";

    // Each balance also in its row of the balance views' model, and only
    // that row is announced.
    struct TRow {
        int kind;
        std::uint64_t balance;
        int (Helper::*property)() const;
        void (Helper::*signal)();
        int shown;
        const char *balanceType;
        const char *amount;
    };
    const TRow rows[] = {
        { 10, 7, &Helper::preyWildcards, &Helper::preyWildcardsChanged, 7, "PreyWildcards", "7" },
        { 50, 1250, &Helper::preyHuntingTaskTokens, &Helper::preyHuntingTaskTokensChanged, 1250,
            "PreyHuntingTaskTokens", "1,250" },
        { 70, 40, &Helper::exaltedDustBalance, &Helper::exaltedCurrencyBalanceChanged, 40, "Dust", "40/100" },
        { 71, 3, &Helper::exaltedSliversCount, &Helper::exaltedCurrencyBalanceChanged, 3, "Slivers", "3" },
        { 72, 2, &Helper::exaltedCoreCount, &Helper::exaltedCurrencyBalanceChanged, 2, "ExaltedCore", "2" },
        // The forge keeps 16 bits of its currencies: more shows as the most, never wrapped.
        { 70, 65536 + 12, &Helper::exaltedDustBalance, &Helper::exaltedCurrencyBalanceChanged, 65535, "Dust",
            "65535/100" },
        { 84, 15, &Helper::lesserFragmentCount, &Helper::fragmentBalanceChanged, 15, "LesserFragments",
            "15" },
        { 85, 30, &Helper::greaterFragmentCount, &Helper::fragmentBalanceChanged, 30, "GreaterFragments",
            "30" },
    };
    const dravo::store::TCurrentBalancesModel &balances = *m_Helper.balances();
    for (const TRow &row : rows) {
        QSignalSpy changed(&m_Helper, row.signal);
        QSignalSpy announced(&balances, &QAbstractItemModel::dataChanged);
        deliver(row.kind, row.balance);
        EXPECT_EQ((m_Helper.*row.property)(), row.shown) << row.kind;
        EXPECT_EQ(changed.count(), 1) << row.kind;
        const int balanceRow = rowOf(balances, row.balanceType);
        // A long number carries its shortened forms after the full one.
        EXPECT_EQ(amountIn(balances, balanceRow).section(QChar(0x9C), 0, 0), row.amount) << row.balanceType;
        ASSERT_EQ(announced.count(), 1) << row.balanceType;
        EXPECT_EQ(announced.at(0).at(0).value<QModelIndex>().row(), balanceRow) << row.balanceType;
        EXPECT_EQ(announced.at(0).at(1).value<QModelIndex>().row(), balanceRow) << row.balanceType;
        // The same balance again is no news.
        deliver(row.kind, row.balance);
        EXPECT_EQ(changed.count(), 1) << row.kind;
    }

    // Gold and kinds of other features change none of these balances.
    QSignalSpy wildcardsChanged(&m_Helper, &Helper::preyWildcardsChanged);
    QSignalSpy forgeChanged(&m_Helper, &Helper::exaltedCurrencyBalanceChanged);
    QSignalSpy fragmentsChanged(&m_Helper, &Helper::fragmentBalanceChanged);
    for (const int kind : { 0, 1, 20, 80, 81 })
        deliver(kind, 99);
    EXPECT_EQ(wildcardsChanged.count() + forgeChanged.count() + fragmentsChanged.count(), 0);

    // A raised dust limit alone is news of the forge.
    pExaltation->setCurrentDustLimit(150);
    EXPECT_EQ(m_Helper.exaltedDustMaximum(), 150);
    EXPECT_EQ(forgeChanged.count(), 1);

    // Without a session the last values stay and the old storages are not heard.
    m_Helper.connectToGameSession(nullptr);
    deliver(84, 1);
    EXPECT_EQ(m_Helper.lesserFragmentCount(), 15);
    EXPECT_EQ(m_Helper.exaltedDustMaximum(), 150);
}

// A balance view shows the model's row of the type it names, and nothing
// for a type the model has no row of: every view names its type as it
// stands, and each is one of the model's.
TEST(CurrentBalanceViewsTest, EveryTypeAViewNamesIsARowOfTheBalances)
{
    const TStoreAndResourceBalanceHelperController helper;
    const dravo::store::TCurrentBalancesModel &balances =
        *const_cast<TStoreAndResourceBalanceHelperController &>(helper).balances();
    const QRegularExpression binding(
        QStringLiteral("\\bbalanceType:\\s*([^;}\\n]*)"), QRegularExpression::MultilineOption);
    const QRegularExpression literal(QStringLiteral("^\"(\\w+)\"$"));
    int named = 0;
    QDirIterator files(QStringLiteral(DRAVO_SOURCE_DIR "/src"), { QStringLiteral("*.qml") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = binding.globalMatch(text); match.hasNext();) {
            const QString value = match.next().captured(1).trimmed();
            const auto type = literal.match(value);
            SCOPED_TRACE(files.fileName().toStdString() + ": " + value.toStdString());
            ASSERT_TRUE(type.hasMatch()) << "name the type as it stands";
            EXPECT_NE(rowOf(balances, type.captured(1)), -1);
            ++named;
        }
    }
    // The scan still finds the views.
    EXPECT_GT(named, 12);
}

} // namespace

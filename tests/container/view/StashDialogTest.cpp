/*
 * Tests the stash dialog controller on a real stash storage, appearances manager and trader
 * storage, with a mocked session handing out the stash. The fixture registers its object types in
 * both the manager and the trader storage, then creates the dialog and connects it. Tests replace
 * the stored counts, set filters and read the resulting slots back in display order. Two further
 * groups check the trader names read from settings and the texts and ordering of a single item
 * slot, neither of which needs the fixture.
 */
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/types/TAppearanceMarketProperties.h"
#include "appearances/types/TAppearanceType.h"
#include "appearances/types/TNpcTradeData.h"
#include "container/qml/TQMLItemSlotData.h"
#include "container/storage/TStashStorage.h"
#include "container/view/dialogs/TStashDialogController.h"
#include "game/trader/TTraderStorage.h"
#include "support/TMockGameSession.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dravo::container::TQMLItemSlotData;
using dravo::container::TStashDialogController;
using ::testing::NiceMock;
using ::testing::Return;

// makeType() casts these numbers to EObjectCategory, so they must stay equal to the enum's values
// for the two categories.
constexpr int CreatureProducts = 24;
constexpr int Amulets = 2;

// One stored kind: its name, market category and the traders that buy it.
struct TKind {
    std::uint16_t id;
    const char *name;
    int category;
    std::vector<QString> buyers;
};

// Builds a stackable type with market properties and one trade entry per buyer. A kind without
// buyers gets an empty trade list, not a null one.
dravo::appearances::TAppearanceType makeType(const TKind &kind)
{
    dravo::appearances::TAppearanceType type;
    type.m_ID = kind.id;
    type.m_Name = QString::fromLatin1(kind.name);
    type.m_IsCumulative = true;
    type.m_pMarketProperties = std::make_shared<dravo::appearances::TAppearanceMarketProperties>();
    type.m_pMarketProperties->m_Category = static_cast<dravo::common::EObjectCategory>(kind.category);
    auto pTrades = std::make_shared<std::vector<dravo::appearances::TNpcTradeData>>();
    for (const QString &buyer : kind.buyers) {
        dravo::appearances::TNpcTradeData trade;
        trade.m_NpcName = buyer;
        // All buyers pay the same, so the tests can tell traders apart only by their names and by
        // what they buy.
        trade.m_BuyPrice = 10;
        pTrades->push_back(trade);
    }
    type.m_pNpcTradeData = pTrades;
    return type;
}

class StashDialogTest : public ::testing::Test {
protected:
    StashDialogTest()
    {
        // Types 501 and 502 have names that differ in case only, and 502 has no buyer. With the
        // eight products 600 to 607, Alma buys 500, 501 and those eight, which makes 10; Bert buys
        // 500 and the eight, which makes 9.
        std::vector<TKind> kinds { { 500, "wolf paw", CreatureProducts, { "Alma", "Bert" } },
            { 501, "Bat Wing", CreatureProducts, { "Alma" } }, { 502, "bat wing", CreatureProducts, {} },
            { 503, "silver amulet", Amulets, {} } };
        // Alma buys ten creature products and is a stash trader; Bert buys nine.
        for (std::uint16_t id = 600; id < 608; ++id)
            kinds.push_back({ id, "product", CreatureProducts, { "Alma", "Bert" } });
        std::vector<dravo::appearances::TAppearanceType> types;
        for (const TKind &kind : kinds) {
            types.push_back(makeType(kind));
            m_pAppearances->insertAppearanceType(
                dravo::appearances::APPEARANCE_CATEGORY_OBJECT, kind.id, types.back());
        }
        // The trader storage finds the traders in the types' trade data, so it needs the complete
        // list, not one type at a time.
        m_pTraders->addTraders(types);
        // Stubbed before the dialog is connected, since the mock would otherwise return an empty
        // pointer for the stash.
        ON_CALL(*m_pSession, getStashStorage()).WillByDefault(Return(m_pStash));
        m_pDialog = std::make_unique<TStashDialogController>(
            &m_Engine, &m_Parent, nullptr, m_pAppearances, m_pTraders, nullptr);
        m_pDialog->connectToGameSession(m_pSession);
    }

    // Replaces the whole content of the stash, so a type left out of the list is gone afterwards.
    // The second part of each key is 0 throughout these tests.
    void store(std::initializer_list<std::pair<std::uint16_t, std::uint32_t>> counts)
    {
        dravo::container::TObjectCountStorage::TObjectCounts stored;
        for (const auto &[id, count] : counts)
            stored[{ id, 0 }] = count;
        m_pStash->setObjectCounts(stored);
    }
    // The shown slots as "type:count".
    std::vector<std::string> shown() const
    {
        std::vector<std::string> shownSlots;
        // The content arrives as plain QObject pointers, filtered and sorted, hence the cast.
        // Keeping the sequence lets one comparison check counts, filter and order.
        for (QObject *pObject : m_pDialog->stashContent()) {
            const auto *pSlot = qobject_cast<TQMLItemSlotData *>(pObject);
            shownSlots.push_back(std::to_string(pSlot->typeID()) + ":" + std::to_string(pSlot->amount()));
        }
        return shownSlots;
    }

    // The dialog is given the addresses of the engine and the parent item. Declared before it,
    // they are destroyed after it.
    QQmlEngine m_Engine;
    QQuickItem m_Parent;
    std::shared_ptr<dravo::appearances::TAppearancesManager> m_pAppearances =
        std::make_shared<dravo::appearances::TAppearancesManager>(
            std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>());
    std::shared_ptr<dravo::game::TTraderStorage> m_pTraders = std::make_shared<dravo::game::TTraderStorage>();
    std::shared_ptr<dravo::container::TStashStorage> m_pStash =
        std::make_shared<dravo::container::TStashStorage>();
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    // Made after the types, as the client makes it after loading them.
    std::unique_ptr<TStashDialogController> m_pDialog;
};

TEST_F(StashDialogTest, TheContentIsSortedByNameThenTypeAndFilteredByNameIgnoringCase)
{
    // Stored out of order on purpose. The names decide first, so 500, the wolf paw, comes last
    // despite the lowest id; the two bat wings tie and are ordered 501, 502.
    store({ { 503, 1 }, { 502, 7 }, { 500, 4 }, { 501, 2 } });
    EXPECT_EQ(shown(), (std::vector<std::string> { "501:2", "502:7", "503:1", "500:4" }));

    // Created after the content was stored, so it counts the filter changes alone.
    QSignalSpy changed(m_pDialog.get(), &TStashDialogController::displaydStashContentChanged);
    m_pDialog->setNameFilter(QStringLiteral("WING"));
    EXPECT_EQ(shown(), (std::vector<std::string> { "501:2", "502:7" }));
    m_pDialog->setNameFilter(QStringLiteral("WING"));
    EXPECT_EQ(changed.count(), 1) << "an unchanged filter rebuilds nothing";
}

TEST_F(StashDialogTest, TheCategoriesFollowTheContentAndAVanishedOneFallsBackToAll)
{
    store({ { 503, 1 }, { 500, 4 } });
    // One entry for all categories plus one for each category present in the stash, here creature
    // products and amulets.
    ASSERT_EQ(m_pDialog->categoryFilterModel().size(), 3);
    // indexOf() gives -1 for a missing entry, so the check for more than 0 proves both that the
    // entry exists and that it is not the first one.
    const int amulets =
        m_pDialog->categoryFilterModel().indexOf(QStringLiteral("show market_category_amulets"));
    ASSERT_GT(amulets, 0);
    EXPECT_EQ(m_pDialog->categoryFilterModel().at(0), QStringLiteral("show market_category_all"));
    m_pDialog->setCategoryFilterIndex(amulets);
    EXPECT_EQ(shown(), (std::vector<std::string> { "503:1" }));

    QSignalSpy indexChanged(m_pDialog.get(), &TStashDialogController::categoryFilterIndexChanged);
    // The selected category loses its last item. If the index stayed on it, the filter would hide
    // the wolf paw that is still stored.
    store({ { 500, 4 } });
    EXPECT_EQ(m_pDialog->categoryFilterIndex(), 0);
    EXPECT_GE(indexChanged.count(), 1);
    EXPECT_EQ(shown(), (std::vector<std::string> { "500:4" }));
}

TEST_F(StashDialogTest, OnlyTradersOfTenCreatureProductsAreOfferedAndFilterByWhatTheyBuy)
{
    // Nothing has been stored yet: the offered traders depend on the known types and not on the
    // content of the stash.
    EXPECT_EQ(m_pDialog->traderFilterModel(),
        (QStringList { QStringLiteral("stash_no_trader_filter"), QStringLiteral("bought_by Alma") }));
    store({ { 500, 4 }, { 502, 7 }, { 501, 2 } });
    // Index 0 means no trader, so 1 is Alma. Type 502 drops out because nobody buys it, although
    // its name matches that of 501 apart from case.
    m_pDialog->setTraderFilterIndex(1);
    EXPECT_EQ(shown(), (std::vector<std::string> { "501:2", "500:4" }));
}

// The world's own traders: one is offered though he buys only nine creature
// products, one is never offered though she buys ten.
TEST_F(StashDialogTest, TheWorldsTradersAreAddedToThoseFoundAndItsExceptionIsLeftOut)
{
    dravo::container::TWorldTraderNames world;
    world.stashAdded = QStringList { QStringLiteral("Bert") };
    world.stashRemoved = QStringLiteral("Alma");
    // A dialog of its own is needed because the world's names are passed at construction, and the
    // fixture's dialog was made without them.
    TStashDialogController dialog(&m_Engine, &m_Parent, nullptr, m_pAppearances, m_pTraders, nullptr, world);
    dialog.connectToGameSession(m_pSession);
    EXPECT_EQ(dialog.traderFilterModel(),
        (QStringList { QStringLiteral("stash_no_trader_filter"), QStringLiteral("bought_by Bert") }));
    store({ { 500, 4 }, { 501, 2 } });
    dialog.setTraderFilterIndex(1);
    ASSERT_EQ(dialog.stashContent().size(), 1);
    EXPECT_EQ(qobject_cast<TQMLItemSlotData *>(dialog.stashContent().front())->typeID(), 500)
        << "Bert buys only the wolf paw";
}

// The configuration file lists the names separated by commas.
TEST(WorldTraderNamesTest, TheConfigurationFileNamesTheWorldsTraders)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("config.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first list has stray spaces and a trailing comma: the names must come back trimmed and
    // without an empty third entry. QSettings splits an unquoted list at its commas but returns a
    // quoted one as a single string, so both forms are covered.
    file.write("[TRADERS]\nstashTradersAdded=Bert, Cora ,\nstashTraderRemoved= Alma\n"
               "depotSearchTradersAdded=\"Hilda, Oswin\"\n");
    // Closed before the settings are opened, so that the buffered text is on disk when QSettings
    // reads it.
    file.close();
    QSettings settings(path, QSettings::IniFormat);
    const auto names = dravo::container::TWorldTraderNames::fromSettings(settings);
    EXPECT_EQ(names.stashAdded, (QStringList { QStringLiteral("Bert"), QStringLiteral("Cora") }));
    EXPECT_EQ(names.stashRemoved, QStringLiteral("Alma"));
    EXPECT_EQ(names.depotSearchAdded, (QStringList { QStringLiteral("Hilda"), QStringLiteral("Oswin") }))
        << "a quoted list too";

    // This file does not exist, so no key is found and each name field must come out empty.
    QSettings empty(directory.filePath(QStringLiteral("none.ini")), QSettings::IniFormat);
    const auto none = dravo::container::TWorldTraderNames::fromSettings(empty);
    EXPECT_TRUE(none.stashAdded.isEmpty() && none.stashRemoved.isEmpty() && none.depotSearchAdded.isEmpty());
}

TEST_F(StashDialogTest, ClosingEmptiesTheStashAndASessionChangeResetsTheFilters)
{
    store({ { 500, 4 } });
    m_pDialog->setNameFilter(QStringLiteral("paw"));
    // A remaining slot count of 0xFFFF stands for a stash without a limit.
    m_pStash->setRemainingDepotStashSlots(0xFFFF);
    EXPECT_TRUE(m_pDialog->hasUnlimitedSize());

    // Closing empties the storage itself and not merely the view, so reopening starts without
    // content.
    m_pDialog->closeButtonClicked();
    EXPECT_TRUE(m_pStash->getObjectCounts().empty());
    EXPECT_TRUE(m_pDialog->stashContent().isEmpty());

    // Without a session the name filter is cleared, the free slots read 0 and the unlimited size
    // no longer holds.
    m_pDialog->connectToGameSession(nullptr);
    EXPECT_TRUE(m_pDialog->nameFilter().isEmpty());
    EXPECT_EQ(m_pDialog->freeSlots(), 0u);
    EXPECT_FALSE(m_pDialog->hasUnlimitedSize());
}

TEST(ItemSlotDataTest, CountsAboveAPileDrawAsAFullPileAndNamelessSlotsHaveNoTooltip)
{
    const TQMLItemSlotData coins(3031, 3031, 300, QStringLiteral("gold coin"));
    // The drawn count stops at 255, while the texts below still give the real amount of 300.
    EXPECT_EQ(coins.cumulativeCount(), 255);
    // Qt treats U+009C as the separator between longer and shorter versions of one text, longest
    // first. Only the first version is compared here.
    EXPECT_EQ(coins.countString().split(QChar(0x9C)).first(), QStringLiteral("300"));
    EXPECT_EQ(coins.tooltipString(), QStringLiteral("300x gold coin"));
    // An empty name gives an empty tooltip even though there is a count; with a name, the count is
    // grouped in thousands.
    EXPECT_EQ(TQMLItemSlotData(3031, 3031, 1234, QString()).tooltipString(), QString());
    EXPECT_EQ(
        TQMLItemSlotData(3031, 3031, 1234, QStringLiteral("x")).tooltipString(), QStringLiteral("1,234x x"));

    // Names that differ in case only are ordered by type.
    const TQMLItemSlotData lower(7, 7, 1, QStringLiteral("bat wing"));
    // Both directions are checked, because sorting needs an order that holds one way only. The
    // names tie when case is ignored, so type 5 goes before type 7.
    const TQMLItemSlotData upper(5, 5, 1, QStringLiteral("Bat Wing"));
    EXPECT_TRUE(TQMLItemSlotData::lessThan(upper, lower));
    EXPECT_FALSE(TQMLItemSlotData::lessThan(lower, upper));
}

} // namespace

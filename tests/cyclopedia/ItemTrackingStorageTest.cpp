/*
 * Drives the storage that follows chosen item types through loot drops. Drops handed to
 * processLootDrops are matched against the tracked list; a match raises the entry's count, moves
 * it to the front and leads to one notification per kill. With premium time, untracked drops can
 * also join the list by value, and they wait for market prices if none are there. Other signals
 * are gathered and sent later from the event loop, so tests wait for them, while updateForFrame
 * lets drops expire and ends the waiting. The first tests pass null collaborators; the fixture
 * connects generated appearances, prices and options.
 */
#include "config/ClientOptionsTestSupport.h"
#include "config/clientoptions/TClientOptions.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "cyclopedia/itemtracking/TItemTrackingStorage.h"
#include "input/gameactions/TGameActionValue.h"
#include "support/GeneratedAppearances.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using dravo::config::TClientOptions;
using dravo::cyclopedia::TDroppedLoot;
using dravo::cyclopedia::TItemPriceStorage;
using dravo::cyclopedia::TItemTrackingStorage;
namespace ids = dravo::assetgenerator::generatedappearances;

constexpr ::shared::TMilliseconds KillTime = 1700000000000;
constexpr std::uint16_t TrackedRope = ids::Rope;
constexpr std::uint16_t TrackedSword = ids::Sword;
constexpr std::uint16_t TrackedTorch = ids::Torch;
constexpr std::uint16_t TrackedGoldCoin = ids::GoldCoin;

// The style is read once at construction, which is why 2 is there without an event loop pass. A
// later change of the option reaches the storage only through the event loop.
TEST(ItemTrackingStorageTest, FollowsTheItemTrackingOptionOnly)
{
    auto pOptions = std::make_shared<TClientOptions>();
    pOptions->setColorizeLootStyle(2);
    auto pPrices = std::make_shared<TItemPriceStorage>();
    TItemTrackingStorage storage(nullptr, pPrices, pOptions);
    QSignalSpy recentDrops(&storage, &TItemTrackingStorage::recentLootDropAddedOrRemoved);
    EXPECT_EQ(storage.getColorizeLootStyle(), 2);
    EXPECT_EQ(storage.getConfigurationName(), "itemtracking");

    pOptions->setColorizeLootStyle(0);
    ASSERT_TRUE(passEventLoop());
    EXPECT_EQ(storage.getColorizeLootStyle(), 0);
    emit pPrices->marketPricesAvailable();
    EXPECT_EQ(recentDrops.count(), 0);
}

TEST(ItemTrackingStorageTest, TheListHoldsFiveTypesWithoutPremiumTimeAndFiftyWithIt)
{
    struct TRow {
        bool premium;
        std::uint16_t accepted;
    };
    for (const TRow &row : { TRow { false, 5 }, TRow { true, 50 } }) {
        // Without a factory the entries have no picture but count all the same.
        TItemTrackingStorage storage(nullptr, nullptr, nullptr);
        // The query refers to the row of this loop pass; that holds because the storage is
        // destroyed before the pass ends.
        storage.setPremiumStatusQuery([&row] { return row.premium; });
        // With no factory, any number passes as a type, so 1 to 50 need not exist in the assets.
        // With a factory an unknown type is refused, as a later test shows with 9999.
        for (std::uint16_t type = 1; type <= row.accepted; ++type)
            EXPECT_TRUE(storage.trackItem(type, false, true)) << type;
        EXPECT_FALSE(storage.trackItem(row.accepted + 1, false, true)) << row.premium;
        EXPECT_FALSE(storage.trackItem(1, false, true)) << "a tracked type is not tracked twice";
        EXPECT_EQ(storage.getTrackedItems().size(), row.accepted);
        EXPECT_EQ(storage.getTrackedItems().front().m_objectType, row.accepted) << "the newest comes first";
    }
}

TEST(ItemTrackingStorageTest, NeedsNeitherPricesNorOptions)
{
    TItemTrackingStorage storage(nullptr, nullptr, nullptr);
    EXPECT_EQ(storage.getColorizeLootStyle(), 0);
    // Five is the limit without premium time, and it also applies while no premium query has been
    // set.
    EXPECT_EQ(storage.getTrackedItemLimit(), 5U);
    storage.processLootDrops({ TDroppedLoot { QUuid::createUuid(), TrackedRope, 1, QStringLiteral("rat"),
        nullptr, KillTime + 60000, 1700000000 } });
    EXPECT_TRUE(storage.getRecentLootDrops().empty());
}

// The notification's pattern with its places marked, so that a text shows
// which names went where.
class TLootNotificationTranslator : public QTranslator {
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(sourceText, "loottracker_itemdrop_notification") == 0)
            return QStringLiteral("Loot: %1 from %2");
        return {};
    }

    // A QTranslator that has loaded no file reports itself empty, and installTranslator would then
    // return false and send no LanguageChange event.
    bool isEmpty() const override { return false; }
};

// The storage over the generated appearances, with market prices for the
// current world and a premium answer the test sets.
class ItemTrackingFixture : public testing::Test {
protected:
    ItemTrackingFixture()
    {
        QCoreApplication::installTranslator(&m_translator);
        // The answer is looked up at each call, so a test switches premium time on by setting the
        // member. Registering this in the constructor body matters, because premium is declared
        // after storage and has no value while storage is being built.
        storage.setPremiumStatusQuery([this] { return premium; });
        QObject::connect(&storage, &TItemTrackingStorage::lootDropNotification,
            [this](const QString &text, const QDateTime &time, const QColor &color) {
                notifications.push_back(text);
                notificationTime = time;
                notificationColor = color;
            });
    }

    // The last two values are the drop's expiry in milliseconds, one minute after the kill, and
    // the kill's time in seconds. Both describe the same kill as KillTime, so frames have to be
    // given relative to KillTime.
    TDroppedLoot drop(std::uint16_t type, const QUuid &killId, std::uint32_t count = 1,
        const QString &monster = QStringLiteral("rat")) const
    {
        return { killId, type, count, monster, nullptr, KillTime + 60000, 1700000000 };
    }

    static std::shared_ptr<TClientOptions> uncolouredOptions()
    {
        auto pOptions = std::make_shared<TClientOptions>();
        pOptions->setColorizeLootStyle(0);
        return pOptions;
    }

    // Removed again so that tests outside this fixture do not get the marked pattern.
    ~ItemTrackingFixture() override { QCoreApplication::removeTranslator(&m_translator); }

    TLootNotificationTranslator m_translator;
    TGeneratedAppearances appearances = makeGeneratedAppearances();
    // NPCs pay 8 for a rope.
    std::shared_ptr<TItemPriceStorage> pPrices = std::make_shared<TItemPriceStorage>(appearances.pManager);
    std::shared_ptr<TClientOptions> pOptions = uncolouredOptions();
    // Built from the three members above, which therefore have to be declared before it.
    TItemTrackingStorage storage { appearances.pFactory, pPrices, pOptions };
    bool premium = false;
    std::vector<QString> notifications;
    QDateTime notificationTime;
    QColor notificationColor;
    const QUuid firstKill = QUuid::createUuid();
    const QUuid secondKill = QUuid::createUuid();
};

TEST_F(ItemTrackingFixture, OnlyTrackedDropsCountAndTheirEntryMovesToTheFront)
{
    ASSERT_TRUE(storage.trackItem(TrackedRope, false, true));
    ASSERT_TRUE(storage.trackItem(TrackedSword, false, true));
    EXPECT_FALSE(storage.trackItem(9999, false, true)) << "a type the assets do not know";
    QSignalSpy tracked(&storage, &TItemTrackingStorage::itemDropTracked);
    // The sword was tracked last and stands in front until the rope drops. The count grows by
    // pieces, not by drops: one drop of 3 gives 3. The torch is untracked and no value bound
    // applies, so it leaves no trace.
    storage.processLootDrops({ drop(TrackedRope, firstKill, 3), drop(TrackedTorch, firstKill) });
    ASSERT_EQ(tracked.count(), 1);
    EXPECT_EQ(tracked.at(0).at(1).value<TDroppedLoot>().m_objectType, TrackedRope);
    EXPECT_EQ(storage.getTrackedItems().front().m_objectType, TrackedRope);
    EXPECT_EQ(storage.getTrackedItems().front().m_dropCount, 3U);
    ASSERT_EQ(storage.getRecentLootDrops().size(), 1U);
    ASSERT_EQ(notifications.size(), 1U);
    EXPECT_EQ(notifications[0], QStringLiteral("Loot: rope from rat"));
    EXPECT_EQ(notificationTime, QDateTime::fromSecsSinceEpoch(1700000000)) << "the kill's time";
    EXPECT_EQ(notificationColor, QColor(0xf0, 0xb4, 0x00));
}

TEST_F(ItemTrackingFixture, TheNotificationNamesTheLastDropFirstAndNoNameBecomesMarkup)
{
    storage.trackItem(TrackedRope, false, true);
    storage.trackItem(TrackedSword, false, true);
    // Braces and bars would open coloured markup in the text, so the names have them replaced: {
    // becomes (, | becomes / and } becomes ). Angle brackets are left as they are.
    storage.processLootDrops({ drop(TrackedRope, firstKill, 1, QStringLiteral("{#ff0000|Evil}|<b>")),
        drop(TrackedSword, firstKill, 1, QStringLiteral("{#ff0000|Evil}|<b>")) });
    ASSERT_EQ(notifications.size(), 1U);
    EXPECT_EQ(notifications[0], QStringLiteral("Loot: sword, rope from (#ff0000/Evil)/<b>"));

    pOptions->setColorizeLootStyle(1);
    ASSERT_TRUE(passEventLoop());
    storage.processLootDrops({ drop(TrackedRope, secondKill), drop(TrackedSword, secondKill) });
    ASSERT_EQ(notifications.size(), 2U);
    // In a coloured notification the comma between the names is wrapped in a colour of its own,
    // while the monster's name stays plain.
    const QString separator = QStringLiteral("{#f0f0f0|, }");
    EXPECT_EQ(notifications[1],
        QStringLiteral("Loot: %1 from rat")
            .arg(pPrices->getColoredText(TrackedSword, "sword") + separator +
                pPrices->getColoredText(TrackedRope, "rope")));
}

TEST_F(ItemTrackingFixture, ValuableDropsAreTrackedByThemselvesWithPremiumTime)
{
    premium = true;
    storage.setAutoTrackAboveValue(500);
    // The bound of 500 is inclusive: the sword at 500 is taken, the torch at 499 is not. Gold
    // coins are left out however much they are worth, here 90 pieces at 100000.
    pPrices->setMarketPrices({ { TrackedSword, 500 }, { TrackedTorch, 499 }, { TrackedGoldCoin, 100000 } });
    QSignalSpy configuration(&storage, &TItemTrackingStorage::configurationChangedFromUserInput);
    storage.processLootDrops({ drop(TrackedSword, firstKill), drop(TrackedTorch, firstKill),
        drop(TrackedGoldCoin, firstKill, 90) });
    ASSERT_EQ(storage.getTrackedItems().size(), 1U) << "the value must reach the bound; coins never count";
    EXPECT_TRUE(storage.getTrackedItems().front().m_isAutoTracked);
    EXPECT_EQ(storage.getTrackedItems().front().m_dropCount, 1U);
    EXPECT_TRUE(storage.saveConfiguration().value("trackedItems").toArray().isEmpty())
        << "what was tracked by value is never saved";
    EXPECT_TRUE(configuration.wait()) << "the change is announced after the burst";

    // This spy is made only after the previous wait, so the announcement of the drop itself is not
    // taken for that of the expiry.
    QSignalSpy recent(&storage, &TItemTrackingStorage::recentLootDropAddedOrRemoved);
    storage.updateForFrame(KillTime + 60000);
    EXPECT_EQ(storage.getTrackedItems().size(), 1U) << "a drop lasts a minute";
    // One millisecond past the expiry the drop goes, and the entry tracked by value goes with it,
    // since no recent drop holds it any longer.
    storage.updateForFrame(KillTime + 60001);
    EXPECT_TRUE(storage.getTrackedItems().empty());
    EXPECT_TRUE(storage.getRecentLootDrops().empty());
    EXPECT_TRUE(recent.wait()) << "the expiry is announced";
    const int announced = configuration.count();
    storage.updateForFrame(KillTime + 120000);
    ASSERT_TRUE(passEventLoop());
    EXPECT_EQ(configuration.count(), announced) << "a frame that removes nothing saves nothing";
}

TEST_F(ItemTrackingFixture, WithoutMarketPricesOnlyTheUndecidedDropsWait)
{
    premium = true;
    storage.setAutoTrackAboveValue(500);
    storage.trackItem(TrackedRope, false, true);
    QSignalSpy request(pPrices.get(), &TItemPriceStorage::requestMarketStatistics);
    // The rope is tracked by hand and needs no price, so its kill is announced at once. The sword
    // and the torch could still reach the bound of 500 and are held back; together they cause a
    // single price request.
    storage.processLootDrops({ drop(TrackedRope, firstKill), drop(TrackedSword, firstKill) });
    storage.processLootDrops({ drop(TrackedTorch, secondKill) });
    EXPECT_EQ(request.count(), 1);
    EXPECT_EQ(storage.getTrackedItems().front().m_dropCount, 1U) << "a tracked drop counts at once";
    EXPECT_EQ(notifications.size(), 1U);

    // The arriving prices decide the held drops in the order of their kills: 800 and 900 both
    // reach 500, so sword and torch are announced one after the other and the torch ends in front.
    pPrices->setMarketPrices({ { TrackedSword, 800 }, { TrackedTorch, 900 } });
    ASSERT_EQ(notifications.size(), 3U) << "each kill that waited is announced on its own";
    EXPECT_EQ(notifications[1], QStringLiteral("Loot: sword from rat"));
    EXPECT_EQ(notifications[2], QStringLiteral("Loot: torch from rat"));
    EXPECT_EQ(storage.getTrackedItems().front().m_objectType, TrackedTorch);
}

TEST_F(ItemTrackingFixture, DropsStopWaitingForPricesThatNeverCome)
{
    premium = true;
    storage.setAutoTrackAboveValue(1);
    storage.processLootDrops({ drop(TrackedRope, firstKill) });
    // No frame ran before the drop, so the 30 seconds are counted from the drop's own times. At
    // exactly 30000 it still waits; one millisecond later it is valued at the 8 an NPC pays, which
    // reaches the bound of 1.
    storage.updateForFrame(KillTime + 30000);
    EXPECT_TRUE(notifications.empty());
    storage.updateForFrame(KillTime + 30001);
    // Without market prices the rope is worth what an NPC pays for it.
    ASSERT_EQ(notifications.size(), 1U);
    EXPECT_TRUE(storage.isItemTracked(TrackedRope));
    pPrices->setMarketPrices({ { TrackedRope, 5 } });
    EXPECT_EQ(notifications.size(), 1U) << "nothing waits any more";
}

TEST_F(ItemTrackingFixture, TheStoredListNeedsAllThreeValues)
{
    // One of five entries survives. The rope lacks its start time and count, 9999 is unknown to
    // the assets, the second sword loses to the first, and 17 is not an object. A bad entry is
    // skipped without spoiling the others.
    storage.loadConfiguration(QJsonObject {
        { "trackedItems",
            QJsonArray { QJsonObject { { "objectType", TrackedRope } },
                QJsonObject { { "objectType", TrackedSword }, { "recordStartTimestamp", 1600000000 },
                    { "dropCount", 4 } },
                QJsonObject { { "objectType", 9999 }, { "recordStartTimestamp", 1 }, { "dropCount", 1 } },
                QJsonObject {
                    { "objectType", TrackedSword }, { "recordStartTimestamp", 2 }, { "dropCount", 2 } },
                17 } },
        { "autoTrackAboveValue", 2500 } });
    ASSERT_EQ(storage.getTrackedItems().size(), 1U);
    EXPECT_EQ(storage.getTrackedItems().front().m_objectType, TrackedSword);
    EXPECT_EQ(storage.getTrackedItems().front().m_dropCount, 4U);
    EXPECT_EQ(storage.getAutoTrackAboveValue(), 2500U);
    const QJsonObject saved = storage.saveConfiguration();
    // The factory is passed again because the stored types are checked against the assets; prices
    // and options are not needed to load a list.
    TItemTrackingStorage reloaded(appearances.pFactory, nullptr, nullptr);
    reloaded.loadConfiguration(saved);
    ASSERT_EQ(reloaded.getTrackedItems().size(), 1U);
    EXPECT_EQ(reloaded.getTrackedItems().front().m_recordStartTimestamp, 1600000000U);
}

TEST_F(ItemTrackingFixture, AKillPublishesOneScreenshotAfterItsBurst)
{
    storage.trackItem(TrackedRope, false, true);
    QSignalSpy published(&storage, &TItemTrackingStorage::publishGameAction);
    QSignalSpy recent(&storage, &TItemTrackingStorage::recentLootDropAddedOrRemoved);
    // Two kills before the event loop runs count as one burst, so there is one screenshot action
    // and one announcement for both.
    storage.processLootDrops({ drop(TrackedRope, firstKill) });
    storage.processLootDrops({ drop(TrackedRope, secondKill) });
    ASSERT_TRUE(published.wait());
    EXPECT_EQ(published.count(), 1);
    EXPECT_EQ(recent.count(), 1);
    const auto pAction = published.at(0).at(0).value<std::shared_ptr<dravo::input::IGameAction>>();
    EXPECT_EQ(
        std::dynamic_pointer_cast<dravo::input::TGameActionTakeAutomaticScreenshot>(pAction)->getValue(), 52);
    // Untracking a type also takes its recent drops off the list, without waiting for their
    // expiry.
    storage.untrackItem(TrackedRope);
    EXPECT_TRUE(storage.getRecentLootDrops().empty());
    EXPECT_FALSE(storage.isItemTracked(TrackedRope));
}

} // namespace

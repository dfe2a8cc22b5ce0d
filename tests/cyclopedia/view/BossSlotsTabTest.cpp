/*
 * Checks the boss slots tab: two slots, a searchable boss list for each, and the requests for
 * clearing or filling a slot. The path starts at pBosscodex, where a test stores a slots record;
 * the tab then refreshes its two slot objects and both sorted lists. Requests travel the other
 * way, from the tab through the protocol handler, whose signals are written into sent as short
 * texts. A slot keeps what it was given with the last record, while the lists follow changed
 * static data straight away, and several tests depend on that difference.
 */
#include "CyclopediaTabRig.h"
#include "bossbestiary/handlers/TBossBestiaryProtocolMessageHandler.h"
#include "bossbestiary/view/TBossSlotsDialogController.h"

namespace {

using dravo::bossbestiary::EBosscodexCategory;
using dravo::bossbestiary::TAssignableBossModel;
using dravo::bossbestiary::TAssignableBossSortProxyModel;
using dravo::bossbestiary::TBossSlotQMLInformation;
using dravo::bossbestiary::TBossSlotsDialogController;
using dravo::bossbestiary::TBossSlotsMessageData;

// The session's handler getter is set up before the tab is connected, because connecting is when
// the tab takes what it needs from the session. The signal recorders are also attached first, so
// that no request can slip by unrecorded.
class BossSlotsTabTest : public TCyclopediaTabRig {
protected:
    using BossHandler = dravo::bossbestiary::TBossBestiaryProtocolMessageHandler;

    BossSlotsTabTest()
    {
        ON_CALL(*pSession, getBossBestiaryProtocolMessageHandler())
            .WillByDefault(testing::Return(pBossHandler));
        QObject::connect(pBossHandler.get(), &BossHandler::sendOpenBossSlots, pBossHandler.get(),
            [this](const auto &) { sent.push_back("open slots"); });
        // Written as slot, then race id: choosing race 1234 for slot 1 gives "edit 1 1234", and
        // clearing it gives "edit 1 0".
        QObject::connect(pBossHandler.get(), &BossHandler::sendEditBossSlot, pBossHandler.get(),
            [this](const auto &message) {
                sent.push_back(
                    "edit " + std::to_string(message.slot()) + " " + std::to_string(message.race_id()));
            });
        tab.connectToGameSession(pSession);
    }

    // A first slot holding a nemesis that costs 1,234,567 gold to clear, a
    // locked second slot and three bosses to choose from.
    static TBossSlotsMessageData slotsData()
    {
        // Built afresh on each call, so two calls give separate but equal records. The second slot
        // gets no details, and the bosses are in order neither by id nor by name, so that sorting
        // has a visible effect.
        TBossSlotsMessageData data;
        data.currentBosspoints = 5;
        data.firstSlot.unlocked = true;
        data.firstSlot.raceId = 900;
        data.firstSlot.name = QStringLiteral("Rat King");
        data.firstSlot.details = dravo::bossbestiary::TBossSlotDetails { EBosscodexCategory::Nemesis, 40, 25,
            3, 0, 1234567, false };
        data.secondSlot.unlockBosspoints = 1500;
        data.assignableBosses = { { 3, EBosscodexCategory::Bane, QStringLiteral("drake") },
            { 1, EBosscodexCategory::Archfoe, QStringLiteral("Young Drake") },
            { 2, EBosscodexCategory::Bane, QStringLiteral("Alpha") } };
        return data;
    }

    // Reads through whichever model is passed in. Given a sort proxy, the names come out sorted
    // and filtered as the player would see them.
    static QStringList names(const QAbstractItemModel &model)
    {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names.append(model.index(row, 0).data(TAssignableBossModel::NameRole).toString());
        return names;
    }

    // The cast is unchecked, so pass nothing but the tab's own slot objects. The tab refreshes
    // these objects in place, so a reference taken once shows later records too.
    const TBossSlotQMLInformation &slot(QObject *pSlot) const
    {
        return *static_cast<const TBossSlotQMLInformation *>(pSlot);
    }

    std::shared_ptr<BossHandler> pBossHandler = std::make_shared<BossHandler>(nullptr, nullptr, pBosscodex);
    // Declared after the handler, so it is destroyed before the handler goes away.
    TBossSlotsDialogController tab;
};

TEST_F(BossSlotsTabTest, SlotsShowWhatTheServerSentAndChangeOnlyWithANewRecord)
{
    QSignalSpy changed(&tab, &TBossSlotsDialogController::dataChanged);
    // The slot is known here just as a QObject, so the signal is looked up by name at run time. A
    // misspelled name would still compile and leave the count at 0.
    QSignalSpy slotChanged(tab.firstSlot(), SIGNAL(slotChanged()));
    pBosscodex->setBossSlotsData(slotsData());
    pBosscodex->setBossSlotsData(slotsData());
    EXPECT_EQ(changed.count(), 1) << "the same record again refreshes nothing";
    EXPECT_EQ(slotChanged.count(), 1) << "QML holds the same slot object and rereads it on this signal";

    const auto &first = slot(tab.firstSlot());
    EXPECT_EQ(first.name(), QStringLiteral("Rat King"));
    EXPECT_EQ(first.priceForReset(), QStringLiteral("1,234,567"));
    EXPECT_EQ(first.resetPriceNumber(), 1234567);
    EXPECT_EQ(first.numberOfKills(), 40);
    EXPECT_EQ(first.bossRaritySource(), QStringLiteral("/images/icon-bosscodex-nemesis.png"));
    const auto &second = slot(tab.secondSlot());
    EXPECT_FALSE(second.unlocked());
    EXPECT_EQ(second.unlockBosspoints(), 1500);
    EXPECT_EQ(second.priceForReset(), QStringLiteral("0")) << "no details, no price";
    EXPECT_TRUE(second.bossRarityTooltip().isEmpty());
    EXPECT_EQ(tab.currentBosspoints(), 5);

    // The price is 1,234,567, so this balance lies exactly one below it.
    pPlayerData->setBankGoldBalance(1234566);
    EXPECT_LT(tab.playerGold(), first.resetPriceNumber()) << "one coin short of clearing the slot";
}

TEST_F(BossSlotsTabTest, BossListsSortByNameAndFilterIgnoringCase)
{
    pBosscodex->setBossSlotsData(slotsData());
    auto &first = *static_cast<TAssignableBossSortProxyModel *>(tab.firstSlotBossList());
    auto &second = *static_cast<TAssignableBossSortProxyModel *>(tab.secondSlotBossList());
    // Capitals have lower code values than small letters, so "Young Drake" comes before "drake"
    // even though Y follows d in the alphabet.
    EXPECT_EQ(names(first), (QStringList { "Alpha", "Young Drake", "drake" })) << "by UTF-16 code units";

    QSignalSpy filterChanged(&first, &TAssignableBossSortProxyModel::filterChanged);
    first.setNameFilter(QStringLiteral("drag"));
    EXPECT_TRUE(names(first).isEmpty());
    first.setNameFilter(QStringLiteral("DRAKE"));
    // Setting the same text again emits nothing: the two signals counted below belong to "drag"
    // and the first "DRAKE".
    first.setNameFilter(QStringLiteral("DRAKE"));
    EXPECT_EQ(names(first), (QStringList { "Young Drake", "drake" }));
    EXPECT_EQ(filterChanged.count(), 2);
    EXPECT_EQ(names(second).size(), 3) << "each slot searches on its own";

    tab.onSelectClicked(1, 1234);
    EXPECT_TRUE(first.nameFilter().isEmpty()) << "choosing ends the search";
    // The filter on the second list is set after the choice, so its removal must come from showing
    // the tab.
    second.setNameFilter(QStringLiteral("a"));
    tab.showDialogTab();
    EXPECT_TRUE(second.nameFilter().isEmpty());
}

TEST_F(BossSlotsTabTest, ClearAndSelectAskTheServerForSlotOneOrTwo)
{
    tab.onClearClicked(2);
    // Slot 7 goes out as slot 2: the tab tells slot 1 from everything else. Clearing is an edit
    // with race id 0, not a message of its own.
    tab.onClearClicked(7);
    tab.onClearClicked(1);
    tab.onSelectClicked(1, 1234);
    tab.showDialogTab();
    EXPECT_EQ(
        sent, (std::vector<std::string> { "edit 2 0", "edit 2 0", "edit 1 0", "edit 1 1234", "open slots" }));

    sent.clear();
    tab.connectToGameSession(nullptr);
    tab.onClearClicked(1);
    tab.onSelectClicked(2, 5);
    tab.showDialogTab();
    EXPECT_TRUE(sent.empty()) << "nothing without a session";
    EXPECT_EQ(tab.currentBosspoints(), 0);
}

TEST_F(BossSlotsTabTest, NewGrantedPointsReachTheListsAtOnceAndTheSlotsWithTheNextRecord)
{
    pBosscodex->setBossSlotsData(slotsData());
    const auto *pFirst = static_cast<TAssignableBossSortProxyModel *>(tab.firstSlotBossList());
    const QString listTooltip =
        pFirst->index(0, 0).data(TAssignableBossModel::BossRarityTooltipRole).toString();
    const QString slotTooltip = slot(tab.firstSlot()).bossRarityTooltip();

    const dravo::bossbestiary::TBosscodexGradeValues points { 7, 8, 9 };
    // The kill requirements are passed back unchanged so that the granted points alone differ. All
    // three categories get the same values, so it doesn't matter which category the first list row
    // or the slot has.
    pBosscodex->setStaticData(pBosscodex->unlockKillRequirements(), { points, points, points });
    EXPECT_NE(pFirst->index(0, 0).data(TAssignableBossModel::BossRarityTooltipRole).toString(), listTooltip);
    EXPECT_EQ(slot(tab.firstSlot()).bossRarityTooltip(), slotTooltip);

    auto data = slotsData();
    // The record has to differ in some field, because an equal one is ignored and the slot would
    // keep its old tooltip.
    data.currentBosspoints = 6;
    pBosscodex->setBossSlotsData(data);
    EXPECT_TRUE(slot(tab.firstSlot()).bossRarityTooltip().contains(QStringLiteral("7 8 9")));
}

} // namespace

// The dialogs of two store products: the character world transfer and the
// change of the main character. Both only confirm a choice; the store goes on.
#include "store/view/TCharacterWorldTransferDialogController.h"
#include "store/view/TMainCharacterChangeDialogController.h"
#include "support/TableTranslator.h"
#include "support/TestText.h"

#include <QCoreApplication>
#include <QHash>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using namespace dravo::store;
using dravo::store::TPossibleMainCharacterInformation;
using dravo::store::TWorldTransferInformation;
using dravo::store::TWorldTransferTargetWorld;
using dravo::test::text;

// One row of the hindrance table. The flag is a pointer to a bool member of the transfer
// information, so a single test body can set whichever field a row names. The row is the index the
// failing condition has in the controller's list, and the text is what that condition has to say.
struct HindranceCase {
    const char *name;
    bool TWorldTransferInformation::*flag;
    int row;
    const char *text;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in its
// messages instead of the bytes of the struct.
void PrintTo(const HindranceCase &row, std::ostream *out)
{
    *out << row.name;
}

class WorldTransferHindranceTest : public ::testing::TestWithParam<HindranceCase> { };

TEST_P(WorldTransferHindranceTest, AnyOneHindranceForbidsTheTransferAndMarksItsRow)
{
    TCharacterWorldTransferDialogController controller(nullptr, nullptr);
    TWorldTransferInformation information;
    // The postfix call and member access bind tighter than the pointer-to-member operator, so the
    // row's flag is fetched first and then applied to information. The other flags keep their
    // defaults, which makes this the single hindrance.
    information.*GetParam().flag = true;
    controller.showDialog(7, QStringLiteral("Mira"), information);

    EXPECT_FALSE(controller.canTransfer());
    // The count is asserted rather than expected, since the loop below reads the indexes 0 to 4.
    ASSERT_EQ(controller.conditions().size(), 5);
    for (int row = 0; row < 5; ++row) {
        const QObject *pCondition = controller.conditions().at(row);
        // Only the condition at the row's own index may fail. For GuildLeader, row 2, the expected
        // values are true, true, false, true, true.
        EXPECT_EQ(pCondition->property("meetsCondition").toBool(), row != GetParam().row) << row;
    }
    // This test installs no translator, so the expected text is the bare key.
    EXPECT_EQ(text(controller.conditions().at(GetParam().row)->property("conditionText").toString()),
        GetParam().text);
}

// The row numbers repeat the order in which the controller lists its conditions; a change of that
// order has to be followed here.
INSTANTIATE_TEST_SUITE_P(Hindrances, WorldTransferHindranceTest,
    ::testing::Values(HindranceCase { "RedSkull", &TWorldTransferInformation::hasRedSkull, 0,
                          "characterworldtransfer_redskull" },
        HindranceCase {
            "BlackSkull", &TWorldTransferInformation::hasBlackSkull, 1, "characterworldtransfer_blackskull" },
        HindranceCase { "GuildLeader", &TWorldTransferInformation::isGuildLeader, 2,
            "characterworldtransfer_guild_leader" },
        HindranceCase {
            "HouseOwner", &TWorldTransferInformation::isHouseOwner, 3, "characterworldtransfer_house_owner" },
        HindranceCase { "CoinOffers", &TWorldTransferInformation::hasCoinOffers, 4,
            "characterworldtransfer_coin_offers" }));

// The patterns of the world names, so that the filled places can be seen.
class TWorldNameTranslator : public dravo::test::TTableTranslator {
public:
    // The numbered places show which argument went where: "%1 [%2]" filled with Aurelia and open
    // gives "Aurelia [open]". In the detailed pattern the third place takes what limits the world.
    TWorldNameTranslator()
        : TTableTranslator({ { "characterworldtransfer_world_name", "%1 [%2]" },
              { "characterworldtransfer_world_name_detail", "%1 [%2] %3" },
              { "characterworldtransfer_world_premium", "premium" },
              { "characterworldtransfer_world_premium_and_locked", "premium+locked" },
              { "characterworldtransfer_world_locked", "locked" }, { "world_pvp_open", "open" },
              { "world_pvp_hardcore", "hardcore" }, { "dummy_unknown", "unknown" } })
    {
    }
};

TEST(WorldTransferDialogTest, TargetWorldsNameTheirPvPAndWhatLimitsThem)
{
    TWorldNameTranslator translator;
    // The translator serves the whole application while it is installed, so it is taken out again
    // at the end; otherwise later tests would get these patterns in place of the bare keys.
    QCoreApplication::installTranslator(&translator);
    struct Row {
        TWorldTransferTargetWorld world;
        const char *detailed;
    };
    // After the name come the premium flag, the locked flag and the PvP type, as the expected
    // texts show: 0 gives open, 2 gives hardcore, and 9, which has no name of its own, gives
    // unknown. A world without limits must not end in a blank.
    const Row rows[] = {
        { { QStringLiteral("Aurelia"), false, false, 0 }, "Aurelia [open]" },
        { { QStringLiteral("Borvik"), true, true, 2 }, "Borvik [hardcore] premium+locked" },
        { { QStringLiteral("Celdra"), true, false, 0 }, "Celdra [open] premium" },
        { { QStringLiteral("Dunmor"), false, true, 0 }, "Dunmor [open] locked" },
        { { QStringLiteral("Elbra"), false, false, 9 }, "Elbra [unknown]" },
    };
    for (const Row &row : rows) {
        const TQmlTargetWorld world(row.world);
        EXPECT_EQ(text(world.detailedWorldName()), row.detailed) << text(row.world.name);
    }
    QCoreApplication::removeTranslator(&translator);
}

TEST(WorldTransferDialogTest, ConfirmingHandsOnTheOfferAndWorldOnceAndClosesAgainShowsOnlyNewRows)
{
    TCharacterWorldTransferDialogController controller(nullptr, nullptr);
    QSignalSpy confirmed(&controller, &TCharacterWorldTransferDialogController::targetWorldConfirmed);
    QSignalSpy closed(&controller, &TCharacterWorldTransferDialogController::dialogClosed);
    TWorldTransferInformation information;
    information.targetWorlds = { { QStringLiteral("Aurelia") }, { QStringLiteral("Borvik") } };
    controller.showDialog(7, QStringLiteral("Mira"), information);
    // The second opening has one world less, the express flag and another offer and character. If
    // rows were appended instead of replaced, there would be three worlds and ten conditions.
    information.targetWorlds.pop_back();
    information.isExpressWorldTransfer = true;
    controller.showDialog(9, QStringLiteral("Tobin"), information);

    EXPECT_EQ(controller.worlds().size(), 1);
    EXPECT_EQ(controller.conditions().size(), 5);
    EXPECT_TRUE(controller.isExpressWorldTransfer());
    EXPECT_EQ(text(controller.characterName()), "Tobin");
    controller.requestWorldTransfer(QString());
    EXPECT_EQ(confirmed.count(), 0) << "an empty choice is no choice";
    // Calls made so far may already have raised the closing signal, so only the difference across
    // the confirmation is checked.
    const int closedBefore = closed.count();
    controller.requestWorldTransfer(QStringLiteral("Aurelia"));

    ASSERT_EQ(confirmed.count(), 1);
    // The offer is the 9 of the second opening, not the 7 of the first.
    EXPECT_EQ(confirmed.at(0).at(0).toUInt(), 9u);
    EXPECT_EQ(text(confirmed.at(0).at(1).toString()), "Aurelia");
    EXPECT_EQ(closed.count(), closedBefore + 1);
    // Confirming also empties the list of worlds, so nothing of this offer is left for the next
    // opening.
    EXPECT_TRUE(controller.worlds().isEmpty());
}

TEST(MainCharacterChangeDialogTest, ConfirmingNamesTheLatestOfferAndCancellingOnlyCloses)
{
    TMainCharacterChangeDialogController controller(nullptr, nullptr);
    QSignalSpy confirmed(&controller, &TMainCharacterChangeDialogController::mainCharChangeConfirmed);
    QSignalSpy closed(&controller, &TMainCharacterChangeDialogController::dialogClosed);
    // Offer 3 is there to be replaced: neither its number nor its one entry may show up after
    // offer 4 is opened with two entries.
    controller.showDialog(
        3, { { QStringLiteral("Mira"), QStringLiteral("Aurelia"), QStringLiteral("Knight"), 48 } });
    controller.showDialog(4,
        { { QStringLiteral("Tobin"), QStringLiteral("Borvik"), QStringLiteral("Druid"), 9 },
            { QStringLiteral("Quill"), QStringLiteral("Borvik"), QStringLiteral("Sorcerer"), 112 } });

    ASSERT_EQ(controller.mainCharInfos().size(), 2);
    EXPECT_EQ(controller.mainCharInfos().at(1)->property("level").toInt(), 112);
    EXPECT_EQ(text(controller.mainCharInfos().at(0)->property("worldName").toString()), "Borvik");
    // An empty name is dropped without a signal, as in the world transfer dialog.
    controller.requestMainCharChange(QString());
    EXPECT_EQ(confirmed.count(), 0);
    controller.requestMainCharChange(QStringLiteral("Quill"));
    ASSERT_EQ(confirmed.count(), 1);
    EXPECT_EQ(confirmed.at(0).at(0).toUInt(), 4u);
    EXPECT_EQ(text(confirmed.at(0).at(1).toString()), "Quill");
    EXPECT_TRUE(controller.mainCharInfos().isEmpty());

    // An offer without characters can be opened and closed as well. Closing raises the closing
    // signal once, while the confirmations stay at the one from above.
    controller.showDialog(5, {});
    const int closedBefore = closed.count();
    controller.requestClose();
    EXPECT_EQ(closed.count(), closedBefore + 1);
    EXPECT_EQ(confirmed.count(), 1);
}

} // namespace

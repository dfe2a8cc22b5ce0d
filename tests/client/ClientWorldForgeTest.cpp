// The real client at the village's exaltation forge: using it opens the
// forge with the world's balances on its fusion page; a fusion of the two
// steel axes of tier 0 and a transfer of a tier to the sword go out with
// their exact bytes and the result dialog shows the world's outcome, its
// button captioned from the start and Escape skipping to the outcome before
// it closes the dialog; a dust conversion changes the balances shown; the
// history page lists it all.
// In the demonstration the newcomer, who knows the short sword in her hand,
// finds the forge's object drawn as what it is, reads the outcome of her
// fusion though she clicks Skip, even when her click comes as the outcome
// shows by itself, and the history names the object she fused; the pages
// tell her what the fusion makes, how many she has of what it consumes and
// what each object of a transfer has as its tier. Escape during a fusion
// shows its outcome with what it cost, as the world took it; a convergence
// fusion consumes the one object its group offers. Opened from the bar, the
// fusion and transfer pages say why they list nothing and the balances name
// themselves.
#include "ClientDemoFixture.h"
#include "PictureShapes.h"

#include <QImage>

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr quint8 ForgeActionOpcode = 191;
constexpr quint8 ForgeHistoryOpcode = 192;

class ClientWorldForgeTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldForgeTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    void SetUp() override
    {
        ClientWorldMapWindowFixture::SetUp();
        m_world.setRoamInterval(0);
    }
};

TEST_F(ClientWorldForgeTest, TheForgeFusesTransfersAndConvertsAndItsHistoryListsItAll)
{
    // West of the forge in the depot's corner.
    m_playerX = 32010;
    m_playerY = 32034;
    m_world.placePlayer({ m_playerX, m_playerY, 7 });
    useControlScheme(0);
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_EQ(runDriverCommand(QStringLiteral("click mapWindow %1 right").arg(at(32011, 32034))), "ok");
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral("exaltationForgeDialog visible")) == "true";
    })) << receivedOpcodes()
        << "\n"
        << m_output.toStdString();
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("texts exaltationForgeBalanceDust"))
            .contains(QLatin1String("150"));
    })) << runDriverCommand(QStringLiteral("texts exaltationForgeBalanceDust")).toStdString();

    // The two axes of tier 0 are the forge's one fusion: the one consumes the other.
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral("exaltationForgeFusionObjects_0 objectAppearanceInstanceTypeId")) ==
            QString::number(TScriptedWorld::ForgeAxe);
    })) << m_output.toStdString();
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("click exaltationForgeFusionObjects_0 16 16")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral("exaltationForgeFusionButton enabled")) == QLatin1String("true");
    })) << property(QStringLiteral("exaltationForgeFusionButton text")).toStdString();
    EXPECT_TRUE(property(QStringLiteral("exaltationForgeFusionButton text")).contains(QLatin1String("100")))
        << "the tables' price of a tier-0 fusion";
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("click exaltationForgeFusionButton 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(ForgeActionOpcode) == 1; })) << receivedOpcodes();
    // A fusion without convergence of the axe of tier 0 with another, no cores paid.
    EXPECT_EQ(lastFrameWithOpcode(ForgeActionOpcode).toHex().toStdString(), "bf00001d0d001d0d0000");
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral("exaltationResultDialog visible")) == "true";
    })) << receivedOpcodes();
    const bool fused = m_world.forgeableCount(TScriptedWorld::ForgeAxe, 0) == 0;
    EXPECT_EQ(property(QStringLiteral("exaltationResultDialog successful")), fused ? "true" : "false")
        << "the world's outcome";
    // Once the outcome is shown, the button closes it.
    ASSERT_TRUE(
        waitUntil([&] { return property(QStringLiteral("exaltationResultButton enabled")) == "true"; }));
    EXPECT_EQ(property(QStringLiteral("exaltationResultButton text")).toStdString(), "Close");
    ASSERT_EQ(runDriverCommand(QStringLiteral("click exaltationResultButton 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil(
        [&] { return property(QStringLiteral("exaltationResultDialog visible")).startsWith("error"); }));

    // The axe of tier 2 passes tier 1 to the sword, the axes themselves never a target.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click exaltationForgeTab_2 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral(
                   "exaltationForgeTransferSources_0 objectAppearanceInstanceUpgradeTier")) == "2";
    })) << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click exaltationForgeTransferSources_0 16 16")),
        QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral("exaltationForgeTransferTargets_0 objectAppearanceInstanceTypeId")) ==
            QString::number(TScriptedWorld::ForgeSword);
    }));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click exaltationForgeTransferTargets_0 16 16")),
        QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral("exaltationForgeTransferButton enabled")) == QLatin1String("true");
    })) << property(QStringLiteral("exaltationForgeTransferButton text")).toStdString();
    EXPECT_TRUE(
        property(QStringLiteral("exaltationForgeTransferButton text")).contains(QLatin1String("200")));
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("click exaltationForgeTransferButton 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(ForgeActionOpcode) == 2; })) << receivedOpcodes();
    EXPECT_EQ(lastFrameWithOpcode(ForgeActionOpcode).toHex().toStdString(), "bf01001d0d02c00c");
    ASSERT_TRUE(
        waitUntil([&] { return property(QStringLiteral("exaltationResultDialog visible")) == "true"; }));
    EXPECT_EQ(m_world.forgeableCount(TScriptedWorld::ForgeSword, 1), 1);
    // From the start the result's button says what it does, and Skip stands
    // beside it to be clicked; Escape skips to the outcome, then closes the
    // result, not the forge behind it.
    EXPECT_EQ(property(QStringLiteral("exaltationResultButton text")).toStdString(), "Close");
    EXPECT_EQ(property(QStringLiteral("exaltationResultSkipButton text")).toStdString(), "Skip");
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Escape")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil(
        [&] { return property(QStringLiteral("exaltationResultButton enabled")) == QLatin1String("true"); }));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Escape")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] {
        return property(QStringLiteral("exaltationResultDialog visible")).startsWith("error");
    })) << "Escape leaves the result open";
    ASSERT_EQ(property(QStringLiteral("exaltationForgeDialog visible")).toStdString(), "true");

    ASSERT_EQ(runDriverCommand(QStringLiteral("click exaltationForgeTab_3 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral("exaltationForgeConvertDustButton enabled")) == QLatin1String("true");
    })) << m_output.toStdString();
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("click exaltationForgeConvertDustButton 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(ForgeActionOpcode) == 3; })) << receivedOpcodes();
    EXPECT_EQ(lastFrameWithOpcode(ForgeActionOpcode).toHex().toStdString(), "bf02");
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("texts exaltationForgeBalanceDust"))
            .contains(QLatin1String("20/"));
    })) << "150 dust less 40 for the fusion, 30 for the transfer and 60 for the slivers\n"
        << runDriverCommand(QStringLiteral("texts exaltationForgeBalanceDust")).toStdString();
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("texts exaltationForgeBalanceSlivers"))
            .contains(QLatin1String("43"));
    })) << runDriverCommand(QStringLiteral("texts exaltationForgeBalanceSlivers")).toStdString();

    ASSERT_EQ(runDriverCommand(QStringLiteral("click exaltationForgeTab_4 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(ForgeHistoryOpcode) == 1; })) << receivedOpcodes();
    EXPECT_EQ(lastFrameWithOpcode(ForgeHistoryOpcode).toHex().toStdString(), "c0000009");
    EXPECT_TRUE(waitUntil([&] {
        return property(QStringLiteral("exaltationForgeHistoryDetails_0 text")) ==
            QLatin1String("60 dust to 3 slivers");
    })) << property(QStringLiteral("exaltationForgeHistoryDetails_0 text")).toStdString();
    EXPECT_EQ(property(QStringLiteral("exaltationForgeHistoryDetails_1 text")),
        QStringLiteral("steel axe (tier 2) to sword (tier 1)"));
    EXPECT_TRUE(property(QStringLiteral("exaltationForgeHistoryDetails_2 text"))
                    .startsWith(QLatin1String("steel axe (tier 0)")));

    ASSERT_EQ(runDriverCommand(QStringLiteral("click exaltationForgeCloseButton 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil(
        [&] { return property(QStringLiteral("exaltationForgeDialog visible")).startsWith("error"); }));
}

class ClientWorldDemoForgeTest : public clienttest::ClientDemoFixture {
protected:
    // The object a slot shows inside its frame of a pixel, as the player sees it.
    QImage slotPicture(const QImage &window, const QString &slot)
    {
        return window.copy(itemRect(slot).toRect().adjusted(1, 1, -1, -1)).scaled(30, 30);
    }

    // West of the forge in the depot's corner.
    void enterBesideTheForge()
    {
        m_playerX = 32010;
        m_playerY = 32034;
        m_world.placePlayer({ m_playerX, m_playerY, 7 });
        enterTheVillage();
    }

    // Beside the forge, the forge opened from the button bar, where it only shows.
    void openTheForgeFromTheBar()
    {
        enterBesideTheForge();
        ASSERT_FALSE(HasFatalFailure());
        showEveryButtonOfTheBar();
        ASSERT_FALSE(HasFatalFailure());
        pressBarButton(20);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(showsSoon(QStringLiteral("exaltationForgeDialog")));
    }

    // The forge used from her menu.
    void useTheForge()
    {
        ASSERT_TRUE(chooseFromMenu(QStringLiteral("mapWindow ") + at(32011, 32034), QStringLiteral("Use")));
        ASSERT_TRUE(waitUntil([&] {
            return property(
                       QStringLiteral("exaltationForgeFusionObjects_0 objectAppearanceInstanceTypeId")) ==
                QString::number(TScriptedWorld::ForgeAxe);
        })) << m_output.toStdString();
    }

    // The two axes of tier 0 fused; the result dialog shows while it still reveals the outcome.
    void fuseTheAxes()
    {
        ASSERT_TRUE(ok(QStringLiteral("click exaltationForgeFusionObjects_0 16 16")));
        ASSERT_TRUE(waitUntil(
            [&] { return property(QStringLiteral("exaltationForgeFusionButton enabled")) == "true"; }));
        ASSERT_TRUE(ok(QStringLiteral("click exaltationForgeFusionButton 5 5")));
        ASSERT_TRUE(showsSoon(QStringLiteral("exaltationResultDialog")));
    }

    // Beside the forge, the forge used and its two axes fused.
    void fuseTheAxesAtTheForge()
    {
        enterBesideTheForge();
        ASSERT_FALSE(HasFatalFailure());
        useTheForge();
        ASSERT_FALSE(HasFatalFailure());
        fuseTheAxes();
    }

    QString outcomeText() const
    {
        return m_world.forgeableCount(TScriptedWorld::ForgeAxe, 0) == 0
            ? QStringLiteral("The fusion succeeded.")
            : QStringLiteral("The fusion failed.");
    }

    bool showsTheOutcome()
    {
        return waitUntil([&] {
            return property(QStringLiteral("exaltationResultText opacity")) == QLatin1String("1") &&
                texts(QStringLiteral("exaltationResultDialog")).contains(outcomeText());
        });
    }

    // The pointer brought to rest on an item as a hand moves it, in more
    // than one step, until the page's help explains it.
    bool helpExplains(const QString &item, const QString &help, const QString &text)
    {
        int moves = 0;
        return waitUntil([&] {
            ok(QStringLiteral("move %1 %2 16").arg(item).arg(15 + moves++ % 2));
            return property(help + QStringLiteral(" text")) == text;
        });
    }

    // The objects with tiers in the backpack's window, "type/tier" each, first slot first.
    QStringList shownInTheBackpack()
    {
        QStringList kinds;
        for (int slot = 0; shown(QStringLiteral("containerSlot%1").arg(slot)); ++slot) {
            const QString name = QStringLiteral("containerSlot%1 ").arg(slot);
            const QString type = property(name + QStringLiteral("objectAppearanceInstanceTypeId"));
            if (type == QString::number(TScriptedWorld::ForgeAxe) ||
                type == QString::number(TScriptedWorld::ForgeSword))
                kinds << type + QLatin1Char('/') +
                        property(name + QStringLiteral("objectAppearanceInstanceUpgradeTier"));
        }
        return kinds;
    }
    // The same as the world holds them.
    QStringList heldInTheBackpack() const
    {
        QStringList kinds;
        const dravo::testserver::TWorldObject *pBackpack = m_world.inventoryObject(3);
        for (const dravo::testserver::TWorldObject &object : pBackpack->contents->objects) {
            if (object.typeID == TScriptedWorld::ForgeAxe || object.typeID == TScriptedWorld::ForgeSword)
                kinds << QStringLiteral("%1/%2").arg(object.typeID).arg(object.tier);
        }
        return kinds;
    }

    // A click of the left button at a point of an item, the pointer first moved there, as a mouse clicks.
    bool clickAsAMouse(const QString &item, const QPointF &point)
    {
        const QString where = QStringLiteral("%1 %2 %3").arg(item).arg(point.x()).arg(point.y());
        return ok(QStringLiteral("move ") + where) && ok(QStringLiteral("press ") + where) &&
            ok(QStringLiteral("release ") + where);
    }
};

TEST_F(ClientWorldDemoForgeTest, TheForgeShowsWhatItFusesAndTheOutcomeOfASkippedAnimation)
{
    enterBesideTheForge();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(chooseFromMenu(QStringLiteral("inventorySlot6 16 16"), QStringLiteral("Look")));
    ASSERT_TRUE(serverLogShows(QStringLiteral("You see a short sword.")));
    useTheForge();
    ASSERT_FALSE(HasFatalFailure());
    // No more dust than the limit lets her hold.
    const QStringList dust = texts(QStringLiteral("exaltationForgeBalanceDust")).split(QLatin1Char('/'));
    ASSERT_EQ(dust.size(), 2) << dust.join(QLatin1Char('/')).toStdString();
    EXPECT_LE(dust.at(0).toInt(), dust.at(1).toInt()) << dust.join(QLatin1Char('/')).toStdString();
    // The forge offers a steel axe, which she must not take for her sword.
    const QImage window = grabWindow();
    const double overlap = clienttest::shapeOverlap(slotPicture(window, QStringLiteral("inventorySlot6")),
        slotPicture(window, QStringLiteral("exaltationForgeFusionObjects_0")));
    EXPECT_LT(overlap, 0.6) << "the forge's object is drawn as the short sword";

    fuseTheAxes();
    ASSERT_FALSE(HasFatalFailure());
    // A click on Skip while the input still blinks skips to the outcome, which stays to be read.
    ASSERT_EQ(property(QStringLiteral("exaltationResultText opacity")), QStringLiteral("0"));
    ASSERT_TRUE(clickAsAMouse(QStringLiteral("exaltationResultSkipButton"), QPointF(10, 10)));
    EXPECT_TRUE(showsTheOutcome()) << texts(QStringLiteral("exaltationResultDialog")).toStdString();
    EXPECT_TRUE(shown(QStringLiteral("exaltationResultDialog"))) << "the outcome closed unread";
    ASSERT_TRUE(clickAsAMouse(QStringLiteral("exaltationResultButton"), QPointF(10, 10)));
    ASSERT_TRUE(waitUntilGone(QStringLiteral("exaltationResultDialog")));
    const bool fused = outcomeText() == QLatin1String("The fusion succeeded.");

    ASSERT_TRUE(ok(QStringLiteral("click exaltationForgeTab_4 5 5")));
    EXPECT_TRUE(waitUntil([&] {
        return property(QStringLiteral("exaltationForgeHistoryDetails_0 text")) ==
            (fused ? QLatin1String("steel axe (tier 0) fused into steel axe (tier 1)")
                   : QLatin1String("steel axe (tier 0) not fused: one of the two lost"));
    })) << property(QStringLiteral("exaltationForgeHistoryDetails_0 text")).toStdString();
}

// The outcome of a fusion left to reveal itself says in words the tier of
// the axe left standing, the one the forge made or the one it failed to
// fuse, and Escape closes it, as it closes every dialog.
TEST_F(ClientWorldDemoForgeTest, TheOutcomeNamesTheTierOfWhatItLeftAndEscapeClosesIt)
{
    fuseTheAxesAtTheForge();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsTheOutcome()) << texts(QStringLiteral("exaltationResultDialog")).toStdString();
    const bool fused = outcomeText() == QLatin1String("The fusion succeeded.");
    const QString tier =
        fused ? QStringLiteral("exaltationResultObjectTier") : QStringLiteral("exaltationResultInputTier");
    EXPECT_TRUE(waitUntil([&] {
        return shown(tier) && property(tier + QStringLiteral(" opacity")) == QLatin1String("1") &&
            property(tier + QStringLiteral(" text")) ==
            (fused ? QLatin1String("Tier 1") : QLatin1String("Tier 0"));
    })) << texts(QStringLiteral("exaltationResultDialog")).toStdString();
    ASSERT_TRUE(
        waitUntil([&] { return property(QStringLiteral("exaltationResultButton enabled")) == "true"; }));
    ASSERT_TRUE(ok(QStringLiteral("key Escape")));
    EXPECT_TRUE(waitUntilGone(QStringLiteral("exaltationResultDialog"))) << "Escape leaves the outcome open";
}

// A player presses Escape while her fusion is still being revealed, as she
// would click Skip: the outcome shows at once and stays, and it tells what
// the fusion cost her as the world took it, the second axe used up or lost
// and the gold and dust paid. A second Escape closes it, the forge behind it
// still open.
TEST_F(ClientWorldDemoForgeTest, EscapeDuringTheFusionTellsItsOutcomeAndWhatItCost)
{
    enterBesideTheForge();
    ASSERT_FALSE(HasFatalFailure());
    useTheForge();
    ASSERT_FALSE(HasFatalFailure());
    const quint64 goldBefore = m_world.carriedGold() + m_world.bankGold();
    const quint16 dustBefore = m_world.forgeDust();
    fuseTheAxes();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(property(QStringLiteral("exaltationResultText opacity")), QStringLiteral("0"))
        << "the outcome is still to be revealed";
    ASSERT_TRUE(ok(QStringLiteral("key Escape")));
    EXPECT_TRUE(showsTheOutcome()) << texts(QStringLiteral("exaltationResultDialog")).toStdString();
    ASSERT_TRUE(shown(QStringLiteral("exaltationResultDialog"))) << "Escape closed the outcome unread";

    const bool fused = outcomeText() == QLatin1String("The fusion succeeded.");
    const quint64 paidGold = goldBefore - (m_world.carriedGold() + m_world.bankGold());
    const int paidDust = dustBefore - m_world.forgeDust();
    EXPECT_EQ(paidGold, 100u) << "the tables' price of a tier-0 fusion";
    EXPECT_EQ(paidDust, 40);
    const QString details = QStringLiteral("%1 Paid: %2 gold, %3 dust.")
                                .arg(fused ? QLatin1String("The second item was used up.")
                                           : QLatin1String("The second item was lost."))
                                .arg(paidGold)
                                .arg(paidDust);
    EXPECT_TRUE(waitUntil([&] {
        return shown(QStringLiteral("exaltationResultDetails")) &&
            property(QStringLiteral("exaltationResultDetails opacity")) == QLatin1String("1") &&
            property(QStringLiteral("exaltationResultDetails text")) == details;
    })) << texts(QStringLiteral("exaltationResultDialog")).toStdString();

    ASSERT_TRUE(
        waitUntil([&] { return property(QStringLiteral("exaltationResultButton enabled")) == "true"; }));
    ASSERT_TRUE(ok(QStringLiteral("key Escape")));
    EXPECT_TRUE(waitUntilGone(QStringLiteral("exaltationResultDialog")));
    EXPECT_TRUE(shown(QStringLiteral("exaltationForgeDialog")));
}

// With convergence, the sword's group at the forge holds one other object of
// its tier, the axe: that axe is what the fusion consumes, shown with the
// two she has, Fuse is offered at the convergence's price, and the world
// fuses the sword into one of tier 1 with one of the axes.
TEST_F(ClientWorldDemoForgeTest, AConvergenceFusionConsumesTheOneObjectItsGroupOffers)
{
    enterBesideTheForge();
    ASSERT_FALSE(HasFatalFailure());
    useTheForge();
    ASSERT_FALSE(HasFatalFailure());
    const QString axe = QString::number(TScriptedWorld::ForgeAxe);
    const QString sword = QString::number(TScriptedWorld::ForgeSword);
    ASSERT_TRUE(ok(QStringLiteral("click exaltationForgeConvergence 5 5")));
    QString swordSlot;
    ASSERT_TRUE(waitUntil([&] {
        for (int slot = 0; slot < 4; ++slot) {
            const QString candidate = QStringLiteral("exaltationForgeFusionObjects_%1").arg(slot);
            if (property(candidate + QStringLiteral(" objectAppearanceInstanceTypeId")) == sword)
                swordSlot = candidate;
        }
        return !swordSlot.isEmpty();
    })) << texts(QStringLiteral("exaltationForgeFusionPage")).toStdString();
    // The pointer on it explains a fusion that cannot fail here.
    EXPECT_TRUE(helpExplains(swordSlot, QStringLiteral("exaltationForgeFusionHelp"),
        QStringLiteral("Click the item to fuse. A fusion raises it to the next tier: a regular one if it "
                       "succeeds, a convergence fusion always.")))
        << property(QStringLiteral("exaltationForgeFusionHelp text")).toStdString();
    ASSERT_TRUE(ok(QStringLiteral("click %1 16 16").arg(swordSlot)));
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral("exaltationForgeFusionButton enabled")) == "true";
    })) << property(QStringLiteral("exaltationForgeFusionButton text")).toStdString()
        << "\n"
        << texts(QStringLiteral("exaltationForgeFusionPage")).toStdString();
    EXPECT_TRUE(shown(QStringLiteral("exaltationForgeFusionResource")));
    EXPECT_EQ(property(QStringLiteral("exaltationForgeFusionResource typeId")), axe);
    EXPECT_EQ(property(QStringLiteral("exaltationForgeFusionResourceCount text")), QStringLiteral("2/1"));
    EXPECT_EQ(
        property(QStringLiteral("exaltationForgeFusionButton text")), QStringLiteral("Fuse for 250 gold"));

    ASSERT_TRUE(ok(QStringLiteral("click exaltationForgeFusionButton 5 5")));
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(ForgeActionOpcode) == 1; })) << receivedOpcodes();
    // A convergence fusion of the sword of tier 0 with an axe, no cores.
    EXPECT_EQ(lastFrameWithOpcode(ForgeActionOpcode).toHex().toStdString(), "bf0001c00c001d0d");
    ASSERT_TRUE(showsSoon(QStringLiteral("exaltationResultDialog")));
    EXPECT_TRUE(
        texts(QStringLiteral("exaltationResultDialog")).contains(QLatin1String("Convergence Fusion Result")))
        << texts(QStringLiteral("exaltationResultDialog")).toStdString();
    EXPECT_EQ(m_world.forgeableCount(TScriptedWorld::ForgeSword, 1), 1);
    EXPECT_EQ(m_world.forgeableCount(TScriptedWorld::ForgeSword, 0), 0);
    EXPECT_EQ(m_world.forgeableCount(TScriptedWorld::ForgeAxe, 0), 1);
}

// A player who carries two steel axes, one of tier 2 and a sword in her
// backpack fuses and transfers them and reads on the pages what she has and
// what she gets: before a choice no price the forge cannot know yet and a
// question mark for the result; the axe chosen, the axe of the next tier it
// becomes and the two she has of the one it consumes; the source of a
// transfer counted and, on its button, both objects with their tiers, the
// sword's one less than the axe's. The pointer on an offered object explains
// it. Her backpack then holds what the forge made, as the world holds it, and
// the history says what became of her objects.
TEST_F(ClientWorldDemoForgeTest, ThePagesTellWhatTheForgeMakesOfWhatSheCarriesAndHerBackpackHoldsIt)
{
    enterBesideTheForge();
    ASSERT_FALSE(HasFatalFailure());
    const QString axe = QString::number(TScriptedWorld::ForgeAxe);
    const QString sword = QString::number(TScriptedWorld::ForgeSword);
    openTheBackpack();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] {
        return shownInTheBackpack() == QStringList({ sword + "/0", axe + "/0", axe + "/0", axe + "/2" });
    })) << shownInTheBackpack().join(' ').toStdString();
    useTheForge();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(property(QStringLiteral("exaltationForgeFusionButton text")), QStringLiteral("Fuse"));
    EXPECT_FALSE(texts(QStringLiteral("exaltationForgeDialog")).contains(QLatin1String("???")))
        << texts(QStringLiteral("exaltationForgeDialog")).toStdString();
    EXPECT_TRUE(shown(QStringLiteral("exaltationForgeFusionResultUnknown")));
    EXPECT_TRUE(helpExplains(QStringLiteral("exaltationForgeFusionObjects_0"),
        QStringLiteral("exaltationForgeFusionHelp"),
        QStringLiteral("Click the item to fuse. A fusion raises it to the next tier: a regular one if it "
                       "succeeds, a convergence fusion always.")))
        << property(QStringLiteral("exaltationForgeFusionHelp text")).toStdString();

    ASSERT_TRUE(ok(QStringLiteral("click exaltationForgeFusionObjects_0 16 16")));
    ASSERT_TRUE(
        waitUntil([&] { return property(QStringLiteral("exaltationForgeFusionButton enabled")) == "true"; }));
    EXPECT_EQ(property(QStringLiteral("exaltationForgeFusionResult typeId")), axe);
    EXPECT_EQ(property(QStringLiteral("exaltationForgeFusionResult upgradeTier")), QStringLiteral("1"));
    EXPECT_TRUE(shown(QStringLiteral("exaltationForgeFusionResultObject")));
    EXPECT_EQ(property(QStringLiteral("exaltationForgeFusionResultTier text")), QStringLiteral("Tier 1"));
    EXPECT_EQ(property(QStringLiteral("exaltationForgeFusionResource typeId")), axe);
    EXPECT_EQ(property(QStringLiteral("exaltationForgeFusionResourceCount text")), QStringLiteral("2/1"));
    EXPECT_EQ(
        property(QStringLiteral("exaltationForgeFusionButton text")), QStringLiteral("Fuse for 100 gold"));
    // The second axe is lost at tier 0, whatever the outcome.
    EXPECT_TRUE(helpExplains(QStringLiteral("exaltationForgeFusionResource"),
        QStringLiteral("exaltationForgeFusionHelp"),
        QStringLiteral(
            "The fusion consumes this item. At tier 0 it is lost whether the fusion succeeds or fails.")))
        << property(QStringLiteral("exaltationForgeFusionHelp text")).toStdString();
    ASSERT_TRUE(ok(QStringLiteral("click exaltationForgeFusionButton 5 5")));
    ASSERT_TRUE(showsSoon(QStringLiteral("exaltationResultDialog")));
    ASSERT_TRUE(ok(QStringLiteral("key Escape")));
    ASSERT_TRUE(
        waitUntil([&] { return property(QStringLiteral("exaltationResultButton enabled")) == "true"; }));
    ASSERT_TRUE(ok(QStringLiteral("key Escape")));
    ASSERT_TRUE(waitUntilGone(QStringLiteral("exaltationResultDialog")));

    ASSERT_TRUE(ok(QStringLiteral("click exaltationForgeTab_2 5 5")));
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral(
                   "exaltationForgeTransferSources_0 objectAppearanceInstanceUpgradeTier")) == "2";
    }));
    EXPECT_EQ(property(QStringLiteral("exaltationForgeTransferButton text")), QStringLiteral("Transfer"));
    EXPECT_FALSE(texts(QStringLiteral("exaltationForgeDialog")).contains(QLatin1String("???")))
        << texts(QStringLiteral("exaltationForgeDialog")).toStdString();
    ASSERT_TRUE(ok(QStringLiteral("click exaltationForgeTransferSources_0 16 16")));
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral("exaltationForgeTransferTargets_0 objectAppearanceInstanceTypeId")) ==
            sword;
    }));
    EXPECT_EQ(property(QStringLiteral("exaltationForgeTransferSourceCount text")), QStringLiteral("1/1"));
    EXPECT_TRUE(helpExplains(QStringLiteral("exaltationForgeTransferSource"),
        QStringLiteral("exaltationForgeTransferHelp"),
        QStringLiteral("The steel axe of tier 2 passes its tier on.")))
        << property(QStringLiteral("exaltationForgeTransferHelp text")).toStdString();
    EXPECT_EQ(property(QStringLiteral("exaltationForgeTransferButtonSource typeId")), axe);
    EXPECT_EQ(
        property(QStringLiteral("exaltationForgeTransferButtonSourceTier text")), QStringLiteral("Tier 2"));
    EXPECT_TRUE(shown(QStringLiteral("exaltationForgeTransferButtonTargetUnknown")))
        << "no target chosen yet";
    ASSERT_TRUE(ok(QStringLiteral("click exaltationForgeTransferTargets_0 16 16")));
    ASSERT_TRUE(waitUntil(
        [&] { return property(QStringLiteral("exaltationForgeTransferButton enabled")) == "true"; }));
    EXPECT_EQ(property(QStringLiteral("exaltationForgeTransferButtonTarget typeId")), sword);
    EXPECT_EQ(
        property(QStringLiteral("exaltationForgeTransferButtonTarget upgradeTier")), QStringLiteral("1"));
    EXPECT_EQ(
        property(QStringLiteral("exaltationForgeTransferButtonTargetTier text")), QStringLiteral("Tier 1"));
    EXPECT_EQ(property(QStringLiteral("exaltationForgeTransferButton text")),
        QStringLiteral("Transfer for 200 gold"));
    ASSERT_TRUE(ok(QStringLiteral("click exaltationForgeTransferButton 5 5")));
    ASSERT_TRUE(showsSoon(QStringLiteral("exaltationResultDialog")));
    EXPECT_EQ(property(QStringLiteral("exaltationResultDialog resultTier")), QStringLiteral("1"));
    ASSERT_TRUE(ok(QStringLiteral("key Escape")));
    ASSERT_TRUE(
        waitUntil([&] { return property(QStringLiteral("exaltationResultButton enabled")) == "true"; }));
    ASSERT_TRUE(ok(QStringLiteral("key Escape")));
    ASSERT_TRUE(waitUntilGone(QStringLiteral("exaltationResultDialog")));

    // The axe of tier 2 is gone, the sword has tier 1 and lies first, where
    // the world put it, and the two axes became one of tier 1, or one of
    // them is lost.
    const bool fused = m_world.forgeableCount(TScriptedWorld::ForgeAxe, 0) == 0;
    const QStringList kept = QStringList({ sword + "/1", axe + (fused ? "/1" : "/0") });
    EXPECT_EQ(heldInTheBackpack().join(' ').toStdString(), kept.join(' ').toStdString());
    EXPECT_TRUE(waitUntil([&] { return shownInTheBackpack() == kept; }))
        << shownInTheBackpack().join(' ').toStdString();
    ASSERT_TRUE(ok(QStringLiteral("click exaltationForgeTab_4 5 5")));
    EXPECT_TRUE(waitUntil([&] {
        return property(QStringLiteral("exaltationForgeHistoryDetails_0 text")) ==
            QLatin1String("steel axe (tier 2) to sword (tier 1)");
    })) << property(QStringLiteral("exaltationForgeHistoryDetails_0 text")).toStdString();
    EXPECT_EQ(property(QStringLiteral("exaltationForgeHistoryDetails_1 text")),
        fused ? QLatin1String("steel axe (tier 0) fused into steel axe (tier 1)")
              : QLatin1String("steel axe (tier 0) not fused: one of the two lost"));
    ASSERT_TRUE(ok(QStringLiteral("click exaltationForgeCloseButton 5 5")));
    ASSERT_TRUE(waitUntilGone(QStringLiteral("exaltationForgeDialog")));
    EXPECT_EQ(shownInTheBackpack().join(' ').toStdString(), kept.join(' ').toStdString())
        << "closing the forge changes nothing she carries";
}

// Opened from the button bar the forge only shows, but what it shows is
// what it shows at the forge: the world's dust, slivers, cores and gold.
TEST_F(ClientWorldDemoForgeTest, FromTheBarTheForgeShowsTheBalancesItShowsWhenUsed)
{
    openTheForgeFromTheBar();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList balances { QStringLiteral("exaltationForgeBalanceGoldCoin"),
        QStringLiteral("exaltationForgeBalanceDust"), QStringLiteral("exaltationForgeBalanceSlivers"),
        QStringLiteral("exaltationForgeBalanceExaltedCore") };
    const auto shownBalances = [&] {
        QStringList shown;
        for (const QString &balance : balances)
            shown << texts(balance);
        return shown;
    };
    // The village's forge holds 150 of 160 dust, 40 slivers and 3 cores.
    EXPECT_TRUE(waitUntil([&] {
        const QStringList shown = shownBalances();
        return shown.at(1).contains(QLatin1String("150/160")) && shown.at(2).contains(QLatin1String("40")) &&
            shown.at(3).contains(QLatin1String("3"));
    })) << shownBalances().join(QLatin1Char(' ')).toStdString();
    const QStringList fromTheBar = shownBalances();
    ASSERT_TRUE(ok(QStringLiteral("click exaltationForgeCloseButton 5 5")));
    ASSERT_TRUE(waitUntilGone(QStringLiteral("exaltationForgeDialog")));

    useTheForge();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(shownBalances().join(QLatin1Char(' ')).toStdString(),
        fromTheBar.join(QLatin1Char(' ')).toStdString());
}

// A newcomer opens the forge from the button bar: its fusion and transfer
// pages, with no item listed, say that the items come when a forge is used,
// and each figure below names what it counts while the pointer rests on it.
// Used at the forge, the pages list her axes and say nothing of the kind.
TEST_F(ClientWorldDemoForgeTest, FromTheBarThePagesSayWhyTheyListNothingAndTheFiguresNameThemselves)
{
    openTheForgeFromTheBar();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(clickAsAMouse(QStringLiteral("exaltationForgeTab_1"), QPointF(5, 5)));
    ASSERT_TRUE(showsSoon(QStringLiteral("exaltationForgeFusionPage")));
    EXPECT_TRUE(showsSoon(QStringLiteral("exaltationForgeFusionNoObjects")))
        << texts(QStringLiteral("exaltationForgeFusionPage")).toStdString();
    EXPECT_EQ(property(QStringLiteral("exaltationForgeFusionNoObjects text")).toStdString(),
        "The items you can fuse are listed when you use an exaltation forge. "
        "Away from an exaltation forge the fusion can only be looked at.");
    ASSERT_TRUE(clickAsAMouse(QStringLiteral("exaltationForgeTab_2"), QPointF(5, 5)));
    EXPECT_TRUE(showsSoon(QStringLiteral("exaltationForgeTransferNoSources")))
        << texts(QStringLiteral("exaltationForgeTransferPage")).toStdString();
    EXPECT_EQ(property(QStringLiteral("exaltationForgeTransferNoSources text")).toStdString(),
        "The items whose tier can pass on are listed when you use an exaltation forge. "
        "Away from an exaltation forge the transfer can only be looked at.");

    // Each figure and what its tooltip says of it.
    const std::pair<const char *, const char *> figures[] = {
        { "exaltationForgeBalanceGoldCoin", "gold in your inventory" },
        { "exaltationForgeBalanceDust", "Dust, of the most you can hold" },
        { "exaltationForgeBalanceSlivers", "Slivers" },
        { "exaltationForgeBalanceExaltedCore", "Exalted Cores" },
    };
    for (const auto &[figure, name] : figures) {
        SCOPED_TRACE(figure);
        const QString item = QLatin1String(figure);
        const QString named = QLatin1String(name);
        ASSERT_TRUE(ok(QStringLiteral("move %1 6 8").arg(item)));
        TShownTooltip shown;
        EXPECT_TRUE(waitUntil([&] {
            shown = shownTooltip();
            return shown.text.contains(named);
        })) << "the tooltip reads \""
            << shown.text.toStdString() << "\"";
        ASSERT_TRUE(ok(QStringLiteral("move exaltationForgeCloseButton 5 5")));
        ASSERT_TRUE(waitUntil([&] { return runDriverCommand(QStringLiteral("tooltip")) == "none"; }));
    }

    ASSERT_TRUE(clickAsAMouse(QStringLiteral("exaltationForgeCloseButton"), QPointF(5, 5)));
    ASSERT_TRUE(waitUntilGone(QStringLiteral("exaltationForgeDialog")));
    useTheForge();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(shown(QStringLiteral("exaltationForgeFusionNoObjects")))
        << property(QStringLiteral("exaltationForgeFusionNoObjects text")).toStdString();
    ASSERT_TRUE(clickAsAMouse(QStringLiteral("exaltationForgeTab_2"), QPointF(5, 5)));
    ASSERT_TRUE(showsSoon(QStringLiteral("exaltationForgeTransferSources_0")));
    EXPECT_FALSE(shown(QStringLiteral("exaltationForgeTransferNoSources")))
        << property(QStringLiteral("exaltationForgeTransferNoSources text")).toStdString();
}

// A player who saw Skip clicks it a moment later, when the outcome may
// already show by itself: the click lands where the outcome is told, and
// the outcome stays until the button below closes it.
TEST_F(ClientWorldDemoForgeTest, AClickMeantForSkipThatComesAsTheOutcomeShowsLeavesItToBeRead)
{
    fuseTheAxesAtTheForge();
    ASSERT_FALSE(HasFatalFailure());
    const QRectF dialog = itemRect(QStringLiteral("exaltationResultDialog"));
    const QRectF skip = itemRect(QStringLiteral("exaltationResultSkipButton"));
    ASSERT_FALSE(skip.isEmpty());
    const QPointF skipInDialog = skip.center() - dialog.topLeft();

    ASSERT_TRUE(showsTheOutcome()) << texts(QStringLiteral("exaltationResultDialog")).toStdString();
    ASSERT_TRUE(clickAsAMouse(QStringLiteral("exaltationResultDialog"), skipInDialog));
    // The click has been handled once the driver answers the next command.
    EXPECT_TRUE(shown(QStringLiteral("exaltationResultDialog")))
        << "the click meant for Skip closed the outcome";
    EXPECT_TRUE(texts(QStringLiteral("exaltationResultDialog")).contains(outcomeText()))
        << texts(QStringLiteral("exaltationResultDialog")).toStdString();

    ASSERT_TRUE(clickAsAMouse(QStringLiteral("exaltationResultButton"), QPointF(10, 10)));
    EXPECT_TRUE(waitUntilGone(QStringLiteral("exaltationResultDialog")));
    EXPECT_TRUE(shown(QStringLiteral("exaltationForgeDialog")));
}

} // namespace

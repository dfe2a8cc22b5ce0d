// The real client program in the scripted village opens the cyclopedia's
// character information: the character's box shows the village's answer and
// draws the outfit, the deaths come page by page as the world pages them, the
// item summary shows what the character carries and the depot only once it
// is ticked, in its counts too, the mounts filter by their own sources, the titles name the
// current one, the overview and the combat page list the statistics, and the
// achievements and the store summary show, empty, without an error.
#include "ClientWorldMapWindowFixture.h"

#include <array>

namespace {

constexpr quint8 CharacterInfoOpcode = 229;
const QColor CharacterBoxBackground(0x30, 0x30, 0x30);

class ClientWorldCharacterInfoTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldCharacterInfoTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    bool waitForShown(const QString &item, const QStringList &parts, const QStringList &absent = {})
    {
        return waitUntil([&] {
            const QString shown = runDriverCommand(QStringLiteral("texts ") + item);
            return std::all_of(parts.begin(), parts.end(),
                       [&shown](const QString &part) { return shown.contains(part); }) &&
                std::none_of(absent.begin(), absent.end(),
                    [&shown](const QString &part) { return shown.contains(part); });
        });
    }

    void choose(const QString &item)
    {
        ASSERT_TRUE(waitUntil([&] {
            return runDriverCommand(QStringLiteral("property %1 visible").arg(item)) == QLatin1String("true");
        })) << item.toStdString();
        ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 5 5").arg(item)), QStringLiteral("ok"));
    }

    // The character information requests: character, kind and, for a paged
    // kind, entries per page and page.
    std::vector<std::string> characterInfoRequests() const
    {
        std::vector<std::string> requests;
        for (const auto &frame : m_server.frames()) {
            if (!frame.message.isEmpty() && static_cast<quint8>(frame.message.at(0)) == CharacterInfoOpcode)
                requests.push_back(frame.message.mid(1).toHex().toStdString());
        }
        return requests;
    }

    // Opens the combo box and takes the entry below the current one.
    void chooseNextEntry(const QString &comboBox)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 5 5").arg(comboBox)), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Down")), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    }

    bool waitForText(const QString &item, const QString &text, const char *pProperty = "text")
    {
        return waitUntil([&] {
            return runDriverCommand(QStringLiteral("property %1 %2").arg(item, QLatin1String(pProperty))) ==
                text;
        });
    }

    // The pixels of the outfit picture that differ from the box behind it.
    int drawnOutfitPixels()
    {
        const QRectF outfit = itemRect(QStringLiteral("charinfoOutfit"));
        const QImage shown = grabWindow();
        int drawn = 0;
        for (int y = int(outfit.top()) + 1; y < int(outfit.bottom()) - 1; ++y) {
            for (int x = int(outfit.left()) + 1; x < int(outfit.right()) - 1; ++x)
                drawn += shown.pixelColor(x, y) != CharacterBoxBackground;
        }
        return drawn;
    }

    std::string dialog()
    {
        return runDriverCommand(QStringLiteral("texts characterInfoDialog")).toStdString();
    }

    // The combat page's defence, armour and mitigation as the page reads
    // them, each the text after its caption; empty ones while it loads.
    std::array<QString, 3> shownCombatValues()
    {
        const QStringList shown = runDriverCommand(QStringLiteral("texts charinfoCombatStats")).split('|');
        std::array<QString, 3> values;
        const char *const captions[] = { "Defence:", "Armor:", "Mitigation:" };
        for (std::size_t value = 0; value < values.size(); ++value) {
            const int at = shown.indexOf(QLatin1String(captions[value]));
            if (at >= 0 && at + 1 < shown.size())
                values[value] = shown.at(at + 1);
        }
        return values;
    }
    // The same values as the world computes them now.
    std::array<QString, 3> worldsCombatValues() const
    {
        const auto statistics = m_world.combatStatistics();
        return { QString::number(statistics.defense), QString::number(statistics.armor),
            (statistics.mitigationPercent == 0 ? QStringLiteral("0")
                                               : QString::number(statistics.mitigationPercent, 'f', 2)) +
                QLatin1Char('%') };
    }
    static std::string joined(const std::array<QString, 3> &values)
    {
        return QStringList { values[0], values[1], values[2] }.join(QLatin1String(", ")).toStdString();
    }

    // The cyclopedia opened anew at the character's combat page.
    void openTheCombatPage()
    {
        openTheCyclopediaTab(5);
        ASSERT_FALSE(HasFatalFailure());
        choose(QStringLiteral("charinfoMenu_0"));
        choose(QStringLiteral("charinfoMenu_3"));
    }
    void closeTheCyclopedia()
    {
        choose(QStringLiteral("cyclopediaClose"));
        ASSERT_TRUE(waitUntil([&] {
            return runDriverCommand(QStringLiteral("property cyclopediaDialog visible")) !=
                QLatin1String("true");
        }));
    }
};

TEST_F(ClientWorldCharacterInfoTest, ThePagesShowTheWorldsAnswersAndTheDeathsComePageByPage)
{
    useControlScheme(0);
    enterTheWorld();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton14 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property cyclopediaDialog visible")) == QLatin1String("true");
    }));
    choose(QStringLiteral("cyclopediaTab_5"));

    // The box of the village's player, and the equipment page it opens on.
    ASSERT_TRUE(waitForShown(QStringLiteral("charinfoCharacterBox"),
        { QStringLiteral("Knight"), QStringLiteral("Village Friend"), QStringLiteral("Level ") }))
        << dialog() << worldsView();
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property charinfoLoading visible")) == QLatin1String("false");
    })) << "the inspection arrived";
    // The box draws the player's outfit.
    EXPECT_TRUE(waitUntil([&] { return drawnOutfitPixels() > 50; })) << drawnOutfitPixels();

    // 30 deaths, 23 to a page: the newest first, then the rest on page 2.
    choose(QStringLiteral("charinfoMenu_1"));
    ASSERT_TRUE(waitForShown(QStringLiteral("charinfoDeathsList"),
        { QStringLiteral("Died at Level 30 by a rat.") }, { QStringLiteral("Died at Level 7 by a rat.") }))
        << dialog();
    EXPECT_TRUE(waitForText(QStringLiteral("charinfoPageText"), QStringLiteral("Page 1 of 2"))) << dialog();
    choose(QStringLiteral("charinfoNextPage"));
    EXPECT_TRUE(waitForShown(QStringLiteral("charinfoDeathsList"),
        { QStringLiteral("Died at Level 7 by a rat.") }, { QStringLiteral("Died at Level 30 by a rat.") }))
        << dialog();
    EXPECT_TRUE(waitForText(QStringLiteral("charinfoPageText"), QStringLiteral("Page 2 of 2"))) << dialog();
    EXPECT_EQ(runDriverCommand(QStringLiteral("property charinfoNextPage enabled")), QStringLiteral("false"));
    // Own character (0), deaths (3), 23 entries, page 2.
    const std::vector<std::string> requests = characterInfoRequests();
    EXPECT_NE(std::find(requests.begin(), requests.end(),
                  "00000000031700"
                  "0200"),
        requests.end());

    // What she carries, then with the depot's paws and cheese.
    choose(QStringLiteral("charinfoMenu_7"));
    ASSERT_TRUE(waitForShown(QStringLiteral("charinfoItemsList"),
        { QStringLiteral("apple"), QStringLiteral("short sword"), QStringLiteral("gold coin") },
        { QStringLiteral("wolf paw"), QStringLiteral("cheese") }))
        << dialog();
    // The worn helmet counts once while the depot's other one is not shown.
    EXPECT_TRUE(waitForShown(QStringLiteral("charinfoItemsList"), { QStringLiteral("leather helmet|1|") }))
        << dialog();
    choose(QStringLiteral("charinfoItems_showDepot"));
    EXPECT_TRUE(waitForShown(QStringLiteral("charinfoItemsList"),
        { QStringLiteral("wolf paw"), QStringLiteral("cheese"), QStringLiteral("leather helmet|2|") }))
        << dialog();

    // Outfits, then mounts; the mounts' second source entry is the store.
    // The store's noble outfit is not hers before she buys it.
    choose(QStringLiteral("charinfoMenu_8"));
    ASSERT_TRUE(waitForShown(QStringLiteral("charinfoOutfitsGrid"), { QStringLiteral("Citizen") },
        { QStringLiteral("Noble"), QStringLiteral("Village Pony") }))
        << dialog();
    choose(QStringLiteral("charinfoOutfitType1"));
    ASSERT_TRUE(waitForShown(QStringLiteral("charinfoOutfitsGrid"), { QStringLiteral("Village Pony") },
        { QStringLiteral("Citizen") }))
        << dialog();
    // The mounts' entries skip the standard source: quest, then store.
    chooseNextEntry(QStringLiteral("charinfoOutfitSource"));
    ASSERT_TRUE(
        waitForText(QStringLiteral("charinfoOutfitSource"), QStringLiteral("Quest Mounts"), "displayText"));
    EXPECT_TRUE(waitForShown(QStringLiteral("charinfoOutfitsGrid"), { QStringLiteral("Village Pony") }))
        << dialog();
    chooseNextEntry(QStringLiteral("charinfoOutfitSource"));
    ASSERT_TRUE(
        waitForText(QStringLiteral("charinfoOutfitSource"), QStringLiteral("Store Mounts"), "displayText"));
    EXPECT_TRUE(waitForShown(QStringLiteral("charinfoOutfits"), {}, { QStringLiteral("Village Pony") }))
        << "the quest pony is no store mount: " << dialog();

    choose(QStringLiteral("charinfoMenu_11"));
    EXPECT_TRUE(waitForText(QStringLiteral("charinfoCurrentTitle"), QStringLiteral("Village Friend")))
        << dialog();
    EXPECT_TRUE(waitForShown(
        QStringLiteral("charinfoTitlesList"), { QStringLiteral("Rat Catcher"), QStringLiteral("Wolf Bane") }))
        << dialog();

    // The overview lists the world's statistics, her own 180 hit points
    // (below level 51 no skill wheel grants more), the combat page its
    // combat values, the attack that of her sword.
    choose(QStringLiteral("charinfoMenu_0"));
    EXPECT_TRUE(waitForShown(QStringLiteral("charinfoGeneralStats"),
        { QStringLiteral("Hit Points"), QStringLiteral("180"), QStringLiteral("Skills") }))
        << dialog();
    choose(QStringLiteral("charinfoMenu_3"));
    EXPECT_TRUE(waitForShown(QStringLiteral("charinfoCombatStats"),
        { QStringLiteral("Attack:|%1").arg(m_world.combatStatistics().attack), QStringLiteral("Critical Hit"),
            QStringLiteral("Life Leech") }))
        << dialog();

    // She has no achievements yet and nothing of the store's summary: both
    // pages show, and no error.
    for (const char *pPage : { "charinfoMenu_6", "charinfoMenu_9" }) {
        SCOPED_TRACE(pPage);
        choose(QLatin1String(pPage));
        const QString shown = QLatin1String(pPage) == QLatin1String("charinfoMenu_6")
            ? QStringLiteral("charinfoAchievements")
            : QStringLiteral("charinfoStore");
        EXPECT_TRUE(waitUntil([&] {
            return runDriverCommand(QStringLiteral("property %1 visible").arg(shown)) ==
                QLatin1String("true");
        })) << dialog();
        EXPECT_FALSE(runDriverCommand(QStringLiteral("property messageText text"))
                         .contains(QLatin1String("No data is available")));
    }
}

// The charm points under the character information are the player's, as
// the charms tab shows them, also when the cyclopedia opens afresh, which
// forgets what it was told, and goes to the character information first.
TEST_F(ClientWorldCharacterInfoTest, TheCharmPointsUnderTheCharacterAreThoseOfTheCharmsTab)
{
    useControlScheme(0);
    enterTheWorld();
    openTheCyclopediaTab(3);
    ASSERT_FALSE(HasFatalFailure());
    QString charmPoints;
    ASSERT_TRUE(waitUntil([&] {
        charmPoints = runDriverCommand(QStringLiteral("property cyclopediaBonusPoints text"));
        return !charmPoints.startsWith(QLatin1String("error")) && charmPoints != QLatin1String("0");
    })) << charmPoints.toStdString();
    choose(QStringLiteral("cyclopediaClose"));
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property cyclopediaDialog visible")) != QLatin1String("true");
    }));

    openTheCyclopediaTab(5);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitForText(QStringLiteral("cyclopediaBonusPoints"), charmPoints))
        << runDriverCommand(QStringLiteral("property cyclopediaBonusPoints text")).toStdString();
}

// The combat page shows what the character wears: the wooden shield in her
// hand defends, in the backpack it does not. Each time the page opens it
// shows the world's values of the moment.
TEST_F(ClientWorldCharacterInfoTest, TheCombatPageFollowsTheShieldIntoTheBackpack)
{
    constexpr int ShieldHand = 5, BackpackSlot = 3;
    useControlScheme(0);
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    openTheCombatPage();
    ASSERT_FALSE(HasFatalFailure());
    const std::array<QString, 3> withShield = worldsCombatValues();
    EXPECT_TRUE(waitUntil([&] { return shownCombatValues() == withShield; }))
        << joined(shownCombatValues()) << " instead of " << joined(withShield);
    closeTheCyclopedia();
    ASSERT_FALSE(HasFatalFailure());

    dragSlotOnto(QStringLiteral("inventorySlot%1").arg(ShieldHand),
        QStringLiteral("inventorySlot%1").arg(BackpackSlot));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return worldsCombatValues() != withShield; }))
        << "the shield left her hand: " << worldsView();
    const std::array<QString, 3> withoutShield = worldsCombatValues();
    EXPECT_NE(withShield[0], withoutShield[0]) << "the shield defends";
    openTheCombatPage();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([&] { return shownCombatValues() == withoutShield; }))
        << joined(shownCombatValues()) << " instead of " << joined(withoutShield);
}

} // namespace

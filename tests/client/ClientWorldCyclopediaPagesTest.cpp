// The cyclopedia's pages as a new player opens them from the button bar: the
// character's general statistics beside the character's card, the charms from
// the top of their page, the village's houses by name and within the dialog,
// the items tab with no category chosen until the player picks one, and an
// item with its lore as the world marks it up and the trader of the village
// who deals in it.
#include "ClientWorldNewPlayerFixture.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

class ClientWorldCyclopediaPagesTest : public clienttest::ClientWorldNewPlayerFixture {
protected:
    // The cyclopedia on one of its tabs, counted from 1.
    void openTab(int tab)
    {
        ASSERT_TRUE(pressBarButton(QStringLiteral("buttonBarButton14"))) << m_output.toStdString();
        ASSERT_TRUE(shows(QStringLiteral("cyclopediaDialog"))) << m_output.toStdString();
        ASSERT_TRUE(clickOn(QStringLiteral("cyclopediaTab_%1").arg(tab)));
    }
};

TEST_F(ClientWorldCyclopediaPagesTest, TheGeneralStatisticsStandBesideTheCharacterCardAtBothSizes)
{
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    openTab(5);
    ASSERT_FALSE(HasFatalFailure());
    // The menu's first entry, "General Stats".
    ASSERT_TRUE(shows(QStringLiteral("charinfoMenu_0"))) << m_output.toStdString();
    ASSERT_TRUE(clickOn(QStringLiteral("charinfoMenu_0")));
    ASSERT_TRUE(shows(QStringLiteral("charinfoGeneralStats"))) << m_output.toStdString();
    // Level, experience, hit points and the others, then the skills.
    for (const QSize &size : WindowSizes) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(resizeWindow(size));
        ASSERT_TRUE(shows(QStringLiteral("charinfoStat_0")));
        const QRectF card = itemRect(QStringLiteral("charinfoCharacterBox"));
        const QRectF page = itemRect(QStringLiteral("charinfoGeneralStats"));
        for (const QString &entry : { QStringLiteral("charinfoStat_0"), QStringLiteral("charinfoSkill_0") }) {
            SCOPED_TRACE(entry.toStdString());
            const QRectF row = itemRect(entry);
            EXPECT_GE(row.left(), card.right()) << "the row starts under the card";
            // Room for a caption and its value: a third of the page at least.
            EXPECT_GE(row.width(), page.width() / 3) << row.width() << " of " << page.width();
            EXPECT_LE(row.right(), page.right() + 1);
        }
        EXPECT_GE(itemRect(QStringLiteral("charinfoSkill_0")).left(),
            itemRect(QStringLiteral("charinfoStat_0")).right())
            << "the skills stand right of the statistics";
    }
}

// Beside the chosen charm's column the grid of every charm: its first charm
// whole in view when the page opens, the last one a turn of the wheel away.
TEST_F(ClientWorldCyclopediaPagesTest, TheCharmsGridShowsItsFirstCharmAndScrollsToTheLastAtBothSizes)
{
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    openTab(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(shows(QStringLiteral("charmCell_0"))) << m_output.toStdString();
    for (const QSize &size : WindowSizes) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(resizeWindow(size));
        EXPECT_TRUE(waitUntil([&] {
            return liesWithin(QStringLiteral("charmCell_0"), QStringLiteral("charmGrid"));
        })) << "the first charm at "
            << runDriverCommand(QStringLiteral("rect charmCell_0")).toStdString() << ", the grid at "
            << runDriverCommand(QStringLiteral("rect charmGrid")).toStdString();
        // In the page's area: the dialog, lower than its content over the
        // smaller window's map, scrolls the rest into sight.
        EXPECT_TRUE(liesWithin(QStringLiteral("charmGrid"), QStringLiteral("cyclopediaPageArea")))
            << runDriverCommand(QStringLiteral("rect charmGrid")).toStdString();
        // Every charm readable, those still to unlock as well.
        const QString findings = runDriverCommand(QStringLiteral("check cyclopediaDialog"));
        EXPECT_EQ(findings.toStdString(), "ok");
    }
    const int last = property(QStringLiteral("charmGrid count")).toInt() - 1;
    ASSERT_GT(last, 0);
    const QString lastCell = QStringLiteral("charmCell_%1").arg(last);
    EXPECT_TRUE(waitUntil([&] {
        runDriverCommand(QStringLiteral("wheel charmGrid 20 20 down"));
        return liesWithin(lastCell, QStringLiteral("charmGrid"));
    })) << "the wheel does not bring the last charm into view: "
        << runDriverCommand(QStringLiteral("rect ") + lastCell).toStdString();
}

// Beside the grid the chosen charm's column stands whole: its action, the
// store's "+" and the creature search are not under the grid.
TEST_F(ClientWorldCyclopediaPagesTest, TheCharmsGridLeavesTheChosenCharmsColumnWholeAtBothSizes)
{
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    openTab(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(shows(QStringLiteral("charmStoreButton"))) << "a free account may buy more charms";
    for (const QSize &size : WindowSizes) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(resizeWindow(size));
        ASSERT_TRUE(shows(QStringLiteral("charmGrid")));
        for (const char *control : { "charmAction", "charmStoreButton", "charmRaceFilter" }) {
            SCOPED_TRACE(control);
            EXPECT_TRUE(waitUntil([&] {
                const QRectF shown = itemRect(QLatin1String(control));
                return !shown.isEmpty() &&
                    shown.right() <= itemRect(QStringLiteral("charmGrid")).left() + 0.5;
            })) << rectText(itemRect(QLatin1String(control)))
                << " beside the grid at " << rectText(itemRect(QStringLiteral("charmGrid")));
            EXPECT_TRUE(liesWithin(QLatin1String(control), QStringLiteral("cyclopediaPageArea")));
        }
    }
}

// The unlocked Dodge waits for a creature, and the village has none whose
// bestiary the player completed: "Select" stays disabled, and nothing
// assigns Dodge to a creature that is not there.
TEST_F(ClientWorldCyclopediaPagesTest, ACharmIsAssignedOnlyToACreatureThePlayerChose)
{
    constexpr quint8 MonsterBonusEffectActionOpcode = 228;
    constexpr quint8 OpenMonsterCyclopediaOpcode = 225;
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    openTab(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(shows(QStringLiteral("charmCell_0"))) << m_output.toStdString();
    ASSERT_TRUE(clickOn(QStringLiteral("charmCell_0")));
    ASSERT_TRUE(showsProperty(QStringLiteral("charmAction text"), QStringLiteral("Select")))
        << property(QStringLiteral("charmAction text")).toStdString();
    EXPECT_EQ(property(QStringLiteral("charmRaceList count")).toStdString(), "0") << "no creature to choose";
    EXPECT_EQ(property(QStringLiteral("charmAction enabled")).toStdString(), "false");

    // Should it take a click, Yes to its question sends no assignment: the
    // world hears the tab's next question first.
    if (property(QStringLiteral("charmAction enabled")) == QLatin1String("true")) {
        ASSERT_TRUE(clickOn(QStringLiteral("charmAction")));
        ASSERT_TRUE(shows(QStringLiteral("messageText")));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    }
    const int asked = framesWithOpcode(OpenMonsterCyclopediaOpcode);
    ASSERT_TRUE(clickOn(QStringLiteral("cyclopediaTab_5")));
    ASSERT_TRUE(clickOn(QStringLiteral("cyclopediaTab_3")));
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(OpenMonsterCyclopediaOpcode) > asked; }))
        << receivedOpcodes();
    EXPECT_EQ(framesWithOpcode(MonsterBonusEffectActionOpcode), 0) << receivedOpcodes();
}

TEST_F(ClientWorldCyclopediaPagesTest, TheHousesAreListedByNameOnceTheirDataArrives)
{
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    openTab(6);
    ASSERT_FALSE(HasFatalFailure());
    showTheTownsHouses();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(shows(QStringLiteral("housesList"))) << m_output.toStdString();
    EXPECT_TRUE(waitUntil([&] {
        const QString listed = texts(QStringLiteral("housesList"));
        return listed.contains(QStringLiteral("Cellar House")) &&
            listed.contains(QStringLiteral("Mill Loft")) &&
            !listed.contains(QStringLiteral("updating"), Qt::CaseInsensitive);
    })) << texts(QStringLiteral("housesList")).toStdString();
    EXPECT_EQ(property(QStringLiteral("housesList count")), QStringLiteral("2"));
}

// Whatever state the chosen house is in, the page keeps within the dialog's
// width: the preview with its controls, the filters and the list stand in
// the area the cyclopedia gives its pages.
TEST_F(ClientWorldCyclopediaPagesTest, TheHousesPageKeepsWithinTheDialogAtBothSizes)
{
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    openTab(6);
    ASSERT_FALSE(HasFatalFailure());
    showTheTownsHouses();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsProperty(QStringLiteral("housesList count"), "2")) << m_output.toStdString();
    const QStringList parts { QStringLiteral("housesTownFilter"), QStringLiteral("housesRefresh"),
        QStringLiteral("housesSortOrder"), QStringLiteral("housesTypeGuildHalls"),
        QStringLiteral("housesList"), QStringLiteral("housesSelectedName"), QStringLiteral("housesPreview"),
        QStringLiteral("housesPreviewZoomIn"), QStringLiteral("housesPreviewLayerUp"),
        QStringLiteral("housesPreviewLayerDown"), QStringLiteral("housesShowOnMap"),
        QStringLiteral("housesStateCaption") };
    for (const QSize &size : WindowSizes) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(resizeWindow(size));
        for (const QString &row : { QStringLiteral("housesRow0"), QStringLiteral("housesRow1") }) {
            SCOPED_TRACE(row.toStdString());
            ASSERT_TRUE(clickOn(row));
            const QString name = texts(row).section(QLatin1Char('|'), 0, 0);
            ASSERT_TRUE(showsProperty(QStringLiteral("housesSelectedName text"), name)) << name.toStdString();
            for (const QString &part : parts) {
                EXPECT_TRUE(waitUntil([&] { return liesWithin(part, QStringLiteral("cyclopediaPageArea")); }))
                    << part.toStdString() << " at "
                    << runDriverCommand(QStringLiteral("rect ") + part).toStdString()
                    << ", the pages' area at "
                    << runDriverCommand(QStringLiteral("rect cyclopediaPageArea")).toStdString();
            }
            EXPECT_EQ(runDriverCommand(QStringLiteral("check cyclopediaDialog")).toStdString(), "ok");
        }
    }
}

// The items tab opens on no category and lists no item; no category stands
// out then, as if it were chosen. The one the player picks stands out and
// its items are listed; opened anew, the tab starts afresh.
TEST_F(ClientWorldCyclopediaPagesTest, TheItemsTabHighlightsOnlyTheCategoryItLists)
{
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    // The colours of the categories the list shows, first to last.
    const auto categoryColours = [this] {
        QStringList colours;
        for (int row = 0;; ++row) {
            const QString colour = property(QStringLiteral("itemInfoCategory%1 color").arg(row));
            if (colour.startsWith(QLatin1String("error")))
                return colours;
            colours << colour;
        }
    };
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        openTab(1);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(shows(QStringLiteral("itemInfoCategory1"))) << m_output.toStdString();
        EXPECT_EQ(property(QStringLiteral("itemInfoTypes count")), QStringLiteral("0"));
        const QStringList opened = categoryColours();
        ASSERT_GT(opened.size(), 2);
        EXPECT_EQ(opened.count(opened.at(1)), opened.size()) << opened.join(QLatin1Char(' ')).toStdString();

        // Armors, the first: the leather armor among them.
        ASSERT_TRUE(clickOn(QStringLiteral("itemInfoCategory0")));
        EXPECT_TRUE(waitUntil([&] {
            return texts(QStringLiteral("itemInfoTypes")).contains(QLatin1String("leather armor"));
        })) << texts(QStringLiteral("itemInfoTypes")).toStdString();
        const QStringList chosen = categoryColours();
        ASSERT_EQ(chosen.size(), opened.size());
        EXPECT_NE(chosen.at(0), opened.at(1));
        EXPECT_EQ(chosen.count(opened.at(1)), chosen.size() - 1)
            << chosen.join(QLatin1Char(' ')).toStdString();

        // A name typed in lists by name: no category is chosen any more.
        ASSERT_EQ(runDriverCommand(QStringLiteral("type itemInfoNameFilter leather")), QStringLiteral("ok"));
        ASSERT_TRUE(showsProperty(QStringLiteral("itemInfoTypeName0 text"), "leather armor"));
        EXPECT_EQ(categoryColours().join(QLatin1Char(' ')).toStdString(),
            opened.join(QLatin1Char(' ')).toStdString());

        ASSERT_TRUE(clickOn(QStringLiteral("cyclopediaClose")));
        ASSERT_TRUE(
            waitUntil([this] { return property(QStringLiteral("cyclopediaDialog visible")) != "true"; }));
    }
}

// The items of a category are what the player picks from: their list is
// never lower than the categories above it, and shows several items at once.
TEST_F(ClientWorldCyclopediaPagesTest, TheItemListIsNoLowerThanTheCategoriesAtBothSizes)
{
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    openTab(1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(shows(QStringLiteral("itemInfoCategory0"))) << m_output.toStdString();
    ASSERT_TRUE(clickOn(QStringLiteral("itemInfoCategory0")));
    ASSERT_TRUE(shows(QStringLiteral("itemInfoType0"))) << m_output.toStdString();
    for (const QSize &size : WindowSizes) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(resizeWindow(size));
        const qreal row = itemRect(QStringLiteral("itemInfoType0")).height();
        const qreal categories = itemRect(QStringLiteral("itemInfoCategories")).height();
        const qreal items = itemRect(QStringLiteral("itemInfoTypes")).height();
        ASSERT_GT(row, 0);
        EXPECT_GE(items, categories) << items << " below " << categories;
        EXPECT_GE(items, 4 * row) << items << " for rows of " << row;
    }
}

TEST_F(ClientWorldCyclopediaPagesTest, AnItemShowsItsMarkedUpLoreAndTheVillagesTrader)
{
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    openTab(1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(shows(QStringLiteral("itemInfoNameFilter"))) << m_output.toStdString();
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("type itemInfoNameFilter leather armor")), QStringLiteral("ok"));
    ASSERT_TRUE(showsProperty(QStringLiteral("itemInfoTypeName0 text"), "leather armor"));
    ASSERT_TRUE(clickOn(QStringLiteral("itemInfoTypeName0"), 10, 6));

    // The lore's markup takes effect: "found" in italics, no tag to read.
    QTextDocument lore;
    ASSERT_TRUE(waitUntil([&] {
        lore.setHtml(runDriverCommand(QStringLiteral("markup itemInfoInspection")));
        return lore.toPlainText().contains(QStringLiteral("Lore:"));
    })) << lore.toPlainText().toStdString();
    EXPECT_TRUE(lore.toPlainText().contains(QStringLiteral("found in Greenhollow")))
        << lore.toPlainText().toStdString();
    const QTextCursor found = lore.find(QStringLiteral("found"));
    ASSERT_FALSE(found.isNull()) << lore.toPlainText().toStdString();
    EXPECT_TRUE(found.charFormat().fontItalic());

    // Alma sells it for 35 gold and buys it for 9.
    EXPECT_TRUE(waitUntil([&] {
        return texts(QStringLiteral("itemInfoSellers")) ==
            QStringLiteral("Sold by|35 gold: Alma (Greenhollow)");
    })) << texts(QStringLiteral("itemInfoSellers")).toStdString();
    EXPECT_EQ(
        texts(QStringLiteral("itemInfoBuyers")), QStringLiteral("Bought by|9 gold: Alma (Greenhollow)"));
}

} // namespace

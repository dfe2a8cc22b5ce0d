// The gem atelier and the fragment workshop in the real client and the
// scripted village: the atelier lists the world's gems and finds them by a
// mod's text, a socketed gem goes to the server with the applied wheel, a
// mod of a gem opens the workshop, raising its grade and revealing a gem
// send their requests, and the world's answers show on the pages. Gems are
// named and pictured by the village's item of their quality.
#include "ClientWorldFixture.h"
#include "SkillWheelMessages.h"

namespace {

using TAtelierPlayerValues = dravo::testserver::TServerMessageWriter::TPlayerValues;

constexpr quint8 AtelierRequestOpcode = 231;

class ClientWorldGemAtelierTest : public clienttest::ClientWorldFixture {
protected:
    ClientWorldGemAtelierTest()
        : ClientWorldFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    bool waitForProperty(const QString &objectAndName, const QString &value)
    {
        return waitUntil([&] { return property(objectAndName) == value; });
    }

    void click(const QString &objectName)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 5 5").arg(objectName)), QStringLiteral("ok"))
            << objectName.toStdString() << m_output.toStdString();
    }

    void openTheOwnSkillWheel()
    {
        m_world.setPlayerPremium(true);
        m_world.setBankGold(10000000);
        enterTheGameScreen();
        ASSERT_FALSE(HasFatalFailure());
        m_world.changePlayerValues([](TAtelierPlayerValues &values) { values.level = 120; });
        m_world.showPlayerInspection();
        ASSERT_TRUE(waitForProperty(QStringLiteral("inspectPlayerDialog visible"), QStringLiteral("true")))
            << worldsView();
        click(QStringLiteral("inspectPlayerSkillWheelButton"));
        ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelDialog visible"), QStringLiteral("true")))
            << worldsView();
    }

    QString gemInCell(int cell)
    {
        return property(QStringLiteral("skillWheelAtelierGem_%1 gemId").arg(cell));
    }

    // Which of the named object types' pictures an item shows: each sprite
    // of the set is drawn in the one colour that names it.
    QStringList typesDrawnIn(const QString &item, const QStringList &typeNames)
    {
        const QRect rect = itemRect(item).toRect();
        const QImage grab = grabWindow();
        QStringList drawn;
        for (const QString &typeName : typeNames) {
            const std::set<QRgb> colours = objectColours(typeName.toLatin1().constData());
            bool found = false;
            for (int y = rect.top(); y <= rect.bottom() && !found && !grab.isNull(); ++y) {
                for (int x = rect.left(); x <= rect.right() && !found; ++x)
                    found = colours.count(grab.pixel(x, y)) != 0;
            }
            if (found)
                drawn << typeName;
        }
        return drawn;
    }
};

// The atelier finds the item that stands for a gem by its quality and the
// knight's vocation: the unrevealed gems show its name and its picture, a
// revealed gem its name.
TEST_F(ClientWorldGemAtelierTest, EachGemShowsTheNameAndPictureOfItsObjectType)
{
    openTheOwnSkillWheel();
    ASSERT_FALSE(HasFatalFailure());
    click(QStringLiteral("skillWheelTab_2"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelGemAtelierPage visible"), QStringLiteral("true")));

    const QStringList gemTypes { QStringLiteral("lesser gem"), QStringLiteral("regular gem"),
        QStringLiteral("greater gem") };
    const QString rows[] { QStringLiteral("Lesser Gem: 2"), QStringLiteral("Regular Gem: 1"),
        QStringLiteral("Greater Gem: 0") };
    for (int quality = 0; quality < 3; ++quality) {
        SCOPED_TRACE(quality);
        const QString text = QStringLiteral("skillWheelAtelierUnrevealed_%1 text").arg(quality);
        EXPECT_TRUE(waitForProperty(text, rows[quality])) << property(text).toStdString();
        const QString slot = QStringLiteral("skillWheelAtelierUnrevealedGem_%1").arg(quality);
        QStringList drawn;
        EXPECT_TRUE(waitUntil([&] {
            return (drawn = typesDrawnIn(slot, gemTypes)) == QStringList { gemTypes[quality] };
        })) << drawn.join(QLatin1Char(',')).toStdString();
    }

    // The world's greater gem 1 and lesser gem 2.
    click(QStringLiteral("skillWheelAtelierGem_0"));
    EXPECT_TRUE(
        waitForProperty(QStringLiteral("skillWheelAtelierGemName text"), QStringLiteral("Greater Gem")));
    click(QStringLiteral("skillWheelAtelierGem_1"));
    EXPECT_TRUE(
        waitForProperty(QStringLiteral("skillWheelAtelierGemName text"), QStringLiteral("Lesser Gem")));
}

TEST_F(ClientWorldGemAtelierTest, GemsAreFoundSocketedRevealedAndTheirModsRaised)
{
    openTheOwnSkillWheel();
    ASSERT_FALSE(HasFatalFailure());
    click(QStringLiteral("skillWheelTab_2"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelGemAtelierPage visible"), QStringLiteral("true")));

    // The world's two gems, and the one whose mod reads "Ice Resistance".
    ASSERT_TRUE(waitForProperty(
        QStringLiteral("skillWheelAtelierPageCount text"), QStringLiteral("Page 1 of 1 (2 gems)")))
        << property(QStringLiteral("skillWheelAtelierPageCount text")).toStdString();
    EXPECT_EQ(gemInCell(0), QStringLiteral("1"));
    EXPECT_EQ(gemInCell(1), QStringLiteral("2"));
    EXPECT_EQ(property(QStringLiteral("skillWheelAtelierUnrevealed_0 text")).section(QLatin1Char(':'), -1),
        QStringLiteral(" 2"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("type skillWheelAtelierSearch ice resistance")),
        QStringLiteral("ok"));
    ASSERT_TRUE(waitForProperty(
        QStringLiteral("skillWheelAtelierPageCount text"), QStringLiteral("Page 1 of 1 (1 gems)")));
    EXPECT_EQ(gemInCell(0), QStringLiteral("2"));

    // Gem 2 goes into the top-right vessel of the edited wheel; the server
    // hears of it with the applied wheel.
    click(QStringLiteral("skillWheelAtelierGem_0"));
    ASSERT_TRUE(
        waitForProperty(QStringLiteral("skillWheelGemAtelierPage selectedGemId"), QStringLiteral("2")));
    EXPECT_EQ(property(QStringLiteral("skillWheelAtelierSocket_1 selected")), QStringLiteral("false"));
    click(QStringLiteral("skillWheelAtelierSocketButton"));
    ASSERT_TRUE(
        waitForProperty(QStringLiteral("skillWheelAtelierSocketButton text"), QStringLiteral("Unsocket")));
    EXPECT_EQ(property(QStringLiteral("skillWheelAtelierSocket_1 selected")), QStringLiteral("true"));
    EXPECT_EQ(messagesWithOpcode(AtelierRequestOpcode), QStringList()) << "socketing edits the wheel only";
    ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelApply enabled"), QStringLiteral("true")));
    click(QStringLiteral("skillWheelApply"));
    ASSERT_TRUE(waitUntil([this] {
        return !messagesWithOpcode(clienttest::ApplySkillWheelMessageOpcode).isEmpty();
    })) << worldsView();
    // Gem 1 top left as before, gem 2 top right, the bottom vessels empty.
    const QByteArray expected = clienttest::applySkillWheelMessage(
        { { 0, 200 }, { 1, 150 }, { 2, 100 }, { 6, 150 }, { 7, 100 }, { 8, 75 }, { 12, 100 }, { 13, 75 },
            { 14, 50 }, { 15, 50 }, { 16, 35 } },
        QByteArray::fromHex("0101000102000000"));
    EXPECT_EQ(messagesWithOpcode(clienttest::ApplySkillWheelMessageOpcode).first(),
        QString::fromLatin1(expected.toHex()));
    EXPECT_TRUE(waitForProperty(QStringLiteral("skillWheelApply enabled"), QStringLiteral("false")))
        << "the world's answer is the saved wheel";

    // The gem's ice mod leads to the workshop, which raises it from grade 0.
    click(QStringLiteral("skillWheelAtelierGemMod_1"));
    ASSERT_TRUE(
        waitForProperty(QStringLiteral("skillWheelFragmentWorkshopPage visible"), QStringLiteral("true")));
    ASSERT_TRUE(
        waitForProperty(QStringLiteral("skillWheelFragmentWorkshopPage selectedModId"), QStringLiteral("5")));
    EXPECT_EQ(property(QStringLiteral("skillWheelFragmentWorkshopPage selectedModIsBasic")),
        QStringLiteral("true"));
    EXPECT_EQ(property(QStringLiteral("skillWheelFragmentWorkshopPage grade")), QStringLiteral("0"));
    EXPECT_EQ(property(QStringLiteral("skillWheelWorkshopGoldCostAmount text")), QStringLiteral("2,000,000"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelWorkshopEnhance enabled"), QStringLiteral("true")));
    click(QStringLiteral("skillWheelWorkshopEnhance"));
    ASSERT_TRUE(waitUntil([this] { return !messagesWithOpcode(AtelierRequestOpcode).isEmpty(); }))
        << worldsView();
    EXPECT_EQ(messagesWithOpcode(AtelierRequestOpcode), QStringList { QStringLiteral("e7040105") });
    EXPECT_TRUE(waitForProperty(QStringLiteral("skillWheelFragmentWorkshopPage grade"), QStringLiteral("1")));
    EXPECT_EQ(property(QStringLiteral("skillWheelFragmentWorkshopPage selectedModId")), QStringLiteral("5"));
    EXPECT_EQ(property(QStringLiteral("skillWheelWorkshopGoldCostAmount text")), QStringLiteral("5,000,000"));

    // Revealing a lesser gem: the world's new gem 3 is selected in the atelier.
    click(QStringLiteral("skillWheelTab_2"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelGemAtelierPage visible"), QStringLiteral("true")));
    ASSERT_TRUE(waitForProperty(QStringLiteral("skillWheelAtelierReveal_0 enabled"), QStringLiteral("true")));
    click(QStringLiteral("skillWheelAtelierReveal_0"));
    ASSERT_TRUE(waitUntil([this] { return messagesWithOpcode(AtelierRequestOpcode).size() == 2; }))
        << worldsView();
    EXPECT_EQ(messagesWithOpcode(AtelierRequestOpcode).last(), QStringLiteral("e70100"));
    EXPECT_TRUE(
        waitForProperty(QStringLiteral("skillWheelGemAtelierPage selectedGemId"), QStringLiteral("3")));
    EXPECT_EQ(property(QStringLiteral("skillWheelAtelierUnrevealed_0 text")).section(QLatin1Char(':'), -1),
        QStringLiteral(" 1"));
    EXPECT_EQ(property(QStringLiteral("skillWheelAtelierSearch text")), QString())
        << "the search hid the new gem";
}

} // namespace

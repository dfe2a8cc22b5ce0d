// The sidebars of the real client in the scripted world: the first right
// sidebar holds the fixed panels, the button bar opens and closes widgets in
// it, a widget dragged by its title moves to another sidebar, and the
// character's arrangement comes back in the next run. In the demonstration,
// widgets and a container opened into a full sidebar leave the map its width,
// and the buttons beside the map show their signs, add a sidebar and give the
// map its room back.
#include "ClientDemoFixture.h"
#include "ClientWorldFixture.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSize>

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Each sidebar is as wide.
constexpr double SidebarWidth = 176;

using ClientWorldSidebarTest = clienttest::ClientWorldFixture;

// The colours of the widget frame's border and header (DravoSidebarWidget.qml)
// and of a stand-in panel's face (DravoSidebarPanel.qml).
const QColor WidgetBorder(0x6d, 0x74, 0x80);
const QColor WidgetHeader(0x3c, 0x43, 0x50);
const QColor PanelFace(0x26, 0x2a, 0x30);

// The stored arrangement of a character file: the widget kinds per sidebar.
QJsonObject widgetsManagerOptions(const QJsonValue &value)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (object.contains(QLatin1String("sidebarWidgetsMangerOptions")))
            return object.value(QLatin1String("sidebarWidgetsMangerOptions")).toObject();
        for (const QJsonValue &member : object) {
            const QJsonObject found = widgetsManagerOptions(member);
            if (!found.isEmpty())
                return found;
        }
    }
    return {};
}

QRectF parseRect(const QString &answer)
{
    const QStringList parts = answer.split(QLatin1Char(' '));
    if (parts.size() != 4)
        return {};
    return { parts.at(0).toDouble(), parts.at(1).toDouble(), parts.at(2).toDouble(), parts.at(3).toDouble() };
}

class ClientWorldSidebar : public ClientWorldSidebarTest {
protected:
    QRectF rectOf(const QString &objectName)
    {
        return parseRect(runDriverCommand(QStringLiteral("rect ") + objectName));
    }
    bool waitForWidget(const QString &objectName, bool open)
    {
        return waitUntil(
            [&] { return (property(objectName + QStringLiteral(" visible")) == "true") == open; });
    }
    // Logging out ends the session, which writes the character's files.
    void endTheRunWithAFileContaining(const QString &text)
    {
        endTheRun([&] { return !characterFileContaining(text).isEmpty(); });
    }
    void showButtons()
    {
        if (property(QStringLiteral("buttonBarButton1 visible")) != QLatin1String("true")) {
            ASSERT_EQ(
                runDriverCommand(QStringLiteral("click buttonBarDropdown 10 10")), QStringLiteral("ok"));
        }
        ASSERT_TRUE(
            waitUntil([this] { return property(QStringLiteral("buttonBarButton1 visible")) == "true"; }));
    }
    QString characterFileContaining(const QString &text) const
    {
        QDirIterator files(
            m_root.path(), { QStringLiteral("*.json") }, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
                return file.fileName();
        }
        return {};
    }
};

TEST_F(ClientWorldSidebar, TheBattleListAndTheInventoryStandInTheSidebarBesideTheMap)
{
    enterTheGameScreenInRun(true);
    // A new character starts with the primary battle list, the first list.
    const QString battleList = QStringLiteral("battleListWidget0");
    ASSERT_TRUE(waitForWidget(battleList, true)) << m_output.toStdString();

    const QRectF map = rectOf(QStringLiteral("mapWindowPane"));
    const QRectF inventory = rectOf(QStringLiteral("inventoryPanel"));
    QRectF list = rectOf(battleList);
    ASSERT_FALSE(map.isEmpty());
    EXPECT_GE(inventory.left(), map.right()) << "the panels stand right of the map";
    EXPECT_GE(list.left(), map.right());
    EXPECT_GE(list.top(), inventory.bottom()) << "widgets stand below the panels";

    QImage shown = grabWindow();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixelColor(QPoint(int(list.left()) + 1, int(list.center().y()))), WidgetBorder);
    EXPECT_EQ(shown.pixelColor(QPoint(int(list.right()) - 20, int(list.top()) + 7)), WidgetHeader);
    // The panel's face shows between the slot columns and the combat controls.
    EXPECT_EQ(shown.pixelColor(QPoint(int(inventory.left()) + 105, int(inventory.top()) + 3)), PanelFace);

    // The button bar's battle-list button closes the list and opens it again.
    showButtons();
    EXPECT_EQ(property(QStringLiteral("buttonBarButton1 checked")), QStringLiteral("true"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton1 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitForWidget(battleList, false)) << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("buttonBarButton1 checked")), QStringLiteral("false"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton1 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitForWidget(battleList, true)) << m_output.toStdString();
    list = rectOf(battleList);
    EXPECT_GE(list.left(), map.right());
    shown = grabWindow();
    EXPECT_EQ(shown.pixelColor(QPoint(int(list.left()) + 1, int(list.center().y()))), WidgetBorder);
}

TEST_F(ClientWorldSidebar, TheArrangementOfOneRunComesBackInTheNext)
{
    enterTheGameScreenInRun(true);
    ASSERT_TRUE(waitForWidget(QStringLiteral("battleListWidget0"), true)) << m_output.toStdString();
    showButtons();
    // The skills widget opens below the battle list.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton0 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitForWidget(QStringLiteral("sidebarWidget0"), true)) << m_output.toStdString();

    endTheRunWithAFileContaining(QStringLiteral("\"skills\""));
    enterTheGameScreenInRun(false);
    EXPECT_TRUE(waitForWidget(QStringLiteral("sidebarWidget0"), true)) << m_output.toStdString();
    EXPECT_TRUE(waitForWidget(QStringLiteral("battleListWidget0"), true));
    EXPECT_GT(
        rectOf(QStringLiteral("sidebarWidget0")).top(), rectOf(QStringLiteral("battleListWidget0")).top());
}

TEST_F(ClientWorldSidebar, AWidgetDraggedByItsTitleMovesToTheOtherSidebarAndIsStoredThere)
{
    enterTheGameScreenInRun(true);
    const QString battleList = QStringLiteral("battleListWidget0");
    ASSERT_TRUE(waitForWidget(battleList, true)) << m_output.toStdString();
    // A wide window leaves the map room for a sidebar on its left.
    ASSERT_EQ(runDriverCommand(QStringLiteral("resize 1700 800")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return property(QStringLiteral("leftSidebarAddButton enabled")) == "true";
    })) << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click leftSidebarAddButton 8 8")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return rectOf(QStringLiteral("leftSidebarPlaceholder")).width() >= 176; }))
        << m_output.toStdString();

    const QRectF map = rectOf(QStringLiteral("mapWindowPane"));
    const QRectF leftSidebar = rectOf(QStringLiteral("leftSidebarPlaceholder"));
    const QRectF before = rectOf(battleList);
    ASSERT_GE(before.left(), map.right());
    // From the title bar into the middle of the left sidebar, in the list's
    // own coordinates.
    const QPointF grip(40, 7);
    const QPointF target = leftSidebar.center() - before.topLeft();
    ASSERT_EQ(runDriverCommand(QStringLiteral("drag %1 %2 %3 %4 %5")
                                   .arg(battleList)
                                   .arg(grip.x())
                                   .arg(grip.y())
                                   .arg(target.x())
                                   .arg(target.y())),
        QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return rectOf(battleList).right() <= map.left(); }))
        << m_output.toStdString();
    const QRectF after = rectOf(battleList);
    EXPECT_GE(after.left(), leftSidebar.left());
    EXPECT_LE(after.right(), leftSidebar.right());
    EXPECT_EQ(property(QStringLiteral("sidebarWidgetDragGhost visible")), QStringLiteral("false"));

    // The session's end writes the arrangement with the new left sidebar.
    QJsonObject options;
    endTheRun([&] {
        QFile file(characterFileContaining(QStringLiteral("sidebarWidgetsMangerOptions")));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        options = widgetsManagerOptions(QJsonDocument::fromJson(file.readAll()).object());
        return options.value(QLatin1String("leftSidebarCount")).toInt() == 1;
    });
    ASSERT_FALSE(HasFatalFailure()) << QJsonDocument(options).toJson().toStdString();
    // The right sidebar's list comes first, then the left one's.
    const QJsonArray sidebars = options.value(QLatin1String("openWidgetsOrderPerSidebar")).toArray();
    ASSERT_EQ(sidebars.size(), 2) << QJsonDocument(options).toJson().toStdString();
    EXPECT_TRUE(sidebars.at(0).toArray().isEmpty());
    ASSERT_EQ(sidebars.at(1).toArray().size(), 1);
    EXPECT_EQ(sidebars.at(1).toArray().at(0).toObject().value(QLatin1String("type")).toString(),
        QStringLiteral("battleList"));
}

// The demonstration as scripts/run.sh --scripted-world starts it, at a window
// size a player uses.
class ClientWorldSidebarDemoTest : public clienttest::ClientDemoFixture,
                                   public ::testing::WithParamInterface<QSize> {
protected:
    // In the village at the window size of the test, once the map stands
    // beside the one sidebar a first start has; the map's width then.
    double enterAtTheSize()
    {
        enterTheVillage();
        if (HasFatalFailure())
            return 0;
        const QSize size = GetParam();
        EXPECT_TRUE(ok(QStringLiteral("resize %1 %2").arg(size.width()).arg(size.height())));
        EXPECT_TRUE(waitUntil([&] {
            return sidebarsWidth() == SidebarWidth && rightSidebarLeft() == size.width() - SidebarWidth;
        })) << rectText(itemRect(QStringLiteral("rightSidebarPlaceholder")));
        return itemRect(QStringLiteral("mapWindowPane")).width();
    }
    double sidebarsWidth() { return itemRect(QStringLiteral("rightSidebarPlaceholder")).width(); }
    double rightSidebarLeft() { return itemRect(QStringLiteral("rightSidebarPlaceholder")).left(); }
};

// The bar's widget buttons and the kinds of the widgets they open: the spell
// list, the quest tracker, the unjustified points, prey, the analytics, the
// bosscodex, bestiary and imbuement trackers and the skills.
const std::vector<std::pair<int, int>> BarWidgets { { 4, 6 }, { 7, 10 }, { 8, 4 }, { 10, 5 }, { 12, 21 },
    { 17, 12 }, { 18, 11 }, { 19, 23 }, { 0, 0 } };

// The player opens the bar's widgets one after another, more than the
// sidebar holds, then the backpack: no sidebar comes that she did not ask for
// and the map keeps its width, and the backpack stands in the window with
// its first row of slots in sight.
TEST_P(ClientWorldSidebarDemoTest, WidgetsAndAContainerOpenedIntoAFullSidebarLeaveTheMapItsWidth)
{
    const double mapWidth = enterAtTheSize();
    ASSERT_FALSE(HasFatalFailure());
    showEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());
    for (const auto &[button, kind] : BarWidgets) {
        ASSERT_EQ(click(QStringLiteral("buttonBarButton%1").arg(button)), QStringLiteral("ok"));
        EXPECT_TRUE(showsSoon(QStringLiteral("sidebarWidget%1").arg(kind))) << button;
        EXPECT_EQ(sidebarsWidth(), SidebarWidth) << "a sidebar came for the widget of button " << button;
    }
    EXPECT_EQ(itemRect(QStringLiteral("mapWindowPane")).width(), mapWidth);
    ASSERT_LT(itemRect(QStringLiteral("sidebarFillArea")).height(), 57) << "the sidebar is full";

    openTheBackpack();
    ASSERT_FALSE(HasFatalFailure());
    const QRectF window(QPointF(0, 0), QSizeF(GetParam()));
    EXPECT_TRUE(waitUntil([&] {
        const QRectF backpack = itemRect(QStringLiteral("containerWindow"));
        return window.contains(backpack) && backpack.contains(itemRect(QStringLiteral("containerSlot0")));
    })) << "the backpack at "
        << rectText(itemRect(QStringLiteral("containerWindow"))) << ", its first slot at "
        << rectText(itemRect(QStringLiteral("containerSlot0")));
    EXPECT_EQ(sidebarsWidth(), SidebarWidth);
    EXPECT_EQ(itemRect(QStringLiteral("mapWindowPane")).width(), mapWidth);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ClientWorldSidebarDemoTest,
    ::testing::Values(QSize(1280, 800), QSize(1600, 1000)), [](const ::testing::TestParamInfo<QSize> &info) {
        return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
    });

// How many pixels of a button stand out from its face: those of its sign.
int signPixels(const QImage &shown, const QRectF &button)
{
    const QRect face = button.toAlignedRect().adjusted(1, 1, -1, -1);
    const int faceGrey = qGray(shown.pixel(face.topLeft()));
    int count = 0;
    for (int y = face.top(); y <= face.bottom(); ++y) {
        for (int x = face.left(); x <= face.right(); ++x) {
            if (std::abs(qGray(shown.pixel(x, y)) - faceGrey) > 40)
                ++count;
        }
    }
    return count;
}

using ClientWorldSidebarButtonsTest = clienttest::ClientDemoFixture;

// The buttons beside the map show what they do: "+" adds a sidebar, which
// takes the map's width, and "-", shown as a button to press once there is
// a sidebar to remove, removes it and gives the map its room back. Hovered,
// each says what it does, or, while it can do nothing, why: a disabled
// button showed no tooltip at all.
TEST_F(ClientWorldSidebarButtonsTest, TheButtonsBesideTheMapShowTheirSignsAndGiveTheMapItsRoomBack)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    const QString add = QStringLiteral("rightSidebarAddButton");
    const QString remove = QStringLiteral("rightSidebarRemoveButton");
    const double mapWidth = itemRect(QStringLiteral("mapWindowPane")).width();
    QImage shown = grabWindow();
    ASSERT_FALSE(shown.isNull());
    EXPECT_GE(signPixels(shown, itemRect(add)), 4) << "a blank add button";
    EXPECT_GE(signPixels(shown, itemRect(remove)), 4) << "a blank remove button";
    EXPECT_EQ(property(remove + QStringLiteral(" enabled")), QStringLiteral("false"));
    // Hovered, the remove button says why it does nothing yet, and the add
    // button what it does.
    const auto saysWhenHovered = [&](const QString &button, const QString &text) {
        runDriverCommand(QStringLiteral("move %1 8 8").arg(button));
        TShownTooltip shown;
        const bool said = waitUntil([&] {
            shown = shownTooltip();
            return shown.text == text && shown.inkPixels > 40;
        });
        EXPECT_TRUE(said) << button.toStdString() << " says \"" << shown.text.toStdString() << "\"";
    };
    saysWhenHovered(remove, QStringLiteral("This sidebar cannot be closed"));
    saysWhenHovered(add, QStringLiteral("Open another sidebar"));

    ASSERT_EQ(click(add), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return itemRect(QStringLiteral("mapWindowPane")).width() <= mapWidth - SidebarWidth;
    })) << itemRect(QStringLiteral("mapWindowPane")).width();
    ASSERT_TRUE(waitUntil([&] { return property(remove + QStringLiteral(" enabled")) == "true"; }));
    shown = grabWindow();
    EXPECT_GE(signPixels(shown, itemRect(remove)), 4) << "a blank remove button";
    saysWhenHovered(remove, QStringLiteral("Close the sidebar next to the game window"));

    ASSERT_EQ(click(remove), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] { return itemRect(QStringLiteral("mapWindowPane")).width() == mapWidth; }))
        << itemRect(QStringLiteral("mapWindowPane")).width() << " wide, not " << mapWidth;
    EXPECT_EQ(itemRect(QStringLiteral("rightSidebarPlaceholder")).width(), SidebarWidth);
    EXPECT_EQ(property(remove + QStringLiteral(" enabled")), QStringLiteral("false"));
}

} // namespace

// The sidebars of the real client in the scripted world: the first right
// sidebar holds the fixed panels, the button bar opens and closes widgets in
// it, and the character's arrangement comes back in the next run.
#include "ClientWorldFixture.h"

#include <QDirIterator>

namespace {

using ClientWorldSidebarTest = clienttest::ClientWorldFixture;

// The colours of the widget frame's border and header (DravoSidebarWidget.qml)
// and of a stand-in panel's face (DravoSidebarPanel.qml).
const QColor WidgetBorder(0x6d, 0x74, 0x80);
const QColor WidgetHeader(0x3c, 0x43, 0x50);
const QColor PanelFace(0x26, 0x2a, 0x30);

QRectF parseRect(const QString &answer)
{
    const QStringList parts = answer.split(QLatin1Char(' '));
    if (parts.size() != 4)
        return {};
    return { parts.at(0).toDouble(), parts.at(1).toDouble(), parts.at(2).toDouble(), parts.at(3).toDouble() };
}

class ClientWorldSidebar : public ClientWorldSidebarTest {
protected:
    // The second run of a test logs in on a world that already saw the first.
    void enterTheGameScreen(bool firstRun = true)
    {
        startClientEnteringTheWorld(true);
        if (firstRun)
            expectInTheWorld();
        else
            ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER character chosen"))) << m_output.toStdString();
        ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("mapWindowPane visible")) == "true"; }))
            << m_output.toStdString();
    }

    QString property(const QString &objectAndName)
    {
        return runDriverCommand(QStringLiteral("property ") + objectAndName);
    }
    QRectF rectOf(const QString &objectName)
    {
        return parseRect(runDriverCommand(QStringLiteral("rect ") + objectName));
    }
    bool waitForWidget(const QString &objectName, bool open)
    {
        return waitUntil(
            [&] { return (property(objectName + QStringLiteral(" visible")) == "true") == open; });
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
    enterTheGameScreen();
    // A new character starts with the primary battle list.
    const QString battleList = QStringLiteral("battleListWidget254");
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
    EXPECT_EQ(shown.pixelColor(QPoint(int(inventory.left()) + 3, int(inventory.top()) + 3)), PanelFace);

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
    enterTheGameScreen();
    ASSERT_TRUE(waitForWidget(QStringLiteral("battleListWidget254"), true)) << m_output.toStdString();
    showButtons();
    // The skills widget opens below the battle list.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton0 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitForWidget(QStringLiteral("sidebarWidget0"), true)) << m_output.toStdString();

    // Logging out ends the session, which writes the character's files.
    QFile(logoutFile()).open(QIODevice::WriteOnly);
    ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER logout answered"))) << m_output.toStdString();
    ASSERT_TRUE(waitUntil([this] {
        return !characterFileContaining(QStringLiteral("\"skills\"")).isEmpty();
    })) << m_output.toStdString();
    m_client.kill();
    m_client.waitForFinished();
    QFile::remove(logoutFile());
    QFile::remove(commandFile());
    m_commandsGiven = 0;
    m_output.clear();

    enterTheGameScreen(false);
    EXPECT_TRUE(waitForWidget(QStringLiteral("sidebarWidget0"), true)) << m_output.toStdString();
    EXPECT_TRUE(waitForWidget(QStringLiteral("battleListWidget254"), true));
    EXPECT_GT(
        rectOf(QStringLiteral("sidebarWidget0")).top(), rectOf(QStringLiteral("battleListWidget254")).top());
}

} // namespace

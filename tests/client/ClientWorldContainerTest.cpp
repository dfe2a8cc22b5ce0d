// The container windows of the real client in the scripted village: the
// backpack the character wears opens into a window in a sidebar that draws
// its objects, clicks and drags on its slots reach the world as the player's
// look and move, and a stack dragged out asks how many to move.
#include "ClientWorldMapWindowFixture.h"
#include "WorldObjectTypes.h"

#include <QColor>
#include <QRegularExpression>
#include <QSettings>

#include <set>

namespace {

constexpr quint8 ContainerMoveOpcode = 120;
constexpr quint8 ContainerUseOpcode = 130;
constexpr quint8 ContainerLookOpcode = 140;
constexpr quint8 StashActionOpcode = 40;
constexpr quint8 OpenDepotSearchOpcode = 146;
constexpr quint8 DepotSearchTypeOpcode = 148;
constexpr quint8 CloseDepotSearchOpcode = 147;

quint16 typeOf(const char *name)
{
    return dravo::worldobjects::findObjectType(QLatin1String(name))->id;
}

// A type id as it stands on the wire, in hex: low byte first.
QByteArray typeBytes(quint16 type)
{
    return QByteArray::number(type & 0xFF, 16).rightJustified(2, '0') +
        QByteArray::number(type >> 8, 16).rightJustified(2, '0');
}

class ClientWorldContainerTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldContainerTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    void SetUp() override
    {
        ClientWorldMapWindowFixture::SetUp();
        m_world.setRoamInterval(0);
    }

    QPoint centreOf(const QString &item)
    {
        const QRectF rect = itemRect(item);
        return rect.isNull() ? QPoint() : rect.center().toPoint();
    }

    // In the classic scheme a right click uses: the backpack on the back opens.
    void openTheBackpack()
    {
        useControlScheme(0);
        enterTheWorld();
        if (HasFatalFailure())
            return;
        openTheBackpackFromItsSlot();
    }

    void openTheBackpackFromItsSlot()
    {
        ASSERT_TRUE(waitUntil([this] {
            return runDriverCommand(
                       QStringLiteral("property inventorySlot3 objectAppearanceInstanceTypeId")) ==
                QString::number(typeOf("backpack"));
        })) << m_output.toStdString();
        ASSERT_EQ(runDriverCommand(QStringLiteral("click inventorySlot3 16 16 right")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(ContainerUseOpcode) == 1; })) << worldsView();
        ASSERT_TRUE(backpackShown()) << "the backpack's window shows its objects\n" << m_output.toStdString();
    }

    // The backpack's window shows the world's objects of the backpack.
    bool backpackShown()
    {
        return waitUntil([this] {
            return runDriverCommand(
                       QStringLiteral("property containerSlot1 objectAppearanceInstanceTypeId")) ==
                QString::number(typeOf("apple"));
        });
    }

    // Beside the first locker, east of it, its window open, which offers the
    // depot search; the window may be made taller first.
    void openTheLockerBesideThePlayer(int windowHeight = 0)
    {
        enterBesideTheFirstLockerAndOpenIt();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(waitUntil([this] {
            return runDriverCommand(QStringLiteral("property searchButton visible")) ==
                QStringLiteral("true");
        })) << worldsView()
            << m_output.toStdString();
        if (windowHeight > 0) {
            const qreal mapHeight = itemRect(QStringLiteral("mapWindowPane")).height();
            ASSERT_EQ(
                runDriverCommand(QStringLiteral("resize 1280 %1").arg(windowHeight)), QStringLiteral("ok"));
            ASSERT_TRUE(
                waitUntil([&] { return itemRect(QStringLiteral("mapWindowPane")).height() > mapHeight; }));
        }
        ASSERT_EQ(runDriverCommand(QStringLiteral("click searchButton 6 6")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(OpenDepotSearchOpcode) == 1; }))
            << worldsView();
    }

    void dragTheCoinsOutAndMoveTwentyFive(const QString &modifiers);

    // The moves the world received, each cut to its sixteen bytes: opcode,
    // source, type and slot, destination, count and the sorted-drop flag.
    std::vector<QByteArray> receivedMoves() const
    {
        constexpr int MoveLength = 16;
        std::vector<QByteArray> moves;
        for (const auto &frame : m_server.frames()) {
            if (!frame.message.isEmpty() && static_cast<quint8>(frame.message.at(0)) == ContainerMoveOpcode)
                moves.push_back(frame.message.left(MoveLength));
        }
        return moves;
    }

    // The count of the last move the world received: after the opcode, the
    // object (place of five bytes, type, stack position) and the
    // destination (five bytes). The frame may carry padding behind it.
    int lastMoveCount() const
    {
        constexpr int CountOffset = 1 + 5 + 2 + 1 + 5;
        for (auto frame = m_server.frames().crbegin(); frame != m_server.frames().crend(); ++frame) {
            if (frame->message.size() > CountOffset &&
                static_cast<quint8>(frame->message.at(0)) == ContainerMoveOpcode)
                return static_cast<quint8>(frame->message.at(CountOffset));
        }
        return -1;
    }
};

TEST_F(ClientWorldContainerTest, TheBackpackOpensInASidebarWindowThatDrawsItsObjects)
{
    openTheBackpack();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(runDriverCommand(QStringLiteral("property containerSlot0 objectAppearanceInstanceTypeId")),
        QString::number(typeOf("gold coin")));
    EXPECT_EQ(runDriverCommand(QStringLiteral("property containerSlot0 slotText")), QStringLiteral("80"));
    EXPECT_EQ(runDriverCommand(QStringLiteral("property containerSlot1 slotText")), QStringLiteral("3"));
    EXPECT_EQ(runDriverCommand(QStringLiteral("property containerWindow title")), QStringLiteral("Backpack"));
    // The backpack's own picture stands before the title, not over its first letters.
    EXPECT_GE(itemRect(QStringLiteral("containerWindowTitle")).left(),
        itemRect(QStringLiteral("containerIcon")).right());
    // Beside the map, in a sidebar.
    EXPECT_GE(
        itemRect(QStringLiteral("containerWindow")).left(), itemRect(QStringLiteral("mapWindow")).right());

    const std::set<QRgb> coin = objectColours("gold coin");
    const std::set<QRgb> apple = objectColours("apple");
    bool shown = false;
    QImage grab;
    for (int attempt = 0; attempt < 20 && !shown; ++attempt) {
        grab = grabWindow();
        shown = !grab.isNull() && coin.count(grab.pixel(centreOf(QStringLiteral("containerSlot0")))) > 0 &&
            apple.count(grab.pixel(centreOf(QStringLiteral("containerSlot1")))) > 0;
    }
    EXPECT_TRUE(shown) << "slot 0 shows "
                       << QColor(grab.pixel(centreOf(QStringLiteral("containerSlot0")))).name().toStdString();
}

// With the default options a left click is the smart click: on the
// backpack it opens the backpack rather than looking at it.
TEST_F(ClientWorldContainerTest, WithTheDefaultOptionsALeftClickOpensTheBackpack)
{
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("property inventorySlot3 objectAppearanceInstanceTypeId")) ==
            QString::number(typeOf("backpack"));
    })) << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click inventorySlot3 16 16")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(ContainerUseOpcode) == 1; })) << worldsView();
    EXPECT_TRUE(backpackShown()) << m_output.toStdString();
}

TEST_F(ClientWorldContainerTest, BothButtonsTogetherLookAsTheMiddleButtonDoes)
{
    openTheBackpack();
    if (HasFatalFailure())
        return;
    ASSERT_EQ(runDriverCommand(QStringLiteral("chord containerSlot1 16 16")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] { return framesWithOpcode(ContainerLookOpcode) == 1; })) << worldsView();
    EXPECT_EQ(framesWithOpcode(ContainerUseOpcode), 1) << "no use besides the backpack's own";
}

// The amount asked for is typed into the dialog: 25 of the 80 coins go onto
// the field east of the player.
void ClientWorldContainerTest::dragTheCoinsOutAndMoveTwentyFive(const QString &modifiers)
{
    // A move of three pixels is no drag; the drag onto the field east of the
    // player is.
    ASSERT_EQ(runDriverCommand(QStringLiteral("drag containerSlot0 10 10 13 10")), QStringLiteral("ok"));
    const QRectF slot = itemRect(QStringLiteral("containerSlot0"));
    const QPointF field = m_mapWindow.topLeft() + fieldCentre(m_playerX + 1, m_playerY);
    ASSERT_EQ(runDriverCommand(QStringLiteral("drag containerSlot0 16 16 %1 %2 %3")
                                   .arg(field.x() - slot.left())
                                   .arg(field.y() - slot.top())
                                   .arg(modifiers)
                                   .trimmed()),
        QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return !runDriverCommand(QStringLiteral("rect selectAmountDialog"))
                    .startsWith(QStringLiteral("error"));
    })) << "the amount dialog opens\n"
        << m_output.toStdString();
    EXPECT_EQ(framesWithOpcode(ContainerMoveOpcode), 0);
    ASSERT_EQ(runDriverCommand(QStringLiteral("key 2")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key 5")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(ContainerMoveOpcode) == 1; })) << worldsView();
    EXPECT_EQ(lastMoveCount(), 25);
    // The world leaves 55 coins in the backpack.
    EXPECT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("property containerSlot0 slotText")) == QStringLiteral("55");
    })) << m_output.toStdString();
}

TEST_F(ClientWorldContainerTest, DraggingAStackOutAsksForTheAmountAndMovesThatMany)
{
    // Without the move-all default a plain drop asks how many.
    QJsonObject options = readOptions();
    QJsonObject values = options.value(QStringLiteral("options")).toObject();
    values.insert(QStringLiteral("dragAndDropDefaultActionIsMoveAll"), false);
    options.insert(QStringLiteral("options"), values);
    writeOptions(options);
    openTheBackpack();
    if (HasFatalFailure())
        return;
    dragTheCoinsOutAndMoveTwentyFive(QString());
}

// A new player's client moves the whole stack on a plain drop (the next test
// shows it); Ctrl held through the drag asks how many instead.
TEST_F(ClientWorldContainerTest, WithTheDefaultOptionsCtrlHeldWhileDraggingAsksForTheAmount)
{
    openTheBackpack();
    if (HasFatalFailure())
        return;
    dragTheCoinsOutAndMoveTwentyFive(QStringLiteral("ctrl"));
}

// A drag starts once the pressed mouse has moved four pixels from where it was
// pressed: at three no object follows the cursor, at four the coins do, and
// letting go over the field east of the player moves the whole stack there
// and puts the coin that followed the cursor away.
TEST_F(ClientWorldContainerTest, APressMovedFourPixelsStartsTheDragOfTheStack)
{
    openTheBackpack();
    if (HasFatalFailure())
        return;
    // The crosshair of a drag has its hot spot inside, the other cursors at the tip.
    const auto crosshair = [this] {
        const QStringList hotSpot = runDriverCommand(QStringLiteral("cursor")).split(QLatin1Char(' '));
        return hotSpot.size() == 2 && hotSpot.at(0).toInt() > 0 && hotSpot.at(1).toInt() > 0;
    };
    const QString icon = QStringLiteral("dragApperanceInstanceIcon");
    ASSERT_EQ(runDriverCommand(QStringLiteral("press containerSlot0 10 10")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("move containerSlot0 13 10")), QStringLiteral("ok"));
    EXPECT_FALSE(crosshair()) << runDriverCommand(QStringLiteral("cursor")).toStdString();
    EXPECT_EQ(property(icon + QStringLiteral(" visible")), QStringLiteral("false"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("move containerSlot0 14 10")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil(crosshair)) << runDriverCommand(QStringLiteral("cursor")).toStdString();
    EXPECT_EQ(property(icon + QStringLiteral(" typeid")), QString::number(typeOf("gold coin")));

    // The coin follows the pointer over the map, ten pixels below and right
    // of it, drawn above the map.
    const QRectF slot = itemRect(QStringLiteral("containerSlot0"));
    const QPointF field = m_mapWindow.topLeft() + fieldCentre(m_playerX + 1, m_playerY) - slot.topLeft();
    ASSERT_EQ(runDriverCommand(QStringLiteral("move containerSlot0 %1 %2").arg(field.x()).arg(field.y())),
        QStringLiteral("ok"));
    // The driver moves the pointer to the whole pixel nearest the point.
    const QPoint pointer = (slot.topLeft() + field).toPoint();
    EXPECT_TRUE(waitUntil([&] { return itemRect(icon).topLeft().toPoint() == pointer + QPoint(10, 10); }))
        << "the icon stands at " << itemRect(icon).x() << "," << itemRect(icon).y();
    const std::set<QRgb> coin = objectColours("gold coin");
    const QPoint iconCentre = itemRect(icon).center().toPoint();
    EXPECT_TRUE(waitUntil([&] {
        const QImage grab = grabWindow();
        return !grab.isNull() && coin.count(grab.pixel(iconCentre)) > 0;
    })) << "no coin drawn at the icon";
    ASSERT_EQ(runDriverCommand(QStringLiteral("release containerSlot0 %1 %2").arg(field.x()).arg(field.y())),
        QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(ContainerMoveOpcode) == 1; })) << worldsView();
    EXPECT_EQ(lastMoveCount(), 80);
    EXPECT_TRUE(waitUntil([&] { return !crosshair(); })) << "the drag ends with the drop";
    EXPECT_EQ(property(icon + QStringLiteral(" visible")), QStringLiteral("false"));
}

// Opcode, source (ffff, the inventory slot or 40 + container, the slot),
// type, the source slot again as the object's data, destination, count and
// the sorted-drop flag.
TEST_F(ClientWorldContainerTest, MovesIntoTheBackpackAndOntoAnotherSlotAreSentExactlyAndShownEverywhere)
{
    openTheBackpack();
    if (HasFatalFailure())
        return;
    // Onto the first empty slot, after her coins, apples, sword and three axes.
    dragSlotOnto(QStringLiteral("inventorySlot5"), QStringLiteral("containerSlot6"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitUntil([this] { return receivedMoves().size() == 1; })) << worldsView();
    const QByteArray shieldMove = "78ffff050000" + typeBytes(typeOf("wooden shield")) + "05ffff4000ff0100";
    EXPECT_EQ(receivedMoves()[0].toHex(), shieldMove)
        << "the shield goes from the left hand into the backpack; an empty slot leaves the place to the "
           "world";
    // The world puts it first; the hand is empty in the inventory panel.
    EXPECT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("property containerSlot0 objectAppearanceInstanceTypeId")) ==
            QString::number(typeOf("wooden shield")) &&
            runDriverCommand(QStringLiteral("property inventorySlot5 objectAppearanceInstanceTypeId")) ==
            QStringLiteral("0");
    })) << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("property containerSlot2 objectAppearanceInstanceTypeId")),
        QString::number(typeOf("apple")));

    dragSlotOnto(QStringLiteral("containerSlot2"), QStringLiteral("inventorySlot10"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitUntil([this] { return receivedMoves().size() == 2; })) << worldsView();
    const QByteArray appleMove = "78ffff400002" + typeBytes(typeOf("apple")) + "02ffff0a00000300";
    EXPECT_EQ(receivedMoves()[1].toHex(), appleMove) << "all three apples go onto the ammunition slot";
    // What lay behind the apples moves up, and the last slot they filled is empty.
    EXPECT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("property inventorySlot10 objectAppearanceInstanceTypeId")) ==
            QString::number(typeOf("apple")) &&
            runDriverCommand(QStringLiteral("property containerSlot2 objectAppearanceInstanceTypeId")) ==
            QString::number(typeOf("sword")) &&
            runDriverCommand(QStringLiteral("property containerSlot6 objectAppearanceInstanceTypeId")) ==
            QStringLiteral("0");
    })) << m_output.toStdString();
}

// The world's stash opens the dialog with its kinds; typing filters them by
// name; a click on a kind asks how many and retrieves them: action 3, type,
// a 32-bit count and the stash as the source. The world's new contents follow.
TEST_F(ClientWorldContainerTest, TheStashDialogListsFiltersAndRetrievesWhatTheWorldHolds)
{
    const quint16 cheese = typeOf("cheese");
    m_world.fillStash({ { cheese, 7 }, { typeOf("ham"), 12 }, { typeOf("wolf paw"), 40 } });
    useControlScheme(0);
    enterTheWorld();
    if (HasFatalFailure())
        return;
    m_world.openStash();
    ASSERT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("property stashSlots count")) == QStringLiteral("3");
    })) << "the dialog lists the three kinds\n"
        << m_output.toStdString();
    std::set<QString> listed;
    for (int slot = 0; slot < 3; ++slot) {
        listed.insert(runDriverCommand(QStringLiteral("property stashSlot%1 slotID").arg(slot)) +
            QLatin1Char(':') + runDriverCommand(QStringLiteral("property stashSlot%1 slotText").arg(slot)));
    }
    EXPECT_EQ(listed,
        (std::set<QString> { QStringLiteral("%1:7").arg(cheese), QStringLiteral("%1:12").arg(typeOf("ham")),
            QStringLiteral("%1:40").arg(typeOf("wolf paw")) }));

    ASSERT_EQ(runDriverCommand(QStringLiteral("type stashNameFilter CH")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("property stashSlots count")) == QStringLiteral("1");
    })) << "only the cheese's name holds the typed letters, in any case\n"
        << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("property stashSlot0 slotID")), QString::number(cheese));

    ASSERT_EQ(runDriverCommand(QStringLiteral("click stashSlot0 16 16 left")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return !runDriverCommand(QStringLiteral("rect selectAmountDialog"))
                    .startsWith(QStringLiteral("error"));
    })) << "retrieving asks how many\n"
        << m_output.toStdString();
    EXPECT_EQ(framesWithOpcode(StashActionOpcode), 0);
    ASSERT_EQ(runDriverCommand(QStringLiteral("key 5")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(StashActionOpcode) == 1; })) << worldsView();
    QByteArray retrieve;
    for (const auto &frame : m_server.frames()) {
        if (!frame.message.isEmpty() && static_cast<quint8>(frame.message.at(0)) == StashActionOpcode)
            retrieve = frame.message.left(9);
    }
    EXPECT_EQ(retrieve.toHex(), "2803" + typeBytes(cheese) + "0500000000");

    // Two cheeses stay in the stash; the filter still holds.
    EXPECT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("property stashSlot0 slotText")) == QStringLiteral("2");
    })) << m_output.toStdString();
    EXPECT_EQ(runDriverCommand(QStringLiteral("property stashSlots count")), QStringLiteral("1"));
    EXPECT_EQ(m_world.stashContents().at(cheese), 2u);
}

// The world opens the worn backpack again when the character comes back, as
// worlds do, while the client is still logging in; the stored layout puts
// its window where it stood, without the player using the backpack again.
TEST_F(ClientWorldContainerTest, AnOpenBackpackStandsWhereItStoodAfterARestart)
{
    useControlScheme(0);
    enterTheGameScreenInRun(true);
    if (HasFatalFailure())
        return;
    openTheBackpackFromItsSlot();
    if (HasFatalFailure())
        return;
    const QRectF before = itemRect(QStringLiteral("containerWindow"));
    ASSERT_FALSE(before.isNull()) << m_output.toStdString();

    endTheRun([this] { return characterFileContaining(QStringLiteral("\"container\"")); });
    if (HasFatalFailure())
        return;
    enterTheGameScreenInRun(false);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(backpackShown()) << m_output.toStdString();
    EXPECT_TRUE(waitUntil([&] { return itemRect(QStringLiteral("containerWindow")) == before; }))
        << "stood at " << rectText(before) << ", now "
        << rectText(itemRect(QStringLiteral("containerWindow")));
    EXPECT_EQ(runDriverCommand(QStringLiteral("property containerSlot0 slotText")), QStringLiteral("80"));
    EXPECT_EQ(framesWithOpcode(ContainerUseOpcode), 1) << "the world reopened it, not the player";
}

// The backpack opens in the first sidebar with room, the right one; the player
// drags its window by the title into a left sidebar. After a restart the
// stored layout, not that placement, puts it there again.
TEST_F(ClientWorldContainerTest, ABackpackMovedToTheLeftSidebarIsThereAgainAfterARestart)
{
    useControlScheme(0);
    enterTheGameScreenInRun(true);
    if (HasFatalFailure())
        return;
    // A wide window leaves the map room for a sidebar on its left.
    ASSERT_EQ(runDriverCommand(QStringLiteral("resize 1700 800")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("property leftSidebarAddButton enabled")) == "true";
    })) << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click leftSidebarAddButton 8 8")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return itemRect(QStringLiteral("leftSidebarPlaceholder")).width() >= 176;
    })) << m_output.toStdString();
    openTheBackpackFromItsSlot();
    if (HasFatalFailure())
        return;
    const QRectF map = itemRect(QStringLiteral("mapWindowPane"));
    const QRectF opened = itemRect(QStringLiteral("containerWindow"));
    ASSERT_GE(opened.left(), map.right()) << "a new window goes to the right sidebar";

    const QPointF grip(40, 7);
    const QPointF target = itemRect(QStringLiteral("leftSidebarPlaceholder")).center() - opened.topLeft();
    ASSERT_EQ(runDriverCommand(QStringLiteral("drag containerWindow %1 %2 %3 %4")
                                   .arg(grip.x())
                                   .arg(grip.y())
                                   .arg(target.x())
                                   .arg(target.y())),
        QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return itemRect(QStringLiteral("containerWindow")).right() <= map.left(); }))
        << m_output.toStdString();
    const QRectF moved = itemRect(QStringLiteral("containerWindow"));

    endTheRun([this] {
        return characterFileContaining(QStringLiteral("\"container\"")) &&
            characterFileMatching(QRegularExpression(QStringLiteral("\"leftSidebarCount\"\\s*:\\s*1")));
    });
    if (HasFatalFailure())
        return;
    enterTheGameScreenInRun(false);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(backpackShown()) << m_output.toStdString();
    EXPECT_TRUE(waitUntil([&] {
        return itemRect(QStringLiteral("containerWindow")).right() <=
            itemRect(QStringLiteral("mapWindowPane")).left();
    })) << "in the left sidebar, left of the map";
    const QRectF restored = itemRect(QStringLiteral("containerWindow"));
    EXPECT_EQ(restored.left(), moved.left());
    EXPECT_EQ(restored.width(), moved.width());
    EXPECT_EQ(framesWithOpcode(ContainerUseOpcode), 1) << "the world reopened it, not the player";
}

// The stash's menu puts a kind on the quick-loot list; the list is the
// character's and is there again after a restart, where the menu offers to
// take the kind off it.
TEST_F(ClientWorldContainerTest, AKindPutOnTheQuickLootListIsStillOnItAfterARestart)
{
    const quint16 cheese = typeOf("cheese");
    m_world.fillStash({ { cheese, 7 } });
    useControlScheme(0);
    const auto openTheStashMenu = [this] {
        m_world.openStash();
        ASSERT_TRUE(waitUntil([this] {
            return runDriverCommand(QStringLiteral("property stashSlots count")) == QStringLiteral("1");
        })) << m_output.toStdString();
        ASSERT_EQ(runDriverCommand(QStringLiteral("click stashSlot0 16 16 right")), QStringLiteral("ok"));
        ASSERT_TRUE(
            waitUntil([this] { return !runDriverCommand(QStringLiteral("menu")).startsWith("error"); }));
    };
    enterTheGameScreenInRun(true);
    if (HasFatalFailure())
        return;
    openTheStashMenu();
    if (HasFatalFailure())
        return;
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose Add to Loot List")), QStringLiteral("ok"));

    endTheRun([this, cheese] {
        return characterFileContaining(QStringLiteral("whitelistTypes")) &&
            characterFileContaining(QString::number(cheese));
    });
    if (HasFatalFailure())
        return;
    enterTheGameScreenInRun(false);
    if (HasFatalFailure())
        return;
    openTheStashMenu();
    if (HasFatalFailure())
        return;
    const QString menu = runDriverCommand(QStringLiteral("menu"));
    EXPECT_TRUE(menu.contains(QLatin1String("Remove from Loot List"))) << menu.toStdString();
    EXPECT_FALSE(menu.contains(QLatin1String("Add to Loot List"))) << menu.toStdString();
}

// The depot chest opens in the locker's window; its header's button up
// shows its picture and brings the locker back into the window, which then
// has nothing to go up to.
TEST_F(ClientWorldContainerTest, TheDepotChestsButtonUpShowsTheLockerAgain)
{
    enterBesideTheFirstLockerAndOpenIt();
    ASSERT_FALSE(HasFatalFailure());
    const auto shows = [this](const char *name, const char *value) {
        return waitUntil([&] { return property(QLatin1String(name)) == QLatin1String(value); });
    };
    ASSERT_TRUE(shows("searchButton visible", "true")) << worldsView() << m_output.toStdString();
    EXPECT_EQ(property(QStringLiteral("levelUpButton visible")), QStringLiteral("false"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click containerSlot0 16 16 right")), QStringLiteral("ok"));
    ASSERT_TRUE(shows("levelUpButton visible", "true")) << worldsView();
    EXPECT_EQ(property(QStringLiteral("searchButton visible")), QStringLiteral("false"));
    EXPECT_EQ(property(QStringLiteral("levelUpButton status")), QStringLiteral("1"))
        << "its picture is shown";

    ASSERT_EQ(runDriverCommand(QStringLiteral("click levelUpButton 6 6")), QStringLiteral("ok"));
    EXPECT_TRUE(shows("searchButton visible", "true")) << "the locker is back\n" << worldsView();
    EXPECT_TRUE(shows("levelUpButton visible", "false"));
    EXPECT_EQ(m_world.openContainers().size(), 1u) << "in the one window";
}

// A locker's window offers the depot search; the world answers it with the
// kinds of the depot chest and the stash, and the widget that opens finds a
// kind by its name with what both hold of it. Choosing the kind asks the world
// where it lies: opcode and type; the answer shows the depot's two cheeses,
// the stash's seven and none in the inbox.
TEST_F(ClientWorldContainerTest, TheDepotSearchFindsCountsAndChoosesAKindTheWorldKeeps)
{
    const quint16 cheese = typeOf("cheese");
    m_world.fillStash({ { cheese, 7 } });
    // The served world's traders the search offers besides those the
    // appearances show: no village trader buys ten creature products.
    QSettings(baseDirectory() + QStringLiteral("/conf/config.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("TRADERS/depotSearchTradersAdded"), QStringLiteral("Hilda, Oswin"));
    // A taller window leaves the sidebar room for the search below the locker's window.
    openTheLockerBesideThePlayer(1000);
    if (HasFatalFailure())
        return;

    // The search by name finds the cheese.
    ASSERT_EQ(runDriverCommand(QStringLiteral("type depotSearchName cheese")), QStringLiteral("ok"));
    int cheeseRow = -1;
    EXPECT_TRUE(waitUntil([&] {
        const int rows = runDriverCommand(QStringLiteral("property depotSearchResults count")).toInt();
        for (int row = 0; row < rows && cheeseRow < 0; ++row) {
            if (runDriverCommand(QStringLiteral("property depotSearchResult%1 slotID").arg(row)) ==
                QString::number(cheese))
                cheeseRow = row;
        }
        return cheeseRow >= 0;
    })) << m_output.toStdString();
    ASSERT_GE(cheeseRow, 0);
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property depotSearchResult%1 slotText").arg(cheeseRow)) ==
            QStringLiteral("9");
    })) << "two in the depot chest and seven in the stash: "
        << runDriverCommand(QStringLiteral("property depotSearchResult%1 slotText").arg(cheeseRow))
               .toStdString();
    EXPECT_EQ(framesWithOpcode(DepotSearchTypeOpcode), 0) << "finding a kind asks nothing";
    EXPECT_EQ(runDriverCommand(QStringLiteral("property depotSearchTrader count")), QStringLiteral("3"))
        << "all traders, Hilda and Oswin";
    // The world sent its forge's tables at login: the filters offer what it prices.
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("property depotSearchClassification count")), QStringLiteral("3"))
        << "all, none and the forge's one classification";
    EXPECT_EQ(runDriverCommand(QStringLiteral("property depotSearchTier count")), QStringLiteral("4"))
        << "the tiers 0 to 2 the forge prices and the one above";
    EXPECT_LE(itemRect(QStringLiteral("depotSearchResults")).right(),
        itemRect(QStringLiteral("depotSearchWidget")).right())
        << "the filters leave the list within the sidebar";

    ASSERT_EQ(runDriverCommand(QStringLiteral("doubleclick depotSearchResultName%1 8 8").arg(cheeseRow)),
        QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(DepotSearchTypeOpcode) == 1; }))
        << worldsView() << m_output.toStdString();
    QByteArray search;
    for (const auto &frame : m_server.frames()) {
        if (!frame.message.isEmpty() && static_cast<quint8>(frame.message.at(0)) == DepotSearchTypeOpcode)
            search = frame.message.left(3);
    }
    EXPECT_EQ(search.toHex(), "94" + typeBytes(cheese)) << "a kind without tiers carries no tier";

    ASSERT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("property depotSearchDetailName text")) ==
            QStringLiteral("cheese");
    })) << m_output.toStdString();
    const QString detail = runDriverCommand(QStringLiteral("texts depotSearchDetailView"));
    EXPECT_TRUE(detail.contains(QLatin1String("2|7|0")))
        << "depot, stash and inbox: " << detail.toStdString();
    EXPECT_EQ(runDriverCommand(QStringLiteral("property depotSearchWidget location")), QStringLiteral("0"))
        << "the depot, which holds some, is shown first";
}

// Below the locker's window a sidebar of the usual height has little room
// left: the search stays open there and its view scrolls down to the results.
TEST_F(ClientWorldContainerTest, TheDepotSearchStaysOpenInAFullSidebarAndScrolls)
{
    openTheLockerBesideThePlayer();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("property depotSearchView interactive")) ==
            QStringLiteral("true");
    })) << worldsView()
        << runDriverCommand(QStringLiteral("rect depotSearchWidget")).toStdString();
    // The sidebar fits the new widget in on its next turns.
    EXPECT_TRUE(waitUntil([this] {
        return itemRect(QStringLiteral("depotSearchWidget")).bottom() <=
            itemRect(QStringLiteral("mapWindowPane")).bottom() + 300;
    })) << "the widget stays in the window: "
        << runDriverCommand(QStringLiteral("rect depotSearchWidget")).toStdString();
    const QRectF results = itemRect(QStringLiteral("depotSearchResults"));
    EXPECT_GE(results.height(), 34) << "a line of results at least, below the filters";
    EXPECT_EQ(framesWithOpcode(CloseDepotSearchOpcode), 0) << "the search was not closed for room";
}

} // namespace

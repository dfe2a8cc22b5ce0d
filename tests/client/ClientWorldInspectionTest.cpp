// The inspections of the demonstration as a player meets them: Tomas, asked
// for permission, inspected from his menu and his equipment's slots clicked;
// the player's own equipment slot by slot; and the axe the forge gave a tier,
// inspected from the backpack. What the dialogs show is what the world says
// of the objects, and opening, using and closing them leaves the engine
// without a warning (the fixture checks the log at the end).
#include "ClientDemoFixture.h"

#include <QTextDocument>

#include <algorithm>

namespace {

namespace wo = dravo::worldobjects;

class ClientWorldInspectionTest : public clienttest::ClientDemoFixture {
protected:
    QString texts(const QString &objectName)
    {
        return runDriverCommand(QStringLiteral("texts ") + objectName);
    }

    // The menu of a field of the map window or of a named item, opened with
    // a right click, and one of its entries chosen; the menu is opened anew
    // until the entry is there, as a player would look again.
    void chooseFromTheMenu(const QString &clicked, const QString &entry)
    {
        QString menu;
        ASSERT_TRUE(waitUntil([&] {
            if (!runDriverCommand(QStringLiteral("menu")).startsWith(QLatin1String("error")))
                runDriverCommand(QStringLiteral("key Escape"));
            if (runDriverCommand(QStringLiteral("click %1 right").arg(clicked)) != QLatin1String("ok"))
                return false;
            menu = runDriverCommand(QStringLiteral("menu"));
            const QStringList rows = menu.split(QLatin1Char('|'));
            return std::any_of(rows.begin(), rows.end(),
                [&entry](const QString &row) { return row.section(QLatin1Char('\t'), 0, 0) == entry; });
        })) << menu.toStdString();
        ASSERT_EQ(runDriverCommand(QStringLiteral("choose ") + entry), QStringLiteral("ok"))
            << menu.toStdString();
    }

    // The lines the world's inspection gives an object the player carries.
    static QStringList inspectionLines(const dravo::testserver::TWorldObject &object)
    {
        const wo::TObjectType *pType = object.type();
        QStringList lines { QStringLiteral("Inspecting: %1").arg(QLatin1String(pType->name)),
            QStringLiteral("Weight: / %1 oz").arg(pType->weight / 100.0) };
        if (object.tier != 0)
            lines << QStringLiteral("Tier: / %1").arg(object.tier);
        // The note's markup takes effect.
        if (*pType->inspectionNote != '\0') {
            QTextDocument note;
            note.setHtml(QString::fromUtf8(pType->inspectionNote));
            lines << QStringLiteral("Note: / %1")
                         .arg(note.toPlainText().remove(QChar::ObjectReplacementCharacter).trimmed());
        }
        return lines;
    }

    // The slot of the inspection dialog clicked; its details show once the
    // slots take clicks.
    void selectSlot(int entry, const QString &name)
    {
        const QString slot = QStringLiteral("inspectedSlot_%1").arg(entry);
        ASSERT_TRUE(waitUntil([&] {
            return click(slot) == QLatin1String("ok") &&
                texts(QStringLiteral("inspectPlayerDialog")).contains(QStringLiteral("Inspecting: ") + name);
        })) << slot.toStdString()
            << ": " << texts(QStringLiteral("inspectPlayerDialog")).toStdString();
    }
};

TEST_F(ClientWorldInspectionTest, TheSlotsOfAnInspectedPlayerShowWhatTheWorldSaysOfEachObject)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());

    // Tomas lets the player inspect him once she has asked.
    const auto tomas = m_world.creaturePosition(m_world.creatureNamed(QStringLiteral("Tomas Ashdown")));
    const QString atTomas = QStringLiteral("mapWindow ") + at(tomas.x, tomas.y);
    chooseFromTheMenu(atTomas, QStringLiteral("Ask Tomas Ashdown to be Inspected"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(
        theStatusLineSays(QStringLiteral("Tomas Ashdown lets you inspect him: choose Inspect in his menu.")));
    chooseFromTheMenu(atTomas, QStringLiteral("Inspect Tomas Ashdown"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(QStringLiteral("inspectPlayerDialog"))) << m_output.toStdString();
    EXPECT_TRUE(texts(QStringLiteral("inspectPlayerDialog"))
                    .contains(QLatin1String("Level: / 20 / Vocation: / Druid")))
        << texts(QStringLiteral("inspectPlayerDialog")).toStdString();
    // His helmet, the one object the world lists of him, with its armour.
    selectSlot(0, QStringLiteral("leather helmet"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(texts(QStringLiteral("inspectPlayerDialog")).contains(QLatin1String("Armor: / 1")))
        << texts(QStringLiteral("inspectPlayerDialog")).toStdString();
    ASSERT_EQ(click(QStringLiteral("inspectPlayerCloseButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("inspectPlayerDialog")); }));

    // The player's own equipment: every worn object with its details, in
    // the slot the world puts it; Escape closes the dialog.
    chooseFromTheMenu(
        QStringLiteral("mapWindow ") + at(m_playerX, m_playerY), QStringLiteral("Inspect Mira Stonehand"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(QStringLiteral("inspectPlayerDialog"))) << m_output.toStdString();
    int worn = 0;
    for (quint8 slot = 1; slot <= 10; ++slot) {
        const dravo::testserver::TWorldObject *pObject = m_world.inventoryObject(slot);
        if (pObject == nullptr)
            continue;
        SCOPED_TRACE(pObject->type()->name);
        ++worn;
        selectSlot(slot - 1, QLatin1String(pObject->type()->name));
        ASSERT_FALSE(HasFatalFailure());
        const QString seen = texts(QStringLiteral("inspectPlayerDialog"));
        for (const QString &line : inspectionLines(*pObject))
            EXPECT_TRUE(seen.contains(line)) << line.toStdString() << " in " << seen.toStdString();
    }
    EXPECT_EQ(worn, 7) << "the village dresses her from head to feet";
    ASSERT_TRUE(ok(QStringLiteral("key Escape")));
    ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("inspectPlayerDialog")); }));
}

TEST_F(ClientWorldInspectionTest, AnObjectOfATierShowsItsTierInTheInspection)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral("inventorySlot3 objectAppearanceInstanceTypeId")) ==
            QString::number(wo::findObjectType(QStringLiteral("backpack"))->id);
    }));
    chooseFromTheMenu(QStringLiteral("inventorySlot3 16 16"), QStringLiteral("Open in New Window"));
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<dravo::testserver::TWorldObject> &carried =
        m_world.inventoryObject(3)->contents->objects;

    // The backpack's two last axes, one plain and one the forge gave tier 2.
    for (const int slot : { 4, 5 }) {
        const dravo::testserver::TWorldObject &axe = carried.at(slot);
        SCOPED_TRACE(static_cast<int>(axe.tier));
        const QString containerSlot = QStringLiteral("containerSlot%1").arg(slot);
        ASSERT_TRUE(waitUntil([&] {
            return property(containerSlot + QStringLiteral(" objectAppearanceInstanceTypeId")) ==
                QString::number(axe.typeID);
        })) << m_output.toStdString();
        chooseFromTheMenu(containerSlot + QStringLiteral(" 16 16"), QStringLiteral("Inspect"));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(showsSoon(QStringLiteral("inspectObjectDialog"))) << worldsView();
        const QString seen = texts(QStringLiteral("inspectObjectDialog"));
        for (const QString &line : inspectionLines(axe))
            EXPECT_TRUE(seen.contains(line)) << line.toStdString() << " in " << seen.toStdString();
        EXPECT_EQ(seen.contains(QLatin1String("Tier")), axe.tier != 0) << seen.toStdString();
        // The tier's mark over the object, as in the backpack's slot.
        EXPECT_EQ(property(QStringLiteral("inspectObjectTier0 visible")), axe.tier != 0 ? "true" : "false");
        if (axe.tier != 0) {
            EXPECT_EQ(property(QStringLiteral("inspectObjectTier0 source")),
                QStringLiteral("image://upgrade-tiers/%1").arg(axe.tier - 1));
        }
        ASSERT_EQ(click(QStringLiteral("inspectObjectCloseButton")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("inspectObjectDialog")); }));
    }

    // Worn on the hip, the axe shows its tier in her own inspection too.
    const quint8 tier = carried.at(5).tier;
    const QRectF axeSlot = itemRect(QStringLiteral("containerSlot5"));
    const QPointF hip = itemRect(QStringLiteral("inventorySlot10")).center();
    ASSERT_TRUE(ok(QStringLiteral("drag containerSlot5 16 16 %1 %2")
                       .arg(hip.x() - axeSlot.left())
                       .arg(hip.y() - axeSlot.top())));
    ASSERT_TRUE(waitUntil([&] {
        const dravo::testserver::TWorldObject *pHip = m_world.inventoryObject(10);
        return pHip != nullptr && pHip->tier == tier;
    })) << worldsView();
    chooseFromTheMenu(
        QStringLiteral("mapWindow ") + at(m_playerX, m_playerY), QStringLiteral("Inspect Mira Stonehand"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(QStringLiteral("inspectPlayerDialog"))) << m_output.toStdString();
    ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("inspectedSlotTier_9 visible")) == "true"; }));
    EXPECT_EQ(property(QStringLiteral("inspectedSlotTier_9 source")),
        QStringLiteral("image://upgrade-tiers/%1").arg(tier - 1));
    EXPECT_EQ(property(QStringLiteral("inspectedSlotTier_5 visible")), QStringLiteral("false"))
        << "the sword";
}

} // namespace

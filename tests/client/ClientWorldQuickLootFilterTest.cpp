// The quick-loot filter of the demonstration as scripts/run.sh
// --scripted-world starts it, played with the mouse: the player ticks a kind
// in the cyclopedia's item page, from the menu of that kind in a wolf's
// corpse, and loots the corpses beside her. A skipped kind stays in the
// corpse while the rest comes into the backpack, also after she logged out
// and in again; with accepted loot chosen instead, only the kinds she
// accepts come.
#include "ClientDemoFixture.h"
#include "ClientLoggingRules.h"
#include "WorldObjectTypes.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

using dravo::testserver::TWorldObject;
using dravo::testserver::TWorldPosition;

constexpr quint8 BackpackSlot = 3;

quint16 typeNamed(const char *name)
{
    return dravo::worldobjects::findObjectType(QLatin1String(name))->id;
}

class ClientWorldQuickLootFilterTest : public clienttest::ClientDemoFixture {
protected:
    // The client reports where the world puts the player.
    clienttest::TClientLoggingRules m_loggingRules { "movement.debug=true" };

    // West and east of where the village puts her, two wolves' corpses, each
    // with 3 gold coins, a wolf paw and a ham, first slot first: no field
    // lies beside both, so looting all corpses around one leaves the other.
    const TWorldPosition m_west { 32020, 32025, 7 };
    const TWorldPosition m_east { 32022, 32025, 7 };
    const std::vector<quint16> m_wolfLoot { typeNamed("gold coin"), typeNamed("wolf paw"), typeNamed("ham") };

    void SetUp() override
    {
        ClientDemoFixture::SetUp();
        m_world.setRoamInterval(0);
        for (const TWorldPosition &field : { m_west, m_east }) {
            TWorldObject corpse = TWorldObject::named(QStringLiteral("dead wolf"));
            corpse.contents->objects = { TWorldObject::named(QStringLiteral("gold coin"), 3),
                TWorldObject::named(QStringLiteral("wolf paw")), TWorldObject::named(QStringLiteral("ham")) };
            m_world.placeObject(field, std::move(corpse));
        }
    }

    QString field(const TWorldPosition &position) const
    {
        return QStringLiteral("mapWindow ") + at(position.x, position.y);
    }

    // In the village with the western corpse open in the only container
    // window, its wolf paw in the second slot.
    void enterAndOpenTheWesternCorpse()
    {
        enterTheVillage();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(m_world.objectsAt(m_west).back(), typeNamed("dead wolf"));
        ASSERT_TRUE(chooseFromMenu(field(m_west), QStringLiteral("Open"))) << m_seen.toStdString();
        ASSERT_TRUE(waitUntil([this] {
            return property(QStringLiteral("containerSlot1 objectAppearanceInstanceTypeId")) ==
                QString::number(typeNamed("wolf paw"));
        })) << m_output.toStdString();
    }

    // The paw's item page in the cyclopedia, from its menu in the corpse.
    void openThePawsPage()
    {
        ASSERT_TRUE(
            chooseFromMenu(QStringLiteral("containerSlot1 16 16"), QStringLiteral("Open in Cyclopedia")))
            << m_seen.toStdString();
        ASSERT_TRUE(showsSoon(QStringLiteral("itemInfoLootListBox"))) << m_output.toStdString();
    }

    // On the paw's page, its loot list box ticked as the player ticks it,
    // and the cyclopedia closed again.
    void tickThePaw(const QString &boxText)
    {
        ASSERT_TRUE(waitUntil([&] {
            return property(QStringLiteral("itemInfoLootListBox text")) == boxText;
        })) << property(QStringLiteral("itemInfoLootListBox text")).toStdString();
        ASSERT_EQ(property(QStringLiteral("itemInfoLootListBox checked")), QStringLiteral("false"));
        ASSERT_EQ(click(QStringLiteral("itemInfoLootListBox")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([this] {
            return property(QStringLiteral("itemInfoLootListBox checked")) == QLatin1String("true");
        }));
        ASSERT_EQ(click(QStringLiteral("cyclopediaClose")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntilGone(QStringLiteral("itemInfoLootListBox")));
    }

    // The backpack's window open beside the corpse's, as looting needs one.
    void openTheBackpackBeside()
    {
        openTheBackpack();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(waitUntil([this] {
            const auto *pBackpack = m_world.inventoryObject(BackpackSlot);
            for (const auto &window : m_world.openContainers()) {
                if (pBackpack && window.second.contents == pBackpack->contents)
                    return true;
            }
            return false;
        })) << m_output.toStdString();
    }

    int carried(quint16 type) const
    {
        int count = 0;
        if (const auto *pBackpack = m_world.inventoryObject(BackpackSlot)) {
            for (const auto &object : pBackpack->contents->objects)
                count += object.typeID == type ? object.count : 0;
        }
        return count;
    }

    // Waits until the corpse holds what is left, then expects the backpack
    // to hold one more of each kind taken from it and 3 more gold coins if
    // they were.
    void expectLooted(
        const TWorldPosition &corpse, const std::vector<quint16> &left, const std::map<quint16, int> &before)
    {
        EXPECT_TRUE(waitUntil([&] { return m_world.containerContentsAt(corpse) == left; }))
            << "the corpse holds " << m_world.containerContentsAt(corpse).size() << " things\n"
            << m_output.toStdString();
        for (const quint16 type : m_wolfLoot) {
            const bool taken = std::find(left.cbegin(), left.cend(), type) == left.cend();
            const int more = !taken ? 0 : type == typeNamed("gold coin") ? 3 : 1;
            EXPECT_EQ(carried(type), before.at(type) + more) << "of type " << type;
        }
    }

    // Manage Loot Containers from the backpack slot's menu, as the player
    // opens it, expected to list exactly the kinds named, then closed.
    void expectTheListShows(const QStringList &names)
    {
        ASSERT_TRUE(
            chooseFromMenu(QStringLiteral("inventorySlot3 16 16"), QStringLiteral("Manage Loot Containers")))
            << m_seen.toStdString();
        ASSERT_TRUE(showsSoon(QStringLiteral("manageLootItems"))) << m_output.toStdString();
        EXPECT_TRUE(waitUntil([&] {
            return property(QStringLiteral("manageLootItems count")) == QString::number(names.size());
        })) << texts(QStringLiteral("manageLootItems")).toStdString();
        const QString shown = texts(QStringLiteral("manageLootItems"));
        for (const QString &name : names)
            EXPECT_TRUE(shown.contains(name)) << shown.toStdString();
        ASSERT_TRUE(ok(QStringLiteral("key Escape")));
        ASSERT_TRUE(waitUntilGone(QStringLiteral("manageLootItems")));
    }

    std::map<quint16, int> carriedLoot() const
    {
        std::map<quint16, int> counts;
        for (const quint16 type : m_wolfLoot)
            counts[type] = carried(type);
        return counts;
    }
};

// The paw ticked "Skip this item when looting": Alt and a click on the
// corpse take the gold and the ham and leave the paw. Logged out and in
// again, Manage Loot Containers still lists the paw as skipped and the other
// corpse's Loot All leaves it too.
TEST_F(ClientWorldQuickLootFilterTest, ASkippedKindStaysInTheCorpseAlsoAfterALogoutAndLogin)
{
    enterAndOpenTheWesternCorpse();
    ASSERT_FALSE(HasFatalFailure());
    openThePawsPage();
    ASSERT_FALSE(HasFatalFailure());
    tickThePaw(QStringLiteral("Skip this item when looting"));
    ASSERT_FALSE(HasFatalFailure());
    expectTheListShows({ QStringLiteral("wolf paw") });
    ASSERT_FALSE(HasFatalFailure());
    openTheBackpackBeside();
    ASSERT_FALSE(HasFatalFailure());

    auto before = carriedLoot();
    ASSERT_TRUE(ok(QStringLiteral("modclick %1 left alt").arg(field(m_west))));
    expectLooted(m_west, { typeNamed("wolf paw") }, before);

    logOutToTheList();
    ASSERT_FALSE(HasFatalFailure());
    enterAs(QStringLiteral("Mira Stonehand"));
    ASSERT_FALSE(HasFatalFailure());
    measureTheMapWindow();
    expectTheListShows({ QStringLiteral("wolf paw") });
    ASSERT_FALSE(HasFatalFailure());
    before = carriedLoot();
    ASSERT_TRUE(chooseFromMenu(field(m_east), QStringLiteral("Loot All"))) << m_seen.toStdString();
    expectLooted(m_east, { typeNamed("wolf paw") }, before);
}

// With "Accepted loot" chosen in Manage Loot Containers, reached from the
// paw's page, and the paw ticked "Loot this item", Alt and a click on the
// corpse take the paw alone.
TEST_F(ClientWorldQuickLootFilterTest, WithAcceptedLootOnlyTheAcceptedKindComes)
{
    enterAndOpenTheWesternCorpse();
    ASSERT_FALSE(HasFatalFailure());
    // From the paw's page to Manage Loot Containers and back, as she went.
    openThePawsPage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(click(QStringLiteral("cyclopediaManageLootButton")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("manageLootAccepted"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("manageLootAccepted")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil(
        [this] { return property(QStringLiteral("manageLootSkipped checked")) == QLatin1String("false"); }));
    ASSERT_TRUE(ok(QStringLiteral("key Escape")));
    ASSERT_TRUE(waitUntilGone(QStringLiteral("manageLootAccepted")));
    openThePawsPage();
    ASSERT_FALSE(HasFatalFailure());
    tickThePaw(QStringLiteral("Loot this item"));
    ASSERT_FALSE(HasFatalFailure());
    openTheBackpackBeside();
    ASSERT_FALSE(HasFatalFailure());

    const auto before = carriedLoot();
    ASSERT_TRUE(ok(QStringLiteral("modclick %1 left alt").arg(field(m_west))));
    expectLooted(m_west, { typeNamed("gold coin"), typeNamed("ham") }, before);
    EXPECT_EQ(m_world.containerContentsAt(m_east), m_wolfLoot) << "the other corpse lies beyond";
}

} // namespace

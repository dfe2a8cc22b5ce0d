// The demonstration's account as a player meets it, from what scripts/run.sh
// --scripted-world starts, with the mouse and the keys alone: each character
// of the list, its row clicked and OK pressed, enters the world as itself,
// with the level and vocation the list names, in its own place, with the
// spells of its vocation in the spell list, wearing and carrying its own
// things, with its own hit points, mana, capacity and skills, a character
// of level 51 or above with what its skill wheel grants on top, one below
// with nothing of a wheel; the character whose world
// the demonstration keeps closed is told why; back on the list after a
// logout, the character that was in the world is the one selected.
// What a character does stays its own: the prey it picks, the mission it
// follows, the containers it leaves open and the action bars it starts with,
// filled as its vocation's, are not another's who plays after it, and stay
// so after a restart.
#include "ClientDemoFixture.h"
#include "ClientLoggingRules.h"
#include "appearances/outfit/OutfitColorPalette.h"

#include <QRectF>
#include <QRegularExpression>

#include <array>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace {

using dravo::testserver::TWorldDescription;
using dravo::testserver::TWorldPosition;

// The skills widget's rows of the skills message's skills, in its order.
const std::array<const char *, 8> SkillCaptions { "Magic Level", "Fist Fighting", "Club Fighting",
    "Sword Fighting", "Axe Fighting", "Distance Fighting", "Shielding", "Fishing" };
constexpr int FirstInventorySlot = 1, LastInventorySlot = 10, BackpackSlot = 3;

// What the world's first skill wheel grants on top of a character's own
// values, by vocation: hit points, mana and ounces of capacity. The knight's
// greater gem gives 330 of her hit points. The wheel opens at level 51.
struct TWheelGrants {
    quint32 hitpoints = 0, mana = 0, capacity = 0;
};
constexpr int SkillWheelLevel = 51;
const std::map<quint8, TWheelGrants> WheelGrants { { 1, { 1830, 350, 425 } }, { 4, { 500, 2100, 170 } } };

class ClientWorldAccountCharactersTest : public clienttest::ClientDemoFixture {
protected:
    // The client reports where the world puts the player.
    clienttest::TClientLoggingRules m_loggingRules { "movement.debug=true" };

    // What the spell list shows of the selected spell and of each below it,
    // one detail text per spell, gone through with the Down key.
    QStringList spellVocations()
    {
        QStringList vocations;
        const int count = property(QStringLiteral("spellList count")).toInt();
        EXPECT_TRUE(ok(QStringLiteral("click spellList 20 15")));
        for (int row = 0; row < count; ++row) {
            if (row > 0) {
                EXPECT_TRUE(ok(QStringLiteral("key Down")));
            }
            QString vocation;
            waitUntil([&] {
                const QStringList details = texts(QStringLiteral("spellDetails")).split(QLatin1Char('|'));
                vocation = details.value(2);
                return details.value(0) == spellNameAt(row);
            });
            vocations << vocation;
        }
        return vocations;
    }

    QString spellNameAt(int row)
    {
        // Each row of the list shows the spell's name and its words.
        return texts(QStringLiteral("spellList")).split(QLatin1Char('|')).value(2 * row);
    }

    // The village as its world file describes the account's characters.
    const TWorldDescription m_village = dravo::testserver::readWorldFile(TScriptedWorld::villageFile());

    const TWorldDescription::TCharacter &described(const QString &name) const
    {
        if (m_village.player.creature.name == name)
            return m_village.player;
        for (const TWorldDescription::TCharacter &character : m_village.characters) {
            if (character.creature.name == name)
                return character;
        }
        throw std::out_of_range("the village has no character " + name.toStdString());
    }

    // An object as the tests compare them: its type, and its count when more than one.
    static QString objectText(quint16 typeID, quint16 count)
    {
        return count > 1 ? QStringLiteral("%1x%2").arg(typeID).arg(count) : QString::number(typeID);
    }

    // What each inventory slot holds ("-" for nothing) and what the backpack
    // holds, as the file gives them.
    static QString wornAndCarried(const TWorldDescription::TCharacter &character)
    {
        QStringList slotTexts;
        for (int slot = FirstInventorySlot; slot <= LastInventorySlot; ++slot) {
            const auto worn = character.inventory.find(static_cast<quint8>(slot));
            slotTexts << (worn == character.inventory.end()
                    ? QStringLiteral("-")
                    : objectText(worn->second.typeID, worn->second.count));
        }
        QStringList backpack;
        const auto pack = character.inventory.find(BackpackSlot);
        if (pack != character.inventory.end() && pack->second.isContainer()) {
            for (const dravo::testserver::TWorldObject &object : pack->second.contents->objects)
                backpack << objectText(object.typeID, object.count);
        }
        return slotTexts.join(QLatin1Char(' ')) + QStringLiteral(" | ") + backpack.join(QLatin1Char(' '));
    }

    // The same as the client shows it, the backpack opened from its slot.
    QString wornAndCarriedAsShown()
    {
        QStringList slotTexts;
        for (int slot = FirstInventorySlot; slot <= LastInventorySlot; ++slot) {
            const QString type =
                property(QStringLiteral("inventorySlot%1 objectAppearanceInstanceTypeId").arg(slot));
            const quint16 count = property(QStringLiteral("inventorySlot%1 slotText").arg(slot)).toUShort();
            slotTexts << (type.toUShort() == 0 ? QStringLiteral("-") : objectText(type.toUShort(), count));
        }
        QStringList backpack;
        for (int slot = 0; shown(QStringLiteral("containerSlot%1").arg(slot)); ++slot) {
            const quint16 type =
                property(QStringLiteral("containerSlot%1 objectAppearanceInstanceTypeId").arg(slot))
                    .toUShort();
            if (type != 0)
                backpack << objectText(
                    type, property(QStringLiteral("containerSlot%1 slotText").arg(slot)).toUShort());
        }
        return slotTexts.join(QLatin1Char(' ')) + QStringLiteral(" | ") + backpack.join(QLatin1Char(' '));
    }

    // Hit points, mana and capacity as the status bar and the inventory
    // show them, her own and, from the wheel's level on, her wheel's (the
    // capacity less what she carries), then each skill with its value.
    static QStringList strength(const TWorldDescription::TCharacter &character, int level)
    {
        const TWheelGrants wheel =
            level >= SkillWheelLevel ? WheelGrants.at(character.vocation) : TWheelGrants {};
        QStringList values { QStringLiteral("%1/%2")
                                 .arg(character.hitpoints + wheel.hitpoints)
                                 .arg(character.maxHitpoints + wheel.hitpoints),
            QStringLiteral("%1/%2").arg(character.mana + wheel.mana).arg(character.maxMana + wheel.mana),
            QString::number(
                (character.skills.totalCapacity - TScriptedWorld::carriedWeight(character.inventory)) / 100 +
                wheel.capacity) };
        for (std::size_t skill = 0; skill < SkillCaptions.size(); ++skill)
            values << QStringLiteral("%1|%2")
                          .arg(QLatin1String(SkillCaptions[skill]))
                          .arg(character.skills.skills[skill].value);
        return values;
    }

    QStringList strengthAsShown()
    {
        QStringList values { property(QStringLiteral("statusBarHitpoints text")),
            property(QStringLiteral("statusBarMana text")), property(QStringLiteral("capacityValue text")) };
        const QString skills = texts(QStringLiteral("skillColumn"));
        for (const char *caption : SkillCaptions) {
            const QRegularExpressionMatch row =
                QRegularExpression(QStringLiteral("%1\\|(\\d+)").arg(QLatin1String(caption))).match(skills);
            values << QStringLiteral("%1|%2").arg(QLatin1String(caption), row.captured(1));
        }
        return values;
    }
};

// Tobin first, as the player picked him; then the character on the closed
// world; then Mira, back from where Tobin was.
TEST_F(ClientWorldAccountCharactersTest, EachCharacterOfTheListEntersAsItselfOrIsToldWhyNot)
{
    struct TCharacter {
        QString name;
        // What the player reads instead of entering; empty for one who enters.
        QString refusal;
    };
    const TCharacter characters[] = {
        { QStringLiteral("Tobin Ashwell"), QString() },
        { QLatin1String(logintest::demonstration::ClosedWorldCharacter),
            logintest::demonstration::closedWorldRefusal() },
        { QStringLiteral("Mira Stonehand"), QString() },
    };
    startClientLoggingIn(false);
    ASSERT_TRUE(showsSoon(QStringLiteral("surveyNoButton"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("surveyNoButton")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("characterRow0"))) << m_output.toStdString();

    QList<TWorldPosition> places;
    for (const TCharacter &character : characters) {
        SCOPED_TRACE(character.name.toStdString());
        QStringList row;
        int index = -1;
        ASSERT_TRUE(waitUntil([&] { return (index = rowOf(character.name, &row)) >= 0; }))
            << texts(QStringLiteral("characterTable")).toStdString();
        // Name, level, vocation and world, as the list shows them.
        const QString level = row.value(1);
        const QString vocation = row.value(2);
        ASSERT_TRUE(ok(QStringLiteral("click characterRow%1 40 10").arg(index)));
        ASSERT_TRUE(waitUntil(
            [&] { return property(QStringLiteral("characterRow%1 selected").arg(index)) == "true"; }));
        const int reportedBefore = m_output.count(QStringLiteral("player position "));
        ASSERT_EQ(click(QStringLiteral("characterSelectionOk")), QStringLiteral("ok"));

        if (!character.refusal.isEmpty()) {
            EXPECT_TRUE(waitUntil([&] {
                return property(QStringLiteral("messageText text")) == character.refusal;
            })) << property(QStringLiteral("messageText text")).toStdString();
            ASSERT_EQ(click(QStringLiteral("messageDialogButton0")), QStringLiteral("ok"));
            ASSERT_TRUE(showsSoon(QStringLiteral("characterRow0"))) << m_output.toStdString();
            continue;
        }

        ASSERT_TRUE(showsSoon(QStringLiteral("mapWindowPane"))) << m_output.toStdString();
        EXPECT_TRUE(m_server.loginBlock(TGameserverTestServer::Protected).contains(character.name.toLatin1()))
            << "the login names the character picked";
        EXPECT_EQ(m_world.creature(m_world.playerID()).name.toStdString(), character.name.toStdString())
            << "who is in the world";

        // The client stands where the world put this character, a place of its own.
        const TWorldPosition place = m_world.playerPosition();
        EXPECT_TRUE(waitUntil([&] {
            return m_output.count(QStringLiteral("player position ")) > reportedBefore &&
                m_output.contains(
                    QStringLiteral("player position %1,%2,%3").arg(place.x).arg(place.y).arg(place.z));
        })) << m_output.toStdString();
        EXPECT_FALSE(places.contains(place)) << place.x << "," << place.y << "," << place.z;
        places << place;

        // What the character says, the world tells with its name and level.
        say(QStringLiteral("hello"));
        ASSERT_FALSE(HasFatalFailure());
        const QString line = QStringLiteral("%1 [%2]: hello").arg(character.name, level);
        EXPECT_TRUE(waitUntil([&] { return texts(QStringLiteral("mainChatOutput")).contains(line); }))
            << line.toStdString() << " in " << texts(QStringLiteral("mainChatOutput")).toStdString();

        // What it wears and carries, and what it can do, are its own.
        const TWorldDescription::TCharacter &own = described(character.name);
        if (!shown(QStringLiteral("skillColumn"))) {
            pressBarButton(0);
            ASSERT_FALSE(HasFatalFailure());
        }
        EXPECT_TRUE(waitUntil([&] { return strengthAsShown() == strength(own, level.toInt()); }))
            << strengthAsShown().join(QLatin1Char(' ')).toStdString() << " instead of "
            << strength(own, level.toInt()).join(QLatin1Char(' ')).toStdString();
        openTheBackpack();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(waitUntil([&] { return wornAndCarriedAsShown() == wornAndCarried(own); }))
            << wornAndCarriedAsShown().toStdString() << " instead of " << wornAndCarried(own).toStdString();

        // The spell list holds the spells the character learnt, each one of its vocation's.
        if (!shown(QStringLiteral("spellList"))) {
            pressBarButton(4);
            ASSERT_FALSE(HasFatalFailure());
        }
        ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("spellList count")).toInt() > 0; }))
            << "the spell list stays empty";
        const QString forEveryone = QStringLiteral("Vocation: All");
        const QString forThisOne = QStringLiteral("Vocation: .*\\b%1\\b").arg(vocation);
        for (const QString &shownVocation : spellVocations()) {
            EXPECT_TRUE(shownVocation == forEveryone ||
                QRegularExpression(forThisOne).match(shownVocation).hasMatch())
                << shownVocation.toStdString();
        }

        logOutToTheList();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(waitUntil([&] {
            return property(QStringLiteral("characterRow%1 selected").arg(rowOf(character.name))) == "true";
        })) << "the list selects the character that was in the world";
    }
}

// Mira picks the wolf as her prey and follows a mission in the quest
// tracker; Tobin, who plays after her, has neither, and she finds both again
// when she comes back.
TEST_F(ClientWorldAccountCharactersTest, ThePreyAndTheTrackedMissionOfACharacterStayItsOwn)
{
    enableButtonBarButtons({ QStringLiteral("questDialog"), QStringLiteral("preyDialog") });
    constexpr int QuestLogButton = 6, PreyButton = 9;
    constexpr quint8 TrackQuestflagsOpcode = 208;
    // A dialog closed with its close button.
    const auto close = [this](const QString &dialog, const QString &button) {
        ASSERT_EQ(click(button), QStringLiteral("ok")) << button.toStdString();
        ASSERT_TRUE(waitUntil([&] { return !shown(dialog); })) << dialog.toStdString();
    };
    const auto closeThePreyDialog = [&] {
        close(QStringLiteral("preyDialog"), QStringLiteral("preyDialogClose"));
    };
    // The quest log's button goes back from a quest line to the list first.
    const auto closeTheQuestLog = [&] {
        ASSERT_EQ(click(QStringLiteral("questLogCloseButton")), QStringLiteral("ok"));
        ASSERT_TRUE(showsSoon(QStringLiteral("questLineRow_1")));
        close(QStringLiteral("questLogDialog"), QStringLiteral("questLogCloseButton"));
    };
    // The second slot's prey as the prey dialog names it.
    const auto secondPrey = [&]() -> QString {
        pressBarButton(PreyButton);
        if (HasFatalFailure() || !showsSoon(QStringLiteral("preySlotCaption_1")))
            return QStringLiteral("no prey dialog");
        QString caption;
        // The slots fill in as the world's prey data arrive.
        waitUntil([&] {
            caption = property(QStringLiteral("preySlotCaption_1 text"));
            return !caption.isEmpty();
        });
        closeThePreyDialog();
        return caption;
    };
    // The first mission of Rats in the Cellar, chosen in the quest log; the
    // dialog stays open for its tracker box.
    const auto chooseTheCellarsMission = [&] {
        pressBarButton(QuestLogButton);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(showsSoon(QStringLiteral("questLineRow_1"))) << m_output.toStdString();
        ASSERT_TRUE(ok(QStringLiteral("doubleclick questLineRow_1 20 8")));
        ASSERT_TRUE(showsSoon(QStringLiteral("questPartRow_0"))) << m_output.toStdString();
        ASSERT_TRUE(ok(QStringLiteral("click questPartRow_0 20 8")));
        ASSERT_TRUE(waitUntil([this] {
            return property(QStringLiteral("questTrackCheckBox enabled")) == QLatin1String("true");
        }));
    };
    const auto tracked = [this] { return property(QStringLiteral("questTrackCheckBox checked")); };

    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    pressBarButton(PreyButton);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon(QStringLiteral("preySlotMonster_1_0"))) << m_output.toStdString();
    ASSERT_TRUE(ok(QStringLiteral("click preySlotMonster_1_0 5 5")));
    ASSERT_TRUE(waitUntil(
        [this] { return property(QStringLiteral("preySlotConfirm_1 enabled")) == QLatin1String("true"); }));
    ASSERT_TRUE(ok(QStringLiteral("click preySlotConfirm_1 5 5")));
    ASSERT_TRUE(waitUntil(
        [this] { return property(QStringLiteral("preySlotCaption_1 text")) == QLatin1String("Wolf"); }));
    closeThePreyDialog();
    ASSERT_FALSE(HasFatalFailure());
    chooseTheCellarsMission();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(ok(QStringLiteral("click questTrackCheckBox 10 10")));
    ASSERT_TRUE(waitUntil([&] { return tracked() == QLatin1String("true"); })) << worldsView();
    closeTheQuestLog();
    ASSERT_FALSE(HasFatalFailure());

    for (const auto &[name, prey, follows] : { std::tuple { "Tobin Ashwell", "Select your prey", "false" },
             std::tuple { "Mira Stonehand", "Wolf", "true" } }) {
        SCOPED_TRACE(name);
        logOutToTheList();
        ASSERT_FALSE(HasFatalFailure());
        enterAs(QLatin1String(name));
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(secondPrey().toStdString(), prey);
        chooseTheCellarsMission();
        ASSERT_FALSE(HasFatalFailure());
        const QLatin1String tracking(follows); // a lambda captures no structured binding before C++20
        EXPECT_TRUE(waitUntil([&] { return tracked() == tracking; }))
            << tracked().toStdString() << ", the tracking messages sent: "
            << messagesWithOpcode(TrackQuestflagsOpcode, ' ').join(QLatin1Char('|')).toStdString();
        closeTheQuestLog();
        ASSERT_FALSE(HasFatalFailure());
    }
}

// The containers a character left open are open again when it comes back:
// the world opens them again as the character enters, and the character's
// layout puts their windows into the sidebar. Mira leaves the backpack and
// the store inbox open and finds both after a logout; Tobin, who plays
// next, finds none of hers; Mira, back after him, finds both again.
TEST_F(ClientWorldAccountCharactersTest, TheContainersACharacterLeftOpenAreOpenWhenItComesBack)
{
    // Opened in this order, they stand in the sidebar from the top down.
    const QStringList leftOpen { QStringLiteral("Backpack"), QStringLiteral("Store Inbox") };
    // The titles of the container windows that stand in the sidebar, right
    // of the map, from the top down.
    const auto windowsInTheSidebar = [this] {
        const double mapRight = itemRect(QStringLiteral("mapWindowPane")).right();
        std::map<double, QString> byTop;
        for (int window = 0; shown(QStringLiteral("containerWindow@%1").arg(window)); ++window) {
            const QString name = QStringLiteral("containerWindow@%1").arg(window);
            const QRectF place = itemRect(name);
            if (place.left() >= mapRight)
                byTop.emplace(place.top(), property(name + QStringLiteral(" title")));
        }
        QStringList titles;
        for (const auto &entry : byTop)
            titles << entry.second;
        return titles;
    };
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    openTheBackpack();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(click(QStringLiteral("storeInboxButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return windowsInTheSidebar() == leftOpen; }))
        << windowsInTheSidebar().join(QLatin1String(", ")).toStdString();
    for (const auto &[name, open] : { std::pair { "Mira Stonehand", leftOpen },
             std::pair { "Tobin Ashwell", QStringList { QStringLiteral("Backpack") } },
             std::pair { "Mira Stonehand", leftOpen } }) {
        SCOPED_TRACE(name);
        logOutToTheList();
        ASSERT_FALSE(HasFatalFailure());
        // Her layout, written as she leaves, holds both windows.
        ASSERT_TRUE(waitUntil([this] {
            return characterFileMatching(
                QRegularExpression(QStringLiteral("\"container\"[\\s\\S]*\"container\"")));
        }));
        enterAs(QLatin1String(name));
        ASSERT_FALSE(HasFatalFailure());
        // Tobin opens his own backpack: what the world sent as he entered
        // came before it.
        if (open.size() == 1) {
            openTheBackpack();
            ASSERT_FALSE(HasFatalFailure());
        }
        const QStringList expected = open; // a lambda captures no structured binding before C++20
        EXPECT_TRUE(waitUntil([&] { return windowsInTheSidebar() == expected; }))
            << windowsInTheSidebar().join(QLatin1String(", ")).toStdString();
        EXPECT_EQ(m_world.openContainers().size(), static_cast<std::size_t>(expected.size()))
            << "the world and the client agree on what is open";
    }
}

// The list the player returns to shows the outfit the character wore last:
// Mira's head, coloured anew in the outfit dialog, is coloured so on her row.
TEST_F(ClientWorldAccountCharactersTest, TheListShowsTheOutfitTheCharacterWoreLast)
{
    // The colour grid's cells are 15 pixels apart; the third of the second row is colour 21.
    constexpr int GridCell = 15, NewHeadColour = 21;
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(
        chooseFromMenu(QStringLiteral("mapWindow ") + at(m_playerX, m_playerY), QStringLiteral("Outfit")));
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("outfitDialog initialised")) == "true"; }));
    ASSERT_TRUE(ok(QStringLiteral("click outfitColorGrid %1 %2").arg(2 * GridCell + 7).arg(GridCell + 7)));
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("outfitDialogOk enabled")) == "true"; }));
    ASSERT_EQ(click(QStringLiteral("outfitDialogOk")), QStringLiteral("ok"));
    ASSERT_TRUE(
        waitUntil([this] { return m_world.creature(TScriptedWorld::PlayerID).head == NewHeadColour; }));

    logOutToTheList();
    ASSERT_FALSE(HasFatalFailure());
    int row = -1;
    ASSERT_TRUE(waitUntil([&] { return (row = rowOf(QStringLiteral("Mira Stonehand"))) >= 0; }));
    const auto outfitColour = [&](const char *part) {
        return property(QStringLiteral("characterOutfit%1 %2").arg(row).arg(QLatin1String(part)));
    };
    // The row shows the palette's colours.
    const auto palette = [](quint8 index) { return dravo::appearances::outfitColorFromIndex(index).name(); };
    EXPECT_EQ(outfitColour("headColor"), palette(NewHeadColour));
    EXPECT_EQ(outfitColour("torsoColor"), palette(described(QStringLiteral("Mira Stonehand")).creature.body));

    // Logged in anew through the login form, the login service lists her
    // as the world has her: in her new colours, at the level she reached.
    m_world.setPlayerLevel(logintest::demonstration::Level + 1);
    ASSERT_TRUE(ok(QStringLiteral("key Escape")));
    ASSERT_TRUE(showsSoon(QStringLiteral("loginPasswordField"))) << m_output.toStdString();
    const int logins = static_cast<int>(m_service.http().requests().size());
    ASSERT_TRUE(ok(QStringLiteral("type loginPasswordField ") + m_service.account().password));
    ASSERT_TRUE(ok(QStringLiteral("key Return")));
    ASSERT_TRUE(waitUntil([&] { return static_cast<int>(m_service.http().requests().size()) > logins; }));
    QStringList cells;
    ASSERT_TRUE(waitUntil([&] {
        if (shown(QStringLiteral("surveyNoButton")))
            click(QStringLiteral("surveyNoButton"));
        return (row = rowOf(QStringLiteral("Mira Stonehand"), &cells)) >= 0;
    })) << m_output.toStdString();
    EXPECT_EQ(outfitColour("headColor"), palette(NewHeadColour));
    EXPECT_TRUE(cells.contains(QString::number(logintest::demonstration::Level + 1)))
        << cells.join('|').toStdString();
}

// Mira the knight and Tobin the druid each find the spells of their own
// vocation on F4 of the first bar, whoever entered before, within one run of
// the client and after its restart.
TEST_F(ClientWorldAccountCharactersTest, EachCharacterHasTheActionBarOfItsOwnVocation)
{
    constexpr quint8 TalkOpcode = 150;
    const auto f4Says = [this](const char *words) {
        const int before = framesWithOpcode(TalkOpcode);
        ASSERT_TRUE(ok(QStringLiteral("key F4")));
        ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(TalkOpcode) > before; })) << worldsView();
        EXPECT_TRUE(lastFrameWithOpcode(TalkOpcode).endsWith(words))
            << lastFrameWithOpcode(TalkOpcode).toStdString() << " instead of " << words;
    };
    // The client starts with Mira, the first of the list, and asks the
    // survey of the first login once.
    const auto startWithMira = [this] { enterTheWorldAgain(true); };
    const auto playBoth = [&] {
        f4Says("karum sim lis");
        logOutToTheList();
        ASSERT_FALSE(HasFatalFailure());
        enterAs(QStringLiteral("Tobin Ashwell"));
        ASSERT_FALSE(HasFatalFailure());
        f4Says("karum sim gol");
        logOutToTheList();
        ASSERT_FALSE(HasFatalFailure());
        enterAs(QStringLiteral("Mira Stonehand"));
        ASSERT_FALSE(HasFatalFailure());
        f4Says("karum sim lis");
    };

    startWithMira();
    ASSERT_FALSE(HasFatalFailure());
    playBoth();
    ASSERT_FALSE(HasFatalFailure());

    endTheRun([this] {
        QFile options(optionsPath());
        return options.open(QIODevice::ReadOnly) && options.readAll().contains("Tobin Ashwell");
    });
    ASSERT_FALSE(HasFatalFailure());
    SCOPED_TRACE("after a restart");
    startWithMira();
    ASSERT_FALSE(HasFatalFailure());
    playBoth();
}

} // namespace

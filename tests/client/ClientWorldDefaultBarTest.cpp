// The first action bar a new character starts with, in the demonstration:
// its first two buttons hold the potions of the village, pictured though
// none is carried, and its spells are ones the character may cast, the
// world and the client agreeing on hitpoints and mana.
#include "ClientDemoFixture.h"
#include "gameservertestserver/ScriptedWorldSpells.h"

#include <QImage>

#include <set>
#include <utility>

namespace {

using TPlayerValues = dravo::testserver::TServerMessageWriter::TPlayerValues;

class ClientWorldDefaultBarTest : public clienttest::ClientDemoFixture {
protected:
    static constexpr quint8 TalkOpcode = 150;

    // Monsters stand still, so none comes to fight and change the values.
    void SetUp() override
    {
        ClientDemoFixture::SetUp();
        m_world.setRoamInterval(0);
    }

    static QString button(int number) { return QStringLiteral("actionBarButton1_%1").arg(number); }

    // How many colours the left half of a button's slot shows, where neither
    // its hotkey nor its amount stands: its ground alone, or a picture on it.
    int coloursOfThePicture(const QString &item)
    {
        const QRect slot = itemRect(item).toRect();
        const QRect left(slot.left() + 2, slot.top() + 8, slot.width() / 2 - 2, slot.height() - 16);
        const QImage grab = grabWindow();
        std::set<QRgb> colours;
        for (int y = left.top(); y <= left.bottom() && !grab.isNull(); ++y) {
            for (int x = left.left(); x <= left.right(); ++x)
                colours.insert(grab.pixel(x, y));
        }
        return static_cast<int>(colours.size());
    }

    bool statusBarShows(const QString &hitpoints, const QString &mana)
    {
        return waitUntil([&] {
            const QString shown = texts(QStringLiteral("statusBar"));
            return shown.contains(hitpoints) && shown.contains(mana);
        });
    }

    // The status line and the other texts over the map.
    bool mapShows(const QString &text)
    {
        return waitUntil([&] { return texts(QStringLiteral("speechBubbleOvelay")).contains(text); });
    }

    // The player taken to the field so many fields west of the wolf.
    quint32 standWestOfTheWolf(int fields)
    {
        const quint32 wolf = m_world.creatureNamed(QStringLiteral("Wolf"));
        const dravo::testserver::TWorldPosition at = m_world.creaturePosition(wolf);
        m_world.teleportPlayer({ at.x - fields, at.y, at.z });
        return wolf;
    }

    // Back where the village starts her, far from the wolf, which gives up
    // on her there, so that she may log out.
    void leaveTheWolf(const dravo::testserver::TWorldPosition &start)
    {
        m_world.teleportPlayer(start);
        ASSERT_TRUE(waitUntil([this] { return !m_world.inFight(); }));
    }
};

// The knight's first two buttons use a health and a mana potion on her: each
// shows its potion, and that she carries none.
TEST_F(ClientWorldDefaultBarTest, TheFirstTwoButtonsHoldThePotionsOfTheVillage)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    const int ground = coloursOfThePicture(button(6));
    for (const int number : { 1, 2 }) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(showsSoon(button(number)));
        EXPECT_TRUE(waitUntil([&] { return coloursOfThePicture(button(number)) > ground + 4; }))
            << coloursOfThePicture(button(number)) << " colours where the empty sixth button shows "
            << ground;
        EXPECT_EQ(texts(button(number)), QStringLiteral("0|F%1").arg(number));
    }
}

// Each character of the account who can enter finds on its first bar spells
// its vocation may cast at its level and pay for: every button that holds a
// spell casts it, the world taking its mana and healing for a heal, the
// client showing what is left. With no mana left, the world says why not.
TEST_F(ClientWorldDefaultBarTest, EveryCharacterCastsTheSpellsOfItsOwnBar)
{
    m_world.setRegenerationInterval(0);
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    const auto spellSaid = [](const QByteArray &frame) {
        const dravo::testserver::TWorldSpell *pSaid = nullptr;
        for (const dravo::testserver::TWorldSpell &spell : dravo::testserver::worldSpells()) {
            if (frame.endsWith(spell.words) && (!pSaid || qstrlen(spell.words) > qstrlen(pSaid->words)))
                pSaid = &spell;
        }
        return pSaid;
    };
    const auto castTheBar = [&](const std::set<int> &expected) {
        quint32 maxMana = 0;
        m_world.changePlayerValues([&](TPlayerValues &values) {
            values.hitpoints = 100;
            maxMana = values.maxMana;
        });
        std::set<int> spellButtons;
        for (int number = 1; number <= 12; ++number) {
            ASSERT_TRUE(showsSoon(button(number)));
            if (property(button(number) + QStringLiteral(" isSpell")) == QLatin1String("true"))
                spellButtons.insert(number);
        }
        ASSERT_EQ(spellButtons, expected);
        for (const int number : spellButtons) {
            SCOPED_TRACE(number);
            // As a player waits for the pie of a cooldown to pass.
            ASSERT_TRUE(waitUntil(
                [&] { return property(button(number) + QStringLiteral(" cooldownRunning")) == "false"; }));
            const quint32 mana = m_world.playerMana();
            const quint32 hitpoints = m_world.playerHitpoints();
            const int said = framesWithOpcode(TalkOpcode);
            ASSERT_TRUE(ok(QStringLiteral("key F%1").arg(number)));
            ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(TalkOpcode) > said; })) << worldsView();
            const dravo::testserver::TWorldSpell *pSpell = spellSaid(lastFrameWithOpcode(TalkOpcode));
            ASSERT_NE(pSpell, nullptr) << lastFrameWithOpcode(TalkOpcode).toStdString();
            SCOPED_TRACE(pSpell->words);
            // A refusal stands on the status line for a moment only.
            QString answer;
            EXPECT_TRUE(waitUntil([&] {
                const QString shown = texts(QStringLiteral("speechBubbleOvelay"));
                answer = shown.isEmpty() ? answer : shown;
                return m_world.playerMana() + pSpell->mana == mana;
            })) << "the world answers \""
                << answer.toStdString() << "\" with " << mana << " mana";
            EXPECT_TRUE(mapShows(QLatin1String(pSpell->words)))
                << texts(QStringLiteral("speechBubbleOvelay")).toStdString();
            if (pSpell->healing != 0) {
                EXPECT_EQ(m_world.playerHitpoints(), hitpoints + pSpell->healing);
            }
            EXPECT_TRUE(statusBarShows(QStringLiteral("%1/").arg(m_world.playerHitpoints()),
                QStringLiteral("%1/%2").arg(m_world.playerMana()).arg(maxMana)))
                << texts(QStringLiteral("statusBar")).toStdString();
        }
    };

    {
        SCOPED_TRACE("Mira Stonehand, a knight");
        // The attack spells on the bar strike the wolf beside her.
        const dravo::testserver::TWorldPosition start = m_world.playerPosition();
        standWestOfTheWolf(1);
        castTheBar({ 3, 4 });
        ASSERT_FALSE(HasFatalFailure());
        leaveTheWolf(start);
        ASSERT_FALSE(HasFatalFailure());
        m_world.changePlayerValues([](TPlayerValues &values) { values.mana = 0; });
        ASSERT_TRUE(statusBarShows(QStringLiteral("/2030"), QStringLiteral("0/400")));
        ASSERT_TRUE(
            waitUntil([&] { return property(button(3) + QStringLiteral(" cooldownRunning")) == "false"; }));
        ASSERT_TRUE(ok(QStringLiteral("key F3")));
        EXPECT_TRUE(mapShows(QStringLiteral("You do not have enough mana.")))
            << texts(QStringLiteral("speechBubbleOvelay")).toStdString();
    }
    logOutToTheList();
    ASSERT_FALSE(HasFatalFailure());
    enterAs(QStringLiteral("Tobin Ashwell"));
    ASSERT_FALSE(HasFatalFailure());
    SCOPED_TRACE("Tobin Ashwell, a druid");
    standWestOfTheWolf(1);
    castTheBar({ 3, 4, 5 });
}

// The knight's attack spell strikes a monster beside her: with none in
// sight, or the wolf three fields away, the world says why not and takes no
// mana; beside the wolf it takes the mana, and the wolf bleeds and loses
// the spell's hitpoints, as the server log tells.
TEST_F(ClientWorldDefaultBarTest, AnAttackSpellStrikesOnlyAMonsterInItsReach)
{
    m_world.setRegenerationInterval(0);
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    const auto castF4 = [this] {
        ASSERT_TRUE(
            waitUntil([&] { return property(button(4) + QStringLiteral(" cooldownRunning")) == "false"; }));
        ASSERT_TRUE(ok(QStringLiteral("key F4")));
    };
    const quint32 mana = m_world.playerMana();
    const struct {
        int fieldsAway;
        const char *refusal;
    } refused[] = { { 0, "There is no creature in sight to attack." },
        { 3, "Your target is too far away." } };
    for (const auto &cast : refused) {
        SCOPED_TRACE(cast.refusal);
        if (cast.fieldsAway > 0)
            standWestOfTheWolf(cast.fieldsAway);
        castF4();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(mapShows(QLatin1String(cast.refusal)))
            << texts(QStringLiteral("speechBubbleOvelay")).toStdString();
        EXPECT_EQ(m_world.playerMana(), mana);
    }
    EXPECT_TRUE(statusBarShows(QStringLiteral("/"), QStringLiteral("%1/").arg(mana)));

    const quint32 wolf = standWestOfTheWolf(1);
    castF4();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([&] { return m_world.playerMana() == mana - 10; }));
    EXPECT_TRUE(serverLogShows(QStringLiteral("A wolf loses 10 hitpoints due to your attack.")))
        << texts(QStringLiteral("mainChatOutput")).toStdString();
    EXPECT_LT(m_world.creature(wolf).healthPercent, 100);
}

// Resting on a button, the pointer calls up what the button holds: the
// potion's name or the spell's words, drawn apart from the tooltip's ground,
// in a box as wide as they take.
TEST_F(ClientWorldDefaultBarTest, TheTooltipOfAButtonReadsWhatItHolds)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    const std::pair<int, const char *> buttons[] = { { 1, "health potion" }, { 2, "mana potion" },
        { 3, "kalen sim hul" }, { 4, "karum sim lis" } };
    for (const auto &[number, name] : buttons) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(showsSoon(button(number)));
        ASSERT_TRUE(ok(QStringLiteral("move %1 16 16").arg(button(number))));
        TShownTooltip shown;
        const QLatin1String held(name); // a lambda captures no structured binding before C++20
        ASSERT_TRUE(waitUntil([&] {
            shown = shownTooltip();
            return shown.text.contains(held);
        })) << "the tooltip reads \""
            << shown.text.toStdString() << "\"";
        EXPECT_GT(shown.inkPixels, 40) << "no text stands out from the tooltip's ground";
        EXPECT_GE(shown.labelWidth + 1, shown.naturalWidth)
            << "the label is " << shown.labelWidth << " wide for a text of " << shown.naturalWidth;
        EXPECT_GE(shown.box.width(), shown.naturalWidth) << rectText(shown.box);
        // Away again, so that the next button calls up a tooltip of its own.
        ASSERT_TRUE(ok(QStringLiteral("move mapWindowPane 40 40")));
        ASSERT_TRUE(waitUntil([&] { return runDriverCommand(QStringLiteral("tooltip")) == "none"; }));
    }
}

// A spell dragged from the spell list onto the empty sixth button is put on
// it, wherever on its row the spell was grabbed and however wide the steps
// of the hand, and its row of the list stays as it was.
TEST_F(ClientWorldDefaultBarTest, ASpellDraggedFromTheSpellListLandsOnTheButton)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    if (!shown(QStringLiteral("spellList"))) {
        pressBarButton(4);
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("spellList count")).toInt() > 0; }));
    for (const int number : { 5, 6, 7 }) {
        ASSERT_TRUE(showsSoon(button(number)));
        ASSERT_EQ(property(button(number) + QStringLiteral(" isSpell")), QStringLiteral("false")) << number;
    }
    // The first row, selected, as the list shows it before the drag.
    ASSERT_TRUE(ok(QStringLiteral("click spellList 20 15")));
    const QRectF list = itemRect(QStringLiteral("spellList"));
    const QRect firstRow = QRectF(list.x(), list.y(), list.width() - 12, 36).toRect();
    QImage before;
    ASSERT_TRUE(waitUntil([&] {
        before = grabWindow().copy(firstRow);
        return !before.isNull() && before == grabWindow().copy(firstRow);
    }));

    // The first row grabbed by its name, far from its icon, and carried in a
    // few wide steps onto a button, as a mouse reports a hand's move.
    const auto dragOnto = [&](const char *command, int number) {
        const QRectF target = itemRect(button(number));
        ASSERT_TRUE(ok(QStringLiteral("%1 spellList 70 18 %2 %3")
                           .arg(QLatin1String(command))
                           .arg(target.center().x() - list.x())
                           .arg(target.center().y() - list.y())));
        EXPECT_TRUE(waitUntil([&] {
            return property(button(number) + QStringLiteral(" isSpell")) == "true";
        })) << "button "
            << number << " holds no spell";
    };
    dragOnto("drag", 6);
    ASSERT_FALSE(HasFatalFailure());
    for (const int neighbour : { 5, 7 })
        EXPECT_EQ(property(button(neighbour) + QStringLiteral(" isSpell")), QStringLiteral("false"))
            << neighbour;
    EXPECT_TRUE(waitUntil([&] { return grabWindow().copy(firstRow) == before; }))
        << "the spell's row of the list changed with the drag";

    // A row grabbed straight after a click, its press the second of a double
    // click, is dragged onto the seventh button and not cast: the client says
    // nothing until the sixth button is pressed.
    const int said = framesWithOpcode(TalkOpcode);
    dragOnto("clickdrag", 7);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(ok(QStringLiteral("key F6")));
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(TalkOpcode) > said; })) << worldsView();
    EXPECT_EQ(framesWithOpcode(TalkOpcode), said + 1) << "the grab cast the spell";
}

} // namespace

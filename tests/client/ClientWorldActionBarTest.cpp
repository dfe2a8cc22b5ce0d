// The action bars with the real client program in the scripted world: the
// bottom edge shows its bar, a text put on a button or a hotkey through the
// player's options is said in the world when the key is pressed or the
// button clicked, and object buttons show what the player carries and are
// usable only with it.
#include "ClientWorldFixture.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/hotkeys/THotkeyOptions.h"

#include <QColor>
#include <QImage>
#include <QJsonDocument>

#include <algorithm>
#include <cstdlib>

namespace {

using dravo::config::THotkeyActionSetting;

constexpr quint8 TalkOpcode = 150;
constexpr quint8 GetObjectInfoOpcode = 243;
// Gold coins pile up; a torch burns as another kind of object; the rune asks
// a druid of level 54 for 1400 mana, more than the world's young knight has.
constexpr quint16 GoldCoins = 3031;
constexpr quint16 Torch = 2920;
constexpr quint16 BurningTorch = 2921;
constexpr quint16 DruidRune = 3165;
// A button's border, and the same border under the shade of a button that
// cannot be used.
const QColor ButtonBorder(0x50, 0x60, 0x70);
const QColor ShadedButtonBorder(0x28, 0x30, 0x38);
constexpr char SayMode = 1;

THotkeyActionSetting sentText(const QString &text)
{
    THotkeyActionSetting setting;
    setting.chatText = text;
    setting.sendAutomatically = true;
    return setting;
}

THotkeyActionSetting usedObject(quint16 typeID)
{
    THotkeyActionSetting setting;
    setting.useObject = typeID;
    return setting;
}

// Colours of a grab differ by a rounding step at most from the colours drawn.
bool looksLike(const QColor &shown, const QColor &expected)
{
    return std::abs(shown.red() - expected.red()) <= 2 && std::abs(shown.green() - expected.green()) <= 2 &&
        std::abs(shown.blue() - expected.blue()) <= 2;
}

THotkeyActionSetting namedAction(const QString &action)
{
    THotkeyActionSetting setting;
    setting.action = action;
    return setting;
}

class ClientWorldActionBarTest : public clienttest::ClientWorldFixture {
protected:
    // Every hotkey set, the character's own among them, gets the same
    // bindings, whichever set the client picks when the character enters:
    // F1 presses the first button of the first bar, which holds a spell's
    // words, and F5 says a text of its own.
    void writeAssignments()
    {
        dravo::config::TClientOptions options;
        dravo::config::THotkeyOptions hotkeys = options.getHotkeyOptions();
        hotkeys.setCurrentHotkeySet(QStringLiteral("Mira Stonehand"));
        for (auto &[name, set] : hotkeys.getHotkeySets()) {
            for (const auto chatMode : { dravo::config::ChatModeOff, dravo::config::ChatModeOn }) {
                hotkeys.setHotkey(name, chatMode, QKeySequence(Qt::Key_F1),
                    namedAction(QStringLiteral("TriggerActionButton_1.1")));
                hotkeys.setHotkey(
                    name, chatMode, QKeySequence(Qt::Key_F5), sentText(QStringLiteral("hello world")));
            }
            set.actionBarMappings[1][1] = sentText(QStringLiteral("exura"));
        }
        storeHotkeys(hotkeys);
    }

    // The first buttons of the first bar in every hotkey set, the
    // character's own among them, hold these settings.
    void writeFirstBar(const std::vector<THotkeyActionSetting> &buttons)
    {
        dravo::config::TClientOptions options;
        dravo::config::THotkeyOptions hotkeys = options.getHotkeyOptions();
        hotkeys.setCurrentHotkeySet(QStringLiteral("Mira Stonehand"));
        for (auto &[name, set] : hotkeys.getHotkeySets()) {
            for (std::size_t i = 0; i < buttons.size(); ++i)
                set.actionBarMappings[1][static_cast<std::uint32_t>(i + 1)] = buttons[i];
        }
        storeHotkeys(hotkeys);
    }

    void storeHotkeys(const dravo::config::THotkeyOptions &hotkeys)
    {
        dravo::config::TClientOptions options;
        options.setHotkeyOptions(hotkeys);
        // The hotkeys alone: the rest stays as the test installation has it.
        QJsonObject document = readOptions();
        document.insert(QStringLiteral("hotkeyOptions"),
            options.toJsonDocument().object().value(QStringLiteral("hotkeyOptions")));
        writeOptions(document);
    }

    // Talk messages the world received with this text, said at normal volume.
    int saidInTheWorld(const QByteArray &text) const
    {
        int count = 0;
        for (const auto &frame : m_server.frames()) {
            const QByteArray &message = frame.message;
            count += message.size() > 2 && static_cast<quint8>(message.at(0)) == TalkOpcode &&
                message.at(1) == SayMode && message.endsWith(text);
        }
        return count;
    }
};

TEST_F(ClientWorldActionBarTest, TheBottomBarFramesTheMapAndTheOtherEdgesTakeNoRoom)
{
    enterTheGameScreen();

    ASSERT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("property bottomActionBars visible")) == QLatin1String("true");
    })) << m_output.toStdString();
    EXPECT_EQ(runDriverCommand(QStringLiteral("property leftActionBars visible")), QStringLiteral("false"));
    EXPECT_EQ(runDriverCommand(QStringLiteral("property rightActionBars visible")), QStringLiteral("false"));

    const QStringList bar = runDriverCommand(QStringLiteral("rect actionBar1")).split(QLatin1Char(' '));
    const QStringList map = runDriverCommand(QStringLiteral("rect mapWindowPane")).split(QLatin1Char(' '));
    ASSERT_EQ(bar.size(), 4) << bar.join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(map.size(), 4) << map.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(bar.at(3).toDouble(), 34.0) << "one row of slots";
    EXPECT_GE(bar.at(1).toDouble(), map.at(1).toDouble() + map.at(3).toDouble())
        << "the bar stands below the map";
}

TEST_F(ClientWorldActionBarTest, TextsOnAButtonAndOnAHotkeyAreSaidInTheWorld)
{
    writeAssignments();
    enterTheGameScreen();

    EXPECT_EQ(runDriverCommand(QStringLiteral("key F1")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return saidInTheWorld("exura") == 1; }))
        << m_output.toStdString() << worldsView();

    EXPECT_EQ(runDriverCommand(QStringLiteral("key F5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return saidInTheWorld("hello world") == 1; }))
        << m_output.toStdString() << worldsView();

    // The button itself, clicked in the middle of its slot, the first of the
    // strip between the scroll buttons.
    EXPECT_EQ(runDriverCommand(QStringLiteral("click actionButtonList 17 17")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return saidInTheWorld("exura") == 2; }))
        << m_output.toStdString() << worldsView();
    EXPECT_EQ(framesWithOpcode(TalkOpcode), 3) << "one talk per press";
}

// The world reports what the player carries; the buttons count both forms of
// the torch, and a rune the character cannot use yet stays shaded however
// many there are.
TEST_F(ClientWorldActionBarTest, ObjectButtonsShowTheAmountCarriedAndAreUsableOnlyWithIt)
{
    writeFirstBar({ usedObject(GoldCoins), usedObject(Torch), usedObject(DruidRune) });
    m_world.nameObject({ GoldCoins, 0 }, QStringLiteral("gold coin"));
    enterTheGameScreen();

    // Once logged in the client asks for the names it lacks, all three in one
    // message: count, then type id and variant byte of each, by type id.
    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(GetObjectInfoOpcode) >= 1; }))
        << m_output.toStdString() << worldsView();
    const auto request =
        std::find_if(m_server.frames().begin(), m_server.frames().end(), [](const auto &frame) {
            return !frame.message.isEmpty() &&
                static_cast<quint8>(frame.message.at(0)) == GetObjectInfoOpcode;
        });
    EXPECT_EQ(request->message.toHex(), QByteArray("f303680b00d70b005d0c00"));

    m_world.reportInventory(
        { { { GoldCoins, 0 }, 300 }, { { BurningTorch, 0 }, 1 }, { { DruidRune, 0 }, 5 } });
    const auto amountsShown = [this](const QStringList &amounts) {
        const QStringList shown =
            runDriverCommand(QStringLiteral("texts actionButtonList")).split(QLatin1Char('|'));
        return std::all_of(amounts.begin(), amounts.end(),
            [&shown](const QString &amount) { return shown.contains(amount); });
    };
    ASSERT_TRUE(waitUntil([&] { return amountsShown({ "300", "1", "5" }); })) << m_output.toStdString();

    const QStringList list =
        runDriverCommand(QStringLiteral("rect actionButtonList")).split(QLatin1Char(' '));
    ASSERT_EQ(list.size(), 4) << list.join(QLatin1Char(' ')).toStdString();
    // The left border of a button, half way down; slots are 34 wide, 2 apart.
    const auto border = [&list](const QImage &grab, int button) {
        return grab.pixelColor(
            QPoint(qRound(list.at(0).toDouble()) + (button - 1) * 36, qRound(list.at(1).toDouble()) + 17));
    };
    QImage grab = grabWindow();
    ASSERT_FALSE(grab.isNull());
    EXPECT_TRUE(looksLike(border(grab, 1), ButtonBorder)) << border(grab, 1).name().toStdString();
    EXPECT_TRUE(looksLike(border(grab, 2), ButtonBorder)) << border(grab, 2).name().toStdString();
    EXPECT_TRUE(looksLike(border(grab, 3), ShadedButtonBorder)) << border(grab, 3).name().toStdString();

    // The coins are spent: their button shows none and is shaded.
    m_world.reportInventory({ { { BurningTorch, 0 }, 1 }, { { DruidRune, 0 }, 5 } });
    ASSERT_TRUE(waitUntil([&] { return amountsShown({ "0", "1", "5" }); })) << m_output.toStdString();
    grab = grabWindow();
    EXPECT_TRUE(looksLike(border(grab, 1), ShadedButtonBorder)) << border(grab, 1).name().toStdString();
    EXPECT_TRUE(looksLike(border(grab, 2), ButtonBorder)) << border(grab, 2).name().toStdString();
}

} // namespace

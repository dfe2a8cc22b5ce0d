// The action bars with the real client program in the scripted world: the
// bottom edge shows its bar, and a text put on a button or a hotkey through
// the player's options is said in the world when the key is pressed or the
// button clicked.
#include "ClientWorldFixture.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/hotkeys/THotkeyOptions.h"

#include <QJsonDocument>

namespace {

using dravo::config::THotkeyActionSetting;

constexpr quint8 TalkOpcode = 150;
constexpr char SayMode = 1;

THotkeyActionSetting sentText(const QString &text)
{
    THotkeyActionSetting setting;
    setting.chatText = text;
    setting.sendAutomatically = true;
    return setting;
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

} // namespace

// The chat input keeps the keyboard on the game screen, in the
// demonstration as scripts/run.sh --scripted-world starts it: after a click
// on a control of the player trade, the inventory, the button bar, the
// action bar, the minimap, the sidebars or the console, the line the player
// types goes to Local Chat with Return and reaches the world, and no key of
// it reaches the clicked control, where a blank would press it once more.
#include "ClientDemoFixture.h"

#include <functional>
#include <vector>

namespace {

constexpr quint8 TalkOpcode = 150;
constexpr quint16 GoldCoin = 3031, Ham = 3601;

class ClientWorldChatKeyboardTest : public clienttest::ClientDemoFixture {
protected:
    void SetUp() override
    {
        ClientDemoFixture::SetUp();
        m_world.setRoamInterval(0);
    }

    // Whether the Store Inbox stands open in a sidebar.
    QString storeInboxShown()
    {
        for (int window = 0; shown(QStringLiteral("containerWindow@%1").arg(window)); ++window) {
            if (property(QStringLiteral("containerWindow@%1 title").arg(window)) ==
                QLatin1String("Store Inbox"))
                return QStringLiteral("true");
        }
        return QStringLiteral("false");
    }
};

TEST_F(ClientWorldChatKeyboardTest, TheLineTypedAfterAClickOnAControlOfTheGameScreenReachesLocalChat)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    // A control clicked and what its click changed, the state that a key
    // reaching the control would change again; the minimap's buttons show
    // their zoom in pictures only, and the action bar has nothing to scroll.
    // The line itself may end the click's state: a yelled line sets the
    // speech volume back to saying.
    struct TClickedControl {
        const char *name;
        std::function<QString()> state;
        const char *afterTheLine = nullptr;
    };
    const auto read = [this](const char *item, const char *name) {
        return [this, item, name] {
            return property(QStringLiteral("%1 %2").arg(QLatin1String(item), QLatin1String(name)));
        };
    };
    const std::vector<TClickedControl> controls {
        { "playerTradeAcceptButton", read("playerTradeAcceptButton", "visible") },
        { "storeInboxButton", [this] { return storeInboxShown(); } },
        { "buttonBarDropdown", read("buttonBarOptions", "visible") },
        { "scrollToEndButton", {} },
        { "minimapZoomInButton", {} },
        { "rightSidebarAddButton",
            [this] { return QString::number(itemRect(QStringLiteral("mapWindowPane")).width()); } },
        { "chatSpeechVolumeButton", read("chatSpeechVolumeButton", "text"), "s" },
    };
    // Tomas offers a ham for three coins: the trade's accept button hides
    // once clicked.
    m_world.tradeWithTomas(GoldCoin, 3, Ham);
    int line = 0;
    for (const TClickedControl &control : controls) {
        SCOPED_TRACE(control.name);
        ASSERT_TRUE(showsSoon(QLatin1String(control.name))) << m_output.toStdString();
        const auto state = [&] { return control.state ? control.state() : QString(); };
        const QString before = state();
        ASSERT_EQ(click(QLatin1String(control.name)), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] { return !control.state || state() != before; }))
            << "the click did nothing: " << before.toStdString();
        const QString clicked = state();

        const QString text = QStringLiteral("hello once more %1").arg(++line);
        ASSERT_TRUE(ok(QStringLiteral("keys ") + text));
        EXPECT_EQ(property(QStringLiteral("chatInput text")), text) << "the keys went where the keyboard was";
        ASSERT_TRUE(ok(QStringLiteral("key Return")));
        EXPECT_TRUE(waitUntil([&] { return lastFrameWithOpcode(TalkOpcode).contains(text.toUtf8()); }))
            << worldsView();
        EXPECT_TRUE(waitUntil([&] {
            return texts(QStringLiteral("mainChatOutput")).contains(text, Qt::CaseInsensitive);
        })) << texts(QStringLiteral("mainChatOutput")).toStdString();
        EXPECT_EQ(state(), control.afterTheLine ? QLatin1String(control.afterTheLine) : clicked)
            << "a key typed reached the clicked control";
    }
}

} // namespace

// The blessings as a new player looks for them: the inventory's blessings
// button and the one on the cyclopedia's combat page each ask the world for
// the character's blessings and show them in the blessings dialog.
#include "ClientWorldNewPlayerFixture.h"

#include <functional>

namespace {

constexpr quint8 BlessingsDialogOpcode = 207;

class ClientWorldBlessingsTest : public clienttest::ClientWorldNewPlayerFixture {
protected:
    // The cyclopedia's character page at its combat statistics.
    void openTheCombatPage()
    {
        ASSERT_TRUE(pressBarButton(QStringLiteral("buttonBarButton14"))) << m_output.toStdString();
        ASSERT_TRUE(shows(QStringLiteral("cyclopediaTab_5"))) << m_output.toStdString();
        ASSERT_TRUE(clickOn(QStringLiteral("cyclopediaTab_5")));
        // "General Stats" unfolds its entries, "Combat Stats" among them.
        for (const QString &entry : { QStringLiteral("charinfoMenu_0"), QStringLiteral("charinfoMenu_3") }) {
            ASSERT_TRUE(shows(entry)) << texts(QStringLiteral("cyclopediaDialog")).toStdString();
            ASSERT_TRUE(clickOn(entry));
        }
    }
};

TEST_F(ClientWorldBlessingsTest, EachBlessingsButtonShowsTheCharactersBlessings)
{
    struct TButton {
        const char *where;
        std::function<void()> reach;
        const char *button;
    };
    const TButton buttons[] = {
        { "the inventory", [] {}, "blessingsButton" },
        { "the combat page", [this] { openTheCombatPage(); }, "charinfoBlessings" },
    };
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    for (const TButton &button : buttons) {
        SCOPED_TRACE(button.where);
        button.reach();
        ASSERT_FALSE(HasFatalFailure());
        const int asked = framesWithOpcode(BlessingsDialogOpcode);
        ASSERT_TRUE(shows(QLatin1String(button.button))) << m_output.toStdString();
        ASSERT_TRUE(clickOn(QLatin1String(button.button)));
        EXPECT_TRUE(waitUntil([&] { return framesWithOpcode(BlessingsDialogOpcode) > asked; }))
            << worldsView();
        ASSERT_TRUE(shows(QStringLiteral("blessingsDialog"))) << m_output.toStdString();
        // The village's answer: the third blessing has no charge left, the
        // first one has.
        EXPECT_EQ(property(QStringLiteral("blessingStoreButton4 visible")), QStringLiteral("true"));
        EXPECT_NE(property(QStringLiteral("blessingStoreButton1 visible")), QStringLiteral("true"));
        ASSERT_TRUE(clickOn(QStringLiteral("blessingsCloseButton")));
        ASSERT_TRUE(waitUntilGone(QStringLiteral("blessingsDialog")));
    }
}

} // namespace

// The VIP list of the demonstration, as scripts/run.sh --scripted-world
// starts it, played with the mouse and the keys: the icon and the
// description the player gives Tomas Ashdown in "Edit Tomas Ashdown" are
// there again after she played another character, and after a restart of
// the client; the description's field shows where to write at both window
// sizes.
#include "ClientDemoFixture.h"

#include <QFile>

namespace {

const QString Tomas = QStringLiteral("Tomas Ashdown");
const QString Note = QStringLiteral("sells ham for apples");
constexpr int GreenIcon = 3;

class ClientWorldVipListTest : public clienttest::ClientDemoFixture {
protected:
    QString tomasIcon() { return property(QStringLiteral("vipIcon source")); }
    static QString iconSource(int icon) { return QStringLiteral("image://vip-icons/%1").arg(icon); }

    // "Edit Tomas Ashdown" from his row's menu, once its dialog shows.
    void openTheEditDialog()
    {
        ASSERT_TRUE(showsSoon(QStringLiteral("vipListView"))) << m_output.toStdString();
        ASSERT_TRUE(waitUntil([this] { return texts(QStringLiteral("vipListView")).contains(Tomas); }))
            << texts(QStringLiteral("vipListView")).toStdString();
        ASSERT_TRUE(chooseFromMenu(QStringLiteral("vipName 10 5"), QStringLiteral("Edit ") + Tomas));
        ASSERT_TRUE(showsSoon(QStringLiteral("descriptionTextArea"))) << m_output.toStdString();
    }

    // The icon clicked, the description typed, OK.
    void giveTomas(int icon, const QString &description)
    {
        openTheEditDialog();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(click(QStringLiteral("vipIconButton%1").arg(icon)), QStringLiteral("ok"));
        ASSERT_EQ(click(QStringLiteral("descriptionTextArea")), QStringLiteral("ok"));
        ASSERT_TRUE(ok(QStringLiteral("keys ") + description));
        ASSERT_EQ(click(QStringLiteral("ok")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([this] { return !shown(QStringLiteral("descriptionTextArea")); }));
    }

    // What the player finds of Tomas: his icon in the list and his
    // description in the edit dialog, which she leaves with Cancel.
    void expectTomasKept(int icon, const QString &description)
    {
        ASSERT_TRUE(showsSoon(QStringLiteral("vipListView"))) << m_output.toStdString();
        EXPECT_TRUE(waitUntil([&] { return tomasIcon() == iconSource(icon); })) << tomasIcon().toStdString();
        openTheEditDialog();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(
            property(QStringLiteral("descriptionTextArea text")).toStdString(), description.toStdString());
        EXPECT_NE(property(QStringLiteral("vipIconButton%1 color").arg(icon)).toStdString(), "#00000000")
            << "the dialog marks the icon he has";
        ASSERT_EQ(click(QStringLiteral("cancel")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([this] { return !shown(QStringLiteral("descriptionTextArea")); }));
    }

    // A new start of the client, into the world as the first character of
    // the list, Mira; the survey of the first login is answered when it
    // comes again.
    void restartTheClient()
    {
        quitTheClient();
        ASSERT_FALSE(HasFatalFailure());
        QFile::remove(commandFile());
        m_commandsGiven = 0;
        m_output.clear();
        startClientEnteringTheWorld();
        ASSERT_TRUE(waitUntil([this] {
            if (shown(QStringLiteral("surveyNoButton")))
                click(QStringLiteral("surveyNoButton"));
            return m_output.contains(QLatin1String("DRIVER character chosen"));
        })) << m_output.toStdString();
        ASSERT_TRUE(showsSoon(QStringLiteral("mapWindowPane"))) << m_output.toStdString();
    }
};

TEST_F(ClientWorldVipListTest, TheIconAndDescriptionGivenAVipAreKeptForTheNextLoginsAndARestart)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    addToTheVipList(Tomas);
    ASSERT_FALSE(HasFatalFailure());

    // The description's field is framed as a field to write into.
    openTheEditDialog();
    ASSERT_FALSE(HasFatalFailure());
    for (const QSize &size : PlayersWindowSizes) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(ok(QStringLiteral("resize %1 %2").arg(size.width()).arg(size.height())));
        EXPECT_TRUE(waitUntil([&] { return framedShare(QStringLiteral("descriptionTextArea")) > 0.9; }))
            << "the description field has no visible frame: "
            << framedShare(QStringLiteral("descriptionTextArea"));
    }
    ASSERT_EQ(click(QStringLiteral("cancel")), QStringLiteral("ok"));

    giveTomas(GreenIcon, Note);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitUntil([&] { return tomasIcon() == iconSource(GreenIcon); })) << tomasIcon().toStdString();
    // The world keeps what she set.
    EXPECT_TRUE(waitUntil([&] {
        const auto kept = m_world.vipList().find(Tomas);
        return kept != m_world.vipList().end() && kept->second.description == Note &&
            kept->second.icon == GreenIcon;
    })) << worldsView();

    {
        SCOPED_TRACE("after another character played");
        logOutToTheList();
        ASSERT_FALSE(HasFatalFailure());
        enterAs(QStringLiteral("Tobin Ashwell"));
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(m_world.vipList().empty()) << "Tobin's list is his own";
        logOutToTheList();
        ASSERT_FALSE(HasFatalFailure());
        enterAs(QStringLiteral("Mira Stonehand"));
        ASSERT_FALSE(HasFatalFailure());
        expectTomasKept(GreenIcon, Note);
        ASSERT_FALSE(HasFatalFailure());
    }
    {
        SCOPED_TRACE("after a restart");
        restartTheClient();
        ASSERT_FALSE(HasFatalFailure());
        expectTomasKept(GreenIcon, Note);
    }
}

} // namespace

// What a newcomer sees of the client's views, at the window sizes a player
// uses: dialogs open over the map, clear of the chat and the action bars,
// also after the window changed its size.
#include "ClientDemoFixture.h"

#include <QRectF>
#include <QSize>

#include <cmath>
#include <vector>

namespace {

// Whether two places of the window share any pixel.
bool coversPartOf(const QRectF &one, const QRectF &other)
{
    return one.intersected(other).width() > 0.5 && one.intersected(other).height() > 0.5;
}

class ClientWorldNewcomerDialogsTest : public clienttest::ClientDemoFixture {
protected:
    struct TDialog {
        const char *name;
        const char *opener;
    };
    // The dialogs a newcomer opens first, by the buttons that open them.
    static inline const std::vector<TDialog> Dialogs { { "optionsDialog", "buttonBarOptions" },
        { "cyclopediaDialog", "buttonBarButton14" }, { "storeDialog", "storeButton" } };

    bool resizeWindow(const QSize &size)
    {
        return runDriverCommand(QStringLiteral("resize %1 %2").arg(size.width()).arg(size.height())) ==
            QLatin1String("ok");
    }

    void open(const TDialog &dialog)
    {
        if (QLatin1String(dialog.opener).startsWith(QLatin1String("buttonBar")))
            unfoldTheButtonBar();
        ASSERT_EQ(click(QLatin1String(dialog.opener)), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] { return shown(QLatin1String(dialog.name)); })) << m_output.toStdString();
    }

    // The dialog stands centred on the map, inside the window, and covers
    // neither the chat nor an action bar; a dialog taller than the map keeps
    // at least the chat free of it as far as the window allows.
    void expectOverTheMap(const TDialog &dialog)
    {
        SCOPED_TRACE(dialog.name);
        const QRectF map = itemRect(QStringLiteral("mapWindowPane"));
        const QRectF chat = itemRect(QStringLiteral("consolePane"));
        const QRectF window = itemRect(QStringLiteral("dialogPlaceholder"));
        ASSERT_FALSE(map.isEmpty());
        ASSERT_FALSE(chat.isEmpty());
        QRectF shown;
        // The dialog settles once its contents have their sizes.
        EXPECT_TRUE(waitUntil([&] {
            shown = itemRect(QLatin1String(dialog.name));
            return !shown.isEmpty() && std::abs(shown.center().x() - map.center().x()) <= 1.0 &&
                (shown.height() > map.height() || std::abs(shown.center().y() - map.center().y()) <= 1.0);
        })) << "dialog at "
            << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height() << ", map at "
            << map.x() << "," << map.y() << " " << map.width() << "x" << map.height();
        EXPECT_TRUE(window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown));
        if (shown.height() <= map.height()) {
            EXPECT_FALSE(coversPartOf(shown, chat)) << "the dialog covers the chat";
            for (const char *bars : { "bottomActionBars", "leftActionBars", "rightActionBars" }) {
                const QRectF bar = itemRect(QLatin1String(bars));
                EXPECT_TRUE(bar.isEmpty() || !coversPartOf(shown, bar)) << "the dialog covers the " << bars;
            }
        }
    }

    void close(const TDialog &dialog)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Escape")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] { return !shown(QLatin1String(dialog.name)); })) << dialog.name;
    }
};

TEST_F(ClientWorldNewcomerDialogsTest, DialogsOpenOverTheMapAtEveryWindowSize)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    // The larger size last: a window made larger again is the case the
    // newcomer met first.
    for (const QSize size : { QSize(1280, 800), QSize(1600, 1000) }) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(resizeWindow(size));
        for (const TDialog &dialog : Dialogs) {
            open(dialog);
            ASSERT_FALSE(HasFatalFailure());
            expectOverTheMap(dialog);
            close(dialog);
            ASSERT_FALSE(HasFatalFailure());
        }
    }
}

// An open dialog follows the window when its size changes, both ways.
TEST_F(ClientWorldNewcomerDialogsTest, AnOpenDialogStaysOverTheMapWhenTheWindowIsResized)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(resizeWindow({ 1600, 1000 }));
    const TDialog &cyclopedia = Dialogs[1];
    open(cyclopedia);
    ASSERT_FALSE(HasFatalFailure());
    for (const QSize size : { QSize(1280, 800), QSize(1600, 1000) }) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(resizeWindow(size));
        expectOverTheMap(cyclopedia);
    }
}

} // namespace

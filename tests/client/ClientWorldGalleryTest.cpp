// The dialog gallery: the real client in the scripted village, with readable
// pictures and the stand-in store pictures, opens its dialogs and widgets one
// after another and has the driver check each at both window sizes a player
// is likely to use: every text and control inside its dialog, no text cut off,
// every picture loaded, every text readable against what lies beneath it.
// With DRAVO_GALLERY_DIR set (scripts/gallery.sh sets it), a screenshot of
// each goes there, named after the view and the size.
#include "ClientWorldMapWindowFixture.h"
#include "httptestserver/TStoreImageService.h"

#include <QDir>
#include <QSize>

#include <set>
#include <vector>

namespace {

// A view of the gallery: the driver commands that open it, the item checked
// (empty: every shown dialog) and the commands that close it again. Two steps
// are the gallery's own: "await <object> <property> <value>" waits until the
// property shows the value, and "menu <item> <x> <y> <entry>" right-clicks
// the item there and chooses the entry of the menu that opens; the item
// "field" takes the x and y as fields east and south of the player.
// A new dialog is one line here.
struct TGalleryView {
    const char *name;
    std::vector<const char *> opening;
    const char *checked;
    std::vector<const char *> closing;
};

const std::vector<TGalleryView> GalleryViews {
    { "outfit", { "menu field 0 0 context_select_outfit", "await outfitDialog initialised true" }, "",
        { "key Escape" } },
    { "store", { "click storeButton 5 5", "await storeCategory_Home checked true" }, "", {} },
    { "store-offers", { "click storeCategory_Potions 5 5", "await storeOfferList count 2" }, "", {} },
    { "store-transfer-coins",
        { "click storeTransferCoinsButton 5 5", "await storeTransferSendButton visible true" }, "",
        { "key Escape" } },
    { "store-history", { "click storeHistoryButton 5 5", "await storeHistoryTable count 2" }, "", {} },
    { "store-confirmation",
        { "click storeCategory_Cakes 5 5", "await storeBuyButton_0 enabled true",
            "click storeBuyButton_0 5 5", "await storeConfirmationBuyButton visible true" },
        "", {} },
    { "store-purchase-complete",
        { "click storeConfirmationBuyButton 5 5", "await storePurchaseSuccessButton visible true" }, "",
        { "click storePurchaseSuccessButton 40 40", "await storeCloseButton visible true",
            "click storeCloseButton 5 5" } },
    { "cyclopedia-items", { "click buttonBarButton14 5 5", "await cyclopediaDialog visible true" }, "", {} },
    { "cyclopedia-bestiary", { "click cyclopediaTab_2 5 5" }, "", {} },
    { "cyclopedia-bestiary-class", { "click monstersCell_0 5 5" }, "", {} },
    { "cyclopedia-bestiary-race", { "click monstersCell_1 5 5", "await monstersRaceName text Wolf" }, "",
        { "click cyclopediaBack 5 5" } },
    { "cyclopedia-charms", { "click cyclopediaTab_3 5 5" }, "", {} },
    { "cyclopedia-map", { "click cyclopediaTab_4 5 5", "await cyclopediaMap visible true" }, "", {} },
    { "cyclopedia-houses", { "click cyclopediaTab_6 5 5", "await housesList visible true" }, "", {} },
    { "cyclopedia-character", { "click cyclopediaTab_5 5 5" }, "", {} },
    { "cyclopedia-bosstiary", { "click cyclopediaTab_7 5 5" }, "", {} },
    { "cyclopedia-boss-slots", { "click cyclopediaTab_8 5 5" }, "", { "click cyclopediaClose 5 5" } },
    { "open-channel", { "click chatOpenChannelButton 5 5" }, "", { "key Escape" } },
    { "depot",
        { "menu field -1 0 context_open_new_window",
            "await containerSlot1 objectAppearanceInstanceTypeId 2592" },
        "containerWindow", {} },
    { "market", { "menu containerSlot1 16 16 context_use", "await marketDialog visible true" }, "", {} },
    { "market-details", { "click marketStateButton_DETAILS 5 5" }, "", {} },
    { "market-own-offers", { "click marketStateButton_MYOFFERS 5 5" }, "", {} },
    { "market-history", { "click marketStateButton_OFFERHISTORY 5 5" }, "",
        { "click marketCloseButton 5 5", "click marketCloseButton 5 5" } },
    { "character-list", { "click buttonBarLogout 5 5", "key Return", "await characterTable visible true" },
        "", {} },
};

// The window sizes a player is likely to use.
const std::vector<QSize> GallerySizes { { 1600, 1000 }, { 1280, 800 } };

class ClientWorldGalleryTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldGalleryTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::Readable)
    {
    }

    void SetUp() override
    {
        ClientWorldMapWindowFixture::SetUp();
        ASSERT_TRUE(m_Images.start());
        m_Images.servePictures(TScriptedWorld::storePictures());
        m_Images.serveBanner(
            QLatin1String(TScriptedWorld::StoreBanner), QSize(400, 150), QColor(230, 180, 40));
        m_world.setStoreImageBaseUrl(m_Images.baseUrl().toString());
        m_world.setRoamInterval(0);
        // Beside the village's first locker, east of it.
        m_playerX = 32005;
        m_playerY = 32026;
        m_world.placePlayer({ m_playerX, m_playerY, 7 });
    }

    // Runs a step of a view; false when it could not be carried out.
    bool runStep(const QString &step)
    {
        const QStringList words = step.split(QLatin1Char(' '));
        if (words.first() == QLatin1String("await")) {
            return waitUntil(
                [&] { return property(words.mid(1, 2).join(QLatin1Char(' '))) == words.value(3); });
        }
        if (words.first() == QLatin1String("menu")) {
            const QString place = words.value(1) == QLatin1String("field")
                ? QStringLiteral("mapWindow ") +
                    at(m_playerX + words.value(2).toInt(), m_playerY + words.value(3).toInt())
                : words.mid(1, 3).join(QLatin1Char(' '));
            if (runDriverCommand(QStringLiteral("click %1 right").arg(place)) != QLatin1String("ok"))
                return false;
            if (!waitUntil([this] { return !runDriverCommand(QStringLiteral("menu")).startsWith("error"); }))
                return false;
            return runDriverCommand(QStringLiteral("choose ") + words.mid(4).join(QLatin1Char(' '))) ==
                QLatin1String("ok");
        }
        return runDriverCommand(step) == QLatin1String("ok");
    }

    // From the game screen to the character list, once it shows the item.
    void logOutToTheCharacterListShowing(const char *awaited)
    {
        for (const QString &step :
            { QStringLiteral("click buttonBarLogout 5 5"), QStringLiteral("key Return"),
                QStringLiteral("await characterTable visible true"), QString::fromLatin1(awaited) })
            ASSERT_TRUE(runStep(step)) << step.toStdString() << "\n" << m_output.toStdString();
    }

    // What the driver finds in the view, once it has had time to settle:
    // pictures load and lists fill after the view is shown.
    QString settledFindings(const QString &checked)
    {
        const QString command = QStringLiteral("check %1").arg(checked).trimmed();
        // Away from every button, so that no tooltip covers what is checked.
        runDriverCommand(QStringLiteral("move mapWindow 1 1"));
        const QDeadlineTimer settling(5000);
        QString findings = runDriverCommand(command);
        while (findings != QLatin1String("ok") && !settling.hasExpired())
            findings = runDriverCommand(command);
        return findings;
    }

    void screenshot(const QString &name)
    {
        const QString directory = qEnvironmentVariable("DRAVO_GALLERY_DIR");
        if (directory.isEmpty())
            return;
        QDir().mkpath(directory);
        EXPECT_EQ(runDriverCommand(QStringLiteral("grab ") + QDir(directory).filePath(name + ".png")), "ok");
    }

    httptest::TStoreImageService m_Images;
};

TEST_F(ClientWorldGalleryTest, EveryViewIsWholeAndReadableAtBothSizes)
{
    enterTheWorld();
    if (HasFatalFailure())
        return;
    for (const TGalleryView &view : GalleryViews) {
        SCOPED_TRACE(view.name);
        for (const char *step : view.opening)
            ASSERT_TRUE(runStep(QString::fromLatin1(step))) << step << "\n" << m_output.toStdString();
        for (const QSize &size : GallerySizes) {
            ASSERT_EQ(
                runDriverCommand(QStringLiteral("resize %1 %2").arg(size.width()).arg(size.height())), "ok");
            const QString findings = settledFindings(QString::fromLatin1(view.checked));
            EXPECT_TRUE(findings == QLatin1String("ok"))
                << view.name << " at " << size.width() << "x" << size.height() << ":\n"
                << findings.split(QLatin1Char('|')).join(QLatin1Char('\n')).toStdString();
            screenshot(QStringLiteral("%1-%2x%3")
                           .arg(QLatin1String(view.name))
                           .arg(size.width())
                           .arg(size.height()));
        }
        for (const char *step : view.closing)
            ASSERT_TRUE(runStep(QString::fromLatin1(step))) << step;
    }
}

// "Show outfits" is on for a new player: the first column of every row draws
// the character's outfit, more than the row's own ground.
TEST_F(ClientWorldGalleryTest, TheCharacterListShowsEachCharactersOutfit)
{
    enterTheWorld();
    if (HasFatalFailure())
        return;
    logOutToTheCharacterListShowing("await characterRow0 height 66");
    if (HasFatalFailure())
        return;
    const QRect row = itemRect(QStringLiteral("characterRow0")).toRect();
    ASSERT_FALSE(row.isEmpty());
    const QRect cell(row.topLeft(), QSize(66, row.height()));
    EXPECT_TRUE(waitUntil([&] {
        const QImage grab = grabWindow();
        if (grab.isNull())
            return false;
        const QRgb ground = grab.pixel(cell.topLeft() + QPoint(1, 1));
        int drawn = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x)
                drawn += grab.pixel(x, y) != ground ? 1 : 0;
        }
        // The citizen covers a good part of its 32 by 32 pixels.
        return drawn > 200;
    })) << "the outfit column stays empty";
}

// A free account's character list advertises what premium time brings: each
// of its three benefits beside its own picture, loaded and drawn, no number
// or empty box where the picture belongs.
TEST_F(ClientWorldGalleryTest, AFreeAccountsCharacterListShowsThePictureOfEachPremiumBenefit)
{
    m_service.setPremium(false);
    enterTheWorld();
    if (HasFatalFailure())
        return;
    logOutToTheCharacterListShowing("await characterPremiumBenefits visible true");
    if (HasFatalFailure())
        return;
    const QString findings = settledFindings(QStringLiteral("characterPremiumBenefits"));
    EXPECT_TRUE(findings == QLatin1String("ok")) << findings.split(QLatin1Char('|')).join('\n').toStdString();

    constexpr int Benefits = 3;
    for (int benefit = 0; benefit < Benefits; ++benefit) {
        SCOPED_TRACE(benefit);
        const QString picture = QStringLiteral("characterPremiumBenefitPicture_%1").arg(benefit);
        // QQuickImageBase::Ready
        EXPECT_EQ(property(picture + QStringLiteral(" status")), QStringLiteral("1"));
        const QRect rect = itemRect(picture).toRect();
        ASSERT_GE(rect.width(), 20);
        ASSERT_GE(rect.height(), 20);
        // A badge with a pictogram on it: more than one colour.
        EXPECT_TRUE(waitUntil([&] {
            const QImage grab = grabWindow();
            std::set<QRgb> colours;
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x)
                    colours.insert(grab.isNull() ? 0 : grab.pixel(x, y));
            }
            return colours.size() > 2;
        })) << "the picture is not drawn";
    }
}

} // namespace

#pragma once

#include "ClientWorldFixture.h"
#include "httptestserver/TStoreImageService.h"

namespace clienttest {

// The store's real-client tests read and click the store's items by name;
// the stand-in image service serves the village's store pictures, each of
// one colour. The appearances are the world's as well, of which the store
// pictures a mount and an object.
class ClientWorldStoreFixture : public ClientWorldFixture {
protected:
    ClientWorldStoreFixture()
        : ClientWorldFixture(TScriptedWorld::meadowFile(), EAssetSet::TestsWithWorlds)
    {
    }

    static inline const QColor CakeColor { 200, 50, 50 };
    static inline const QColor HealthPotionColor { 40, 160, 220 };
    static inline const QColor PotionsIconColor { 50, 200, 50 };
    static inline const QColor CakesIconColor { 50, 50, 200 };
    static inline const QColor BannerColor { 230, 180, 40 };
    // The store coin icon the client ships.
    static inline const QColor StoreCoinIconColor { 0xe0, 0xa0, 0x20 };

    void SetUp() override
    {
        ClientWorldFixture::SetUp();
        ASSERT_TRUE(m_Images.start());
        m_Images.servePicture(
            QStringLiteral("offer-%1.png").arg(TScriptedWorld::StoreCakeOfferID), CakeColor);
        m_Images.servePicture(QStringLiteral("offer-3002.png"), HealthPotionColor);
        m_Images.servePicture(QStringLiteral("category-potions.png"), PotionsIconColor);
        m_Images.servePicture(QStringLiteral("category-cakes.png"), CakesIconColor);
        m_Images.serveBanner(QLatin1String(TScriptedWorld::StoreBanner), QSize(400, 150), BannerColor);
        m_world.setStoreImageBaseUrl(m_Images.baseUrl().toString());
    }

    bool waitForProperty(const QString &objectAndName, const QString &value)
    {
        return waitUntil([&] { return property(objectAndName) == value; });
    }

    bool waitUntilGone(const QString &objectName)
    {
        return waitUntil([&] {
            return property(objectName + QStringLiteral(" objectName")).startsWith(QLatin1String("error"));
        });
    }

    void click(const QString &objectName)
    {
        EXPECT_EQ(runDriverCommand(QStringLiteral("click %1 5 5").arg(objectName)), QStringLiteral("ok"))
            << objectName.toStdString();
    }

    // The colour in the middle of the named item, as the window shows it.
    QColor colorInTheMiddleOf(const QString &objectName)
    {
        const QRectF rect = itemRect(objectName);
        const QImage grab = grabWindow();
        if (rect.isEmpty() || grab.isNull())
            return {};
        const qreal scale = grab.devicePixelRatio();
        return grab.pixelColor((rect.center() * scale).toPoint());
    }

    bool waitForColor(const QString &objectName, const QColor &color)
    {
        return waitUntil([&] { return colorInTheMiddleOf(objectName) == color; });
    }

    // Whether the item is drawn with one of the colours somewhere inside it.
    bool drawsAColourOf(const QString &item, const std::set<QRgb> &colours)
    {
        const QRect rect = itemRect(item).toRect();
        for (int attempt = 0; attempt < 20 && !rect.isEmpty(); ++attempt) {
            const QImage grab = grabWindow();
            for (int y = rect.top(); y <= rect.bottom() && !grab.isNull(); ++y) {
                for (int x = rect.left(); x <= rect.right(); ++x) {
                    if (colours.count(grab.pixel(x, y)) > 0)
                        return true;
                }
            }
        }
        return false;
    }

    httptest::TStoreImageService m_Images;
};

} // namespace clienttest

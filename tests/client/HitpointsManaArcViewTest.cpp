// The arcs of hit points and mana around the character as the player sees
// them, drawn by the software scene graph offscreen, and the creature HUD
// that loads and feeds them.
#include "client/ClientResources.h"
#include "qmlcomponents/items/TCreatureHUDQmlRenderInfo.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"
#include "renderer/creaturehud/TCreatureHUDRenderInfo.h"
#include "support/Eventually.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Fill colours at alpha 0.75 and the empty part's black at 0.25, over white.
const QColor ArcHitpointsFill(64, 160, 64);
const QColor ArcManaFill(64, 64, 255);
const QColor ManaShieldFill(178, 64, 208);
const QColor EmptyBand(191, 191, 191);
const QColor Background(Qt::white);

bool isNear(const QColor &drawn, const QColor &expected)
{
    return std::abs(drawn.red() - expected.red()) <= 3 && std::abs(drawn.green() - expected.green()) <= 3 &&
        std::abs(drawn.blue() - expected.blue()) <= 3;
}

class HitpointsManaArcViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dravo::client::initializeClientResources();
        dravo::qmlcomponents::registerQmlTypes();
        // The backend must be chosen before the first window is made.
        QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
        m_pWindow = std::make_unique<QQuickWindow>();
        m_pWindow->resize(560, 160);
        m_pWindow->setColor(Background);
    }

    QQuickItem *create(const char *url)
    {
        QQmlComponent component(&m_engine, QUrl(QLatin1String(url)));
        auto *pItem = qobject_cast<QQuickItem *>(component.create());
        EXPECT_NE(pItem, nullptr) << component.errorString().toStdString();
        if (pItem)
            pItem->setParentItem(m_pWindow->contentItem());
        return pItem;
    }

    void show()
    {
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    }

    // The screen's copy of the window: a software-drawn window keeps no other.
    QImage drawn()
    {
        m_pWindow->update();
        QTest::qWait(50);
        return m_pWindow->screen()->grabWindow(m_pWindow->winId()).toImage();
    }

    // The colour a share of the way up an arc, at a distance in from its outer edge.
    QColor pixelOnArc(QQuickItem *pArc, double inFromOuterEdge, double share)
    {
        const bool right = pArc->property("rightArc").toBool();
        const double radius = pArc->property("outerRadius").toDouble() - inFromOuterEdge;
        const double angle = (right ? M_PI / 4 : 3 * M_PI / 4) + (right ? -1 : 1) * share * M_PI / 2;
        const QPointF point(pArc->property("centreX").toDouble() + radius * std::cos(angle),
            pArc->property("centreY").toDouble() + radius * std::sin(angle));
        return drawn().pixelColor(pArc->mapToScene(point).toPoint());
    }

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_pWindow;
};

TEST_F(HitpointsManaArcViewTest, EachBandFillsFromItsLowerEndByItsShare)
{
    std::unique_ptr<QQuickItem> pArcs(create("qrc:/qml/HitpointsManaArcHud.qml"));
    ASSERT_NE(pArcs, nullptr);
    pArcs->setPosition(QPointF(20, 20));
    pArcs->setHeight(120);
    pArcs->setProperty("fillRateHitpoints", 0.5);
    pArcs->setProperty("fillRateMana", 1.0);
    pArcs->setProperty("fillRateManaShield", 0.5);
    show();
    QQuickItem *pHitpoints = pArcs->findChild<QQuickItem *>(QStringLiteral("hitpointsArc"));
    QQuickItem *pMana = pArcs->findChild<QQuickItem *>(QStringLiteral("manaArc"));
    ASSERT_NE(pHitpoints, nullptr);
    ASSERT_NE(pMana, nullptr);
    // The two arcs and the gap between them span the unscaled map's width.
    EXPECT_DOUBLE_EQ(pArcs->implicitWidth(), 480.0);

    // One band of width 10 for the hit points; mana outside, the shield inside, 5 each.
    EXPECT_EVENTUALLY(isNear(pixelOnArc(pHitpoints, 5, 0.25), ArcHitpointsFill));
    EXPECT_TRUE(isNear(pixelOnArc(pHitpoints, 5, 0.75), EmptyBand)) << "half filled";
    EXPECT_TRUE(isNear(pixelOnArc(pMana, 2.5, 0.9), ArcManaFill));
    EXPECT_TRUE(isNear(pixelOnArc(pMana, 7.5, 0.25), ManaShieldFill));
    EXPECT_TRUE(isNear(pixelOnArc(pMana, 7.5, 0.75), EmptyBand));

    // Without a shield left the mana takes the whole width.
    pArcs->setProperty("fillRateManaShield", 0.0);
    EXPECT_EVENTUALLY(isNear(pixelOnArc(pMana, 7.5, 0.75), ArcManaFill));

    // Hidden arcs keep their room and draw nothing.
    pArcs->setProperty("hitpointsHudVisible", false);
    pArcs->setProperty("manaHudVisible", false);
    EXPECT_EVENTUALLY(isNear(pixelOnArc(pHitpoints, 5, 0.25), Background));
    EXPECT_TRUE(isNear(pixelOnArc(pMana, 2.5, 0.5), Background));
    EXPECT_DOUBLE_EQ(pArcs->implicitWidth(), 480.0);
}

TEST_F(HitpointsManaArcViewTest, TheCreatureHudShowsTheArcsOnlyWhileSwitchedOnAndFeedsThem)
{
    std::unique_ptr<QQuickItem> pHud(create("qrc:/qmlcomponents/CreatureHUD.qml"));
    ASSERT_NE(pHud, nullptr);
    // A map large enough that nothing is pushed back inside it.
    QQuickItem map(m_pWindow->contentItem());
    map.setSize(QSizeF(800, 600));
    pHud->setParentItem(&map);
    pHud->setPosition(QPointF(384, 300));
    dravo::worldmap::TCreatureHUDQmlRenderInfo info;
    dravo::worldmap::TCreatureHUDRenderInfo record;
    record.healthPercent = 50;
    record.showHealth = true;
    record.manaPercent = 20;
    record.showMana = true;
    record.arcHeight = 0.5F;
    info.apply(record);
    pHud->setProperty("creatureHUDInfo", QVariant::fromValue<QObject *>(&info));
    auto *pArcs = pHud->findChild<QQuickItem *>(QStringLiteral("creatureHUDArcs"));
    ASSERT_NE(pArcs, nullptr);
    EXPECT_FALSE(pArcs->property("item").value<QObject *>()) << "switched off";

    record.showArcs = true;
    info.apply(record);
    auto *pArcHud = qobject_cast<QQuickItem *>(pArcs->property("item").value<QObject *>());
    ASSERT_NE(pArcHud, nullptr);
    EXPECT_DOUBLE_EQ(pArcHud->height(), 176.0) << "half of the map's 352";
    EXPECT_DOUBLE_EQ(pArcHud->property("fillRateHitpoints").toDouble(), 0.5);
    EXPECT_EQ(pArcHud->property("hitpointsBaseColor").value<QColor>(), info.healthColor());
    EXPECT_DOUBLE_EQ(pArcHud->property("fillRateMana").toDouble(), 0.2);
    EXPECT_FALSE(pArcHud->property("manaShieldVisible").toBool());
    // Centred on the anchor, 10 pixels down.
    EXPECT_DOUBLE_EQ(pArcs->y() + pArcs->height() / 2, 10.0);
    EXPECT_DOUBLE_EQ(pArcs->x() + pArcs->width() / 2, 16.0);

    record.showArcs = false;
    info.apply(record);
    EXPECT_FALSE(pArcs->property("item").value<QObject *>());
}

} // namespace

/*
 * Runs the same header check over the analyser widgets in one table. Each row builds its
 * controller, connects it to the premium state and the session, clicks the menu button through the
 * rig and compares the lens help. Expected captions and contents are text ids, because the rig's
 * translator returns ids it has no entry for unchanged.
 */
#include "AnalyticsWidgetRig.h"
#include "cyclopedia/view/analytics/TDamageInputWidgetController.h"
#include "cyclopedia/view/analytics/THuntingSessionWidgetController.h"
#include "cyclopedia/view/analytics/TImpactWidgetController.h"
#include "cyclopedia/view/analytics/TLootAndWasteWidgetController.h"

#include <functional>

namespace {

using namespace dravo::cyclopedia;

// Adds nothing to the rig and only gives the test a suite name of its own.
class AnalyticsWidgetHeadersTest : public TAnalyticsWidgetRig { };

// Every analyser's header has the menu button that opens its options menu,
// and a lens help over its content explains it.
TEST_F(AnalyticsWidgetHeadersTest, TheMenuButtonOpensTheOptionsAndTheLensHelpExplainsTheWidget)
{
    using TMake = std::function<std::unique_ptr<TAnalyticsWidgetControllerBase>()>;
    struct Row {
        const char *widget;
        // A factory and not a finished widget, so that only one controller exists at a time and is
        // destroyed at the end of its pass.
        TMake make;
        const char *lenshelp;
        const char *caption;
        const char *content;
    };
    QQuickItem *pRoot = m_Window.rootItem();
    QQmlEngine *pEngine = m_Window.engine();
    // Loot and waste share a controller class and a lens help object name. The kind passed to the
    // constructor is what has to change their caption and content.
    const Row rows[] = {
        { "impact", [&] { return std::make_unique<TImpactWidgetController>(pRoot, pEngine); },
            "impactLenshelp", "impact_caption", "impact_lenshelp" },
        { "damage input", [&] { return std::make_unique<TDamageInputWidgetController>(pRoot, pEngine); },
            "damageInputLenshelp", "damageinput_caption", "damageinput_lenshelp" },
        { "hunting session",
            [&] { return std::make_unique<THuntingSessionWidgetController>(pRoot, pEngine, m_pFiles); },
            "huntingSessionLenshelp", "huntinganalyser_lenshelp_caption", "huntinganalyser_lenshelp" },
        { "loot",
            [&] {
                return std::make_unique<TLootAndWasteWidgetController>(
                    TLootAndWasteWidgetController::Loot, pRoot, pEngine);
            },
            "lootAndWasteLenshelp", "loot_lenshelp_caption", "loot_lenshelp" },
        { "waste",
            [&] {
                return std::make_unique<TLootAndWasteWidgetController>(
                    TLootAndWasteWidgetController::Waste, pRoot, pEngine);
            },
            "lootAndWasteLenshelp", "waste_lenshelp_caption", "waste_lenshelp" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.widget);
        // Entries left by the previous row would otherwise satisfy the check that the menu is not
        // empty.
        m_Menu.clearEntries();
        std::unique_ptr<TAnalyticsWidgetControllerBase> pWidget = row.make();
        pWidget->connectToPremiumTimeStorage(m_pPremium);
        pWidget->initializeWidget(m_pSession);
        clickHeaderMenuButton(pWidget->widgetQuickItem());
        // A failed ASSERT inside the helper only returns from the helper. This line ends the test
        // before it goes on with a widget that could not be clicked.
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_FALSE(menuTexts().empty());
        // A missing or wrongly sized lens help yields a pair of empty strings, which no row
        // expects, so that case fails here as well.
        EXPECT_EQ(lenshelpOver(pWidget->widgetQuickItem(), row.lenshelp),
            std::make_pair(QString::fromLatin1(row.caption), QString::fromLatin1(row.content)));
    }
}

} // namespace

/*
 * Keeps an open or closed flag for each analytics widget and turns button clicks into toggle
 * actions. A click changes no flag: the action goes out through publishGameAction, and the flag
 * follows when onWidgetVisible or onWidgetHidden is called. The folded state comes from and goes
 * to the sidebar options that initializeWidget attaches.
 */
#include "cyclopedia/view/analytics/TAnalyticsSelectorWidgetController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "input/gameactions/TGameActionToggleWidget.h"

namespace dravo::cyclopedia {

TAnalyticsSelectorWidgetController::TAnalyticsSelectorWidgetController(
    QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine)
    : TAnalyticsWidgetControllerBase(QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine,
          { &config::TSidebarOptions::analyticsSelectorWidgetOptions,
              &config::TSidebarOptions::setAnalyticsSelectorWidgetOptions,
              &config::TSidebarOptions::analyticsSelectorWidgetOptionsChanged })
{
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(this));
}

void TAnalyticsSelectorWidgetController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    if (config::TCharacterConfigurationManager *pManager = attachSession(std::move(pGameSession))) {
        attachSidebarOptions(*pManager);
        // Attaching only listens for later changes, so the stored folding is applied here by hand.
        onWidgetOptionsChanged();
    }
}

bool TAnalyticsSelectorWidgetController::hasButton(gamewindow::EWidgetType type)
{
    // The selector's own kind lies between the others and has no button.
    return type >= FirstKind && type <= LastKind && type != gamewindow::widgettype::AnalyticsSelector;
}

bool TAnalyticsSelectorWidgetController::isVisible(gamewindow::EWidgetType type) const
{
    // hasButton has to come first, as it keeps the index in range: with kinds 13 to 22, the party
    // hunt analyser gives 22 - 13 = 9, the last of ten slots.
    return hasButton(type) && m_Visible[static_cast<std::size_t>(type - FirstKind)];
}

void TAnalyticsSelectorWidgetController::setVisible(gamewindow::EWidgetType type, bool visible)
{
    if (hasButton(type))
        m_Visible[static_cast<std::size_t>(type - FirstKind)] = visible;
    // Sent even for kinds without a button and for unchanged flags; listeners simply read the
    // flags again.
    emit widgetVisibilityChanged();
}

void TAnalyticsSelectorWidgetController::onWidgetVisible(gamewindow::EWidgetType WidgetType)
{
    setVisible(WidgetType, true);
}

void TAnalyticsSelectorWidgetController::onWidgetHidden(gamewindow::EWidgetType WidgetType)
{
    setVisible(WidgetType, false);
}

void TAnalyticsSelectorWidgetController::toggle(gamewindow::EWidgetType type)
{
    emit publishGameAction(
        std::make_shared<input::TGameActionToggleWidget>(type, input::TGameActionToggleWidget::AnySidebar));
}

void TAnalyticsSelectorWidgetController::huntingSessionAnalyserButtonClicked()
{
    // A missing premium storage counts as no premium, so the click then leads to the store as
    // well.
    if (hasPremium())
        toggle(gamewindow::widgettype::HuntingSessionAnalyser);
    else
        publishOpenPremiumStore();
}

void TAnalyticsSelectorWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // The selector's height follows its buttons; only the folding is kept.
    config::TSidebarWidgetBaseOptions options;
    options.contentHeight = 0;
    // Without a QML item there is no folding to ask for, so the widget is saved as maximized.
    options.contentMaximized = widgetQuickItem() == nullptr || isMaximized();
    m_pSidebarOptions->setAnalyticsSelectorWidgetOptions(options);
}

void TAnalyticsSelectorWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    setMaximized(m_pSidebarOptions->analyticsSelectorWidgetOptions().contentMaximized);
}

} // namespace dravo::cyclopedia

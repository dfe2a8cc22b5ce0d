/*
 * Declares the controller behind the button list and offers its state to QML as read-only
 * properties. The visibility properties all read the one m_Visible array and share one notify
 * signal, so a single change makes QML read them all again. Clicks end in toggle or, for the
 * hunting session without premium, in the store; they leave the array alone, which only the two
 * visibility slots change. Folding can be saved and restored once initializeWidget has attached
 * the sidebar options.
 */
#pragma once

#include "cyclopedia/view/analytics/TAnalyticsWidgetControllerBase.h"
#include "gamewindow/sidebar/SidebarTypes.h"

#include <array>

namespace dravo::cyclopedia {

// One toggle button per analytics widget. It opens and closes nothing
// itself: it asks the widgets manager through toggle actions, and learns
// from the manager's announcements which widgets stand open.
class TAnalyticsSelectorWidgetController : public TAnalyticsWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumTimeChanged)
    Q_PROPERTY(bool bossTrackerVisible READ bossTrackerVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool lootTrackerVisible READ lootTrackerVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool progressAnalyserVisible READ progressAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool lootAnalyserVisible READ lootAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool wasteAnalyserVisible READ wasteAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool impactAnalyserVisible READ impactAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool damageInputAnalyserVisible READ damageInputAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(
        bool huntingSessionAnalyserVisible READ huntingSessionAnalyserVisible NOTIFY widgetVisibilityChanged)
    Q_PROPERTY(bool partyHuntAnalyserVisible READ partyHuntAnalyserVisible NOTIFY widgetVisibilityChanged)

public:
    // A qrc address, so the file comes from Qt's resource system and not from a folder on disk.
    static constexpr const char *QmlFile = "qrc:/qml/AnalyticsSelectorWidget.qml";

    TAnalyticsSelectorWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine);

    // Can run again for a new session, as attachSession first cuts the old session's connections.
    // A null session leaves no options to save to.
    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;

    bool isPremium() const { return hasPremium(); }
    bool bossTrackerVisible() const { return isVisible(gamewindow::widgettype::BossTracker); }
    bool lootTrackerVisible() const { return isVisible(gamewindow::widgettype::LootTracker); }
    bool progressAnalyserVisible() const { return isVisible(gamewindow::widgettype::ProgressAnalyser); }
    bool lootAnalyserVisible() const { return isVisible(gamewindow::widgettype::LootAnalyser); }
    bool wasteAnalyserVisible() const { return isVisible(gamewindow::widgettype::WasteAnalyser); }
    bool impactAnalyserVisible() const { return isVisible(gamewindow::widgettype::ImpactAnalyser); }
    bool damageInputAnalyserVisible() const { return isVisible(gamewindow::widgettype::DamageInputAnalyser); }
    bool huntingSessionAnalyserVisible() const
    {
        return isVisible(gamewindow::widgettype::HuntingSessionAnalyser);
    }
    bool partyHuntAnalyserVisible() const { return isVisible(gamewindow::widgettype::PartyHuntAnalyser); }

    Q_INVOKABLE void bossTrackerButtonClicked() { toggle(gamewindow::widgettype::BossTracker); }
    Q_INVOKABLE void lootTrackerButtonClicked() { toggle(gamewindow::widgettype::LootTracker); }
    Q_INVOKABLE void progressAnalyserButtonClicked() { toggle(gamewindow::widgettype::ProgressAnalyser); }
    Q_INVOKABLE void lootAnalyserButtonClicked() { toggle(gamewindow::widgettype::LootAnalyser); }
    Q_INVOKABLE void wasteAnalyserButtonClicked() { toggle(gamewindow::widgettype::WasteAnalyser); }
    Q_INVOKABLE void impactAnalyserButtonClicked() { toggle(gamewindow::widgettype::ImpactAnalyser); }
    Q_INVOKABLE void damageInputAnalyserButtonClicked()
    {
        toggle(gamewindow::widgettype::DamageInputAnalyser);
    }
    // A premium feature: without premium time it leads to the store.
    Q_INVOKABLE void huntingSessionAnalyserButtonClicked();
    Q_INVOKABLE void partyHuntAnalyserButtonClicked() { toggle(gamewindow::widgettype::PartyHuntAnalyser); }

signals:
    // Carries no widget kind, so a listener cannot tell which flag changed and has to read them
    // anew.
    void widgetVisibilityChanged();
    void premiumTimeChanged();

public slots:
    void onWidgetVisible(dravo::gamewindow::EWidgetType WidgetType);
    void onWidgetHidden(dravo::gamewindow::EWidgetType WidgetType);
    // Replaces the base version, which would store the current content height; here the height is
    // stored as 0.
    void saveWidgetOptions() override;

private slots:
    void onWidgetOptionsChanged() override;

private:
    // The kinds from the boss tracker (13) to the party hunt analyser (22).
    static constexpr gamewindow::EWidgetType FirstKind = gamewindow::widgettype::BossTracker;
    // Both ends set the size of m_Visible and the range check in hasButton, so a kind outside them
    // gets no flag.
    static constexpr gamewindow::EWidgetType LastKind = gamewindow::widgettype::PartyHuntAnalyser;

    // Guards each index into m_Visible; true for nine of the ten kinds in the range.
    static bool hasButton(gamewindow::EWidgetType type);
    bool isVisible(gamewindow::EWidgetType type) const;
    void setVisible(gamewindow::EWidgetType type, bool visible);
    // Sends the same action whether the widget is open or closed; the direction is not decided
    // here.
    void toggle(gamewindow::EWidgetType type);
    // Called by the base class when the storage is set and on each premium change, so that QML
    // reads isPremium again.
    void premiumStatusChanged() override { emit premiumTimeChanged(); }

    // Indexed by kind minus FirstKind: 22 - 13 + 1 gives ten slots, all false at the start. The
    // selector's own slot stays false, as hasButton rejects its kind.
    std::array<bool, LastKind - FirstKind + 1> m_Visible {};
};

} // namespace dravo::cyclopedia

#pragma once

#include "gamewindow/sidebar/TSidebarWidgetControllerWithFocusHandling.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QObject>
#include <QString>

#include <memory>

namespace dravo::config {
class TSidebarOptions;
}

namespace dravo::bossbestiary {

class TBossTrackerSortProxyModel;

// The boss tracker: the bosses the character tracks with their outfits and
// the time until each can be fought again. The player filters them by name,
// sorts them by cooldown or name and opens a boss's bosscodex entry.
class TBossTrackerWidgetController : public gamewindow::TSidebarWidgetControllerWithFocusHandling {
    Q_OBJECT
    Q_PROPERTY(QObject *bosses READ bosses CONSTANT FINAL)
    Q_PROPERTY(bool hasUnlockedAnyBosses READ hasUnlockedAnyBosses NOTIFY bossCountChanged FINAL)

public:
    static constexpr const char *QmlFile = "qrc:/qml/BossTrackingWidget.qml";

    TBossTrackerWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine,
        std::shared_ptr<input::TEventFilterManager> pEventFilterManager);
    ~TBossTrackerWidgetController() override;

    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;
    // Moves the cooldowns on once a new second of the session clock began.
    void updateWithTimestamp(::shared::TMilliseconds currentTimestamp) override;

    QObject *bosses() const;
    bool hasUnlockedAnyBosses() const;

    Q_INVOKABLE void requestWidgetConfigurationMenu();
    Q_INVOKABLE void requestFilterByBossName(const QString &Filter);
    Q_INVOKABLE void requestOpenBosscodex(int BossRaceID);

signals:
    void bossCountChanged();

public slots:
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onBossTrackingEntriesChanged();

private:
    std::unique_ptr<TBossTrackerSortProxyModel> m_pSortProxyModel;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
};

} // namespace dravo::bossbestiary

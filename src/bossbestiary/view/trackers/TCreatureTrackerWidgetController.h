#pragma once

#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QObject>
#include <QString>

#include <memory>

namespace dravo::config {
class TSidebarOptions;
struct TTrackerWidgetOptions;
} // namespace dravo::config

namespace dravo::bossbestiary {

class TCreatureTrackerSortProxyModel;

// The bestiary tracker and the bosscodex tracker: the monsters or the bosses
// the player tracks, with the kills towards each bestiary stage and, for
// bosses, whether the boss can be fought again. A click opens the creature's
// cyclopedia page; the row's menu stops tracking it.
class TCreatureTrackerWidgetController : public gamewindow::TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QObject *trackedCreatures READ trackedCreatures CONSTANT FINAL)
    Q_PROPERTY(EWidgetMode widgetMode READ widgetMode CONSTANT FINAL)

public:
    enum EWidgetMode { Bestiary = 0, Bosscodex = 1 };
    Q_ENUM(EWidgetMode)

    static constexpr const char *QmlFile = "qrc:/qml/CreatureTrackerWidget.qml";

    TCreatureTrackerWidgetController(
        EWidgetMode widgetMode, QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine);
    ~TCreatureTrackerWidgetController() override;

    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;
    // Moves the cooldowns on once a new second of the session clock began.
    void updateWithTimestamp(::shared::TMilliseconds currentTimestamp) override;

    QObject *trackedCreatures() const;
    EWidgetMode widgetMode() const { return m_WidgetMode; }

    Q_INVOKABLE void requestOpenBestiary();
    Q_INVOKABLE void requestContextMenu(uint RaceID, const QString &RaceName);
    Q_INVOKABLE void requestWidgetConfigurationMenu();
    Q_INVOKABLE void requestOpenBestiaryEntry(uint RaceID);

public slots:
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onTrackedCreaturesChanged();
    void onBossCooldownsChanged();

private:
    const config::TTrackerWidgetOptions &storedOptions() const;
    void publishOpenCyclopedia(uint raceId);
    void refreshWithSessionClock();

    const EWidgetMode m_WidgetMode;
    std::unique_ptr<TCreatureTrackerSortProxyModel> m_pSortProxyModel;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
};

} // namespace dravo::bossbestiary

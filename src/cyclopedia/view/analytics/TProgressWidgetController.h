/*
 * Offers experience figures to QML as read-only properties, grouped by the signal that makes QML
 * read them again. Changes by the user come in through the public slots and end in the storage,
 * whose signals lead back to the properties. The session objects are shared pointers filled by
 * initializeWidget and null before it, so the getters have to cope with null. The graph is the one
 * cached result; the other experience values are worked out on each read.
 */
#pragma once

#include "cyclopedia/view/analytics/TAnalyticsWidgetControllerBase.h"
#include "gamewindow/dialogs/TGenericEnterTextDialogController.h"
#include "shared/qtconnection/TQtConnectionManager.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QVariantList>

namespace shared {
// Forward declarations are enough for these classes, because the controller holds them only
// through std::shared_ptr, which accepts incomplete types here.
class IClockService;
}

namespace dravo::game {
class TPlayerData;
}

namespace dravo::cyclopedia {

class TProgressStorage;

// The experience analyser: experience gained and per hour (also without
// bonuses), what the next level still needs and when it comes, the level's
// progress, and with premium a gauge against the player's target and a graph
// of the last hour. Storage changes are many; the texts follow at most once a
// second, the gauge 20 times a second and the graph every ten seconds.
class TProgressWidgetController : public TAnalyticsWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool isGaugeVisible READ isGaugeVisible NOTIFY optionsChanged)
    Q_PROPERTY(bool isGraphVisible READ isGraphVisible NOTIFY optionsChanged)
    Q_PROPERTY(double xpGaugeTargetValue READ xpGaugeTargetValue NOTIFY optionsChanged)
    Q_PROPERTY(QString xpGaugeTargetValueString READ xpGaugeTargetValueString NOTIFY optionsChanged)
    Q_PROPERTY(bool showBaseXp READ showBaseXp NOTIFY optionsChanged)
    Q_PROPERTY(double xpGaugeValue READ xpGaugeValue NOTIFY experienceDataChangedForGauge)
    Q_PROPERTY(QVariantList xpHistory READ xpHistory NOTIFY experienceDataChangedForGraph)
    Q_PROPERTY(double xpGraphMaxY READ xpGraphMaxY NOTIFY experienceDataChangedForGraph)
    Q_PROPERTY(QString accumulatedXpString READ accumulatedXpString NOTIFY experienceDataChangedForTexts)
    Q_PROPERTY(QString xpPerHourString READ xpPerHourString NOTIFY experienceDataChangedForTexts)
    Q_PROPERTY(
        QString baseAccumulatedXpString READ baseAccumulatedXpString NOTIFY experienceDataChangedForTexts)
    Q_PROPERTY(QString baseXpPerHourString READ baseXpPerHourString NOTIFY experienceDataChangedForTexts)
    Q_PROPERTY(QString experiencePointsNeededForNextLevel READ experiencePointsNeededForNextLevel NOTIFY
            experienceDataChangedForTexts)
    Q_PROPERTY(double playerLevelProgress READ playerLevelProgress NOTIFY experienceDataChangedForTexts)
    Q_PROPERTY(QString timeToNextLevel READ timeToNextLevel NOTIFY experienceDataChangedForTexts)

public:
    static constexpr const char *QmlFile = "qrc:/qml/ProgressWidget.qml";
    // Sixty points over the last hour make one per minute; the constructor uses it to place the
    // starting points at x = -60 to -1.
    static constexpr int GraphPointCount = 60;

    TProgressWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine);
    ~TProgressWidgetController() override;

    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;

    bool isGaugeVisible() const;
    bool isGraphVisible() const;
    double xpGaugeTargetValue() const;
    QString xpGaugeTargetValueString() const;
    bool showBaseXp() const;
    double xpGaugeValue() const;
    // Returns a reference to the cache, which the next graph update overwrites in place; copy the
    // list to keep a state.
    const QVariantList &xpHistory() const { return m_XpHistory; }
    double xpGraphMaxY() const { return m_XpGraphMaxY; }
    QString accumulatedXpString() const;
    QString xpPerHourString() const;
    QString baseAccumulatedXpString() const;
    QString baseXpPerHourString() const;
    QString experiencePointsNeededForNextLevel() const;
    double playerLevelProgress() const;
    QString timeToNextLevel() const;
    // 0 without player data or once the level's experience is reached.
    std::int64_t getExperienceToNextLevel() const;
    gamewindow::TGenericEnterTextDialogController &gaugeTargetDialog() { return m_GaugeTargetDialog; }

signals:
    // The experience signals are separate so that a fast gauge update does not make QML format the
    // texts or reload the graph as well.
    void experienceDataChangedForTexts();
    void experienceDataChangedForGauge();
    void experienceDataChangedForGraph();
    void optionsChanged();

public slots:
    void onShowContextMenu();
    void onShowXPGaugeContextMenu();
    void onShowXPGraphContextMenu();
    void onXPGaugeTargetValueSelected(QString GaugeTargetString);

private slots:
    void onWidgetOptionsChanged() override;
    void onExperienceInProgressStorageChanged();
    void appendXPGaugeContextMenuEntries();
    void appendXPGraphContextMenuEntries();
    void updateXPGraphData();

private:
    // The visibility getters depend on premium, so QML must read them again when it changes, even
    // though no stored option did.
    void premiumStatusChanged() override { emit optionsChanged(); }
    QString trackerTexts(bool base, bool perHour) const;

    gamewindow::TGenericEnterTextDialogController m_GaugeTargetDialog;
    ::shared::TQtConnectionManager m_OwnConnections;
    // Stays null when the session has no configuration manager or the manager has no such part,
    // even while clock and player data are set.
    std::shared_ptr<TProgressStorage> m_pProgressStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    ::shared::TMilliseconds m_LastTextsEmission = 0;
    ::shared::TMilliseconds m_LastGaugeEmission = 0;
    ::shared::TMilliseconds m_LastGraphEmission = 0;
    QVariantList m_XpHistory;
    // Starts above zero, so the flat starting line already has a vertical range; the storage
    // overwrites it together with m_XpHistory.
    double m_XpGraphMaxY = 1.0;
};

} // namespace dravo::cyclopedia

#pragma once

#include "cyclopedia/view/analytics/TAnalyticsWidgetControllerBase.h"
#include "gamewindow/dialogs/TGenericEnterTextDialogController.h"
#include "shared/qtconnection/TQtConnectionManager.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QVariantList>

#include <cstdint>
#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::game {
class TPlayerData;
}

namespace dravo::cyclopedia {

class TExperienceChangeTracker;
class TProgressStorage;

// The character's experience: what it gained and gains per hour (also as base
// experience when the player asks), the time and experience to the next level,
// the progress within the level, and the premium gauge and graph of the rate.
// The storage reports every gain; the texts follow at most once a second, the
// gauge 20 times a second and the graph every ten seconds.
class TProgressWidgetController : public TAnalyticsWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool isGaugeVisible READ isGaugeVisible NOTIFY optionsChanged FINAL)
    Q_PROPERTY(bool isGraphVisible READ isGraphVisible NOTIFY optionsChanged FINAL)
    Q_PROPERTY(double xpGaugeTargetValue READ xpGaugeTargetValue NOTIFY optionsChanged FINAL)
    Q_PROPERTY(QString xpGaugeTargetValueString READ xpGaugeTargetValueString NOTIFY optionsChanged FINAL)
    Q_PROPERTY(bool showBaseXp READ showBaseXp NOTIFY optionsChanged FINAL)
    Q_PROPERTY(double xpGaugeValue READ xpGaugeValue NOTIFY experienceDataChangedForGauge FINAL)
    Q_PROPERTY(QVariantList xpHistory READ xpHistory NOTIFY experienceDataChangedForGraph FINAL)
    Q_PROPERTY(double xpGraphMaxY READ xpGraphMaxY NOTIFY experienceDataChangedForGraph FINAL)
    Q_PROPERTY(
        QString accumulatedXpString READ accumulatedXpString NOTIFY experienceDataChangedForTexts FINAL)
    Q_PROPERTY(QString xpPerHourString READ xpPerHourString NOTIFY experienceDataChangedForTexts FINAL)
    Q_PROPERTY(QString baseAccumulatedXpString READ baseAccumulatedXpString NOTIFY
            experienceDataChangedForTexts FINAL)
    Q_PROPERTY(
        QString baseXpPerHourString READ baseXpPerHourString NOTIFY experienceDataChangedForTexts FINAL)
    Q_PROPERTY(QString experiencePointsNeededForNextLevel READ experiencePointsNeededForNextLevel NOTIFY
            experienceDataChangedForTexts FINAL)
    Q_PROPERTY(double playerLevelProgress READ playerLevelProgress NOTIFY experienceDataChangedForTexts FINAL)
    Q_PROPERTY(QString timeToNextLevel READ timeToNextLevel NOTIFY experienceDataChangedForTexts FINAL)

public:
    static constexpr const char *QmlFile = "qrc:/qml/ProgressWidget.qml";
    static constexpr int GraphPoints = 60;
    // More than this many minutes to the next level reads as no estimate.
    static constexpr std::uint64_t LongestLevelEstimateMinutes = 5999;

    TProgressWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine);
    ~TProgressWidgetController() override;

    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;

    bool isGaugeVisible() const;
    bool isGraphVisible() const;
    double xpGaugeTargetValue() const;
    QString xpGaugeTargetValueString() const;
    bool showBaseXp() const;
    double xpGaugeValue() const;
    QVariantList xpHistory() const { return m_XpHistory; }
    double xpGraphMaxY() const { return m_XpGraphMaxY; }
    QString accumulatedXpString() const { return gainedText(false); }
    QString xpPerHourString() const { return perHourText(false); }
    QString baseAccumulatedXpString() const { return gainedText(true); }
    QString baseXpPerHourString() const { return perHourText(true); }
    QString experiencePointsNeededForNextLevel() const;
    double playerLevelProgress() const;
    QString timeToNextLevel() const;

    // The experience still missing to the next level, 0 without player data.
    std::int64_t getExperienceToNextLevel() const;
    // The whole experience a character needs for the level.
    static std::int64_t experienceForLevel(std::uint16_t level);

    const gamewindow::TGenericEnterTextDialogController &gaugeTargetDialog() const
    {
        return m_GaugeTargetDialog;
    }

signals:
    void experienceDataChangedForTexts();
    void experienceDataChangedForGauge();
    void experienceDataChangedForGraph();
    void optionsChanged();

public slots:
    void onShowContextMenu();
    void onShowXPGaugeContextMenu();
    void onShowXPGraphContextMenu();
    void onXPGaugeTargetValueSelected(QString GaugeTargetString);

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onExperienceInProgressStorageChanged();
    void appendXPGaugeContextMenuEntries();
    void appendXPGraphContextMenuEntries();
    void updateXPGraphData();

private:
    void premiumStatusChanged() override;
    const TExperienceChangeTracker *tracker(bool base) const;
    // A tracker's gain and rate per hour in their length variants; "0" without one.
    QString gainedText(bool base) const;
    QString perHourText(bool base) const;
    // A premium wish is stored; without premium the store opens instead.
    void storeWish(void (TProgressStorage::*setter)(bool), bool visible);
    void toggleShowBaseXp();

    ::shared::TQtConnectionManager m_OwnConnections;
    gamewindow::TGenericEnterTextDialogController m_GaugeTargetDialog;
    std::shared_ptr<TProgressStorage> m_pProgressStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    // When each signal was last emitted; never reset, so a new session does
    // not bring a burst.
    ::shared::TMilliseconds m_LastTextsEmission = 0;
    ::shared::TMilliseconds m_LastGaugeEmission = 0;
    ::shared::TMilliseconds m_LastGraphEmission = 0;
    QVariantList m_XpHistory;
    double m_XpGraphMaxY = 1.0;
};

} // namespace dravo::cyclopedia

#pragma once

#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"
#include "questlog/questtracking/QuestLogRecords.h"

#include <QList>
#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::config {
class TSidebarOptions;
}

namespace dravo::questlog {

class TQuestLogStorage;

// One entry of the quest tracker; highlighted while the server's last
// report on it is at most five seconds old.
class TQuestTrackerInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(int questflagID READ questflagID CONSTANT FINAL)
    Q_PROPERTY(QString questLineName READ questLineName CONSTANT FINAL)
    Q_PROPERTY(QString questLinePart READ questLinePart CONSTANT FINAL)
    Q_PROPERTY(QString description READ description CONSTANT FINAL)
    Q_PROPERTY(QString tooltip READ tooltip CONSTANT FINAL)
    Q_PROPERTY(bool updated READ updated NOTIFY updatedChanged FINAL)

public:
    static constexpr std::int64_t HighlightMilliseconds = 5000;

    explicit TQuestTrackerInfo(const TTrackedQuestFlag &flag)
        : m_Flag(flag)
    {
    }

    int questflagID() const { return m_Flag.questflagID; }
    QString questLineName() const { return m_Flag.questLineName; }
    QString questLinePart() const { return m_Flag.questLinePart; }
    QString description() const { return m_Flag.description; }
    QString tooltip() const;
    bool updated() const { return m_Updated; }
    // Returns whether the entry stays highlighted at `now`.
    bool updateHighlight(std::int64_t now);

signals:
    void updatedChanged();

private:
    TTrackedQuestFlag m_Flag;
    bool m_Updated = false;
};

// The quest tracker: the tracked quest flags sorted by quest line and part,
// each highlighted for five seconds after the server reported progress. The
// per-frame check costs one flag test while nothing is highlighted.
class TQuestTrackerWidgetController : public gamewindow::TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> questTrackerList READ questTrackerList NOTIFY questTrackerListChanged FINAL)

public:
    static constexpr const char *QmlFile = "qrc:/qml/questtrackerwidget.qml";

    TQuestTrackerWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine);
    ~TQuestTrackerWidgetController() override;

    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;
    void updateWithTimestamp(::shared::TMilliseconds currentTimestamp) override;

    QList<QObject *> questTrackerList() const { return m_Records; }

    Q_INVOKABLE void onShowContextMenuForQuestflag(int QuestflagIDRaw);
    Q_INVOKABLE void requestOpenQuestLogDialog();
    Q_INVOKABLE void requestConfigurationContextMenu();

signals:
    void questTrackerListChanged();

public slots:
    void triggerUpdate();
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onTrackedQuestFlagsChanged();

private:
    std::int64_t sessionMilliseconds() const;

    std::shared_ptr<TQuestLogStorage> m_pQuestLogStorage;
    // Kept, so the per-frame check does not ask the session each frame.
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    QList<QObject *> m_Records;
    bool m_UpdatePending = false;
};

} // namespace dravo::questlog

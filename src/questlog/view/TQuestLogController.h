#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/IGameAction.h"
#include "questlog/questtracking/QuestLogRecords.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QList>

#include <memory>

namespace dravo::game {
class IGameSession;
}

namespace dravo::questlog {

class TQuestLogStorage;

// The quest log dialog: the character's quest lines sorted by name, the parts
// of the chosen one with the selected part's text, and whether that part is
// shown in the quest tracker. After login it asks the server to track again
// what the character's configuration holds.
class TQuestLogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> questLines READ questLines NOTIFY questLinesChanged FINAL)
    Q_PROPERTY(QList<QObject *> selectedQuestLineParts READ selectedQuestLineParts NOTIFY
            selectedQuestLinePartsChanged FINAL)
    Q_PROPERTY(
        bool canTrackAdditionalQuestflags READ canTrackAdditionalQuestflags NOTIFY trackingChanged FINAL)
    Q_PROPERTY(bool isTracked READ isTracked NOTIFY trackingChanged FINAL)

public:
    static constexpr const char *QmlFile = "qrc:/qml/QuestlogDialog.qml";

    TQuestLogController(QQmlEngine *pEngine, QQuickItem *pParentItem);
    ~TQuestLogController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void createDialog() override;
    // Announces the closing only when the dialog was open.
    void closeDialog() override;

    QList<QObject *> questLines() const { return m_QuestLines; }
    QList<QObject *> selectedQuestLineParts() const { return m_SelectedQuestLineParts; }
    Q_INVOKABLE bool canTrackAdditionalQuestflags() const;
    bool isTracked() const;

    Q_INVOKABLE void closeButtonPressed();
    Q_INVOKABLE void questLineDetailsRequest(int QuestLineID);
    Q_INVOKABLE void setTrackingOfQuestflag(bool IsTracked);
    Q_INVOKABLE void selectedQuestflag(int QuestflagID);
    Q_INVOKABLE void questTrackerButtonPressed();

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void questLinesChanged();
    void selectedQuestLinePartsChanged();
    void trackingChanged();

public slots:
    void showDialog() override;
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private slots:
    void onQuestLinesChanged();
    void onQuestLinePartsChanged(const dravo::questlog::TQuestLine &UpdatedQuestLine);
    void onTrackedQuestFlagsChanged();
    void onCharacterConfigurationLoaded();

private:
    std::shared_ptr<TQuestLogStorage> questLogStorage() const;
    void clearParts();

    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::int32_t m_SelectedQuestLineID = 0;
    QList<QObject *> m_QuestLines;
    QList<QObject *> m_SelectedQuestLineParts;
    TQuestflagID m_SelectedQuestflagID = 0;
};

} // namespace dravo::questlog

#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/IGameAction.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QStringList>

#include <cstdint>
#include <memory>

namespace dravo::game {
class IGameSession;
}

namespace dravo::reporting {

// The category of a bug report; its value is the wire's.
enum class EBugReportCategory : std::int32_t {
    MAP = 0,
    TYPO = 1,
    TECHNICAL = 2,
    OTHER = 3,
};

// A bug report: the classification, preselected by how the dialog was opened,
// and the player's comment. While the server does not allow reports the
// dialog shows why and cannot send.
class TBugReportDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(int preselectedClassificationIndex READ preselectedClassificationIndex CONSTANT)
    Q_PROPERTY(QStringList classifications READ classifications CONSTANT)
    Q_PROPERTY(QString notAllowedReason READ notAllowedReason CONSTANT)

public:
    TBugReportDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem);
    ~TBugReportDialogController() override;

    void createDialog() override;
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    int preselectedClassificationIndex() const;
    QStringList classifications() const;
    QString notAllowedReason() const;

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void requestSendBugReport(int ClassificationIndex, const QString &Comment);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void showReportOtherDialog();
    void showReportMapBugDialog(const dravo::worldmap::TWorldMapCoordinate &ReportedCoordinate);
    void showReportTypoDialog(const QString &SpeakerName, const QString &Text);
    // Also forgets what the dialog was opened for.
    void closeDialog() override;

private:
    void open();
    worldmap::TWorldMapCoordinate reportedPosition() const;

    std::shared_ptr<game::IGameSession> m_pGameSession;
    EBugReportCategory m_Category = EBugReportCategory::OTHER;
    worldmap::TWorldMapCoordinate m_Coordinate { 0, 0, 0 };
    QString m_SpeakerName;
    QString m_Text;
    ::shared::TQtConnectionManager m_SessionConnections;
};

} // namespace dravo::reporting

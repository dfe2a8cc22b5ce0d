/*
 * Declares the controller behind the report dialog, which reads the report through the properties
 * and answers through the three invokable methods. Just the chosen rule has a change signal,
 * because the kind and target stay fixed while a dialog is open. Game actions come in through
 * handleGameAction, and messages for the player leave through publishGameAction.
 */
#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/IGameAction.h"
#include "reporting/handlers/RuleViolationReasons.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QDateTime>
#include <QStringList>

#include <memory>

namespace shared {
class IClockService;
}

namespace dravo::game {
class IGameSession;
}

namespace dravo::reporting {

// The three steps of a rule-violation report: the rule, the details, the
// check. A report sent through a session holds the next one back for ten
// minutes, or until the server has confirmed it.
class TReportViolationController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString dialogType READ dialogType CONSTANT)
    Q_PROPERTY(QStringList ruleViolationReasons READ ruleViolationReasons CONSTANT)
    Q_PROPERTY(QString selectedReportReasonDescription READ selectedReportReasonDescription NOTIFY
            selectedReportReasonChanged)
    Q_PROPERTY(
        QString selectedReportReasonName READ selectedReportReasonName NOTIFY selectedReportReasonChanged)
    Q_PROPERTY(QString reportedCharacterName READ reportedCharacterName CONSTANT)
    Q_PROPERTY(QString reportedStatement READ reportedStatement CONSTANT)

public:
    // In seconds, and of the type that QDateTime::secsTo returns, with which it is compared.
    static constexpr qint64 ReportIntervalSeconds = 600;

    TReportViolationController(std::shared_ptr<::shared::IClockService> pClockService, QQmlEngine *pEngine,
        QQuickItem *pDialogParentItem);
    ~TReportViolationController() override;

    void createDialog() override;
    // Replaces a report that is already open, along with its chosen rule, unless the waiting time
    // refuses the new one.
    void openReport(ERuleViolationReportKind kind, const TRuleViolationReportTarget &target);
    // Accepts null to detach from the session; either way an open dialog is closed.
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    QString dialogType() const;
    QStringList ruleViolationReasons() const;
    QString selectedReportReasonDescription() const { return m_SelectedReasonDescription; }
    QString selectedReportReasonName() const { return m_SelectedReasonName; }
    QString reportedCharacterName() const { return m_Target.characterName; }
    QString reportedStatement() const { return m_Target.statement; }
    std::int32_t selectedReasonCode() const { return m_SelectedReasonCode; }

    Q_INVOKABLE void submitReport(const QString &Comment, const QString &Translation);
    Q_INVOKABLE void cancelReport();
    // Takes an index into ruleViolationReasons, counted from 0.
    Q_INVOKABLE void selectReportReason(int ModelIndex);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // Covers both the name and the description of the rule, so it is emitted after both have been
    // set.
    void selectedReportReasonChanged();

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private slots:
    void onRuleViolationReportConfirmedByServer();

private:
    void requestTextForReport(const dravo::input::IGameAction &action);
    void refuseTooSoon();

    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_SessionConnections;
    // NAME is just a starting value; openReport overwrites it before a dialog is shown.
    ERuleViolationReportKind m_Kind = ERuleViolationReportKind::NAME;
    TRuleViolationReportTarget m_Target;
    QString m_SelectedReasonName;
    QString m_SelectedReasonDescription;
    // Stays -1 until a rule is chosen, and openReport puts it back to -1 for each new report.
    std::int32_t m_SelectedReasonCode = -1;
    // Invalid while no report is waiting for its confirmation, which is also the state at the
    // start.
    QDateTime m_LastReportTime;
};

} // namespace dravo::reporting

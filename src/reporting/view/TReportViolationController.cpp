/*
 * Turns report actions from the game into a dialog, and the player's answers into a message for
 * the server. handleGameAction picks the kind and target, openReport stores them and shows the
 * dialog, selectReportReason and submitReport take the player's choices, and the session's handler
 * carries the report out. These steps share the kind, the target and the chosen rule, so
 * openReport sets them afresh before a dialog exists. The time of the last report links one report
 * to the next: submitReport sets it, openReport checks it and the server's confirmation clears it.
 */
#include "reporting/view/TReportViolationController.h"

#include "chat/modes/ChatmessageMode.h"
#include "game/IGameSession.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/ReportGameActions.h"
#include "input/gameactions/TGameActionAddTextMessage.h"
#include "proto/ClientFeatureMessages.pb.h"
#include "protocol/writer/TGameActionContextHelper.h"
#include "reporting/handlers/TRuleViolationProtocolMessageHandler.h"
#include "shared/clock/IClockService.h"

#include <QtDebug>

#include <exception>
#include <utility>

namespace dravo::reporting {

namespace {

// Cast to EChatmessageMode in refuseTooSoon just to look up a colour; where the text appears is
// decided by the action types there.
constexpr int TooSoonChatMode = 30;

} // namespace

TReportViolationController::TReportViolationController(std::shared_ptr<::shared::IClockService> pClockService,
    QQmlEngine *pEngine, QQuickItem *pDialogParentItem)
    : gamewindow::TDialogControllerBase(pEngine, pDialogParentItem)
    , m_pClockService(std::move(pClockService))
{
}

TReportViolationController::~TReportViolationController() = default;

// openReport calls this after storing the kind and target: most of what the dialog reads is
// declared CONSTANT, so a value changed later would not be announced to it.
void TReportViolationController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/ReportViolationDialog.qml")));
}

void TReportViolationController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // An open dialog belongs to a report of the old session, so it goes first. The old handler is
    // disconnected before the session is replaced; otherwise its late confirmation could still end
    // the waiting time.
    closeDialog();
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // Without a session nothing is connected, and submitReport then merely closes the dialog.
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getRuleViolationProtocolMessageHandler())
        m_SessionConnections.add(
            connect(pHandler.get(), &TRuleViolationProtocolMessageHandler::ruleViolationReportConfirmed, this,
                &TReportViolationController::onRuleViolationReportConfirmedByServer));
}

QString TReportViolationController::dialogType() const
{
    return getRuleViolationDialogType(m_Kind);
}

// Keeps the order of getRuleViolationReasons, because selectReportReason looks its index up in
// that same list. Sorting or filtering the names here alone would make a row select a different
// rule.
QStringList TReportViolationController::ruleViolationReasons() const
{
    QStringList names;
    for (const TRuleViolationReason &reason : getRuleViolationReasons(m_Kind))
        names.append(reason.name);
    return names;
}

// The action type decides which class to cast to; an action whose class does not fit its type is
// dropped. The last three numbers of each target are positional: hireling id, statement id, text
// source. Each kind fills at most its own and leaves the others 0.
void TReportViolationController::handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case input::EGameActionType::ReportStatement:
        if (const auto pAction = std::dynamic_pointer_cast<input::TGameActionReportStatement>(pGameAction))
            openReport(ERuleViolationReportKind::STATEMENT,
                { pAction->getCharacterName(), pAction->getStatement(), 0, pAction->getStatementID(), 0 });
        break;
    case input::EGameActionType::ReportName:
    case input::EGameActionType::ReportBot:
        // Name and bot reports share one action class, so the kind has to be taken from the action
        // type.
        if (const auto pAction = std::dynamic_pointer_cast<input::TGameActionReportCharacter>(pGameAction))
            openReport(pGameAction->getActionType() == input::EGameActionType::ReportName
                    ? ERuleViolationReportKind::NAME
                    : ERuleViolationReportKind::BOT,
                { pAction->getCharacterName(), {}, 0, 0, 0 });
        break;
    case input::EGameActionType::ReportHireling:
        if (const auto pAction = std::dynamic_pointer_cast<input::TGameActionReportHireling>(pGameAction))
            openReport(ERuleViolationReportKind::HIRELING,
                { pAction->getHirelingName(), {}, pAction->getHirelingID(), 0, 0 });
        break;
    case input::EGameActionType::ReportText:
        if (const auto pAction = std::dynamic_pointer_cast<input::TGameActionReportText>(pGameAction))
            openReport(ERuleViolationReportKind::TEXT,
                { pAction->getCharacterName(), pAction->getText(), 0, 0, pAction->getTextSourceValue() });
        break;
    case input::EGameActionType::GetTextForReport:
        requestTextForReport(*pGameAction);
        break;
    default:
        break;
    }
}

// Opens no dialog and ignores the waiting time: it packs the object's position and identity into a
// message and emits it through the session's handler. Without a session or handler the request is
// dropped.
void TReportViolationController::requestTextForReport(const dravo::input::IGameAction &action)
{
    const auto *pAction = dynamic_cast<const input::TGameActionGetTextForReport *>(&action);
    if (pAction == nullptr || !m_pGameSession)
        return;
    const auto pHandler = m_pGameSession->getRuleViolationProtocolMessageHandler();
    if (!pHandler)
        return;
    dravo::protobuf::protocol::GameclientMessageGetTextForReport message;
    const auto &pHelper = pHandler->getGameActionContextHelper();
    pHelper->fillObjectPosition(pAction->getLocation(), *message.mutable_position());
    pHelper->fillObjectIdentifier(pAction->getObject(), *message.mutable_object());
    emit pHandler->sendGetTextForReport(message);
}

void TReportViolationController::openReport(
    ERuleViolationReportKind kind, const TRuleViolationReportTarget &target)
{
    const QDateTime now = m_pClockService->getCurrentDateTime();
    // An invalid time means that no report is holding this one back. Otherwise 599 seconds since
    // the last one are refused and 600 are enough.
    if (m_LastReportTime.isValid() && m_LastReportTime.secsTo(now) < ReportIntervalSeconds) {
        refuseTooSoon();
        return;
    }
    closeDialog();
    m_Kind = kind;
    m_Target = target;
    // The rule chosen in an earlier report must not carry over, as its code may not belong to the
    // new kind. No change signal is needed, since the dialog is created afterwards.
    m_SelectedReasonCode = -1;
    m_SelectedReasonName.clear();
    m_SelectedReasonDescription.clear();
    createDialog();
    showDialog();
}

void TReportViolationController::refuseTooSoon()
{
    const QString text = qtTrId("new_report_too_soon_error");
    const QColor color = chat::getChatChannelColor(static_cast<chat::EChatmessageMode>(TooSoonChatMode));
    // The same text goes out twice, once for the system chat and once for the place beneath the
    // middle of the world map.
    for (const input::EGameActionType type : { input::TGameActionAddTextMessage::SystemChatMessageType,
             input::TGameActionAddTextMessage::BeneathMiddleWorldmapMessageType })
        emit publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(type, text, color));
}

void TReportViolationController::selectReportReason(int ModelIndex)
{
    const std::vector<TRuleViolationReason> reasons = getRuleViolationReasons(m_Kind);
    // The sign is tested before the cast, because a negative index would become a huge unsigned
    // number. An index outside the list, or any index into an empty one, leaves the earlier choice
    // in place.
    if (ModelIndex < 0 || static_cast<std::size_t>(ModelIndex) >= reasons.size())
        return;
    const TRuleViolationReason &reason = reasons[static_cast<std::size_t>(ModelIndex)];
    m_SelectedReasonName = reason.name;
    m_SelectedReasonDescription = reason.description;
    m_SelectedReasonCode = reason.code;
    emit selectedReportReasonChanged();
}

void TReportViolationController::submitReport(const QString &Comment, const QString &Translation)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getRuleViolationProtocolMessageHandler() : nullptr;
    if (pHandler) {
        const bool withTranslation = m_Kind != ERuleViolationReportKind::BOT;
        // Passes an id on just for the kind it belongs to. A STATEMENT report with statement id 77
        // sends 77, 0, 0 for statement, hireling and text.
        const auto idFor = [this](ERuleViolationReportKind kind, std::int32_t id) {
            return m_Kind == kind ? id : 0;
        };
        try {
            emitRuleViolationReport(*pHandler, m_Kind, m_SelectedReasonCode, m_Target.characterName, Comment,
                withTranslation ? Translation : QString(),
                idFor(ERuleViolationReportKind::STATEMENT, m_Target.statementID),
                idFor(ERuleViolationReportKind::HIRELING, m_Target.hirelingID),
                idFor(ERuleViolationReportKind::TEXT, m_Target.textID));
            // Reached when the emit did not throw, so a report that was not sent does not start
            // the waiting time.
            m_LastReportTime = m_pClockService->getCurrentDateTime();
        } catch (const std::exception &error) {
            // Only a report without a chosen rule gets here; it is not sent.
            qWarning().noquote() << "The rule-violation report was not sent:" << error.what();
        }
    }
    closeDialog();
}

void TReportViolationController::cancelReport()
{
    closeDialog();
}

// An invalid time fails the isValid test in openReport, so the next report may open at once,
// however recent the last one was.
void TReportViolationController::onRuleViolationReportConfirmedByServer()
{
    m_LastReportTime = QDateTime();
}

} // namespace dravo::reporting

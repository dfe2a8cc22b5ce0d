/*
 * Opens the bug-report dialog for a game action, remembers what it was opened for and sends the
 * finished report through the session's handler. A show method first closes the dialog, which
 * resets the remembered values, then stores its own and opens the dialog again. The QML reads the
 * preselection, the category texts and the refusal reason as properties. It hands back an index
 * into the classification table, which decides the category and the extra fields of the message.
 */
#include "reporting/view/TBugReportDialogController.h"

#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "game/IGameSession.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/ReportGameActions.h"
#include "input/gameactions/TGameActionValue.h"
#include "proto/ClientFeatureMessages.pb.h"
#include "reporting/handlers/BugReportMessage.h"
#include "reporting/handlers/TBugReportProtocolMessageHandler.h"
#include "reporting/storage/TReportingStorage.h"

#include <array>
#include <utility>

namespace dravo::reporting {

namespace {

struct TClassification {
    EBugReportCategory category;
    const char *textId;
};

// The position in this table is the index exchanged with the QML, so classifications(),
// preselectedClassificationIndex() and requestSendBugReport() have to use the same table.
// QT_TRID_NOOP just marks the ids for the translation tools; qtTrId() looks them up later.
const std::array<TClassification, 4> BugReportClassifications { {
    { EBugReportCategory::MAP, QT_TRID_NOOP("bugreport_type_map") },
    { EBugReportCategory::TYPO, QT_TRID_NOOP("bugreport_type_typo") },
    { EBugReportCategory::TECHNICAL, QT_TRID_NOOP("bugreport_type_technical") },
    { EBugReportCategory::OTHER, QT_TRID_NOOP("bugreport_type_other") },
} };

// Returns a text id, or null when reports are allowed. NOT_YET_SET leaves the switch and shares
// the last return with values outside the enumeration.
const char *notAllowedReasonId(EBugReportPermission permission)
{
    switch (permission) {
    case EBugReportPermission::ALLOWED:
        return nullptr;
    case EBugReportPermission::BLACKLISTED:
        return QT_TRID_NOOP("bugreport_not_allowed_reason_blacklisted");
    case EBugReportPermission::NOT_ENOUGH_LOYALTY:
        return QT_TRID_NOOP("bugreport_not_allowed_reason_not_enough_loyalty");
    case EBugReportPermission::TOO_MANY_REPORTS:
        return QT_TRID_NOOP("bugreport_not_allowed_reason_too_many_reports");
    case EBugReportPermission::NOT_YET_SET:
        break;
    }
    return QT_TRID_NOOP("bugreport_not_allowed_reason_not_yet_set");
}

} // namespace

TBugReportDialogController::TBugReportDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem)
    : gamewindow::TDialogControllerBase(pEngine, pDialogParentItem)
{
}

TBugReportDialogController::~TBugReportDialogController() = default;

void TBugReportDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/BugReportDialog.qml")));
}

void TBugReportDialogController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Forgets what was remembered under the old session, such as a map position, before the new
    // one is set. A null session is accepted: notAllowedReason() then gives the not-yet-set text
    // and requestSendBugReport() sends nothing.
    closeDialog();
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
}

int TBugReportDialogController::preselectedClassificationIndex() const
{
    // Searches by category instead of casting it, so the table can be reordered. As it stands, a
    // dialog opened for a typo gives 1 and one opened for OTHER gives 3.
    for (std::size_t index = 0; index < BugReportClassifications.size(); ++index) {
        if (BugReportClassifications[index].category == m_Category)
            return static_cast<int>(index);
    }
    return -1;
}

QStringList TBugReportDialogController::classifications() const
{
    QStringList texts;
    for (const TClassification &classification : BugReportClassifications)
        texts.append(qtTrId(classification.textId));
    return texts;
}

QString TBugReportDialogController::notAllowedReason() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getReportingStorage() : nullptr;
    const char *pId =
        notAllowedReasonId(pStorage ? pStorage->getBugReportPermission() : EBugReportPermission::NOT_YET_SET);
    // An empty string means that reports are allowed.
    return pId != nullptr ? qtTrId(pId) : QString();
}

void TBugReportDialogController::handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case input::EGameActionType::OpenBugReport:
        showReportOtherDialog();
        break;
    case input::EGameActionType::ReportMapBug:
        // An action with this type but of another class is ignored.
        if (const auto pAction = std::dynamic_pointer_cast<input::TGameActionReportMapBug>(pGameAction))
            showReportMapBugDialog(pAction->getValue());
        break;
    case input::TGameActionReportTypo::ActionType:
        if (const auto pAction = std::dynamic_pointer_cast<input::TGameActionReportTypo>(pGameAction))
            showReportTypoDialog(pAction->getSpeakerName(), pAction->getMessageText());
        break;
    default:
        break;
    }
}

void TBugReportDialogController::showReportOtherDialog()
{
    // No category is set here because closeDialog() has just put it back to OTHER.
    closeDialog();
    open();
}

void TBugReportDialogController::showReportMapBugDialog(
    const dravo::worldmap::TWorldMapCoordinate &ReportedCoordinate)
{
    // Has to come before the assignments, since closeDialog() would wipe the category and
    // coordinate again.
    closeDialog();
    m_Category = EBugReportCategory::MAP;
    m_Coordinate = ReportedCoordinate;
    open();
}

void TBugReportDialogController::showReportTypoDialog(const QString &SpeakerName, const QString &Text)
{
    closeDialog();
    m_Category = EBugReportCategory::TYPO;
    m_SpeakerName = SpeakerName;
    m_Text = Text;
    open();
}

void TBugReportDialogController::open()
{
    createDialog();
    showDialog();
}

void TBugReportDialogController::closeDialog()
{
    gamewindow::TDialogControllerBase::closeDialog();
    // Without these resets, a general report opened after a typo would preselect TYPO and still
    // hold the old speaker and text.
    m_Category = EBugReportCategory::OTHER;
    m_Coordinate = worldmap::TWorldMapCoordinate(0, 0, 0);
    m_SpeakerName.clear();
    m_Text.clear();
}

void TBugReportDialogController::requestClose()
{
    closeDialog();
}

worldmap::TWorldMapCoordinate TBugReportDialogController::reportedPosition() const
{
    // The coordinate (0, 0, 0) stands for none given, as when the player picks MAP in a dialog
    // opened for something else. The player's own position is used then, or (0, 0, 0) if there is
    // no player creature. m_pGameSession must not be null here; requestSendBugReport() has checked
    // it before the call.
    if (m_Coordinate != worldmap::TWorldMapCoordinate(0, 0, 0))
        return m_Coordinate;
    const auto pCreatures = m_pGameSession->getCreatureStorage();
    const auto pPlayer = pCreatures ? pCreatures->getPlayerCreature() : nullptr;
    return pPlayer ? pPlayer->getPosition() : worldmap::TWorldMapCoordinate(0, 0, 0);
}

void TBugReportDialogController::requestSendBugReport(int ClassificationIndex, const QString &Comment)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getBugReportProtocolMessageHandler() : nullptr;
    // An index outside 0 to 3 sends nothing, yet the dialog still closes below.
    if (pHandler && ClassificationIndex >= 0 &&
        static_cast<std::size_t>(ClassificationIndex) < BugReportClassifications.size()) {
        const EBugReportCategory category =
            BugReportClassifications[static_cast<std::size_t>(ClassificationIndex)].category;
        dravo::protobuf::protocol::GameclientMessageBugReport message;
        fillBugReportMessage(message, static_cast<std::int32_t>(category), Comment);
        // The category chosen in the dialog decides, not the one it was opened with. A typo report
        // changed to OTHER goes out without speaker and text, and a general one changed to TYPO
        // carries both empty.
        if (category == EBugReportCategory::MAP) {
            const worldmap::TWorldMapCoordinate position = reportedPosition();
            auto *pCoordinate = message.mutable_coordinate();
            pCoordinate->set_x(static_cast<std::uint32_t>(position.x));
            pCoordinate->set_y(static_cast<std::uint32_t>(position.y));
            pCoordinate->set_z(static_cast<std::uint32_t>(position.z));
        } else if (category == EBugReportCategory::TYPO) {
            auto *pTypo = message.mutable_typo();
            pTypo->set_text_1(m_SpeakerName.toStdString());
            pTypo->set_text_2(m_Text.toStdString());
        }
        emit pHandler->sendBugReport(message);
    }
    // Comes last because it clears the speaker, text and coordinate read above.
    closeDialog();
}

} // namespace dravo::reporting

/*
 * Holds one survey invitation for a QML dialog and carries the player's answer to the client
 * options. setInvitation and setShowAskLater fill in what the dialog shows, and contentChanged
 * makes the QML bindings read it again. The three button slots close the dialog and store a
 * status; only yes also publishes the action that opens the survey.
 */
#include "systemsurvey/view/TSurveyInvitationDialogController.h"

#include "config/clientoptions/TClientOptions.h"
#include "input/gameactions/TGameActionOpenSurveyUrl.h"

#include <QDateTime>
#include <QLocale>
#include <QUrl>

#include <stdexcept>
#include <utility>

namespace systemsurvey {

TSurveyInvitationDialogController::TSurveyInvitationDialogController(QQmlEngine *pEngine,
    QQuickItem *pDialogParentItem, std::shared_ptr<dravo::config::TClientOptions> pClientOptions)
    : dravo::gamewindow::TDialogControllerBase(pEngine, pDialogParentItem)
    , m_pClientOptions(std::move(pClientOptions))
{
    // Tests the member, as the parameter has been moved from. storeInvitationAnswer relies on this
    // and uses the options unchecked.
    if (!m_pClientOptions)
        throw std::invalid_argument("the survey invitation needs the client options");
}

void TSurveyInvitationDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/SurveyInvitatioDialog.qml")));
}

void TSurveyInvitationDialogController::setInvitation(std::uint32_t surveyId, const QString &invitationText,
    const QString &invitationToken, std::uint32_t endTimestamp)
{
    // All four values are set before the one signal, so a binding cannot read a new text with an
    // old date.
    m_SurveyID = surveyId;
    m_InvitationText = invitationText;
    m_InvitationToken = invitationToken;
    m_EndTimestamp = endTimestamp;
    emit contentChanged();
}

void TSurveyInvitationDialogController::setShowAskLater(bool showAskLater)
{
    m_ShowAskLater = showAskLater;
    emit contentChanged();
}

void TSurveyInvitationDialogController::storeInvitationAnswer(std::int32_t answerState)
{
    // Changes only the status in a local value, so the other survey options are written back as
    // they were read.
    dravo::config::TSurveyInvitationOptions options = m_pClientOptions->getSurveyInvitationOptions();
    options.status = answerState;
    m_pClientOptions->setSurveyInvitationOptions(options);
    emit contentChanged();
}

QString TSurveyInvitationDialogController::dateString() const
{
    // The timestamp counts seconds and is shown in local time, so the day can differ between time
    // zones. The fixed English locale keeps the month name independent of the system's language.
    const QDateTime end = QDateTime::fromSecsSinceEpoch(m_EndTimestamp);
    return QLocale(QLocale::English, QLocale::UnitedKingdom).toString(end, QStringLiteral("MMMM d, yyyy"));
}

void TSurveyInvitationDialogController::onYesClicked()
{
    closeDialog();
    emit publishGameAction(
        std::make_shared<dravo::input::TGameActionOpenSurveyUrl>(m_SurveyID, m_InvitationToken));
    // Yes and no store the same status, so the options do not tell them apart.
    storeInvitationAnswer(Answered);
}

void TSurveyInvitationDialogController::onNoClicked()
{
    closeDialog();
    storeInvitationAnswer(Answered);
}

void TSurveyInvitationDialogController::onAskLaterClicked()
{
    closeDialog();
    storeInvitationAnswer(AskAgainLater);
}

} // namespace systemsurvey

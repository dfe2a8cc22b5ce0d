// The message dialogs the client itself keeps for the start screen and the
// last steps of building the interface: the start sound and the warning
// about the operating system.
#include "client/gameclient/TGameClient.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "gamewindow/gamewindow/TGameWindowController.h"
#include "input/gameactions/FeatureGameActions.h"

#include <any>

namespace dravo::client {

void TGameClient::createReturnAndWarningDialogs()
{
    using gamewindow::TMessageDialogController;
    m_pReturnToCharacterSelectionDialog =
        std::make_unique<TMessageDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem);
    m_pReturnToCharacterSelectionDialog->setCloseOnButtonClick(true);
    connect(m_pReturnToCharacterSelectionDialog.get(), &TMessageDialogController::acceptClicked, this,
        &TGameClient::onShowCharacterSelectionDialogRequested);
    m_pOperatingSystemWarningDialog =
        std::make_unique<TMessageDialogController>(m_pQmlEngine, m_pDialogPlaceholderItem);
}

QString TGameClient::operatingSystemWarning() const
{
    return m_pGameWindowController->operatingSystemWarningMessage();
}

void TGameClient::publishStartSoundTrigger()
{
    // The game window shows the start screen before its actions are routed,
    // so the start screen's music is asked for once they are.
    emit publishGameAction(std::make_shared<input::TGameActionSoundTrigger>(std::any(true)));
}

void TGameClient::showOperatingSystemWarningOnLaterStarts()
{
    if (m_FirstStart)
        return;
    const QString warning = operatingSystemWarning();
    if (warning.isEmpty())
        return;
    using gamewindow::TMessageDialogController;
    m_pOperatingSystemWarningDialog->setCloseOnButtonClick(true);
    m_pOperatingSystemWarningDialog->setMessageDialogTextFormat(TMessageDialogController::RICH_TEXT);
    m_pOperatingSystemWarningDialog->setupMessageDialog(
        qtTrId("warning"), warning, gamewindow::makeOkButton());
}

} // namespace dravo::client

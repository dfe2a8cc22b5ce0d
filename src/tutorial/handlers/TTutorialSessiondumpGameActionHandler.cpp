/*
 * Listens to game actions and reacts to two of them: tutorial progress goes to the uploader, and a
 * change of tutorial mode becomes actions that switch the client options and the context menu.
 * Results leave through publishGameAction, so this class changes no client state itself.
 */
#include "tutorial/handlers/TTutorialSessiondumpGameActionHandler.h"

#include "input/gameactions/TGameActionFinishedTutorialForCharacter.h"
#include "input/gameactions/TGameActionSwitchClientOptions.h"
#include "input/gameactions/TGameActionValue.h"
#include "tutorial/upload/TTutorialProgressUploader.h"

namespace dravo::tutorial {

namespace tutorialactions {
// Compared exactly with the progress value, so another spelling is uploaded but finishes nothing.
const QString TutorialEnd = QStringLiteral("TutorialEnd");
constexpr std::int32_t TutorialClientOptionsMode = 1;
constexpr std::int32_t NormalClientOptionsMode = 0;
} // namespace tutorialactions

TTutorialSessiondumpGameActionHandler::TTutorialSessiondumpGameActionHandler(
    std::shared_ptr<TTutorialProgressUploader> pUploader, QString characterName)
    : m_pUploader(std::move(pUploader))
    , m_CharacterName(std::move(characterName))
{
}

TTutorialSessiondumpGameActionHandler::~TTutorialSessiondumpGameActionHandler() = default;

void TTutorialSessiondumpGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (const auto *pProgress = dynamic_cast<const input::TGameActionTutorialProgress *>(pGameAction.get())) {
        // Runs for the final step too, before the character is reported as finished.
        m_pUploader->uploadTutorialProgress(pProgress->getValue());
        if (pProgress->getValue() == tutorialactions::TutorialEnd)
            emit publishGameAction(
                std::make_shared<input::TGameActionFinishedTutorialForCharacter>(m_CharacterName));
        return;
    }
    // The cast gives null for a null action as well as for other types, so both are ignored.
    const auto *pMode = dynamic_cast<const input::TGameActionChangeTutorialModeEnabled *>(pGameAction.get());
    if (!pMode)
        return;
    if (pMode->getValue()) {
        emit publishGameAction(std::make_shared<input::TGameActionSwitchClientOptions>(
            tutorialactions::TutorialClientOptionsMode));
        emit publishGameAction(std::make_shared<input::TGameActionChangeContextMenuEnabled>(false));
    } else {
        // Leaving undoes the two steps in reverse: the context menu returns before the normal
        // options do.
        emit publishGameAction(std::make_shared<input::TGameActionChangeContextMenuEnabled>(true));
        emit publishGameAction(std::make_shared<input::TGameActionSwitchClientOptions>(
            tutorialactions::NormalClientOptionsMode));
    }
}

} // namespace dravo::tutorial

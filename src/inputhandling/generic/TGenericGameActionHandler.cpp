/*
 * Carries out the general game actions of a session. handleGameAction is the entrance: it checks
 * the type, casts to the matching class and calls one handler, and it turns exceptions into log
 * warnings. The handlers end in one of three ways: a protocol message sent by signal, another game
 * action published, or a change to the client options or the hunting session. Saving files is the
 * exception: the work goes to the file writer, and a failure comes back later through a callback.
 */
#include "inputhandling/generic/TGenericGameActionHandler.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/clientoptions/TClientOptions.h"
#include "cyclopedia/analytics/TAnalyticsStorages.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/GameActionCatalogue.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "inputhandling/generic/IFreeContainerIDSource.h"
#include "proto/GameclientMessageExtensions.pb.h"
#include "protocol/writer/TGameActionContextHelper.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"
#include "shared/valuetypes/EResourceType.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace dravo::input {
namespace {

namespace pp = dravo::protobuf::protocol;
using config::EClientOption;

// The container index of a use that opens nothing.
constexpr std::uint32_t PlainUseIndex = 255;

// The client's resource types are the protocol's; only these exist.
constexpr std::array<std::int32_t, 18> ResourceTypes { shared::ResourceBankGold,
    shared::ResourceInventoryGold, shared::ResourceGuildBankGold, shared::ResourcePreyWildcards,
    shared::ResourceInstantRewardAccess, shared::ResourceDailyRewardJokers, shared::ResourceBonusPoints,
    shared::ResourceHuntingTaskTokens, shared::ResourceQuestFlagCurrency, shared::ResourceForgeDust,
    shared::ResourceForgeSlivers, shared::ResourceForgeExaltedCores, shared::ResourceUnspentSkillPoints,
    shared::ResourceLesserGems, shared::ResourceRegularGems, shared::ResourceGreaterGems,
    shared::ResourceLesserFragments, shared::ResourceGreaterFragments };

void setCoordinate(pp::Coordinate &target, const worldmap::TWorldMapCoordinate &coordinate)
{
    target.set_x(static_cast<std::uint32_t>(coordinate.x));
    target.set_y(static_cast<std::uint32_t>(coordinate.y));
    target.set_z(static_cast<std::uint32_t>(coordinate.z));
}

// True as soon as one of the flags is set; an empty list gives false.
bool anyOptionSet(const config::TClientOptions &options, std::initializer_list<EClientOption> flags)
{
    return std::any_of(
        flags.begin(), flags.end(), [&](EClientOption flag) { return options.getBoolOption(flag); });
}

// Casts to the class of the action's type; a producer that made another class
// gets its action ignored.
template<typename Action>
std::shared_ptr<Action> as(const std::shared_ptr<IGameAction> &pGameAction)
{
    return std::dynamic_pointer_cast<Action>(pGameAction);
}

bool isInside(const QString &path, const QString &directory)
{
    // The closing slash keeps a neighbour with a longer name out: "/data/user" becomes
    // "/data/user/", which "/data/username/a.txt" does not start with. The directory itself does
    // not count as inside either, so callers that accept it must compare for equality. Both paths
    // must already be in clean form, since this is a plain text comparison.
    const QString prefix = directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
    return path.startsWith(prefix);
}

// The file's path inside the user directory; throws when the name leads
// elsewhere. Follows links on the disk: for the writer's thread.
QString resolveSavePath(const QDir &userDirectory, const QString &fileName)
{
    // Cleaning resolves ".." in the text alone: "../a.txt" under "/data/user" becomes
    // "/data/a.txt" and fails the test below. An absolute file name is taken as it is by
    // absoluteFilePath and has to pass the same test.
    const QString directoryPath = QDir::cleanPath(userDirectory.absolutePath());
    const QString path = QDir::cleanPath(userDirectory.absoluteFilePath(fileName));
    // The directory the file goes into, with its links followed, must lie in
    // the user directory too, or a link could carry the file elsewhere.
    const QString canonicalUserDirectory = QFileInfo(directoryPath).canonicalFilePath();
    // canonicalFilePath gives an empty string for a path that does not exist, so a file in a
    // missing subfolder is refused. The folder is checked and not the file, because a new file
    // does not exist yet.
    const QString canonicalParent = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    const bool parentInside =
        canonicalParent == canonicalUserDirectory || isInside(canonicalParent, canonicalUserDirectory);
    // The test for an empty canonical user directory is needed because, with that directory
    // missing, both canonical paths can be empty and would compare as equal.
    if (fileName.isEmpty() || !isInside(path, directoryPath) || canonicalUserDirectory.isEmpty() ||
        !parentInside) {
        // Both values go into one arg call, so a "%2" within the file name is not taken for the
        // second placeholder.
        throw std::runtime_error(QStringLiteral("Could not save '%1': the path lies outside of '%2'")
                                     .arg(fileName, directoryPath)
                                     .toStdString());
    }
    return path;
}

} // namespace

// A null writer is replaced by one of this handler's own. The character configuration manager may
// be null, which turns the reset of the hunting session into a no-op; the other pointers are used
// without a test and must be set.
TGenericGameActionHandler::TGenericGameActionHandler(
    std::shared_ptr<IFreeContainerIDSource> pContainerStorage,
    std::shared_ptr<protocol::TGameActionContextHelper> pGameActionContextHelper,
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<config::TCharacterConfigurationManager> pCharacterConfigurationManager,
    std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper, const QDir &userDirectory,
    std::shared_ptr<::shared::TPlayerFileWriter> pWriter)
    : m_pContainerStorage(std::move(pContainerStorage))
    , m_pGameActionContextHelper(std::move(pGameActionContextHelper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pCharacterConfigurationManager(std::move(pCharacterConfigurationManager))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_userDirectory(userDirectory)
    , m_pWriter(pWriter ? std::move(pWriter) : std::make_shared<::shared::TPlayerFileWriter>())
{
}

TGenericGameActionHandler::~TGenericGameActionHandler() = default;

void TGenericGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    const auto type = pGameAction->getActionType();
    // Every action of the session passes here, so this is where one of a type
    // that nothing knows is noticed.
    if (!findGameActionTypeInfo(type)) {
        qWarning().noquote() << QStringLiteral("Unknown Game Action (%1)").arg(gameActionTypeNumber(type));
        return;
    }
    // The type number selects the case and the cast then confirms the class, so a handler can rely
    // on a non-null action. Types that share a message also share a case.
    try {
        switch (type) {
        case TGameActionUse::ActionType:
        case TGameActionOpen::ActionType:
        case TGameActionOpenInNewWindow::ActionType:
            // Open and open in a new window are cast to the class of use; handleUseAction reads
            // the type again to tell the three apart.
            if (auto pUse = as<TGameActionUse>(pGameAction))
                handleUseAction(pUse);
            break;
        case TGameActionLook::ActionType:
            if (auto pLook = as<TGameActionLook>(pGameAction))
                handleLookAction(pLook);
            break;
        case TGameActionWrap::ActionType:
        case TGameActionUnwrap::ActionType:
            if (auto pWrap = as<TGameActionUse>(pGameAction))
                handleWrapAndUnwrapAction(pWrap);
            break;
        case TGameActionRotate::ActionType:
            if (auto pRotate = as<TGameActionRotate>(pGameAction))
                handleRotateAction(pRotate);
            break;
        case TGameActionConfigureShowOffSocket::ActionType:
            if (auto pSocket = as<TGameActionConfigureShowOffSocket>(pGameAction))
                handleConfigureShowOffSocketAction(pSocket);
            break;
        case TGameActionTeleportToCoordinate::ActionType:
            if (auto pTeleport = as<TGameActionTeleportToCoordinate>(pGameAction))
                handleTeleportToCoordinateAction(pTeleport);
            break;
        case TGameActionBrowseField::ActionType:
            if (auto pBrowse = as<TGameActionBrowseField>(pGameAction))
                handleBrowseFieldAction(pBrowse);
            break;
        case TGameActionMoveUp::ActionType:
            if (auto pMoveUp = as<TGameActionMoveUp>(pGameAction))
                handleMoveUpAction(pMoveUp);
            break;
        case TGameActionQuitGame::ActionType:
            if (auto pQuit = as<TGameActionQuitGame>(pGameAction))
                handleQuitGameAction(pQuit);
            break;
        case TGameActionToggleCreatureHudsVisible::ActionType:
            handleToggleCreatureHudsVisibleGameAction();
            break;
        case TGameActionChangeCharacter::ActionType:
            if (auto pChange = as<TGameActionChangeCharacter>(pGameAction))
                handleChangeCharacterAction(pChange);
            break;
        case EGameActionType::ToggleFpsLagIndicator:
            handleToggleFpsLagIndecatorGameAction();
            break;
        case EGameActionType::ToggleFullscreen:
            handleToggleFullscreenAction();
            break;
        case TGameActionSmartClick::ActionType:
            if (auto pSmartClick = as<TGameActionSmartClick>(pGameAction)) {
                // A smart click is only a wrapper: the action within is published in its place,
                // and a click without one does nothing.
                if (pSmartClick->getInnerAction())
                    emit publishGameAction(pSmartClick->getInnerAction());
            }
            break;
        case TGameActionRequestResourceBalance::ActionType:
            if (auto pBalance = as<TGameActionRequestResourceBalance>(pGameAction))
                handleRequestResourceBalanceAction(pBalance);
            break;
        case EGameActionType::ResetHuntingSession:
            handleResetHuntingSessionAction();
            break;
        case TGameActionSaveTextToFile::ActionType:
            if (auto pSave = as<TGameActionSaveTextToFile>(pGameAction))
                handleSaveTextToFile(pSave);
            break;
        case TGameActionSaveJsonDocumentToFile::ActionType:
            if (auto pSave = as<TGameActionSaveJsonDocumentToFile>(pGameAction))
                handleSaveJsonDocumentToFile(pSave);
            break;
        case EGameActionType::ToggleSound:
            handleToggleSoundGameAction();
            break;
        // Types that are known but have no case above end here silently; only unknown ones cause
        // the warning before the switch.
        default:
            break;
        }
    } catch (const std::exception &error) {
        // An action that cannot be carried out must not take the click or key
        // that made it down with it.
        qWarning().noquote() << QStringLiteral("Game action %1 failed: %2")
                                    .arg(gameActionTypeNumber(type))
                                    .arg(QString::fromUtf8(error.what()));
    }
}

// Fills the two parts that the look, use, wrap, rotate and show-off socket messages have in
// common. A message type fits when it has a position and an object field of the kinds the helper
// expects.
template<typename Message>
void TGenericGameActionHandler::fillObjectMessage(const TGameActionOnObject &action, Message &message) const
{
    m_pGameActionContextHelper->fillObjectPosition(action.getLocation(), *message.mutable_position());
    m_pGameActionContextHelper->fillObjectIdentifier(action.getObject(), *message.mutable_object());
}

void TGenericGameActionHandler::handleLookAction(std::shared_ptr<TGameActionLook> pGameActionLook)
{
    pp::GameclientMessageLook message;
    fillObjectMessage(*pGameActionLook, message);
    emit sendLook(message);
}

void TGenericGameActionHandler::handleUseAction(std::shared_ptr<TGameActionUse> pGameActionUse)
{
    pp::GameclientMessageUseObject message;
    // This must come before the switch, since the open case reads the container id back from the
    // position. An object in container 3 gives index 3, and one outside a container gives 0.
    fillObjectMessage(*pGameActionUse, message);
    switch (pGameActionUse->getActionType()) {
    case TGameActionOpen::ActionType:
        // Opening replaces the window of the container the object lies in.
        message.set_index(
            message.position().has_container() ? message.position().container().container_id() : 0);
        break;
    case TGameActionOpenInNewWindow::ActionType:
        // The optional is tested, not the number in it, because 0 is a valid id. With 0, 1 and 3
        // in use the new window gets 2.
        if (const auto containerID = m_pContainerStorage->nextFreeContainerId()) {
            message.set_index(*containerID);
            break;
        }
        // Every id is open: the server would replace a window the player has.
        qWarning() << "No container id is free for a new window; the container is not opened";
        // Returning here, not breaking, skips the send below, so no message goes out with an index
        // unset.
        return;
    default:
        message.set_index(PlainUseIndex);
        break;
    }
    emit sendUseObject(message);
}

void TGenericGameActionHandler::handleBrowseFieldAction(
    std::shared_ptr<TGameActionBrowseField> pBrowseFieldAction)
{
    const auto pField =
        std::dynamic_pointer_cast<TLocationWorldMapCoordinateContext>(pBrowseFieldAction->getLocation());
    // Only a map field can be browsed.
    if (!pField)
        return;
    pp::GameclientMessageBrowseField message;
    setCoordinate(*message.mutable_coordinate(), pField->getCoordinate());
    emit sendBrowseField(message);
}

void TGenericGameActionHandler::handleMoveUpAction(std::shared_ptr<TGameActionMoveUp> pMoveUpAction)
{
    const auto pSlot =
        std::dynamic_pointer_cast<TLocationContainerWithSlotGameActionContext>(pMoveUpAction->getLocation());
    // Moving up makes sense only for an object in a container slot; other locations are ignored.
    if (!pSlot)
        return;
    // The destination is the same container with a special slot number in place of a real slot.
    auto pDestination = std::make_shared<TLocationContainerWithSlotGameActionContext>(
        pSlot->getContainerID(), TLocationContainerWithSlotGameActionContext::MoveUpSlot);
    // The move is published as an ordinary move action, not sent from here, and it takes the whole
    // content so that no amount is left open.
    emit publishGameAction(std::make_shared<TGameActionMoveObject>(pMoveUpAction->getLocation(),
        pMoveUpAction->getObject(), TGameActionMoveObject::WholeContent, pDestination, false));
}

// Serves both directions with one toggle message. It names the object and its position but not
// whether wrapping or unwrapping was chosen.
void TGenericGameActionHandler::handleWrapAndUnwrapAction(std::shared_ptr<TGameActionUse> pAction)
{
    pp::GameclientMessageToggleWrapState message;
    fillObjectMessage(*pAction, message);
    emit sendToggleWrapState(message);
}

void TGenericGameActionHandler::handleConfigureShowOffSocketAction(
    std::shared_ptr<TGameActionConfigureShowOffSocket> pConfigureShowOffSocketAction)
{
    pp::GameclientMessageConfigureShowOffSocket message;
    fillObjectMessage(*pConfigureShowOffSocketAction, message);
    emit sendConfigureShowOffSocket(message);
}

void TGenericGameActionHandler::handleRotateAction(std::shared_ptr<TGameActionRotate> pRotateAction)
{
    pp::GameclientMessageTurnObject message;
    fillObjectMessage(*pRotateAction, message);
    emit sendTurnObject(message);
}

void TGenericGameActionHandler::handleQuitGameAction(std::shared_ptr<TGameActionQuitGame>)
{
    emit sendQuitGame(pp::GameclientMessageQuitGame());
}

// No protocol message is sent from here; the receiver of the signal has to do the rest.
void TGenericGameActionHandler::handleChangeCharacterAction(std::shared_ptr<TGameActionChangeCharacter>)
{
    emit showCharacterSelectionDialog();
}

void TGenericGameActionHandler::handleToggleFullscreenAction()
{
    // The options are taken as a copy, changed in one field and stored as a whole, so the other
    // window settings keep their values.
    config::TClientWindowOptions options = m_pClientOptions->getClientWindowOptions();
    options.borderless = !options.borderless;
    m_pClientOptions->setClientWindowOptions(options);
}

void TGenericGameActionHandler::handleRequestResourceBalanceAction(
    std::shared_ptr<TGameActionRequestResourceBalance> pRequestResourceBalanceAction)
{
    const std::int32_t resourceType = pRequestResourceBalanceAction->getValue();
    // An unlisted type throws before a message is built. When the request came through
    // handleGameAction, the exception ends there as a logged warning.
    if (std::find(ResourceTypes.begin(), ResourceTypes.end(), resourceType) == ResourceTypes.end())
        throw std::runtime_error("unhandled enum value");
    pp::GameclientMessageRequestResourceBalance message;
    message.set_resource_type(resourceType);
    emit sendRequestResourceBalance(message);
}

void TGenericGameActionHandler::handleTeleportToCoordinateAction(
    std::shared_ptr<TGameActionTeleportToCoordinate> pTeleportToCoordinateGameAction)
{
    pp::GameclientMessageTeleport message;
    setCoordinate(*message.mutable_destination(), pTeleportToCoordinateGameAction->getValue());
    emit sendTeleport(message);
}

void TGenericGameActionHandler::handleResetHuntingSessionAction()
{
    if (m_pCharacterConfigurationManager)
        cyclopedia::TAnalyticsStorages::of(*m_pCharacterConfigurationManager).resetHuntingSession();
}

void TGenericGameActionHandler::handleToggleCreatureHudsVisibleGameAction()
{
    config::TClientOptions &options = *m_pClientOptions;
    // A display counts as having content when at least one of its parts is switched on. One
    // without content is left out of the switching, so that a key press is not spent on a change
    // the player could not see.
    const bool playerHasContent = anyOptionSet(options,
        { EClientOption::playerShowName, EClientOption::playerShowHealth, EClientOption::playerShowMana,
            EClientOption::playerShowMarks });
    const bool creatureHasContent = anyOptionSet(options,
        { EClientOption::creatureShowName, EClientOption::creatureShowHealth,
            EClientOption::creatureShowMarks, EClientOption::creatueShowNpcIcon });
    const bool playerOn = options.getBoolOption(EClientOption::playerHudEnabled);
    // Both states are read before anything is written, so the decisions below rest on the values
    // from before the key press.
    const bool creatureOn = options.getBoolOption(EClientOption::creatureHudEnabled);
    if (playerHasContent && creatureHasContent) {
        // Both on, player off, creatures off, both off, and round again.
        if (playerOn) {
            // Written as player and creature digits, the states run 11, 01, 10, 00 and back to 11,
            // like a two-digit binary counter with the creature digit first to borrow from the
            // player digit.
            options.setBoolOption(EClientOption::playerHudEnabled, false);
        } else {
            options.setBoolOption(EClientOption::playerHudEnabled, true);
            options.setBoolOption(EClientOption::creatureHudEnabled, !creatureOn);
        }
    } else if (playerHasContent) {
        // With content on one side only, that side simply goes on and off and the other option is
        // left alone. With content on neither side, nothing changes.
        options.setBoolOption(EClientOption::playerHudEnabled, !playerOn);
    } else if (creatureHasContent) {
        options.setBoolOption(EClientOption::creatureHudEnabled, !creatureOn);
    }
}

// Shared path for saving: the caller supplies only the step that writes to a given path. That step
// runs after resolveSavePath has accepted the name; if it throws, write is not called.
void TGenericGameActionHandler::saveFile(
    const QString &fileName, std::function<void(const QString &path)> write)
{
    // The job captures its own copies of the folder, the name and the write step, because it may
    // run after this call has returned.
    m_pWriter->writeRequestedFile(
        // The folder by its path: a QDir shared with this thread fills its caches on use.
        [userDirectory = m_userDirectory.path(), fileName, write = std::move(write)] {
            const QString path = resolveSavePath(QDir(userDirectory), fileName);
            write(path);
            return path;
        },
        this,
        [this, fileName](const QString &, const QString &failure) {
            // An empty failure text means success, which stays silent. The status line shows the
            // name without its folders, so "logs/a.txt" appears as "a.txt".
            if (!failure.isEmpty())
                emit publishGameAction(std::make_shared<TGameActionSetStatusLine>(
                    qtTrId("save_file_failed").arg(QFileInfo(fileName).fileName())));
        });
}

void TGenericGameActionHandler::handleSaveTextToFile(std::shared_ptr<TGameActionSaveTextToFile> pAction)
{
    const TTextFile &file = pAction->getValue();
    // The text is converted to UTF-8 here, before the job is handed over, and the job owns the
    // bytes. It also holds the file system helper by shared pointer, which keeps the helper alive
    // until the write is done.
    saveFile(file.fileName, [pFiles = m_pFileSystemHelper, data = file.text.toUtf8()](const QString &path) {
        pFiles->getFileSystemHelper()->writeFile(path, data);
    });
}

void TGenericGameActionHandler::handleSaveJsonDocumentToFile(
    std::shared_ptr<TGameActionSaveJsonDocumentToFile> pAction)
{
    const TJsonDocumentFile &file = pAction->getValue();
    // The document is captured by value because file only refers into the action, which can be
    // gone by the time the job runs.
    saveFile(file.fileName, [pFiles = m_pFileSystemHelper, document = file.document](const QString &path) {
        pFiles->writeJsonFile(path, document);
    });
}

void TGenericGameActionHandler::handleToggleSoundGameAction()
{
    const int volume = m_pClientOptions->getIntOption(EClientOption::soundMasterVolume);
    // The volume itself serves as the mute state. At 70, the first toggle stores 70 as the old
    // volume and sets 0; the next finds 0 and brings 70 back.
    if (volume != 0) {
        // The old volume must be stored before the current one is set to 0, and only when it is
        // not 0, or the value to return to would be lost.
        m_pClientOptions->setIntOption(EClientOption::soundMasterVolumeOld, volume);
        m_pClientOptions->setIntOption(EClientOption::soundMasterVolume, 0);
    } else {
        // If the stored volume is 0 as well, the sound stays off.
        m_pClientOptions->setIntOption(EClientOption::soundMasterVolume,
            m_pClientOptions->getIntOption(EClientOption::soundMasterVolumeOld));
    }
}

void TGenericGameActionHandler::handleToggleFpsLagIndecatorGameAction()
{
    // The state lives only in the client options, so the toggle reads it afresh and writes back
    // the opposite.
    m_pClientOptions->setBoolOption(EClientOption::showFpsLagIndicator,
        !m_pClientOptions->getBoolOption(EClientOption::showFpsLagIndicator));
}

} // namespace dravo::input

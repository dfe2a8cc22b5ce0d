/*
 * Shows the equipment and outfit of an inspected player when the session's protocol handler asks
 * for it. showPlayer arranges the received objects into a fixed list, one entry per equipment slot
 * followed by the player's own, and opens the dialog. The buttons publish game actions for the
 * clipboard, the character page and the skill wheel. Unlike the data, the connection to the
 * handler outlives closeDialog and changes only with the session.
 */
#include "game/view/inspection/TInspectPlayerDialogController.h"

#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "creatures/creature/TCreature.h"
#include "game/IGameSession.h"
#include "game/protocol/TGameProtocolMessageHandler.h"
#include "game/view/inspection/InspectionLists.h"
#include "game/view/inspection/TInspectObjectQMLData.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "input/gameactions/GameActionType.h"

#include <QUrl>

namespace dravo::game {

TInspectPlayerDialogController::TInspectPlayerDialogController(QQmlEngine *pEngine,
    QQuickItem *pDialogParentItem, std::shared_ptr<config::TClientOptions> pClientOptions,
    gamewindow::TMouseCursorController *pMouseCursorController, QObject *pParent)
    : gamewindow::TDialogControllerBase(pEngine, pDialogParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMouseCursorController(pMouseCursorController)
{
}

TInspectPlayerDialogController::~TInspectPlayerDialogController()
{
    // The entries have no QObject parent, so the remaining ones must be deleted here.
    qDeleteAll(m_ObjectList);
}

void TInspectPlayerDialogController::createDialog()
{
    if (!dialogItem())
        createDialogItem(QUrl(QStringLiteral("qrc:/qml/InspectPlayerDialog.qml")));
}

void TInspectPlayerDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    closeDialog();
    // closeDialog leaves the connections alone in this class, so they are cut here. Otherwise an
    // old handler that is still alive could go on opening the dialog.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getGameProtocolMessageHandler()) {
        m_Connections.add(
            connect(pHandler.get(), &TGameProtocolMessageHandler::requestOpenInspectPlayerDialog, this,
                &TInspectPlayerDialogController::showPlayer));
    }
}

bool TInspectPlayerDialogController::clientSettingSmoothFiltering() const
{
    return smoothFilteringOption(m_pClientOptions.get());
}

bool TInspectPlayerDialogController::showCharacterInfoButton() const
{
    // The empty check protects the call to last(), which requires a non-empty list.
    if (!m_pGameSession || m_ObjectList.isEmpty())
        return false;
    // The session hands out the creature as a weak pointer. If it is gone, no button is shown. The
    // comparison uses the last entry, because showPlayer places the player there.
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    return pPlayer &&
        pPlayer->getName() == static_cast<const TInspectObjectQMLData *>(m_ObjectList.last())->objectName();
}

void TInspectPlayerDialogController::showPlayer(
    std::vector<gamewindow::TInspectObjectData> InspectObjectList, std::uint32_t InspectedPlayerId)
{
    closeDialog();
    if (!InspectObjectList.empty()) {
        QList<QObject *> entries;
        // All slots get a blank entry first, whether or not an object follows, so that a position
        // in the list always means the same slot.
        for (int slot = 1; slot <= EquipmentSlotCount; ++slot)
            entries.append(new TInspectObjectQMLData(slot));
        auto *pPlayerEntry = new TInspectObjectQMLData(gamewindow::TInspectObjectData::NoSlot);
        entries.append(pPlayerEntry);
        for (const gamewindow::TInspectObjectData &object : InspectObjectList) {
            // Slots count from 1 and list positions from 0: slot 1 goes to position 0 and slot 10
            // to position 9. The range check keeps the server's number from indexing outside the
            // list. If a slot occurs twice, the later object wins.
            if (object.slot >= 1 && object.slot <= EquipmentSlotCount)
                static_cast<TInspectObjectQMLData *>(entries[object.slot - 1])->setInspectObjectData(object);
        }
        // The player's own entry comes last, with the outfit.
        const gamewindow::TInspectObjectData &last = InspectObjectList.back();
        // If the last object has no outfit, the player's entry stays blank instead of showing a
        // piece of equipment as the player. The cast also gives null for a missing instance.
        if (dynamic_cast<const appearances::TOutfitAppearanceInstance *>(last.pAppearanceInstance.get()) !=
            nullptr)
            pPlayerEntry->setInspectObjectData(last);
        replaceList(std::move(entries));
    }
    // Set even for an empty list. In that case the dialog opens without entries, and
    // openSkillWheelDialog still refuses because it checks the list as well.
    m_InspectedPlayer = InspectedPlayerId;
    createDialog();
    showDialog();
}

void TInspectPlayerDialogController::closeDialog()
{
    // A pointing hand set while the dialog was open must not outlast it. The cursor controller is
    // optional, hence the check.
    if (m_pMouseCursorController) {
        m_pMouseCursorController->setPointingHand(false);
        m_pMouseCursorController->refreshCursor();
    }
    replaceList({});
    gamewindow::TDialogControllerBase::closeDialog();
}

void TInspectPlayerDialogController::okButtonClicked()
{
    closeDialog();
}

void TInspectPlayerDialogController::openCharacterInfoClicked()
{
    input::TCyclopediaPage page;
    page.page = CyclopediaCharacterInfoPage;
    // The action is published before closing, while the dialog's state is still intact.
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(page));
    closeDialog();
}

void TInspectPlayerDialogController::copyToClipboarClicked(const QString &Text)
{
    emit publishGameAction(std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(Text));
}

void TInspectPlayerDialogController::openSkillWheelDialog()
{
    // The id is kept after closing, so it is the empty list that tells that no player is shown any
    // more. An id of 0 counts as no player.
    if (!m_pGameSession || m_ObjectList.isEmpty() || m_InspectedPlayer == 0)
        return;
    emit publishGameAction(std::make_shared<input::TGameActionCreature>(
        input::EGameActionType::InspectSkillWheel, m_InspectedPlayer));
}

void TInspectPlayerDialogController::replaceList(QList<QObject *> objects)
{
    replaceInspectionList(m_ObjectList, std::move(objects), [this] { emit inspectObjectListChanged(); });
}

} // namespace dravo::game

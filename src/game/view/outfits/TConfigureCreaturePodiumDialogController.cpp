/*
 * Runs the creature podium dialog from the server's request to the player's answer.
 * connectToGameSession listens to the session's player handler and takes the session's dialog
 * storage; when the handler signals, the request in that storage fills the dialog's state and the
 * dialog is shown. The view reports a pick through onIndexChanged, which looks up the race among
 * the offered skins and builds a new preview. onOkClicked publishes the state as a game action and
 * closes the dialog. m_pRequest ties these steps together, as both the skin lookup and the answer
 * read from it.
 */
#include "game/view/outfits/TConfigureCreaturePodiumDialogController.h"

#include "appearances/outfit/OutfitColorPalette.h"
#include "game/IGameSession.h"
#include "game/outfits/TOutfitDialogStorage.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "game/view/outfits/OutfitPreviewSmoothing.h"
#include "input/gameactions/PlayerGameActions.h"
#include "qmlcomponents/valuetypes/TOutfitColorQmlType.h"
#include "qmlcomponents/valuetypes/TOutfitPresetQmlType.h"

#include <QUrl>

#include <algorithm>

namespace dravo::game {
namespace {

using qmlcomponents::TOutfitPresetQmlType;

// Compares the race and the whole outfit, so two skins of one race that differ only in a colour or
// an add-on stay distinct.
bool sameSkin(const TBossSkinData &skin, const TPodiumOutfit &outfit, std::uint32_t race)
{
    const TPodiumOutfit &other = skin.outfit;
    return skin.race == race && other.outfitId == outfit.outfitId &&
        other.colors.head == outfit.colors.head && other.colors.torso == outfit.colors.torso &&
        other.colors.legs == outfit.colors.legs && other.colors.detail == outfit.colors.detail &&
        other.firstAddOn == outfit.firstAddOn && other.secondAddOn == outfit.secondAddOn &&
        other.isObjectOutfit == outfit.isObjectOutfit;
}

} // namespace

TConfigureCreaturePodiumDialogController::TConfigureCreaturePodiumDialogController(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceFactory,
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine, QQuickItem *pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pAppearanceFactory(std::move(pAppearanceFactory))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pOutfitPreset(makeUniqueQmlOwned<TOutfitPresetQmlType>())
{
}

// Defined here, where the preset type is complete; the header only declares its name.
TConfigureCreaturePodiumDialogController::~TConfigureCreaturePodiumDialogController() = default;

void TConfigureCreaturePodiumDialogController::createDialog()
{
    // An existing item is kept, so this can be called before every show.
    if (dialogItem())
        return;
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/ConfigureCreaturePodiumDialog.qml")));
    applyOutfitPreviewSmoothing(dialogItem(), m_pClientOptions.get());
}

void TConfigureCreaturePodiumDialogController::connectToGameSession(
    std::shared_ptr<IGameSession> pGameSession)
{
    // The old session's connections go first, so that its handler can no longer open this dialog.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // Without a storage the show slot returns at once. That is the state a null session leaves
    // behind.
    m_pStorage.reset();
    if (!m_pGameSession)
        return;
    if (auto pHandler = m_pGameSession->getPlayerProtocolMessageHandler()) {
        m_Connections.add(
            connect(pHandler.get(), &TPlayerProtocolMessageHandler::showConfigureCreaturePodiumDialog, this,
                &TConfigureCreaturePodiumDialogController::onShowConfigureCreaturePodiumDialog));
    }
    m_pStorage = m_pGameSession->getOutfitDialogStorage();
}

void TConfigureCreaturePodiumDialogController::onShowConfigureCreaturePodiumDialog()
{
    if (!m_pStorage || !m_pStorage->m_pConfigureCreaturePodiumData)
        return;
    // Sharing the request keeps it, and the reference below, alive even if the storage later takes
    // a new one.
    m_pRequest = m_pStorage->m_pConfigureCreaturePodiumData;
    const TConfigureCreaturePodiumData &request = *m_pRequest;
    // Outfit id 0 means no boss is set yet, and the boss then starts visible whatever showBoss
    // says. With any other id, showBoss decides.
    m_ShowOutfit = request.bossOutfit.outfitId != 0 ? request.showBoss : true;
    m_ShowSocket = request.showPodium;
    m_Direction = request.lookDirection;
    m_SocketTypeID = request.podiumObjectTypeId;
    previewOutfit(request.bossOutfit);

    const auto found = std::find_if(request.skins.begin(), request.skins.end(),
        [&request](const TBossSkinData &skin) { return sameSkin(skin, request.bossOutfit, request.race); });
    m_SelectedIndex = found == request.skins.end() ? -1 : static_cast<int>(found - request.skins.begin());
    emit selectedIndexChanged();
    setChosenRace(request.race);

    m_BossSkins.sourceList().setElements(request.skins);
    // Drops the search text of the previous showing, which would otherwise hide some of the new
    // skins.
    m_BossSkins.setOutfitNameFilter(QString());
    // Sorts and filters afresh even when the setter above returned early because the filter was
    // already empty.
    m_BossSkins.invalidate();
    createDialog();
    showDialog();
}

void TConfigureCreaturePodiumDialogController::setSelectedIndex(int value)
{
    m_SelectedIndex = value;
    emit selectedIndexChanged();
}

// Signals only a real change, unlike setSelectedIndex.
void TConfigureCreaturePodiumDialogController::setChosenRace(int value)
{
    if (m_ChosenRace == value)
        return;
    m_ChosenRace = value;
    emit chosenRaceChanged();
}

// Searches in the request's order, not the sorted one; if several skins share the race, the first
// wins. The pointer leads into m_pRequest's list and is valid only as long as that request is
// held.
const TBossSkinData *TConfigureCreaturePodiumDialogController::firstSkinOfChosenRace() const
{
    if (!m_pRequest)
        return nullptr;
    const auto found = std::find_if(m_pRequest->skins.begin(), m_pRequest->skins.end(),
        [this](const TBossSkinData &skin) { return static_cast<int>(skin.race) == m_ChosenRace; });
    return found == m_pRequest->skins.end() ? nullptr : &*found;
}

int TConfigureCreaturePodiumDialogController::chosenOutfit() const
{
    const TBossSkinData *pSkin = firstSkinOfChosenRace();
    return pSkin ? pSkin->outfit.outfitId : 0;
}

// Builds a new preset instead of changing the current one, so that views get a different object
// and read all of its values again. Colour indexes are clamped on the way in.
void TConfigureCreaturePodiumDialogController::previewOutfit(const TPodiumOutfit &outfit)
{
    auto pPreset = makeUniqueQmlOwned<TOutfitPresetQmlType>();
    pPreset->setOutfitID(outfit.outfitId);
    pPreset->outfitColor()->setHeadColorIndex(appearances::clampOutfitColorIndex(outfit.colors.head));
    pPreset->outfitColor()->setTorsoColorIndex(appearances::clampOutfitColorIndex(outfit.colors.torso));
    pPreset->outfitColor()->setLegsColorIndex(appearances::clampOutfitColorIndex(outfit.colors.legs));
    pPreset->outfitColor()->setDetailColorIndex(appearances::clampOutfitColorIndex(outfit.colors.detail));
    pPreset->setOutfitFirstAddOn(outfit.firstAddOn);
    pPreset->setOutfitSecondAddOn(outfit.secondAddOn);
    pPreset->setIsObjectOutfit(outfit.isObjectOutfit);
    // The old preset goes on the event loop, after the views let go of it.
    std::swap(m_pOutfitPreset, pPreset);
    // Sent while pPreset still holds the old preset, because views refer to that one until they
    // read the property again.
    emit selectedBossOutfitChanged();
}

// The race alone decides the preview; the index is only recorded.
void TConfigureCreaturePodiumDialogController::onIndexChanged(int SelectedIndex, int ChosenRace)
{
    setSelectedIndex(SelectedIndex);
    setChosenRace(ChosenRace);
    if (const TBossSkinData *pSkin = firstSkinOfChosenRace()) {
        previewOutfit(pSkin->outfit);
    } else {
        // A race that no offered skin has falls back to 0, which onOkClicked takes as no boss, and
        // to an empty preview.
        setChosenRace(0);
        previewOutfit(TPodiumOutfit());
    }
}

void TConfigureCreaturePodiumDialogController::onOkClicked()
{
    // There must be something to show: the podium, or a chosen boss that is visible. With the
    // podium hidden and race 0 nothing is sent and the dialog stays open; with the podium shown,
    // race 0 is accepted.
    if (!m_pRequest || !(m_ShowSocket || (m_ChosenRace != 0 && m_ShowOutfit)))
        return;
    // Position, stack position and object type come from the request, so the answer names the
    // podium that was asked about, even if the view has changed socketTypeID.
    emit publishGameAction(std::make_shared<input::TGameActionSetCreaturePodiumConfiguration>(
        input::TCreaturePodiumConfigurationData { m_ChosenRace, m_pRequest->podiumPosition,
            m_pRequest->podiumStackPosition, m_pRequest->podiumObjectTypeId,
            static_cast<std::uint8_t>(m_Direction), m_ShowSocket, m_ShowOutfit }));
    closeDialog();
}

void TConfigureCreaturePodiumDialogController::onCancelClicked()
{
    closeDialog();
}

// The item is destroyed here, so the next createDialog builds a new one.
void TConfigureCreaturePodiumDialogController::onControllerFinished()
{
    destroyDialog();
}

} // namespace dravo::game

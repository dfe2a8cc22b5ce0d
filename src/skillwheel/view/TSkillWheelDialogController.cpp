/*
 * Opens, switches and closes the skill-wheel dialog and turns message-box answers into actions. A
 * game action enters through handleGameAction and ends either in openDialogOnTab or in showNotice.
 * openDialogOnTab makes the item if needed, loads the server's wheel for the Wheel tab and leaves
 * the rest to switchTab, the one function that moves m_DialogTab. closeDialog undoes all of this
 * and also empties the wheels in the session's storage, so whatever must be saved has to be saved
 * before it runs. The skip window is shared state: the wheel page starts it, and an opening, an
 * own-wheel request or the timer ends it.
 */
#include "skillwheel/view/TSkillWheelDialogController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "creatures/creature/TCreature.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/dialogs/IDialogTabPage.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "shared/valuetypes/EResourceType.h"
#include "skillwheel/storage/TSkillWheelStorage.h"
#include "skillwheel/values/SkillWheelAccess.h"
#include "skillwheel/view/TFragmentWorkshopPageController.h"
#include "skillwheel/view/TGemAtelierPageController.h"
#include "skillwheel/view/TSkillWheelBoard.h"
#include "skillwheel/view/TSkillWheelExportController.h"
#include "skillwheel/view/TSkillWheelPageController.h"
#include "skillwheel/view/TSkillWheelPresetController.h"
#include "skillwheel/view/TSkillWheelPresetManagmentDialogController.h"

#include <QDebug>
#include <QUrl>

#include <exception>

namespace skillwheel {

using dravo::gamewindow::TMessageDialogButton;
using dravo::gamewindow::TMessageDialogController;
using EButton = TMessageDialogButton::EMessageDialogButtonIdentifier;

namespace {

// The footer's balances: gold in the bank and in the inventory, lesser and greater fragments.
constexpr std::int32_t BalanceResourceTypes[] { dravo::shared::ResourceInventoryGold,
    dravo::shared::ResourceBankGold, dravo::shared::ResourceLesserFragments,
    dravo::shared::ResourceGreaterFragments };

// Walks from the session through its configuration manager to the wheel storage. A null at either
// step gives a null result, which callers must test.
std::shared_ptr<TSkillWheelStorage> storageOf(const std::shared_ptr<dravo::game::IGameSession> &pSession)
{
    const auto pManager = pSession ? pSession->getCharacterConfigurationManager() : nullptr;
    return pManager ? pManager->getPart<TSkillWheelStorage>() : nullptr;
}

} // namespace

// Wires the pages and the message box to this controller. The pages get no session here; until
// connectToGameSession brings one, openDialogOnTab does nothing.
TSkillWheelDialogController::TSkillWheelDialogController(
    QString plannerUrlPrefix, QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QObject *pParent)
    : TDialogControllerBase(pEngine, pDialogParentItem, pParent)
    , m_pWheelPage(std::make_unique<TSkillWheelPageController>(
          std::move(plannerUrlPrefix), pEngine, pDialogParentItem))
    , m_pGemAtelierPage(std::make_unique<TGemAtelierPageController>(pEngine, pDialogParentItem))
    , m_pFragmentWorkshopPage(std::make_unique<TFragmentWorkshopPageController>())
    , m_pMessageDialog(std::make_unique<TMessageDialogController>(pEngine, pDialogParentItem))
{
    m_pMessageDialog->setCloseOnButtonClick(true);
    m_SkipWindowTimer.setInterval(SkipWindowMilliseconds);
    m_SkipWindowTimer.setSingleShot(true);
    connect(m_pMessageDialog.get(), &TMessageDialogController::acceptClicked, this,
        &TSkillWheelDialogController::onMessageDialogAcceptClicked);
    connect(m_pMessageDialog.get(), &TMessageDialogController::discardClicked, this,
        &TSkillWheelDialogController::onMessageDialogDiscardClicked);
    connect(&m_SkipWindowTimer, &QTimer::timeout, this, &TSkillWheelDialogController::endSkipWindow);
    using Page = TSkillWheelPageController;
    connect(
        m_pWheelPage.get(), &Page::publishGameAction, this, &TSkillWheelDialogController::publishGameAction);
    connect(m_pWheelPage.get(), &Page::closeConfirmed, this, &TSkillWheelDialogController::closeDialog);
    // The page announces that the next wheel of the own player should not bring the dialog up
    // again. Starting a running timer begins the 1000 ms anew, so the window counts from the
    // latest announcement.
    connect(m_pWheelPage.get(), &Page::preapareToSkipNextOpenForOwnPlayer, this, [this]() {
        m_SkipNextOpen = true;
        m_SkipWindowTimer.start();
    });
    connect(m_pWheelPage.get(), &Page::requestShowGemAtelier, this,
        &TSkillWheelDialogController::onRequestShowGemAtelier);
    connect(m_pWheelPage.get(), &Page::requestShowFragmentWorkshop, this,
        &TSkillWheelDialogController::onRequestShowFragmentWorkshop);
    // The list's type is spelled out because the two pointers have different classes, from which
    // no common element type could be deduced.
    for (dravo::gamewindow::IDialogTabPage *pPage :
        std::initializer_list<dravo::gamewindow::IDialogTabPage *> {
            m_pGemAtelierPage.get(), m_pFragmentWorkshopPage.get() })
        connect(pPage, &dravo::gamewindow::IDialogTabPage::publishGameAction, this,
            &TSkillWheelDialogController::publishGameAction);
}

// The dialog is closed while the pages and the session still exist, since closeDialog resets the
// pages and clears the session's storage. Releasing the session first would leave its wheels in
// place.
TSkillWheelDialogController::~TSkillWheelDialogController()
{
    closeDialog();
    endSkipWindow();
    QObject::disconnect(m_PremiumTimeConnection);
    m_pPremiumTimeStorage.reset();
    m_pGameSession.reset();
}

// A second call keeps the item that is already there, so callers may call it freely.
void TSkillWheelDialogController::createDialog()
{
    if (!dialogItem())
        createDialogItem(QUrl(QStringLiteral("qrc:/qml/SkillWheelDialog.qml")));
}

void TSkillWheelDialogController::connectToGameSession(
    std::shared_ptr<dravo::game::IGameSession> pGameSession)
{
    // Closing comes first, while m_pGameSession is still the old session, so that the old storage
    // is the one cleared.
    closeDialog();
    m_pWheelPage->connectToGameSession(pGameSession);
    m_pGemAtelierPage->connectToGameSession(pGameSession);
    m_pFragmentWorkshopPage->connectToGameSession(pGameSession);
    // Moved only after the three pages have received their copies; moving earlier would hand them
    // an empty pointer.
    m_pGameSession = std::move(pGameSession);
}

void TSkillWheelDialogController::setPremiumTimeStorage(
    std::shared_ptr<dravo::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Disconnecting the old storage first keeps its later changes from reaching this dialog. On
    // the first call the connection is empty and this has no effect.
    QObject::disconnect(m_PremiumTimeConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        m_PremiumTimeConnection =
            connect(m_pPremiumTimeStorage.get(), &dravo::game::TPremiumTimeStorage::premiumTimeChanged, this,
                &TSkillWheelDialogController::premiumStatusChanged);
    }
    // Emitted for a null storage too, because isPremium then turns to false.
    emit premiumStatusChanged();
}

QObject *TSkillWheelDialogController::wheelPageController() const
{
    return m_pWheelPage.get();
}

QObject *TSkillWheelDialogController::gemAtelierPageController() const
{
    return m_pGemAtelierPage.get();
}

QObject *TSkillWheelDialogController::fragmentWorkshopPageController() const
{
    return m_pFragmentWorkshopPage.get();
}

bool TSkillWheelDialogController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

// NoTabInitialState has no page and gives null, which switchTab takes as the request to show no
// tab.
dravo::gamewindow::IDialogTabPage *TSkillWheelDialogController::page(EDialogTab tab) const
{
    switch (tab) {
    case Wheel:
        return m_pWheelPage.get();
    case GemAtelier:
        return m_pGemAtelierPage.get();
    case FragmentWorkshop:
        return m_pFragmentWorkshopPage.get();
    default:
        return nullptr;
    }
}

// Hides the old page, shows the new one and records the tab. A request for the tab already shown
// returns early without a signal, while NoTabInitialState passes through each time and emits
// dialogTabChanged even if no tab was open.
void TSkillWheelDialogController::switchTab(EDialogTab tab)
{
    auto *pNewPage = page(tab);
    if (tab == m_DialogTab && pNewPage)
        return;
    if (tab != m_DialogTab) {
        if (auto *pOldPage = page(m_DialogTab))
            pOldPage->hideDialogTab();
    }
    if (pNewPage) {
        // Set before showDialogTab, which reads and resets it. GemAtelier to Wheel sets the flag
        // and the presets are not refreshed; NoTabInitialState to Wheel leaves it unset and they
        // are.
        if (tab == Wheel && m_DialogTab != NoTabInitialState)
            m_pWheelPage->setReturningFromOtherTab();
        pNewPage->showDialogTab();
        m_DialogTab = tab;
    } else {
        m_DialogTab = NoTabInitialState;
    }
    emit dialogTabChanged();
}

void TSkillWheelDialogController::requestTabSwitch(EDialogTab NewTab)
{
    if (NewTab != m_DialogTab)
        switchTab(NewTab);
}

// Closes the boxes that can lie over the dialog, whichever page owns them, so that no question
// outlives the state it was asked about.
void TSkillWheelDialogController::closeSubDialogs()
{
    m_pMessageDialog->closeDialog();
    m_pWheelPage->questionDialog()->closeDialog();
    m_pWheelPage->exporter()->exportDialog()->closeDialog();
    m_pWheelPage->presets()->presetManagementDialog()->closeDialog();
    m_pGemAtelierPage->dismantleDialog()->closeDialog();
}

// Brings the dialog up if it is not yet on the stack, then shows the tab. Without a session
// nothing happens, and a pending skip window stays as it is.
void TSkillWheelDialogController::openDialogOnTab(EDialogTab tab)
{
    if (!m_pGameSession)
        return;
    const auto pStorage = storageOf(m_pGameSession);
    // Skipping applies to the own wheel alone: if another player's wheel arrives within the
    // window, the dialog still opens. A skipped opening leaves out only the showing; the wheel is
    // loaded and the tab switched as usual.
    const bool skipped = m_SkipNextOpen && pStorage && pStorage->isLocalPlayer();
    if (!skipped && !isOnDialogStack()) {
        closeSubDialogs();
        if (!dialogItem()) {
            // A dialog that cannot be made stays closed; the player is told.
            try {
                createDialog();
            } catch (const std::exception &error) {
                qCritical() << "Skill wheel: the dialog could not be created:" << error.what();
            }
            // Without an engine the dialog runs headless and has no item to make.
            if (!dialogItem() && engine()) {
                // This return bypasses the call at the end of the function, so the window is ended
                // here as well.
                endSkipWindow();
                showNotice(CreationFailed, qtTrId("skill_wheel_dialog_creation_failed"), false);
                return;
            }
        }
        // The base version is called by name because the override in this class shows the dialog
        // only while there is no item, and by now there usually is one.
        TDialogControllerBase::showDialog();
        m_pWheelPage->board()->clearSelection();
    }
    // The server's wheel becomes the current one before the tab is shown, so the page draws the
    // right wheel. It replaces the current wheel even if the dialog was already open; the other
    // tabs leave that wheel alone.
    if (tab == Wheel)
        m_pWheelPage->useServerSkillWheelAsCurrent();
    switchTab(tab);
    endSkipWindow();
}

// Stops the timer together with the flag, so that an old timeout cannot cut a later window short.
// Calling it with no window open is harmless.
void TSkillWheelDialogController::endSkipWindow()
{
    m_SkipWindowTimer.stop();
    m_SkipNextOpen = false;
}

void TSkillWheelDialogController::showNotice(ENoticePurpose purpose, const QString &text, bool withCancel)
{
    // The purpose tells the button handlers what the answer means, so it is stored before the box
    // appears. A new notice overwrites the purpose of an unanswered one.
    m_NoticePurpose = purpose;
    const dravo::gamewindow::TMessageDialogButtons buttons = withCancel
        ? dravo::gamewindow::TMessageDialogButtons { TMessageDialogButton(EButton::OK, qtTrId("ok"),
                                                         TMessageDialogButton::ReturnKeys),
              TMessageDialogButton(EButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::EscapeKey) }
        : dravo::gamewindow::makeOkButtonAsCancel();
    m_pMessageDialog->setupMessageDialog(qtTrId("info"), text, buttons);
    m_pMessageDialog->showDialog();
}

void TSkillWheelDialogController::handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case dravo::input::EGameActionType::ShowSkillWheel:
        // An open dialog stays on its tab, for example GemAtelier; a closed one has
        // NoTabInitialState and opens on Wheel.
        openDialogOnTab(m_DialogTab == NoTabInitialState ? Wheel : m_DialogTab);
        break;
    case dravo::input::EGameActionType::NoSkillWheel:
        showNotice(CloseAfterNotice, qtTrId("skill_wheel_warning_no_skill_wheel").arg(SkillWheelMinimumLevel),
            false);
        break;
    case dravo::input::EGameActionType::SkillWheelPreviewOffer:
        showNotice(PreviewOffer,
            qtTrId("skill_wheel_warning_no_skill_wheel").arg(SkillWheelMinimumLevel) +
                qtTrId("skill_wheel_warning_no_skill_wheel_show_preview_part").arg(qtTrId("ok")),
            true);
        break;
    case dravo::input::EGameActionType::RequestOwnSkillWheel:
        // After an explicit request for the own wheel, the next one must open the dialog, so a
        // pending skip is dropped.
        endSkipWindow();
        break;
    case dravo::input::EGameActionType::SelectAtelierGem:
        // The action type is only a tag. The cast confirms that the object really carries a value,
        // and an action of another class is ignored.
        if (const auto *pSelect =
                dynamic_cast<const dravo::input::gameactions::TSelectAtelierGemGameAction *>(
                    pGameAction.get()))
            onRequestShowGemAtelier(pSelect->getValue());
        break;
    case dravo::input::EGameActionType::SelectFragmentWorkshopMod:
        if (const auto *pSelect =
                dynamic_cast<const dravo::input::gameactions::TSelectFragmentWorkshopModGameAction *>(
                    pGameAction.get()))
            onRequestShowFragmentWorkshop(pSelect->getValue().modID, pSelect->getValue().flag);
        break;
    default:
        break;
    }
}

// The exchange takes the purpose and resets it in one step, so an answer takes effect once.
// Accepting matters for PreviewOffer alone.
void TSkillWheelDialogController::onMessageDialogAcceptClicked()
{
    if (std::exchange(m_NoticePurpose, NoNotice) == PreviewOffer)
        requestSkillWheelPreview();
}

// Only CloseAfterNotice closes the dialog here. Declining a PreviewOffer just clears the purpose.
void TSkillWheelDialogController::onMessageDialogDiscardClicked()
{
    if (std::exchange(m_NoticePurpose, NoNotice) == CloseAfterNotice)
        closeDialog();
}

// Puts an empty wheel into the storage and then asks for it to be shown. Without a storage nothing
// is published.
void TSkillWheelDialogController::requestSkillWheelPreview()
{
    const auto pStorage = storageOf(m_pGameSession);
    if (!pStorage)
        return;
    // These defaults, a placeholder name and the knight, stand when the player's creature no
    // longer exists.
    QString name = qtTrId("skill_wheel_dialog_name_dummy");
    ESkillWheelVocation vocation = WheelKnight;
    if (const auto pPlayer = m_pGameSession->getPlayerCreature().lock()) {
        // The own vocation is the player data's: the server need not tell it
        // with the player's creature. A vocation the wheel does not know
        // shows no preview.
        const auto pPlayerData = m_pGameSession->getPlayerData();
        try {
            vocation = TransformCreatureToSkillWheelVocation(
                pPlayerData ? pPlayerData->getVocation() : pPlayer->getVocation());
        } catch (const std::exception &error) {
            qWarning() << "Skill wheel: no preview:" << error.what();
            // NoNotice means that answering this box triggers nothing further.
            showNotice(NoNotice, qtTrId("skill_wheel_dialog_preview_failed"), false);
            return;
        }
        name = pPlayer->getName();
    }
    // The storage is filled before ShowSkillWheel goes out, because opening on the Wheel tab
    // copies the server's wheel from there.
    pStorage->resetServerSkillWheel(name, vocation);
    emit publishGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::ShowSkillWheel));
    // One request goes out per resource type, four in all.
    for (const std::int32_t resourceType : BalanceResourceTypes)
        emit publishGameAction(
            std::make_shared<dravo::input::TGameActionRequestResourceBalance>(resourceType));
}

// Also runs when the dialog is not open, from connectToGameSession and the destructor, so each
// step has to tolerate that.
void TSkillWheelDialogController::closeDialog()
{
    closeSubDialogs();
    // Hides the current page and resets the tab, so the next opening counts as a first one and
    // refreshes the presets.
    switchTab(NoTabInitialState);
    TDialogControllerBase::closeDialog();
    m_pWheelPage->clearData();
    m_pGemAtelierPage->resetView();
    m_pFragmentWorkshopPage->resetView();
    if (const auto pStorage = storageOf(m_pGameSession)) {
        pStorage->clearServerSkillWheel();
        pStorage->clearCurrentSkillWheel();
    }
}

// With an existing item this only closes the boxes above the dialog; creating and showing happen
// on the first call.
void TSkillWheelDialogController::showDialog()
{
    closeSubDialogs();
    if (!dialogItem()) {
        createDialog();
        TDialogControllerBase::showDialog();
    }
}

// Unsaved changes make the page ask first. Its closeConfirmed signal then leads back to
// closeDialog.
void TSkillWheelDialogController::requestClose()
{
    if (m_pWheelPage->isWheelDirty())
        m_pWheelPage->requestClose();
    else
        closeDialog();
}

void TSkillWheelDialogController::onOkClicked()
{
    // Saving comes first, since closeDialog clears the current wheel that is to be saved.
    m_pWheelPage->presets()->requestSaveCurrentPreset();
    closeDialog();
}

void TSkillWheelDialogController::onApplyClicked()
{
    m_pWheelPage->presets()->requestSaveCurrentPreset();
}

// Acts on the tab in view: Wheel loses its points, GemAtelier its socketed gems, and
// FragmentWorkshop is unaffected.
void TSkillWheelDialogController::onResetClicked()
{
    if (m_DialogTab == Wheel)
        m_pWheelPage->restSkillGrid();
    else if (m_DialogTab == GemAtelier)
        m_pGemAtelierPage->unsocketAllGems();
}

void TSkillWheelDialogController::getPremiumClicked()
{
    emit publishGameAction(std::make_shared<dravo::input::TGameActionOpenStore>(
        dravo::store::TStoreOpenParameters::premiumCategory()));
    // The store request is already out at this point; a player who then keeps the dialog open
    // because of unsaved changes still gets the store.
    if (m_pWheelPage->isWheelDirty())
        m_pWheelPage->requestClose();
    else
        closeDialog();
}

void TSkillWheelDialogController::requestCopyExportCodeToClipboarClicked()
{
    m_pWheelPage->exporter()->requestCopyExportCodeToClipboard();
}

void TSkillWheelDialogController::onRequestShowGemAtelier(std::optional<int> GemId)
{
    // An open atelier is not reopened, so its state survives the selection.
    if (m_DialogTab != GemAtelier)
        openDialogOnTab(GemAtelier);
    // The tab is tested again because opening can fail, for instance without a session. No gem is
    // then selected on a page that is not shown.
    if (GemId && m_DialogTab == GemAtelier)
        m_pGemAtelierPage->selectGem(*GemId, true);
}

void TSkillWheelDialogController::onRequestShowFragmentWorkshop(
    std::optional<int> ModId, std::optional<bool> IsBasicMod)
{
    if (m_DialogTab != FragmentWorkshop)
        openDialogOnTab(FragmentWorkshop);
    // The id alone does not name a mod, so both values must be present. Note that selectMod takes
    // the flag before the id.
    if (ModId && IsBasicMod && m_DialogTab == FragmentWorkshop)
        m_pFragmentWorkshopPage->selectMod(*IsBasicMod, *ModId);
}

} // namespace skillwheel

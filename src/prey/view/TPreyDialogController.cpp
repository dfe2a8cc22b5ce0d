/*
 * Opens and closes the prey dialog, keeps at most one of its two pages active and passes the
 * pages' game actions on. A game action or QML names a tab, showDialog checks the player and slot
 * data, and switchToTab hides the old page and shows the new one. Both pages exist from
 * construction and get each session through connectToGameSession, which first closes what belongs
 * to the last one. Premium time arrives separately and is kept across sessions.
 */
#include "prey/view/TPreyDialogController.h"

#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "prey/handlers/TPreyProtocolMessageHandler.h"
#include "prey/storage/TPreyHuntingTaskStorage.h"
#include "prey/storage/TPreyStorage.h"
#include "prey/view/PreyStoreOffers.h"
#include "prey/view/TPreyHuntingTasksPageController.h"
#include "prey/view/TPreyPreyPageController.h"
#include "shared/valuetypes/EResourceType.h"

namespace dravo::prey {

namespace {

using gamewindow::TMessageDialogController;

// Gold in the bank and carried, prey wildcards, hunting-task tokens.
constexpr std::array<std::int32_t, 4> ShownBalances { shared::ResourceBankGold, shared::ResourceInventoryGold,
    shared::ResourcePreyWildcards, shared::ResourceHuntingTaskTokens };

std::unique_ptr<TMessageDialogController> makeNotice(QQmlEngine *pEngine, QQuickItem *pParentItem)
{
    auto pDialog = std::make_unique<TMessageDialogController>(pEngine, pParentItem);
    pDialog->setCloseOnButtonClick(true);
    return pDialog;
}

} // namespace

// pClientOptions is moved into the member, and the prey page takes it from there. This relies on
// m_pClientOptions being declared ahead of m_pPreyPage, since members are initialised in
// declaration order.
TPreyDialogController::TPreyDialogController(
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine, QQuickItem *pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMainWorldNotice(makeNotice(pEngine, pParentItem))
    , m_pServerMessageDialog(makeNotice(pEngine, pParentItem))
    , m_pPreyPage(std::make_unique<TPreyPreyPageController>(m_pClientOptions, pEngine, pParentItem))
    , m_pHuntingTasksPage(std::make_unique<TPreyHuntingTasksPageController>(pEngine, pParentItem))
{
    m_PageConnections.add(connect(m_pPreyPage.get(), &TPreyPreyPageController::publishGameAction, this,
        &TPreyDialogController::publishGameAction));
    m_PageConnections.add(
        connect(m_pHuntingTasksPage.get(), &TPreyHuntingTasksPageController::publishGameAction, this,
            &TPreyDialogController::publishGameAction));
}

TPreyDialogController::~TPreyDialogController()
{
    // The connections go before the pages, so nothing a page emits while it is destroyed is passed
    // on from here.
    m_PageConnections.disconnectAll();
    m_SessionConnections.disconnectAll();
    m_pHuntingTasksPage.reset();
    m_pPreyPage.reset();
}

void TPreyDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    m_pMainWorldNotice->closeDialog();
    m_pServerMessageDialog->closeDialog();
    // The pages still hold their old session here: switchToTab hides the active one, which stops
    // its timer and closes its confirmations.
    closeDialog();
    m_SessionConnections.disconnectAll();
    m_pPreyStorage.reset();
    m_pPreyHuntingTaskStorage.reset();
    m_pPlayerData.reset();
    // The pages get an ended session too: what they show and hold is the last
    // character's, and the session must go with it.
    m_pPreyPage->connectToGameSession(m_pGameSession);
    m_pHuntingTasksPage->connectToGameSession(m_pGameSession);
    // Without a session the storages stay null, so both counts read 0 and showDialog gets no
    // further than the main-world notice.
    if (!m_pGameSession)
        return;
    m_pPreyStorage = m_pGameSession->getPreyStorage();
    m_pPreyHuntingTaskStorage = m_pGameSession->getPreyHuntingTaskStorage();
    m_pPlayerData = m_pGameSession->getPlayerData();
    if (m_pPreyStorage)
        m_SessionConnections.add(connect(m_pPreyStorage.get(), &TPreyStorage::preyWildcardAmountChanged, this,
            &TPreyDialogController::preyWildcardAmountChanged));
    if (m_pPreyHuntingTaskStorage)
        m_SessionConnections.add(connect(m_pPreyHuntingTaskStorage.get(),
            &TPreyHuntingTaskStorage::preyHuntingTaskTokensAmountChanged, this,
            &TPreyDialogController::preyHuntingTaskTokensAmountChanged));
    if (const auto pHandler = m_pGameSession->getPreyProtocolMessageHandler())
        m_SessionConnections.add(
            connect(pHandler.get(), &TPreyProtocolMessageHandler::requestShowMessageDialog, this,
                &TPreyDialogController::onRequestShowMessageDialog));
}

void TPreyDialogController::connectToPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        m_PremiumConnection =
            connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                &TPreyDialogController::premiumStatusChanged);
    }
    // Emitted for a null storage too, as isPremium then turns false without a storage to signal
    // it.
    emit premiumStatusChanged();
}

void TPreyDialogController::createDialog()
{
    if (!dialogItem())
        createDialogItem(QUrl(QStringLiteral("qrc:/qml/PreyDialog.qml")));
}

QObject *TPreyDialogController::preyPageController() const
{
    return m_pPreyPage.get();
}

QObject *TPreyDialogController::huntingTasksPageController() const
{
    return m_pHuntingTasksPage.get();
}

int TPreyDialogController::preyWildcards() const
{
    return m_pPreyStorage ? static_cast<int>(m_pPreyStorage->getPreyWildcardAmount()) : 0;
}

int TPreyDialogController::preyHuntingTaskTokens() const
{
    return m_pPreyHuntingTaskStorage
        ? static_cast<int>(m_pPreyHuntingTaskStorage->getPreyHuntingTaskTokensAmount())
        : 0;
}

bool TPreyDialogController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

gamewindow::IDialogTabPage *TPreyDialogController::page(EDialogTab tab) const
{
    switch (tab) {
    case PreyCreatures:
        return m_pPreyPage.get();
    case HuntingTasks:
        return m_pHuntingTasksPage.get();
    default:
        return nullptr;
    }
}

// Going from PreyCreatures to HuntingTasks stops the prey page's timer before the other page
// starts its own. For NoTabInitialState there is no new page, so the old one is only hidden.
// Naming the active tab again hides it and shows it anew.
void TPreyDialogController::switchToTab(EDialogTab tab)
{
    if (gamewindow::IDialogTabPage *pOld = page(m_ActiveTab))
        pOld->hideDialogTab();
    gamewindow::IDialogTabPage *pNew = page(tab);
    if (pNew)
        pNew->showDialogTab();
    m_ActiveTab = pNew ? tab : NoTabInitialState;
    emit activeTabChanged();
}

void TPreyDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    const auto pOpen = std::dynamic_pointer_cast<input::TGameActionOpenPreyDialog>(pGameAction);
    if (!pOpen)
        return;
    // The action's values are one below the enum's: 0 opens PreyCreatures (1) and 1 opens
    // HuntingTasks (2). Other values are ignored.
    if (pOpen->getValue() == 0)
        showDialog(PreyCreatures);
    else if (pOpen->getValue() == 1)
        showDialog(HuntingTasks);
}

void TPreyDialogController::showDialog(EDialogTab Tab)
{
    // Each attempt starts from a closed dialog, so a refused one does not leave the earlier dialog
    // open.
    closeDialog();
    if (!m_pPlayerData || !m_pPlayerData->isRewardWallAndPreyAccessible()) {
        m_pMainWorldNotice->setupMessageDialog(qtTrId("prey_need_to_reach_main_caption"),
            qtTrId("prey_need_to_reach_main_text"), gamewindow::makeOkButton());
        return;
    }
    // Until every slot has data the player gets a status line instead; the dialog does not open by
    // itself once the data arrives.
    if (!m_pPreyStorage || !m_pPreyStorage->hasDataForAllSlots()) {
        emit publishGameAction(
            std::make_shared<input::TGameActionSetStatusLine>(qtTrId("prey_information_not_available")));
        return;
    }
    if (!dialogItem())
        createDialog();
    TDialogControllerBase::showDialog();
    switchToTab(Tab);
    for (const std::int32_t balance : ShownBalances)
        emit publishGameAction(std::make_shared<input::TGameActionRequestResourceBalance>(balance));
}

void TPreyDialogController::closeDialog()
{
    // The page is hidden first, so its timer and confirmations end with the dialog. When no tab is
    // active nothing is hidden, but activeTabChanged is still emitted.
    switchToTab(NoTabInitialState);
    TDialogControllerBase::closeDialog();
}

void TPreyDialogController::closeButtonClicked()
{
    closeDialog();
    // The close button reports this on top of closing; requestClose leaves it out.
    emit dialogClosed();
}

void TPreyDialogController::getMorePreyWildcardsClicked()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(preyWildcardOffers()));
}

void TPreyDialogController::requestClose()
{
    closeDialog();
}

void TPreyDialogController::requestTabSwitch(EDialogTab NewTab)
{
    // Without this check, asking for the active tab would close a confirmation the player is still
    // reading.
    if (NewTab != m_ActiveTab)
        switchToTab(NewTab);
}

void TPreyDialogController::onRequestShowMessageDialog(const QString &Message)
{
    // The server's text has a dialog of its own, so it neither replaces the main-world notice nor
    // needs the prey dialog to be open.
    m_pServerMessageDialog->setupMessageDialog(qtTrId("info"), Message, gamewindow::makeOkButton());
}

} // namespace dravo::prey
